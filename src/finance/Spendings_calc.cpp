/*
 * Keeps the price catalogue of the way of life and charges its weekly cost. Read_living loads and
 * checks the tables, and the constructor copies them into the controller. The choices live in
 * Variables as indices and flags; a setter, purchase or sale changes them and then goes through
 * Changed, which recomputes the total before the window is refreshed. Next_move recomputes the
 * total too, then takes it from the money and books it.
 */
#include "finance/Spendings_calc.h"

#include <algorithm>

#include "core/Game_config.h"
#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "finance/Spendings_show.h"
#include "platform/Number_format.h"
#include "text/Text_manager.h"

namespace {
// Each table runs from the most modest entry to the most luxurious: the
// character's standards reward what lies above the level expected at an age
// and penalise what lies below, so a dearer entry must never be a worse one.
void Check_rising(const Game_config& cfg, const std::vector<pugi::xml_node>& rows,
                  const std::vector<int64_t>& v, size_t from, bool strictly, const char* what) {
    // Comparison starts at the entry after from, so from = 1 leaves entry 0 out of the order:
    // weekly costs of 300, 100, 100, 150 pass when equal neighbours are allowed. With strictly
    // set, the second 100 would fail. v[i] must come from rows[i], or the failure names the wrong
    // row.
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] < 0) cfg.Fail(rows[i], std::string(what) + " must not be negative");
        if (i > from && (strictly ? v[i] <= v[i - 1] : v[i] < v[i - 1]))
            cfg.Fail(rows[i], std::string(what) +
                                  " must rise from the modest entries to the luxurious ones");
    }
}

// The living tables of a configuration, read and checked once per
// configuration: every new scene takes them as they were.
struct Living_tables {
    // The vectors are indexed by catalogue entry, and entry 0 of cars and houses stands for owning
    // none.
    int transp_ap_bonus = 0, maids_ap_bonus = 0;
    std::vector<int64_t> car_buy_price, car_weekly_spent;
    std::vector<int64_t> house_buy_price, house_weekly_spent, maids_cost;
    std::vector<int64_t> food_cost, insurance_cost;
};

Living_tables Read_living(const Game_config& cfg) {
    Living_tables t;
    auto living = cfg.Section("living");
    t.transp_ap_bonus = cfg.Int(living, "transport_ap");
    t.maids_ap_bonus = cfg.Int(living, "maids_ap");
    if (t.transp_ap_bonus < 0 || t.maids_ap_bonus < 0)
        cfg.Fail(living, "action-point bonuses must not be negative");

    auto cars = cfg.Rows("living", "car", Spendings_calc::kCars);
    for (auto& r : cars) {
        t.car_buy_price.push_back(cfg.Long(r, "buy"));
        t.car_weekly_spent.push_back(cfg.Long(r, "weekly"));
    }
    if (t.car_buy_price[0] != 0) cfg.Fail(cars[0], "entry 0 is having no car: it has no price");
    // Entry 0 is exempt from the order here and for houses below, because having no car or renting
    // is not a cheaper model of the same thing. Renting may cost more per week than the first
    // house.
    Check_rising(cfg, cars, t.car_buy_price, 1, true, "buy");
    Check_rising(cfg, cars, t.car_weekly_spent, 1, false, "weekly");

    auto houses = cfg.Rows("living", "house", Spendings_calc::kHouses);
    for (auto& r : houses) {
        t.house_buy_price.push_back(cfg.Long(r, "buy"));
        t.house_weekly_spent.push_back(cfg.Long(r, "weekly"));
        t.maids_cost.push_back(cfg.Long(r, "maids"));
    }
    if (t.house_buy_price[0] != 0) cfg.Fail(houses[0], "entry 0 is renting: it has no price");
    Check_rising(cfg, houses, t.house_buy_price, 1, true, "buy");
    Check_rising(cfg, houses, t.house_weekly_spent, 1, false, "weekly");
    // Maids are priced per house, and entry 0 takes part in the order because maids can be kept in
    // a rented home too.
    Check_rising(cfg, houses, t.maids_cost, 0, false, "maids");

    auto food = cfg.Rows("living", "food", Spendings_calc::kFood);
    for (auto& r : food) t.food_cost.push_back(cfg.Long(r, "weekly"));
    Check_rising(cfg, food, t.food_cost, 0, true, "weekly");

    auto ins = cfg.Rows("living", "insurance", Spendings_calc::kInsurance);
    for (auto& r : ins) t.insurance_cost.push_back(cfg.Long(r, "weekly"));
    Check_rising(cfg, ins, t.insurance_cost, 0, false, "weekly");
    return t;
}

}  // namespace

Spendings_calc::Spendings_calc(Game_context& g, Spendings_show& spendings_show_)
    : Controller(g), spendings_show(spendings_show_) {
    // The checked tables are shared between scenes, so they are copied into this controller's own
    // members.
    const Living_tables& t = Once_per_config<Living_tables>(ctx.config, Read_living);
    transp_ap_bonus = t.transp_ap_bonus;
    maids_ap_bonus = t.maids_ap_bonus;
    car_buy_price = t.car_buy_price;
    car_weekly_spent = t.car_weekly_spent;
    house_buy_price = t.house_buy_price;
    house_weekly_spent = t.house_weekly_spent;
    maids_cost = t.maids_cost;
    food_cost = t.food_cost;
    insurance_cost = t.insurance_cost;

    for (int i = 0; i < kCars; ++i) car_images.push_back(i);
    for (int i = 0; i < kHouses; ++i) house_images.push_back(i);
}

