#pragma once
// The main menu's own buttons; the menu texts set their captions.
#include "platform/Ui_model.h"

struct Menu_panel : Panel {
    Menu_panel() : Panel("Menu") {
        shown = true;
        // The lives kept share a row.
        lives_btn.same_line = milestones_btn.same_line = true;
    }
    Button new_game_btn{this, "new_game_btn"};
    Button continue_btn{this, "continue_btn"};
    Button weekly_btn{this, "weekly_btn"};
    Button tutorial_btn{this, "tutorial_btn"};
    Button fame_btn{this, "fame_btn"};
    Button lives_btn{this, "lives_btn"};
    Button milestones_btn{this, "milestones_btn"};
    Button settings_btn{this, "settings_btn"};
    Button more_games_btn{this, "more_games_btn"};
    Button quit_btn{this, "quit_btn"};
};
