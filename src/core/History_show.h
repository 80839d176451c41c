#pragma once
// The views of the life's history: the History tab (net worth by asset
// class, cash, income against spending, health with happiness, over the last
// year, five years or the whole life), the week's summary card at the top of
// the news page, and the end-of-life figures on the end-of-game panel.
#include <cstddef>
#include <utility>
#include <vector>

#include "core/Controller.h"
#include "core/History_chart.h"
#include "core/History_charts.h"
#include "platform/Ui_model.h"

class Life_history;
class Lives_text;
struct Life_end_widgets;

// The week just played in a few figures, each coloured by its sign: income
// and spending, then what a loan or a deposit moved (only when it moved
// anything), which add up to the cash's change.
struct Week_card : Panel {
    Week_card() : Panel("week_card") {}
    Label header{this, "header"};
    Label income{this, "income"};
    Label spending{this, "spending"};
    Label borrowed{this, "borrowed"};
    Label deposited{this, "deposited"};
    Label cash{this, "cash"};
    Label worth{this, "worth"};
    // Drawn on the news page, never as a window of its own: this says
    // whether there is a week to tell.
    bool filled = false;
};

class History_show : public Controller {
public:
    enum Range {
        Year = History_charts::Year,
        Five_years = History_charts::Five_years,
        Life = History_charts::Life
    };
    // end_life: the end-of-game panel's account of the life, filled once
    // the life has ended.
    History_show(Game_context& g, Life_history& life_history, Life_end_widgets& end_life);

    // The range buttons: 0 the last year, 1 five years, 2 the whole life.
    void Set_range(int r);
    // Refills the charts from the history.
    void Change_text();
    // Refills the week's card from the last row.
    void Change_card();
    // After every change of the history: the card, the tab when shown, and
    // the end-of-game panel once the life has ended.
    void Refresh();
    void Register(Commands& c) override;

    History_panel panel;
    Week_card card;
    int range = Life;
    static constexpr size_t max_points = History_charts::max_points;

    // Peers, wired by the scene.
    Life_history& life_history;
    Life_end_widgets& end_life;
    // The texts the end of a life tells its ribbon and milestones in.
    const Lives_text* lives_text = nullptr;
};
