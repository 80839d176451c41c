/*
 * Turns the menu's buttons into scene loads. A new game passes the warning if a save exists and
 * then goes on to S.new_game_tbl; New_game clears the old save, while Continue_game needs one.
 * Both set the load flag before Start_loading, and Frame then moves the bar.
 */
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
    delete_failed_msg.close_btn.on_click = [this] { delete_failed_msg.Hide(); };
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
    // The old game must be gone before a new one starts: a save that stays
    // would come back as the game to continue after the next start.
    auto file = S.app.opt.data_dir / "Save.xml";
    std::string why;
    bool deleted = files::Remove(file, &why);
    // The "Saved" key is deleted only after the file has gone, so a file that cannot be deleted
    // still counts as a game to continue.
    if (deleted && !S.app.prefs.Delete_key("Saved")) {
        deleted = false;
        why = S.app.prefs.Last_error();
    }
    if (!deleted) {
        delete_failed_msg.message.text = S.start_lang.delete_failed + " (" + why + ")";
        delete_failed_msg.Show();
        return;
    }
    // Reached only with file and key both deleted, so a refused new game keeps the old history.
    Life_history::Delete(S.app.opt.data_dir);
    Start_loading(App::kGame);
    S.params.Set_e_game_offer(false);
}

void Game_launcher::Continue_game() {
    S.play_sound.Play();
    // The key decides whether there is a game to continue; the file itself is not looked at here.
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
    // The bar may still hold the progress of an earlier load.
    loading.bar.fill = 0;
}

void Game_launcher::Frame() {
    if (loading.shown) loading.bar.fill = S.app.Load_progress();
}
