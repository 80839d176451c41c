/*
 * Shows one company's share figures and runs the dialogs that trade those shares. V.bus_sw carries
 * the chosen company between panels: openers such as Open_buy_tbl write their sw there before
 * Show, and the dialog's on_show copies it into its own sw. A purchase or a partial sale moves
 * shares between your_stocks and stocks_av, and passes the same sum to the cash and the ledger.
 * Selling every own share goes from Sell_stocks_tbl::Confirm through the Sell_all dialog to
 * Sell_stocks_tbl::Sell_all, which erases the record. Company_at looks the index up again at each
 * step, as a company may be gone by then.
 */
#include "business/Bus_stocks_tbl.h"

#include "business/Bus_manage_tbl.h"
#include "business/Bus_set_tbl.h"

#include <algorithm>

#include "core/Bus_data.h"
#include "core/Charge.h"
#include "core/Game_config.h"
#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "platform/Number_format.h"
#include "text/Help_texts.h"
#include "text/Table_org.h"
#include "text/Tables_closer.h"
#include "text/Text_manager.h"

// ---- Buying ----

Buy_stocks_bus::Buy_stocks_bus(Game_context& g, Bus_stocks_tbl& o, Panel* parent)
    : Controller(g), Panel("Buy_stocks_bus", parent), owner(o) {
    slider.on_change = [this](float v) { Set_buy_num(v); };
    minus_btn.caption = "-10";
    plus_btn.caption = "+10";
    plus_btn.same_line = true;
    buy_btn.same_line = true;
    minus_btn.on_click = [this] { Minus_10(); };
    plus_btn.on_click = [this] { PLus_10(); };
    close_btn.on_click = [this] { Hide(); };
    buy_btn.on_click = [this] { Confirm(); };
    // Opening fixes the company and both purchase limits. With 1000 in cash, a price of 30 and 50
    // shares on offer, afford is 33.3, so slider.max is 33.3 while most_ is 33, since 34 shares
    // would cost 1020.
    on_show = [this] {
        sw = V.bus_sw;
        buy_btn.caption = text.buy;
        close_btn.caption = text.close;
        Bus_data* c = Company_at(V, sw);
        if (!c) {
            Hide();
            return;
        }
        float afford = static_cast<float>(V.money) / c->stock_price;
        slider.min = 0;
        // The floor of 1 keeps the slider's range from shrinking to nothing when less than one
        // share can be bought.
        slider.max = std::max(1.0f, std::min(static_cast<float>(c->stocks_av), afford));
        // The float quotient can round above what the cash pays for.
        most_ = charge::Affordable(std::min(c->stocks_av, num::To_long(afford)), V.money,
                                   [c](int64_t n) { return Cost(*c, n); });
        slider.Set_value(0);
        // Open_buy_tbl tests this too; the repeat covers a dialog shown by another route.
        if (static_cast<float>(V.money) < c->stock_price) {
            Hide();
            msg.Standart_msg(text.no_money);
            return;
        }
        Change_text();
    };
}

void Buy_stocks_bus::Set_buy_num(float set) {
    Bus_data* c = Company_at(V, sw);
    // Never more than the other owners hold or the cash pays for, whatever a
    // float slider rounds to.
    stocks_num = std::clamp<int64_t>(num::To_long(set), 0, c ? std::min(c->stocks_av, most_) : 0);
    Change_text();
}

// Both the limit most_ and the charged stocks_price come from here, so a count that passed the
// limit costs what was tested. One share at 0.3 could convert to a whole price of zero, hence the
// minimum charge.
int64_t Buy_stocks_bus::Cost(const Bus_data& c, int64_t n) {
    return charge::At_least_one(n, num::To_long(c.stock_price * static_cast<float>(n)));
}

// Confirm charges the stocks_price left by this method, so each change of stocks_num has to be
// followed by a call.
void Buy_stocks_bus::Change_text() {
    Bus_data* c = Company_at(V, sw);
    stocks_price = c ? Cost(*c, stocks_num) : 0;
    sum_lbl.text = text.Format(text.buy_q_txt, {num::Group(stocks_num), num::Group(stocks_price)});
}

// A step that would pass a limit is refused whole, not shortened: with 25 shares affordable, a
// count of 20 stays at 20.
void Buy_stocks_bus::PLus_10() {
    if (static_cast<float>(stocks_num + 10) > slider.max || stocks_num + 10 > most_) return;
    stocks_num += 10;
    slider.value = static_cast<float>(stocks_num);
    Change_text();
}

void Buy_stocks_bus::Minus_10() {
    if (stocks_num < 10) return;
    stocks_num -= 10;
    slider.value = static_cast<float>(stocks_num);
    Change_text();
}

