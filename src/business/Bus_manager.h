#pragma once
// The business engine: the weekly step of every company, and the guard of the
// next-move button while a company's account is negative.
#include "core/Controller.h"
#include "platform/Ui_model.h"

class Bus_manager : public Controller {
public:
    explicit Bus_manager(Game_scene& s);
    void Next_move();
    // True when some company's account is negative.
    bool Check_bus_bankr() const;
    // Shows the warning frame and remembers that it was shown this turn.
    void Show_bankr_warn();
    void Register(Commands& c) override;

    bool bank_warned = false;
    // The warning frame over the game screen: go on with the turn, or open
    // the companies.
    struct Warn_panel : Panel {
        Warn_panel() : Panel("Bus_bankr_warn") {}
        Label text_lbl{this, "message"};
        Button next_btn{this, "next_btn"};
        Button to_bus_btn{this, "to_bus_btn"};
    } bus_warn;
};
