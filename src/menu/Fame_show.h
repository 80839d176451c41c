#pragma once
// The menu's hall of fame: the ten best finished lives, from their own file;
// and, after a bankruptcy has brought the player back to the menu, the life
// that just ended in numbers.
#include <functional>

#include "core/Life_summary.h"
#include "platform/Commands.h"
#include "platform/Ui_model.h"
#include "text/Lives_text.h"
#include "text/Story_text.h"

struct Menu_context;
class Start_lang;

// How a life ended, in words.
const std::string& Ending_text(const Story_text& t, const Lives_text& l, Life_end e);

struct Fame_line : Widget_group {
    Label rank{this, "rank"};
    Label name{this, "name"};
    Label about{this, "about"};  // country and biography
    Label ribbon{this, "ribbon"};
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
    // The table shown: 0 every life, then the weekly challenges' weeks, newest first.
    void Set_table(int t);
    void Close();
    void Close_life();
    void Register(Commands& c);

    struct Fame_panel : Panel {
        Fame_panel() : Panel("Fame_tbl") {}
        Label header{this, "header"};
        // Every life, or one week's weekly challenge.
        Dropdown table{this, "table"};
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
        Button card_btn{this, "card_btn"};
        Button fame_btn{this, "fame_btn"};
        Button close_btn{this, "close_btn"};
    } life_panel;

    Story_text story;
    Lives_text lives;
    // Set by the scene: the other panels of lives take their texts with
    // these; the card of the life just ended opens by its number.
    std::function<void()> after_text;
    std::function<void(int64_t)> open_card;
    int64_t latest_life = 0;
    int latest_rank = -1;  // place of the life that has just ended, if any
    int table = 0;

private:
    Menu_context& ctx;
    Start_lang& start_lang;
};
