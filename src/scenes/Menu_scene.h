#pragma once
// The main menu: new game, continue, tutorial, settings, credits, the
// developer's page and quit; the language choice on first start.
#include <string>

#include "menu/Analytics_start.h"
#include "menu/Dev_page.h"
#include "menu/Fame_show.h"
#include "menu/Game_launcher.h"
#include "menu/New_game_tbl.h"
#include "menu/Options_tbl.h"
#include "menu/Quit_btn.h"
#include "menu/Start_lang.h"
#include "menu/authors_txt.h"
#include "persistence/Params.h"
#include "scenes/App.h"
#include "scenes/Scene.h"
#include "text/Play_sound.h"

// The menu's own buttons; the menu texts set their captions.
struct Menu_panel : Panel {
    Menu_panel() : Panel("Menu") { shown = true; }
    Button new_game_btn{this, "new_game_btn"};
    Button continue_btn{this, "continue_btn"};
    Button tutorial_btn{this, "tutorial_btn"};
    Button fame_btn{this, "fame_btn"};
    Button settings_btn{this, "settings_btn"};
    Button more_games_btn{this, "more_games_btn"};
    Button quit_btn{this, "quit_btn"};
};

class Menu_scene : public Scene {
public:
    explicit Menu_scene(App& app);
    int Index() const override { return App::kMenu; }
    void Start() override;
    void Frame() override { game_launcher.Frame(); }

    Params params;
    Play_sound play_sound;
    // The store page and the developer's page, from the configuration.
    std::string store_url, dev_url;

    Menu_panel menu;
    Start_lang start_lang{*this};
    Fame_show fame_show{*this};
    Game_launcher game_launcher{*this};
    New_game_tbl new_game_tbl{*this};
    Options_tbl options_tbl{*this};
    authors_txt authors{start_lang};
    Quit_btn quit_btn{*this};
    Dev_page dev_page{*this};
    Local_analytics_service analytics;
    Analytics_start analytics_start{analytics, [this](const std::string& s) { app.Debug_log(s); }};
};
