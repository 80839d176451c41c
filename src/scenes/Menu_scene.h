#pragma once
// The main menu: new game, continue, tutorial, settings, credits, quit.
#include "menu/Game_launcher.h"
#include "menu/New_game_tbl.h"
#include "persistence/Params.h"
#include "scenes/App.h"
#include "scenes/Scene.h"
#include "text/Play_sound.h"

class Menu_scene : public Scene {
public:
    explicit Menu_scene(App& app);
    int Index() const override { return App::kMenu; }
    void Start() override;
    void Frame() override { game_launcher.Frame(); }

    Params params;
    Play_sound play_sound;
    New_game_tbl new_game_tbl{params};
    Game_launcher game_launcher{*this};
};
