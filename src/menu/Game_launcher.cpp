#include "menu/Game_launcher.h"

#include "core/Life_history.h"
#include "core/Life_rules.h"
#include "menu/Given_up.h"
#include "menu/Menu_context.h"
#include "menu/Menu_panel.h"
#include "menu/New_game_tbl.h"
#include "menu/Options_tbl.h"
#include "menu/Start_lang.h"
#include "persistence/Alerts_file.h"
#include "persistence/Params.h"
#include "persistence/Save_reader.h"
#include "platform/App_services.h"
#include "platform/Files.h"
#include "text/Play_sound.h"

Game_launcher::Game_launcher(Menu_context& c, ::New_game_tbl& new_game_tbl_,
                             Options_tbl& options_tbl_, Start_lang& start_lang_)
    : ctx(c), new_game_tbl(new_game_tbl_), options_tbl(options_tbl_), start_lang(start_lang_) {
    auto& m = ctx.menu;
    m.new_game_btn.on_click = [this] { New_game_tbl(); };
    m.continue_btn.on_click = [this] { Continue_game(); };
    m.tutorial_btn.on_click = [this] { Tutorial(); };
    m.settings_btn.on_click = [this] { options_tbl.Show(); };
    new_game_war.on_show = [this] {
        const auto& t = start_lang;
        new_game_war.close_btn.caption = t.close;
        new_game_war.continue_btn.caption = t.cont_str;
        new_game_war.message.text = t.start_warn;
    };
    new_game_war.continue_btn.same_line = true;
    new_game_war.continue_btn.on_click = [this] {
        new_game_war.Hide();
        new_game_tbl.Show();
    };
    new_game_war.close_btn.on_click = [this] { new_game_war.Hide(); };
    no_save_msg.close_btn.on_click = [this] { no_save_msg.Hide(); };
    delete_failed_msg.close_btn.on_click = [this] { delete_failed_msg.Hide(); };
    damaged_msg.new_game_btn.same_line = true;
    damaged_msg.new_game_btn.on_click = [this] {
        damaged_msg.Hide();
        New_game_tbl();
    };
    damaged_msg.close_btn.on_click = [this] { damaged_msg.Hide(); };
}

void Game_launcher::New_game_tbl() {
    if (ctx.app.prefs.Has_key("Saved"))
        new_game_war.Show();
    else
        new_game_tbl.Show();
}

void Game_launcher::New_game() {
    ctx.play_sound.Play();
    ctx.params.Set_load_dat(false);
    // The life it replaces is kept among the past lives.
    given_up::Keep(ctx.app);
    // The old game must be gone before a new one starts: a save that stays
    // would come back as the game to continue after the next start.
    auto file = ctx.app.opt.data_dir / "Save.xml";
    std::string why;
    bool deleted = files::Remove(file, &why);
    // The copy is never read: a folder in its way, with things in it, is
    // moved aside rather than keep every new game from starting.
    std::error_code ec;
    if (!deleted && std::filesystem::is_directory(std::filesystem::symlink_status(file, ec))) {
        const auto aside = files::Free_name(ctx.app.opt.data_dir, "Save.xml-moved-aside",
                                            ctx.app.opt.today, "");
        deleted = files::Rename_to_free(file, aside, &why);
        if (deleted) ctx.app.Debug_log("Save.xml was a folder; it is now " + aside.string());
    }
    if (deleted && !ctx.app.prefs.Delete_key("Saved")) {
        deleted = false;
        why = ctx.app.prefs.Last_error();
    }
    if (!deleted) {
        delete_failed_msg.message.text = start_lang.delete_failed + " (" + why + ")";
        delete_failed_msg.Show();
        return;
    }
    Life_history::Delete(ctx.app.opt.data_dir);
    Alerts_file::Delete(ctx.app.opt.data_dir);
    Life_rules::Delete(ctx.app.opt.data_dir);
    Start_loading(App_services::kGame);
    ctx.params.Set_e_game_offer(false);
}

void Game_launcher::Continue_game() {
    ctx.play_sound.Play();
    if (!ctx.app.prefs.Has_key("Saved")) {
        no_save_msg.Show();
        return;
    }
    // A save that is no document would load as a nameless starting game,
    // and the next week would save that over it.
    std::string text = ctx.app.prefs.Get_string("Saved");
    if (!Readable(text)) {
        Put_aside(text);
        return;
    }
    ctx.params.Set_load_dat(true);
    Start_loading(App_services::kGame);
}

bool Game_launcher::Readable(std::string_view text) {
    return Save_reader::Readable(text);
}

void Game_launcher::Put_aside(const std::string& text) {
    const auto& dir = ctx.app.opt.data_dir;
    const auto kept = files::Free_name(dir, "Save-damaged", ctx.app.opt.today, ".xml");
    std::string why;
    if (!files::Write_atomic(kept, text, &why)) {
        // Nothing is lost: the save stays where it is until a new game.
        damaged_msg.message.text = start_lang.save_damaged_stays + " (" + why + ")";
        damaged_msg.Show();
        return;
    }
    ctx.app.Debug_log("the saved game cannot be read; it is kept as " + kept.string());
    files::Keep_newest(dir, "Save-damaged", ".xml", kept_damaged);
    // With it gone, Continue finds no game and a new one needs no warning.
    // When the store cannot forget it, the next Continue keeps it again.
    if (!ctx.app.prefs.Delete_key("Saved"))
        ctx.app.Debug_log("could not forget the damaged save: " + ctx.app.prefs.Last_error());
    Offer_continue();
    damaged_msg.message.text = start_lang.save_damaged + " (" + kept.string() + ")";
    damaged_msg.Show();
}

void Game_launcher::Offer_continue() {
    Button& b = ctx.menu.continue_btn;
    b.interactable = ctx.app.prefs.Has_key("Saved");
    b.tooltip = b.interactable ? std::string() : no_save_msg.message.text;
}

void Game_launcher::Tutorial() {
    ctx.play_sound.Play();
    Start_loading(App_services::kTutorial);
}

void Game_launcher::Start_loading(int scene) {
    ctx.app.Load_scene_async(scene);
    loading.Show();
    loading.bar.fill = 0;
}

void Game_launcher::Frame() {
    if (loading.shown) loading.bar.fill = ctx.app.Load_progress();
}
