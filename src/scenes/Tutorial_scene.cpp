/*
 * Wires the tutorial's two button commands to their controller at construction; at start it loads
 * the parameters, then the texts, and starts the controller last, because that controller was
 * built on those texts.
 */
#include "scenes/Tutorial_scene.h"

Tutorial_scene::Tutorial_scene(App& a)
    : Scene(a),
      config(Game_config::Shared(a.opt.config)),
      params(a.opt.data_dir, &a.audio),
      play_sound(a.audio) {
    params.debug_log = [&a](const std::string& s) { a.Debug_log(s); };
    text.resources = a.opt.resources;
    commands.Add("Tutorial_manage.Next_page", &tutorial_manage, &Tutorial_manage::Next_page);
    commands.Add("Tutorial_manage.Quit_to_menu", &tutorial_manage, &Tutorial_manage::Quit_to_menu);
    commands.Add_panel("Tutorial_manage", tutorial_manage);
}

void Tutorial_scene::Start() {
    params.Start();
    text.LoadText();
    tutorial_manage.Start();
}