// An index past either end reads the nearest entry: with 11 entries, 15 reads entry 10 and -3
// reads entry 0. An empty table gives 0.
int64_t Spendings_calc::Entry(const std::vector<int64_t>& table, int i) {
    if (table.empty()) return 0;
    return table[size_t(std::clamp(i, 0, int(table.size()) - 1))];
}

// Entry 0 counts as well, so a player without a house still pays the weekly cost of renting. Maids
// are looked up by house, insurance by insurance_set. Car 50, house 300, food 100 and insurance 40
// without maids make 490.
int64_t Spendings_calc::Weekly_total() const {
    int64_t total = Entry(car_weekly_spent, V.car) + Entry(house_weekly_spent, V.house) +
                    Entry(food_cost, V.food);
    if (V.insurance) total += Entry(insurance_cost, V.insurance_set);
    if (V.maids) total += Entry(maids_cost, V.house);
    return total;
}

void Spendings_calc::Calculate() {
    V.total_life_spend = Weekly_total();
}

void Spendings_calc::Next_move() {
    // Recomputed before charging, because the stored total may be older than the present insurance
    // level.
    Calculate();
    // No check against the money held: bankruptcy is the turn engine's call.
    money::Take(V.money, V.total_life_spend);
    ctx.ledger.Spend(Ledger::Living, V.total_life_spend);
    msg.Log_msg(text.Labelled(text.spending_header, num::Group(V.total_life_spend)));
    // The insurance price may have moved with a birthday.
    spendings_show.Change_text();
}

// The order matters: Change_text shows the stored total, so refreshing first would display the old
// one.
void Spendings_calc::Changed() {
    Calculate();
    spendings_show.Change_text();
}

// An index outside the food table is ignored, and the earlier choice stays.
void Spendings_calc::Set_food(int setter) {
    if (setter < 0 || setter >= kFood) return;
    V.food = setter;
    Changed();
}

void Spendings_calc::Set_insurance(bool set) {
    V.insurance = set;
    Changed();
}

void Spendings_calc::Set_maids(bool set) {
    V.maids = set;
    Changed();
}

void Spendings_calc::Buy_car(int setter) {
    // Only a car of the catalogue, and only without one: the car held would
    // otherwise vanish without its price coming back.
    if (setter < 1 || setter >= kCars || V.car > 0) return;
    // The range check above makes this direct index valid. The price is paid and booked before
    // V.car changes, and a refusal for lack of money leaves the state and the panel as they were.
    int64_t price = car_buy_price[size_t(setter)];
    if (V.money < price) {
        msg.Standart_msg(text.no_money);
        return;
    }
    money::Take(V.money, price);
    ctx.ledger.Spend(Ledger::Purchases, price);
    V.car = setter;
    Changed();
    spendings_show.panel.buy_car_tbl.Hide();
}

// Follows the steps of Buy_car. House 0 means renting, so it cannot be bought, and a house already
// owned has to be sold first.
void Spendings_calc::Buy_house(int setter) {
    if (setter < 1 || setter >= kHouses || V.house > 0) return;
    int64_t price = house_buy_price[size_t(setter)];
    if (V.money < price) {
        msg.Standart_msg(text.no_money);
        return;
    }
    money::Take(V.money, price);
    ctx.ledger.Spend(Ledger::Purchases, price);
    V.house = setter;
    Changed();
    spendings_show.panel.buy_house_tbl.Hide();
}

void Spendings_calc::Sell_car() {
    if (V.car <= 0) return;
    // Cars keep their value: the full price comes back.
    money::Add(V.money, Entry(car_buy_price, V.car));
    ctx.ledger.Earn(Ledger::Sales, Entry(car_buy_price, V.car));
    V.car = 0;
    Changed();
}

// Selling returns the player to renting, so Changed then takes both the housing and the maids cost
// from entry 0.
void Spendings_calc::Sell_house() {
    if (V.house <= 0) return;
    money::Add(V.money, Entry(house_buy_price, V.house));
    ctx.ledger.Earn(Ledger::Sales, Entry(house_buy_price, V.house));
    V.house = 0;
    Changed();
}

void Spendings_calc::Register(Commands& c) {
    c.Add("Spendings_calc.Next_move", this, &Spendings_calc::Next_move);
    c.Add("Spendings_calc.Calculate", this, &Spendings_calc::Calculate);
    c.Add("Spendings_calc.Set_food", this, &Spendings_calc::Set_food);
    c.Add("Spendings_calc.Set_insurance", this, &Spendings_calc::Set_insurance);
    c.Add("Spendings_calc.Set_maids", this, &Spendings_calc::Set_maids);
    c.Add("Spendings_calc.Buy_car", this, &Spendings_calc::Buy_car);
    c.Add("Spendings_calc.Buy_house", this, &Spendings_calc::Buy_house);
    c.Add("Spendings_calc.Sell_car", this, &Spendings_calc::Sell_car);
    c.Add("Spendings_calc.Sell_house", this, &Spendings_calc::Sell_house);
}
