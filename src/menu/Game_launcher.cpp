#include "menu/Game_launcher.h"

#include "core/Life_history.h"
#include "platform/Files.h"
#include "scenes/App.h"
#include "scenes/Menu_scene.h"

Game_launcher::Game_launcher(Menu_scene& s) : S(s) {
    auto& m = S.menu;
    m.new_game_btn.on_click = [this] { New_game_tbl(); };
    m.continue_btn.on_click = [this] { Continue_game(); };
    m.tutorial_btn.on_click = [this] { Tutorial(); };
    m.settings_btn.on_click = [this] { S.options_tbl.Show(); };
    new_game_war.on_show = [this] {
        const auto& t = S.start_lang;
        new_game_war.close_btn.caption = t.close;
        new_game_war.continue_btn.caption = t.cont_str;
        new_game_war.message.text = t.start_warn;
    };
    new_game_war.continue_btn.same_line = true;
    new_game_war.continue_btn.on_click = [this] {
        new_game_war.Hide();
        S.new_game_tbl.Show();
    };
    new_game_war.close_btn.on_click = [this] { new_game_war.Hide(); };
    no_save_msg.close_btn.on_click = [this] { no_save_msg.Hide(); };
}

void Game_launcher::New_game_tbl() {
    if (S.app.prefs.Has_key("Saved"))
        new_game_war.Show();
    else
        S.new_game_tbl.Show();
}

void Game_launcher::New_game() {
    S.play_sound.Play();
    S.params.Set_load_dat(false);
    auto file = S.app.opt.data_dir / "Save.xml";
    if (files::Exists(file)) files::Remove(file);
    if (S.app.prefs.Has_key("Saved")) S.app.prefs.Delete_key("Saved");
    Life_history::Delete(S.app.opt.data_dir);
    Start_loading(App::kGame);
    S.params.Set_e_game_offer(false);
}

void Game_launcher::Continue_game() {
    S.play_sound.Play();
    if (!S.app.prefs.Has_key("Saved")) {
        no_save_msg.Show();
        return;
    }
    S.params.Set_load_dat(true);
    Start_loading(App::kGame);
}

void Game_launcher::Tutorial() {
    S.play_sound.Play();
    Start_loading(App::kTutorial);
}

void Game_launcher::Start_loading(int scene) {
    S.app.Load_scene_async(scene);
    loading.Show();
    loading.bar.fill = 0;
}

void Game_launcher::Frame() {
    if (loading.shown) loading.bar.fill = S.app.Load_progress();
}
