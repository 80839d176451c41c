#include "scenes/Menu_scene.h"

Menu_scene::Menu_scene(App& a) : Scene(a), params(a.opt.data_dir, &a.audio), play_sound(a.audio) {
    params.debug_log = [&a](const std::string& s) { a.Debug_log(s); };
    auto& c = commands;
    c.Add("Game_launcher.New_game_tbl", &game_launcher, &Game_launcher::New_game_tbl);
    c.Add("Game_launcher.New_game", &game_launcher, &Game_launcher::New_game);
    c.Add("Game_launcher.Continue_game", &game_launcher, &Game_launcher::Continue_game);
    c.Add("Game_launcher.Tutorial", &game_launcher, &Game_launcher::Tutorial);
    c.Add("New_game_tbl.Choose_country", &new_game_tbl, &New_game_tbl::Choose_country);
    c.Add("New_game_tbl.Choose_bio", &new_game_tbl, &New_game_tbl::Choose_bio);
    c.Add("New_game_tbl.Set_name", &new_game_tbl, &New_game_tbl::Set_name);
    c.Add_panel("New_game_tbl", new_game_tbl);
    c.Add_panel("new_game_war", game_launcher.new_game_war);
    c.Add_panel("no_saves", game_launcher.no_save_msg);
    c.Add_panel("loading", game_launcher.loading);
}

void Menu_scene::Start() { params.Start(); }
