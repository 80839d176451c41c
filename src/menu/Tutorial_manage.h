#pragma once
// The tutorial: five pages of general help, then one page per tab of the
// game screen, with next-page and back-to-menu buttons.
#include <vector>

#include "platform/Ui_model.h"

class App_services;
class Game_config;
class Text_manager;

class Tutorial_manage : public Panel {
public:
    // The configuration gives the figures some help texts quote.
    Tutorial_manage(App_services& app, const Text_manager& text, const Game_config& config);
    // Scene start: every label from the catalogue, then the first page.
    void Start();
    void Next_page();
    void Quit_to_menu();
    void Go_page(int i);
    int Pages() const { return int(pages_.size()); }

    int page = 0;
    Label title{this, "title"};
    Label page_no{this, "page_no"};
    Label help_msg_1{this, "help_msg_1"}, help_msg_2{this, "help_msg_2"},
        help_msg_3{this, "help_msg_3"}, help_msg_4{this, "help_msg_4"},
        help_msg_5{this, "help_msg_5"};
    // One help label per topic, in the order of the game screen's tabs.
    Label news_help{this, "news_help"}, spendings_help{this, "spendings_help"},
        skills_help{this, "skills_help"}, trade_help{this, "trade_help"},
        job_help{this, "job_help"}, bus_help{this, "bus_help"}, actions_help{this, "actions_help"},
        estate_help{this, "estate_help"}, oblig_help{this, "oblig_help"},
        netw_help{this, "netw_help"}, SMI_help{this, "SMI_help"}, goals_help{this, "goals_help"},
        polit_help{this, "polit_help"}, staff_help{this, "staff_help"},
        bank_help{this, "bank_help"};
    Button menu_btn{this, "menu_btn"};
    Button next_btn{this, "next_btn"};

    // The heading of each page: none for the general pages, the tab's name
    // for a topic page.
    std::vector<std::string> titles;

private:
    App_services& app;
    const Text_manager& text;
    const Game_config& config;
    std::vector<Label*> pages_;
};
