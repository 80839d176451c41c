#pragma once
// The menu's hall of fame: the ten best finished lives, from their own file;
// and, after a bankruptcy has brought the player back to the menu, the life
// that just ended in numbers.
#include "core/Life_summary.h"
#include "platform/Commands.h"
#include "platform/Ui_model.h"
#include "text/Story_text.h"

struct Menu_context;
class Start_lang;

struct Fame_line : Widget_group {
    Label rank{this, "rank"};
    Label name{this, "name"};
    Label about{this, "about"};  // country and biography
    Label age{this, "age"};
    Label ending{this, "ending"};
    Label peak{this, "peak"};
    Label score{this, "score"};
    Label date{this, "date"};
    bool latest = false;  // the life that has just ended
};

class Fame_show {
public:
    Fame_show(Menu_context& c, Start_lang& start_lang);
    // The texts of the chosen language; the menu's button caption with them.
    void Load_text();
    // Scene start: the life a bankruptcy has just ended, if any.
    void Start();
    // The menu's button. Showing the panel reads the hall afresh from its file.
    void Show();
    void Fill();
    void Close();
    void Close_life();
    void Register(Commands& c);

    struct Fame_panel : Panel {
        Fame_panel() : Panel("Fame_tbl") {}
        Label header{this, "header"};
        Label empty{this, "empty"};
        Label name_head{this, "name_head"};
        Label age_head{this, "age_head"};
        Label end_head{this, "end_head"};
        Label peak_head{this, "peak_head"};
        Label score_head{this, "score_head"};
        Label date_head{this, "date_head"};
        List<Fame_line> lines{this, "lines"};
        Button close_btn{this, "close_btn"};
    } panel;

    struct Life_panel : Panel {
        Life_panel() : Panel("life_end_tbl") {}
        Label message{this, "message"};
        Life_end_widgets life{this};
        Button fame_btn{this, "fame_btn"};
        Button close_btn{this, "close_btn"};
    } life_panel;

    Story_text story;
    int latest_rank = -1;  // place of the life that has just ended, if any

private:
    Menu_context& ctx;
    Start_lang& start_lang;
};