void Buy_stocks_bus::Confirm() {
    if (!shown) return;  // only from the open panel, which closes once confirmed
    Bus_data* c = Company_at(V, sw);
    if (!c) return;
    money::Take(V.money, stocks_price);
    ctx.ledger.Spend(Ledger::Purchases, stocks_price);
    c->your_stocks += stocks_num;
    c->stocks_av -= stocks_num;
    // The total stays the same while shares change hands: with 600 own and 400 others' shares,
    // buying 100 gives 700 / 1000 = 0.7. Once the others hold none, the share is set to exactly 1.
    c->your_share = c->stocks_av > 0 ? static_cast<float>(c->your_stocks) /
                                           static_cast<float>(c->your_stocks + c->stocks_av)
                                     : 1.0f;
    // Done: a second press would buy again past the bounds.
    Hide();
    owner.Change_text();
}

void Buy_stocks_bus::Register(Commands& c) {
    c.Add("Buy_stocks_bus.Set_buy_num", this, &Buy_stocks_bus::Set_buy_num);
    c.Add("Buy_stocks_bus.PLus_10", this, &Buy_stocks_bus::PLus_10);
    c.Add("Buy_stocks_bus.Minus_10", this, &Buy_stocks_bus::Minus_10);
    c.Add("Buy_stocks_bus.Confirm", this, &Buy_stocks_bus::Confirm);
    c.Add_panel("Buy_stocks_bus", *this);
}

// ---- Selling ----

Sell_stocks_tbl::Sell_stocks_tbl(Game_context& g, Bus_stocks_tbl& o, Panel* parent)
    : Controller(g), Panel("Sell_stocks_tbl", parent), owner(o) {
    tax_rates = Bus_tables::Read(ctx.config).tax_rates;
    slider.on_change = [this](float v) { Set_sell_num(v); };
    minus_btn.caption = "-10";
    plus_btn.caption = "+10";
    plus_btn.same_line = true;
    sell_btn.same_line = true;
    minus_btn.on_click = [this] { Minus_10(); };
    plus_btn.on_click = [this] { Plus_10(); };
    close_btn.on_click = [this] { Hide(); };
    sell_btn.on_click = [this] { Confirm(); };
    on_show = [this] {
        sw = V.bus_sw;
        close_btn.caption = text.close;
        sell_btn.caption = text.sell;
        Bus_data* c = Company_at(V, sw);
        slider.min = 0;
        slider.max = c ? static_cast<float>(c->your_stocks) : 0.0f;
        slider.Set_value(0);
    };
}

// Derives price, tax and proceeds from stocks_num; the accountant's bonus reduces the tax, not the
// price. For example, 100 shares at 12.5 make 1250; a rate of 0.2 with a bonus of 0.1 takes 0.2 *
// 1250 * 0.9 = 225 and leaves 1025. Both table indexes are clamped, and without a company the old
// figures stay.
void Sell_stocks_tbl::Recompute() {
    Bus_data* c = Company_at(V, sw);
    if (!c) return;
    float acc = V.acc_bonus[size_t(Clamp_idx(V.accountant, 6))];
    stocks_price = num::To_long(c->stock_price * static_cast<float>(stocks_num));
    taxes_num = num::To_long(tax_rates[size_t(Clamp_idx(V.country, 3))] *
                             static_cast<float>(stocks_price) * (1.0f - acc));
    you_get_num = stocks_price - taxes_num;
}

void Sell_stocks_tbl::Change_text() {
    Recompute();
    sell_lbl.text =
        text.Format(text.sell_q_txt, {num::Group(stocks_num), num::Group(stocks_price)});
    taxes_lbl.text = text.Labelled(text.taxes, num::Group(taxes_num));
    receive_lbl.text = text.Labelled(text.you_receive, num::Group(you_get_num));
}

// Clamped against the whole-number count in the record, because a float slider cannot hold every
// integer above 16,777,216 exactly.
void Sell_stocks_tbl::Set_sell_num(float set) {
    Bus_data* c = Company_at(V, sw);
    stocks_num = std::clamp<int64_t>(num::To_long(set), 0, c ? c->your_stocks : 0);
    Change_text();
}

void Sell_stocks_tbl::Plus_10() {
    if (static_cast<float>(stocks_num + 10) > slider.max) return;
    stocks_num += 10;
    slider.value = static_cast<float>(stocks_num);
    Change_text();
}

void Sell_stocks_tbl::Minus_10() {
    if (stocks_num < 10) return;
    stocks_num -= 10;
    slider.value = static_cast<float>(stocks_num);
    Change_text();
}

