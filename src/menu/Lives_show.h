#pragma once
// The menu's past lives: every life kept in the archive, newest first, with
// its ribbon, how it ended and its figures; one opened shows its summary as
// the end of the game did, its History charts, and saves its card.
#include <cstdint>
#include <optional>
#include <string>

#include "core/Card_show.h"
#include "core/History_charts.h"
#include "core/Life_summary.h"
#include "persistence/Lives_archive.h"
#include "platform/Commands.h"
#include "platform/Ui_model.h"
#include "text/Lives_text.h"
#include "text/Story_text.h"

struct Menu_context;
class Start_lang;

struct Lives_line : Widget_group {
    Label number{this, "number"};
    Label name{this, "name"};
    Label about{this, "about"};  // country and biography
    Label ribbon{this, "ribbon"};
    Label ending{this, "ending"};
    Label age{this, "age"};
    Label peak{this, "peak"};
    Label score{this, "score"};
    Label date{this, "date"};
    Button open_btn{this, "open_btn"};
    int64_t life = 0;
    bool other_rules = false;  // its about names the challenges or the scenario
};

class Lives_show {
public:
    Lives_show(Menu_context& c, Start_lang& start_lang);
    void Load_text();
    // The menu's button; the list is read afresh from the folder.
    void Show();
    void Fill();
    // Opens a past life by its number.
    void Open(int64_t number);
    void Set_range(int range);
    void Open_card();
    void Close();
    void Close_life();
    void Register(Commands& c);

    struct Lives_panel : Panel {
        Lives_panel() : Panel("Lives_tbl") {}
        Label header{this, "header"};
        Label empty{this, "empty"};
        Label name_head{this, "name_head"};
        Label ribbon_head{this, "ribbon_head"};
        Label end_head{this, "end_head"};
        Label age_head{this, "age_head"};
        Label peak_head{this, "peak_head"};
        Label score_head{this, "score_head"};
        Label date_head{this, "date_head"};
        List<Lives_line> lines{this, "lines"};
        Button close_btn{this, "close_btn"};
    } panel;

    struct Life_panel : Panel {
        Life_panel() : Panel("Life_tbl") {}
        Label header{this, "header"};
        Label about{this, "about"};
        Label ending{this, "ending"};
        Label age{this, "age"};
        Label final_worth{this, "final_worth"};
        Label weeks{this, "weeks"};
        Label challenge{this, "challenge"};
        Life_end_widgets life{this};
        Label weeks_lost{this, "weeks_lost"};
        // Drawn inside this panel, never a window of its own.
        History_panel charts{"Life_charts"};
        Button card_btn{this, "card_btn"};
        Button close_btn{this, "close_btn"};
    } life_panel;

    Story_text story;
    Lives_text texts;
    Card_show card;
    // The life open, with its weeks: the charts read them.
    std::optional<Lives_archive::Loaded> open;
    int range = History_charts::Life;

private:
    // A week's date in the menu's language, for the charts' readouts.
    History_charts::Date_text Date() const;

    Menu_context& ctx;
    Start_lang& start_lang;
};
