#pragma once
// The course of a game: the new-game set-up, the gates of the next-move
// button, the weekly turn with its steps in their fixed order, winning,
// bankruptcy, the way back to the menu and the one-time rate request.
#include "core/Controller.h"
#include "core/Life_summary.h"
#include "platform/Ui_model.h"

class Game_scene;

// The negative-money panel and its bankruptcy confirmation.
struct Bankr1_panel : Panel {
    Bankr1_panel() : Panel("bank_msg") {}
    Label message{this, "message"};
    Button close_btn{this, "close_btn"};
    Button bankruptcy_btn{this, "bankruptcy_btn"};
    struct Bankr2_panel : Panel {
        explicit Bankr2_panel(Panel* p) : Panel("bankr2_txt", p) {}
        Label message{this, "message"};
        Button bankruptcy_btn{this, "bankruptcy_btn"};
        Button close_btn{this, "close_btn"};
    } confirm{this};
};

// The end-of-game panel.
struct Win_panel : Panel {
    Win_panel() : Panel("win_msg") {}
    Label message{this, "message"};
    Button rate_btn{this, "rate_btn"};
    Button end_btn{this, "end_btn"};
    Life_end_widgets life{this};  // the life in numbers, once it has ended
    // The stars over the message, of three: one for a life that scored, one
    // for each global goal reached; none over a score of 0.
    int stars = 0;
    Button card_btn{this, "card_btn"};  // a card of the life, to show others
};

// The rate-the-game request.
struct Rate_panel : Panel {
    Rate_panel() : Panel("rate_tbl") {}
    Label message{this, "message"};
    Button rate_btn{this, "rate_btn"};
    Button never_btn{this, "never_btn"};
};

class Scene_manager : public Controller {
public:
    // The turn reaches every subsystem through the scene that owns them.
    Scene_manager(Game_context& g, Game_scene& scene);

    // Scene start: a new game takes the menu's choices.
    void Start();
    void Next_m_btn();
    void Next_move();
    void Activate_win_msg();
    void Bankrupt();
    void To_menu();
    void Rate_game();
    // "Not now" on the rate request: it goes, and comes back once a year of
    // play later.
    void Rate_later();
    // Every frame: remembers once the cash has reached 1,000,000.
    void Frame();
    void Register(Commands& c) override;

    Bankr1_panel bank_msg;
    Win_panel win_msg;
    Rate_panel rate_tbl;
    int diamond_reward = 0;
    bool can_ask_rate = false;
    int turns_played = 0;
    int rate_again_at = 0;  // the week the request comes back after "not now"; 0: never
    Game_scene& S;

private:
    // A new game's start on its rules: a debt it starts with, the rules'
    // own file beside the save.
    void Start_rules();
};
