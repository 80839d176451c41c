/*
 * Runs the property market: prices grow each turn, rents follow the prices, and the player buys
 * and sells at the price of the day. A property is one index shared by three parallel lists in the
 * variables (kind, price paid, weekly rent), while estate_prices holds one price per kind. Methods
 * that index these lists call Owned first, because it makes the indices valid. total_rent is the
 * sum before tax, and Calculate derives total_rent_taxed from it.
 */
#include "finance/Estate_calc.h"

#include <algorithm>

#include "core/Game_config.h"
#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "finance/Finance_config.h"
#include "platform/Number_format.h"
#include "text/Tab_names.h"
#include "text/Text_manager.h"

Estate_calc::Estate_calc(Game_context& g) : Controller(g) {
    const Game_config& c = ctx.config;
    auto e = finance_config::Block(c, "estate");
    AP_price = c.Int(e, "AP_price");
    estate_limit = c.Int(e, "estate_limit");
    if (AP_price < 0) c.Fail(e, "AP_price must not be negative");
    if (estate_limit < 1) c.Fail(e, "estate_limit must be at least 1");

    auto& p = estate_show;
    p.buy_btn_txt.on_click = [&p] { p.Open_buy_tbl(); };
    p.buy_tbl.options.on_change = [this](int i) { Set_buy_option(i); };
    p.buy_tbl.buy_tbl_btn.on_click = [this] { Buy(); };
    p.buy_tbl.close_tbl_btn.on_click = [&p] { p.buy_tbl.Hide(); };
    p.sell_tbl.sell_btn.on_click = [this] { Sell_obj(); };
    p.sell_tbl.close_btn.on_click = [&p] { p.sell_tbl.Hide(); };
    ctx.tab_panels[Tab_names::Estate] = &estate_show;
}

// Changes the saved lists as well as counting them. With lengths 3, 3 and 2 the result is 2 and
// the third entry is dropped from the longer lists. A price list of three entries gets start[3]
// and start[4] appended, and surplus prices are cut.
size_t Estate_calc::Owned() {
    size_t n =
        std::min({V.estate_sizes.size(), V.estate_bought_prices.size(), V.estate_rates.size()});
    V.estate_sizes.resize(n);
    V.estate_bought_prices.resize(n);
    V.estate_rates.resize(n);
    for (auto& k : V.estate_sizes) k = std::clamp(k, 0, int32_t(crisis_floors.size()) - 1);
    const auto& start = ctx.config.start.estate_prices;
    while (V.estate_prices.size() < crisis_floors.size())
        V.estate_prices.push_back(start[V.estate_prices.size()]);
    V.estate_prices.resize(crisis_floors.size());
    return n;
}

float Estate_calc::Tax_rate() const {
    return taxes[size_t(std::clamp(V.country, 0, 2))];
}

// Must run after any change of total_rent, the country or the accountant; Change_text does so on
// every refresh.
void Estate_calc::Calculate() {
    V.total_rent_taxed = Rent_after_tax(V.total_rent);
}

// The order matters: dialogs close before prices move, prices grow before the rents are taken from
// them, and the tax is worked out on the finished sum before the money is paid.
void Estate_calc::Next_move() {
    closer.Close_tables();
    size_t n = Owned();
    // Rebuilt from zero, so the running additions of Buy and subtractions of Sell_obj are replaced
    // by an exact sum each week.
    V.total_rent = 0;
    // An economy outside the ring (a damaged save) grows as the nearest state.
    int32_t e = std::clamp(V.e_index, -2, 2);
    // The clamp above also guarantees that at() finds its key. State 2 reads row 4, a growth of
    // 0.005, so a price of 200000 becomes about 201000.
    float g = estate_growth_rates[size_t(e_indexes_dict.at(e))];
    for (auto& price : V.estate_prices) price = num::To_long((g + 1.0f) * float(price));
    // Rent follows today's price of the kind, not the price paid, so two properties of one kind
    // bring the same rent after this loop.
    for (size_t i = 0; i < n; ++i) {
        V.estate_rates[i] =
            num::To_long(float(V.estate_prices[size_t(V.estate_sizes[i])]) * week_rent_const);
        V.total_rent += V.estate_rates[i];
    }
    Calculate();
    money::Add(V.money, V.total_rent_taxed);
    ctx.ledger.Earn(Ledger::Rent, V.total_rent_taxed);
    if (V.total_rent_taxed > 0)
        msg.Log_msg(text.Labelled(text.rent_no_tax, num::Group(V.total_rent_taxed)));
    estate_show.Change_text();
}

// For the first kind, 200000 falls to about 190000, while 155000 would fall to 147250 and stops at
// the floor of 150000. A price already below its floor is raised to it. The stored rents change
// only at the next Next_move.
void Estate_calc::Crisis() {
    Owned();
    for (size_t k = 0; k < V.estate_prices.size(); ++k) {
        V.estate_prices[k] = num::To_long(float(V.estate_prices[k]) * 0.95f);
        V.estate_prices[k] = std::max(V.estate_prices[k], crisis_floors[k]);
    }
}

void Estate_calc::Set_buy_option(int i) {
    Owned();
    // An index outside the five kinds leaves the earlier choice in place.
    if (i < 0 || size_t(i) >= crisis_floors.size()) i = size;
    size = i;
    buy_price = V.estate_prices[size_t(i)];
    buy_name = text.estate_names[size_t(i)];
    auto& d = estate_show.buy_tbl;
    d.options.value = i;
    d.options.caption = buy_name;
    d.est_price_buy_tbl.text = text.Format(text.buy_for_txt, {num::Group(buy_price)});
    // The same formula as in Buy, so the rent shown is the rent stored: a price of 200000 brings
    // about 278 a week.
    const int64_t rent = num::To_long(float(buy_price) * week_rent_const);
    d.est_rent.text =
        text.Format(text.est_rent_txt, {num::Group(rent), num::Group(Rent_after_tax(rent))});
}

