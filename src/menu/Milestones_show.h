#pragma once
// The menu's milestones: every milestone there is, with when and in which
// life it was first earned and how many lives have earned it, from the
// milestones' file.
#include <string>

#include "platform/Commands.h"
#include "platform/Ui_model.h"
#include "text/Lives_text.h"

struct Menu_context;
class Start_lang;

struct Milestone_line : Widget_group {
    Image icon{this, "icon"};  // kind "milestone", its index among the icons
    Label name{this, "name"};
    Label about{this, "about"};
    Label first{this, "first"};  // first earned, or not yet
    Label lives{this, "lives"};  // how many lives earned it
    bool earned = false;
};

class Milestones_show {
public:
    Milestones_show(Menu_context& c, Start_lang& start_lang);
    void Load_text();
    // The menu's button; the file is read afresh.
    void Show();
    void Fill();
    void Close();
    void Register(Commands& c);

    struct Milestones_panel : Panel {
        Milestones_panel() : Panel("Milestones_tbl") {}
        Label header{this, "header"};
        Label count{this, "count"};
        List<Milestone_line> lines{this, "lines"};
        Button close_btn{this, "close_btn"};
    } panel;
    Lives_text texts;

private:
    Menu_context& ctx;
    Start_lang& start_lang;
};