void Sell_stocks_tbl::Confirm() {
    if (!shown) return;  // only from the open panel, which closes once confirmed
    Bus_data* c = Company_at(V, sw);
    if (!c) return;
    // All own shares is the whole company: that needs its own confirmation.
    if (stocks_num >= c->your_stocks) {
        // Nothing is sold yet and this panel stays open: Sell_all reads the company from its sw.
        owner.sell_all_tbl.Show();
        return;
    }
    // The reverse of a purchase: from 600 own and 400 others' shares, selling 100 leaves 500 /
    // 1000 = 0.5. If no shares are chosen and the others hold none, nothing has changed and the
    // share is left alone.
    c->your_stocks -= stocks_num;
    money::Add(V.money, you_get_num);
    ctx.ledger.Earn(Ledger::Sales, you_get_num);
    c->stocks_av += stocks_num;
    if (c->stocks_av > 0) {
        c->your_share =
            static_cast<float>(c->your_stocks) / static_cast<float>(c->your_stocks + c->stocks_av);
        owner.Change_text();
    }
    Hide();
}

// Takes the count from the record rather than the slider and recomputes, so the payment covers
// every own share at the current price and tax.
void Sell_stocks_tbl::Sell_all() {
    Bus_data* c = Company_at(V, sw);
    if (!c) return;
    stocks_num = c->your_stocks;
    Recompute();
    money::Add(V.money, you_get_num);
    ctx.ledger.Earn(Ledger::Sales, you_get_num);
    // Copied now because c points at the record erased below; the sums in the final message are
    // members and outlive it.
    std::string name = text.Company_name(c->bus_name);
    // The account and the loan go with the company.
    V.bus_data.erase(V.bus_data.begin() + sw);
    // Erasing moves the later companies down one place, so the old index would now name a
    // neighbour or nothing.
    V.bus_sw = 0;
    owner.bus_set_tbl.panel.Show();
    owner.panel.Hide();
    msg.Standart_msg(text.Format(text.sold_bus_txt, {name, num::Group(stocks_price)}) + "\n" +
                     text.Labelled(text.taxes, num::Group(taxes_num)) + "\n" +
                     text.Labelled(text.you_receive, num::Group(you_get_num)));
}

void Sell_stocks_tbl::Register(Commands& c) {
    c.Add("Sell_stocks_tbl.Set_sell_num", this, &Sell_stocks_tbl::Set_sell_num);
    c.Add("Sell_stocks_tbl.Plus_10", this, &Sell_stocks_tbl::Plus_10);
    c.Add("Sell_stocks_tbl.Minus_10", this, &Sell_stocks_tbl::Minus_10);
    c.Add("Sell_stocks_tbl.Confirm", this, &Sell_stocks_tbl::Confirm);
    c.Add_panel("Sell_stocks_tbl", *this);
}

Sell_all::Sell_all(Game_context& g, Bus_stocks_tbl& o, Panel* parent)
    : Controller(g), Panel("Sell_all", parent), owner(o) {
    confirm_btn.same_line = true;
    close_btn.on_click = [this] { Hide(); };
    confirm_btn.on_click = [this] { Confirm_sell(); };
    on_show = [this] {
        sw = owner.sell_tbl.sw;
        text_lbl.text = text.sell_all_warn;
        close_btn.caption = text.close;
        confirm_btn.caption = text.confirm;
    };
}

void Sell_all::Confirm_sell() {
    // Only from its own confirmation, on the company the sell panel chose.
    if (!shown) return;
    // Closed before the sale, so a repeated command stops at the shown test instead of selling the
    // company that moved into the freed index.
    Hide();
    owner.sell_tbl.Sell_all();
}

void Sell_all::Register(Commands& c) {
    c.Add("Sell_all.Confirm_sell", this, &Sell_all::Confirm_sell);
    c.Add_panel("Sell_all", *this);
}

// ---- The shares panel ----

Bus_stocks_tbl::Bus_stocks_tbl(Game_context& g, Bus_set_tbl& bst, Bus_manage_tbl& bmt,
                               Court_events& ce)
    : Controller(g), panel(&bst.panel), bus_set_tbl(bst), bus_manage_tbl(bmt), court_events(ce) {
    ctx.table_org.shares = &panel;
    panel.company.heading = true;
    panel.sell_btn.same_line = true;
    panel.forecast_btn.same_line = true;
    panel.comp_list_btn.same_line = true;
    panel.buy_btn.on_click = [this] { Open_buy_tbl(); };
    panel.sell_btn.on_click = [this] { Open_sell_tbl(); };
    panel.forecast_btn.on_click = [this] { Open_forecast(); };
    panel.management_btn.on_click = [this] { Management(); };
    panel.comp_list_btn.on_click = [this] { Comp_list(); };
    panel.on_show = [this] {
        sw = V.bus_sw;
        panel.buy_btn.caption = text.buy;
        panel.sell_btn.caption = text.sell;
        panel.forecast_btn.caption = text.forecast;
        panel.management_btn.caption = text.manage_btn;
        panel.comp_list_btn.caption = text.comp_list;
        Bus_data* c = Company_at(V, sw);
        panel.company.text =
            text.Labelled(text.company, c ? text.Company_name(c->bus_name) : std::string());
        panel.help.text = Help_texts::Read(ctx.config).Fill(text, &Text_manager::bus_help_3);
        Change_text();
    };
    // Keeps a trading dialog from staying open over a hidden panel.
    panel.on_hide = [this] { Tables_closer(panel).Close_tables(); };
}

