// The History tab, the week's card and the end-of-life figures, from the rows.
#include "core/History_show.h"

#include <algorithm>
#include <cstdint>

#include "core/Ledger.h"
#include "core/Life_history.h"
#include "platform/Number_format.h"
#include "text/Story_text.h"
#include "text/Tab_names.h"
#include "text/Text_manager.h"

namespace {

// Minus, saturating: a damaged record may hold the lowest long.
int64_t Neg(int64_t v) {
    // The lowest value has no positive twin in 64 bits, so it becomes INT64_MAX, one short of the
    // true figure.
    return v == INT64_MIN ? INT64_MAX : -v;
}

int Sign(int64_t v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

}  // namespace

History_show::History_show(Game_context& g, Life_history& lh, Life_end_widgets& el)
    : Controller(g), life_history(lh), end_life(el) {
    // The panel pointer and the callbacks below hold this object's address, so it must not move or
    // go away while they can still be used.
    ctx.tab_panels[Tab_names::History] = &panel;
    panel.header.heading = true;
    panel.five_btn.same_line = panel.life_btn.same_line = true;
    panel.on_show = [this] { Change_text(); };
    panel.year_btn.on_click = [this] { Set_range(Year); };
    panel.five_btn.on_click = [this] { Set_range(Five_years); };
    panel.life_btn.on_click = [this] { Set_range(Life); };
    life_history.on_change = [this] { Refresh(); };
}

void History_show::Set_range(int r) {
    // The handler is also registered as a command, so r can come from outside the buttons. The
    // test relies on Year being the lowest value and Life the highest.
    if (r < Year || r > Life) return;  // not one of the three buttons
    range = r;
    Change_text();
}

void History_show::Refresh() {
    Change_card();
    if (panel.shown) Change_text();
    // Life_ended sets the summary before it signals a change, and Close signals again once the
    // rank is known, so the panel is filled a second time with the rank.
    if (life_history.ended) end_life.Fill(life_history.summary, ctx.story, lives_text);
}

void History_show::Change_text() {
    History_charts(
        panel, life_history.rows, ctx.story,
        [this](int week, int month, int year) { return text.Date(week, month, year); }, range).Fill();
}

void History_show::Change_card() {
    const auto& t = ctx.story;
    const auto& h = life_history;
    card.header.text = t.week_header;
    card.filled = !h.rows.empty();
    if (h.rows.empty()) {
        // A fresh history signals its change while it has no rows, so the figures of the life
        // before must be wiped here.
        for (Label* l : {&card.income, &card.spending, &card.borrowed, &card.deposited, &card.cash,
                         &card.worth}) {
            l->text.clear();
            l->color = 0;
        }
        return;
    }
    const History_row& r = h.rows.back();
    // The first week has no row before it, so its change is measured from the standing the history
    // started with.
    int64_t cash0 = h.header.start_cash, worth0 = h.header.start_worth;
    if (h.rows.size() > 1) {
        const History_row before = h.rows.At(h.rows.size() - 2);
        cash0 = before.worth.cash;
        worth0 = before.worth.total;
    }
    // A rebuilt row has its standing from the save but an empty ledger. Its zeros would read as a
    // week without money, so income and spending say unknown, while the changes in cash and worth
    // are still shown.
    bool known = !(r.flags & History_row::kRebuilt);
    int64_t in = r.Income(), out = r.Spending();
    card.income.text = t.Labelled(t.hist_income, known ? num::Group(in) : t.hist_unknown);
    card.income.color = known && in > 0 ? 1 : 0;
    card.spending.text = t.Labelled(t.hist_spending, known ? num::Group(out) : t.hist_unknown);
    // Spending is kept as a positive amount, so its colour is set to -1 by hand.
    card.spending.color = known && out > 0 ? -1 : 0;
    // Money that moved the cash without being earned or spent: a loan taken
    // or repaid, a deposit made or paid back.
    card.borrowed.text =
        known && r.borrowed != 0 ? t.Labelled(t.hist_borrowed, num::Group(r.borrowed)) : "";
    card.deposited.text =
        known && r.deposited != 0 ? t.Labelled(t.hist_deposited, num::Group(r.deposited)) : "";
    // Now less before, in two saturating steps: cash of 300 after 500 gives 300, then -200, and
    // the colour -1.
    int64_t dc = 0, dw = 0;
    Ledger::Add(dc, r.worth.cash);
    Ledger::Add(dc, Neg(cash0));
    Ledger::Add(dw, r.worth.total);
    Ledger::Add(dw, Neg(worth0));
    card.cash.text = t.Labelled(t.hist_cash, num::Signed(dc));
    card.cash.color = Sign(dc);
    card.worth.text = t.Labelled(t.hist_worth, num::Signed(dw));
    card.worth.color = Sign(dw);
}

void History_show::Register(Commands& c) {
    c.Add("History_show.Set_range", this, &History_show::Set_range);
    c.Add_panel("History_show", panel);
    c.Add_panel("week_card", card);
}
