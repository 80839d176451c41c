#pragma once
// The game screen's tab bar: sixteen tab labels, the next-move tab and the
// way back to the menu.
#include <array>

#include "core/Controller.h"
#include "platform/Ui_model.h"

class Tab_names : public Controller {
public:
    using Controller::Controller;
    static constexpr int kTabs = 16;
    // Order of the tabs on the bar; the window and the console use the same.
    enum Tab { News, Spendings, Skills, Trade, Career, Business, Leisure, Estate, Oblig, Comm, SMI,
               Goals, Polit, Staff, Bank, History };
    static const std::array<const char*, kTabs> tab_ids;  // "news", "spendings", …

    void Start();
    void Register(Commands& c) override;

    struct Bar : Panel {
        Bar() : Panel("Tab_names") { shown = true; }
        Label to_menu{this, "to_menu"};
        Label next_move{this, "next_move"};
        List<struct Tab_line> tabs{this, "tabs"};
    } bar;
};

struct Tab_line : Widget_group {
    Label label{this, "label"};
};
