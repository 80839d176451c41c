#pragma once
// The score: luxury points for the car and the house and points for the two
// global goals, every week; the goals panel; and the early end offered to a
// player who reached both goals in luxury.
#include <array>
#include <functional>

#include "core/Controller.h"
#include "platform/Ui_model.h"

class Life_history;

struct Goals_tbl : Panel {
    Goals_tbl() : Panel("Goals_tbl") {}
    Label header{this, "header"};
    Label age{this, "age"};
    Label country{this, "country"};
    Label score_heading{this, "score_heading"};
    Label luxury{this, "luxury"};
    Label warming{this, "warming"};
    Label peace{this, "peace"};
    Label per_turn{this, "per_turn"};
    Label total{this, "total"};
    Label help{this, "help", Role::help};
    Button close_btn{this, "close_btn"};
};

struct Early_game_end_txt : Panel {
    Early_game_end_txt() : Panel("early_end_table") {}
    Label message{this, "message"};
    Button continue_btn{this, "continue_btn"};
    Button end_btn{this, "end_btn"};
};

class Goals_next_move : public Controller {
public:
    Goals_next_move(Game_context& g, Life_history& life_history);
    void Calclulate();
    void Next_move();
    void End_game();
    // Goals_tbl.Change_text: fills the goals panel.
    void Change_text();
    void Register(Commands& c) override;

    static constexpr std::array<int64_t, 11> car_score{0, 15, 25, 35, 40, 55, 60, 75, 85, 90, 120};
    static constexpr std::array<int64_t, 10> home_score{0, 30, 45, 50, 60, 75, 90, 110, 140, 200};
    int64_t warm_score = 600;
    int64_t peace_score = 750;

    Goals_tbl goals_tbl;
    Early_game_end_txt early_end_table;

    // Peers, wired by the scene.
    Life_history& life_history;
    // The end-of-game panel, which the scene's turn driver opens.
    std::function<void()> activate_win_msg;
};