// The accountant's bonus is the share of the tax that is saved. With a bonus of 0.2 and a tax rate
// of 0.25 the effective tax is 0.8 * 0.25 = 0.2, and a rent of 1000 leaves about 800.
int64_t Estate_calc::Rent_after_tax(int64_t rent) const {
    float acc = V.acc_bonus[size_t(std::clamp(V.accountant, 0, int32_t(V.acc_bonus.size()) - 1))];
    return num::To_long((1.0f - (1.0f - acc) * Tax_rate()) * float(rent));
}

// Time, the limit and the money are checked before anything is paid, so a refused purchase costs
// nothing and leaves the dialog open.
void Estate_calc::Buy() {
    // Only the purchase dialog's confirm button buys.
    if (!estate_show.buy_tbl.shown) return;
    size_t n = Owned();
    if (V.act_points < AP_price) {
        msg.Standart_msg(text.no_AP);
        return;
    }
    if (n >= size_t(estate_limit)) {
        msg.Standart_msg(text.estate_limit_reach);
        return;
    }
    // The price of the kind chosen, as the market stands (the dialog shows
    // the same figure; it closes before every price move).
    buy_price = V.estate_prices[size_t(std::clamp(size, 0, int(crisis_floors.size()) - 1))];
    if (V.money < buy_price) {
        msg.Standart_msg(text.no_money);
        return;
    }
    money::Take(V.money, buy_price);
    ctx.ledger.Spend(Ledger::Purchases, buy_price);
    V.act_points -= AP_price;
    int64_t rent = num::To_long(float(buy_price) * week_rent_const);
    // The three lists grow together; Owned has just made them equally long, so the new entries
    // share one index.
    V.estate_sizes.push_back(size);
    V.estate_bought_prices.push_back(buy_price);
    V.estate_rates.push_back(rent);
    V.total_rent += rent;
    estate_show.buy_tbl.Hide();
    estate_show.Change_text();
}

// Remembers a position in the lists, not the property itself. A line outside the list is ignored
// and no dialog opens.
void Estate_calc::Activate_sell_tbl(int temp) {
    size_t n = Owned();
    if (temp < 0 || size_t(temp) >= n) return;
    est_choice = temp;
    int kind = V.estate_sizes[size_t(temp)];
    estate_show.est_size = kind;
    auto& d = estate_show.sell_tbl;
    d.sell_btn.caption = text.sell;
    d.close_btn.caption = text.close;
    d.question.text = text.Format(text.sell_est_q_txt, {text.estate_names[size_t(kind)],
                                                        num::Group(V.estate_prices[size_t(kind)])});
    d.Show();
}

void Estate_calc::Sell_obj() {
    // The confirm button lives on the sale dialog, which closes after a
    // sale: a second press cannot sell the property that moved up the list.
    if (!estate_show.sell_tbl.shown) return;
    estate_show.sell_tbl.Hide();
    size_t n = Owned();
    if (est_choice < 0 || size_t(est_choice) >= n) return;
    size_t i = size_t(est_choice);
    // The sale pays today's price of the kind, whatever was paid for it. The price and the rent
    // must be read before the erasures, after which index i belongs to the next property.
    money::Add(V.money, V.estate_prices[size_t(V.estate_sizes[i])]);
    ctx.ledger.Earn(Ledger::Sales, V.estate_prices[size_t(V.estate_sizes[i])]);
    V.total_rent -= V.estate_rates[i];
    V.estate_sizes.erase(V.estate_sizes.begin() + std::ptrdiff_t(i));
    V.estate_bought_prices.erase(V.estate_bought_prices.begin() + std::ptrdiff_t(i));
    V.estate_rates.erase(V.estate_rates.begin() + std::ptrdiff_t(i));
    estate_show.Change_text();
    msg.Standart_msg(text.estate_sold);
}

void Estate_calc::Register(Commands& c) {
    c.Add("Estate_calc.Next_move", this, &Estate_calc::Next_move);
    c.Add("Estate_calc.Crisis", this, &Estate_calc::Crisis);
    auto& p = estate_show;
    // The drop-down is moved as a player moves it.
    c.Add("Estate_calc.Set_buy_option", [&p](int i) { p.buy_tbl.options.Set_value(i); });
    c.Add("Estate_calc.Buy", this, &Estate_calc::Buy);
    c.Add("Estate_calc.Activate_sell_tbl", this, &Estate_calc::Activate_sell_tbl);
    c.Add("Estate_calc.Sell_obj", this, &Estate_calc::Sell_obj);
    c.Add("Estate_pref.Sell", [&p](int line) {
        p.Refresh();  // the lines as the player sees them
        // A line number outside the refreshed list does nothing.
        if (line >= 0 && size_t(line) < p.estate_spawn_point.Size())
            p.estate_spawn_point[size_t(line)].Sell();
    });
    c.Add("Estate_show.Open_buy_tbl", &p, &Estate_show::Open_buy_tbl);
    c.Add("Estate_show.Change_text", &p, &Estate_show::Change_text);
    c.Add_panel("Estate_calc", p);
    c.Add_panel("Estate_show", p);
    c.Add_panel("estate_buy_tbl", p.buy_tbl);
    c.Add_panel("estate_sell_tbl", p.sell_tbl);
}