void Bus_stocks_tbl::Change_text() {
    Bus_data* c = Company_at(V, sw);
    if (!c) return;
    auto& p = panel;
    p.stock_price.text = text.Labelled(text.stock_price, num::Fixed2(c->stock_price));
    p.obj_price.text = text.Labelled(text.obj_price, num::Fixed2(c->obj_price));
    p.stocks_av.text = text.Labelled(text.stocks_av, num::Group(c->stocks_av));
    p.your_stocks.text = text.Labelled(
        text.your_stocks, num::Group(c->your_stocks) + " (" + num::Percent(c->your_share) + ")");
    // With a limit of 10, a cnt of 7 shows a countdown of 3 and a cnt of 10 shows the chart.
    // Trading opens one step later, at 11, because the openers below refuse a cnt equal to the
    // limit.
    if (c->cnt >= V.bus_stock_lim) {
        p.graph.visible = true;
        p.graph_plashka.visible = false;
        p.graph.data.Set("prices", c->price_hist);
    } else {
        p.graph.visible = false;
        p.graph_plashka.visible = true;
        p.graph_plashka.text = text.Count(text.chart_in_txt, V.bus_stock_lim - c->cnt);
    }
}

// The tests run in the order age, supply, cash, and the first that fails picks the message.
void Bus_stocks_tbl::Open_buy_tbl() {
    Bus_data* c = Company_at(V, sw);
    if (!c) return;
    if (c->cnt <= V.bus_stock_lim) {
        msg.Standart_msg(text.no_trade_av);
        return;
    }
    if (c->stocks_av <= 0) {
        msg.Standart_msg(text.no_stocks_av);
        return;
    }
    if (static_cast<float>(V.money) < c->stock_price) {
        msg.Standart_msg(text.no_money);
        return;
    }
    // Must come before Show, whose on_show reads it. V.bus_sw is shared, so it may name another
    // company by now, while sw is the one on screen.
    V.bus_sw = sw;
    buy_tbl.Show();
}

void Bus_stocks_tbl::Open_sell_tbl() {
    Bus_data* c = Company_at(V, sw);
    if (!c) return;
    if (c->cnt <= V.bus_stock_lim) {
        msg.Standart_msg(text.no_trade_av);
        return;
    }
    if (c->your_stocks <= 0) {
        msg.Standart_msg(text.no_stocks_av);
        return;
    }
    V.bus_sw = sw;
    sell_tbl.Show();
}

// Unlike trading, the forecast has no age condition.
void Bus_stocks_tbl::Open_forecast() {
    if (!Company_at(V, sw)) return;
    V.bus_sw = sw;
    forecast_tbl.Show();
}

void Bus_stocks_tbl::Management() {
    if (!Company_at(V, sw)) return;
    V.bus_sw = sw;
    bus_manage_tbl.panel.Show();
    panel.Hide();
}

void Bus_stocks_tbl::Comp_list() {
    bus_set_tbl.panel.Show();
    panel.Hide();
}

// Open dialogs hold limits and sums worked out before the turn, so they are closed rather than
// refreshed. If sw no longer finds a company, the list takes over; otherwise the figures are
// redrawn in place.
void Bus_stocks_tbl::Refresh_after_turn() {
    if (!panel.shown) return;
    Tables_closer(panel).Close_tables();
    if (!Company_at(V, sw)) {
        panel.Hide();
        bus_set_tbl.panel.Show();
        return;
    }
    Change_text();
}

void Bus_stocks_tbl::Register(Commands& c) {
    c.Add("Bus_stocks_tbl.Change_text", this, &Bus_stocks_tbl::Change_text);
    c.Add("Bus_stocks_tbl.Open_buy_tbl", this, &Bus_stocks_tbl::Open_buy_tbl);
    c.Add("Bus_stocks_tbl.Open_sell_tbl", this, &Bus_stocks_tbl::Open_sell_tbl);
    c.Add("Bus_stocks_tbl.Open_forecast", this, &Bus_stocks_tbl::Open_forecast);
    c.Add("Bus_stocks_tbl.Management", this, &Bus_stocks_tbl::Management);
    c.Add("Bus_stocks_tbl.Comp_list", this, &Bus_stocks_tbl::Comp_list);
    c.Add_panel("Bus_stocks_tbl", panel);
}
