#pragma once
// The main menu: new game, continue, tutorial, settings, credits, the
// developer's page and quit; the language choice on first start.
#include <string>

#include "menu/Analytics_start.h"
#include "menu/Dev_page.h"
#include "menu/Fame_show.h"
#include "menu/Game_launcher.h"
#include "menu/Lives_show.h"
#include "menu/Menu_context.h"
#include "menu/Menu_panel.h"
#include "menu/Milestones_show.h"
#include "menu/New_game_tbl.h"
#include "menu/Options_tbl.h"
#include "menu/Quit_btn.h"
#include "menu/Start_lang.h"
#include "menu/Weekly_show.h"
#include "menu/authors_txt.h"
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
    // The store page and the developer's page, from the configuration.
    std::string store_url, dev_url;

    Menu_panel menu;
    Menu_context ctx{app, params, play_sound, menu, store_url, dev_url};
    Start_lang start_lang{ctx, fame_show, game_launcher};
    Fame_show fame_show{ctx, start_lang};
    Game_launcher game_launcher{ctx, new_game_tbl, options_tbl, start_lang};
    New_game_tbl new_game_tbl{ctx, game_launcher, start_lang, fame_show.story};
    Options_tbl options_tbl{ctx, authors, start_lang};
    authors_txt authors{start_lang};
    Quit_btn quit_btn{ctx};
    Dev_page dev_page{ctx};
    // The lives worth keeping: the weekly challenge and the past lives.
    Weekly_show weekly_show{ctx, game_launcher, start_lang};
    Lives_show lives_show{ctx, start_lang};
    Milestones_show milestones_show{ctx, start_lang};
    Local_analytics_service analytics;
    Analytics_start analytics_start{analytics, [this](const std::string& s) { app.Debug_log(s); }};
};
