/*
 * Plays the character's side of a week. Next_move ages the character, works out action points and
 * the way-of-life bonuses, hands out the points, checks for illness and then moves health and
 * happiness. Ap_now and Expected compute without side effects, while Calculate_AP and Calculate_hh
 * store their results in members and log them. Later steps read those members, so the calculations
 * must come first.
 */
#include "core/Charecter_man.h"

#include <algorithm>

#include "career/Job_scr.h"
#include "core/Bus_data.h"
#include "core/Ledger.h"
#include "core/Life_rules.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "finance/Spendings_calc.h"
#include "platform/Number_format.h"
#include "platform/Random.h"
#include "text/Text_manager.h"

Charecter_man::Charecter_man(Game_context& g, Job_scr& job_scr_, Spendings_calc& spendings_calc_)
    : Controller(g), job_scr(job_scr_), spendings_calc(spendings_calc_) {
    if (ctx.rules.Has(Life_rules::Wear_and_tear)) wear = &Challenge_values::Of(ctx.config);
}

namespace {
// A table entry by an index that a damaged save could put out of range: the
// nearest end of the table rather than a read past it.
template <class T, size_t N>
T At(const std::array<T, N>& a, int i) {
    // An index of -1 reads entry 0, and 9 in a table of 5 reads entry 4.
    return a[size_t(std::clamp(i, 0, int(N) - 1))];
}

// Gives the sign of the gap times the step, not its size: with step 5, food 1 or 0 against an
// expected 2 both give -5, and an exact match gives 0.
int Compare(int have, int expected, int step) {
    return have > expected ? step : have < expected ? -step : 0;
}
}  // namespace

void Charecter_man::Start() {
    Show_age();
    Calculate_AP();
    Calculate_hh();
}

// The order matters: ageing comes first so that a birthday's new expectations count this week.
// Points and illness are worked out from the happiness and health the last week left, before this
// week's bonuses change them.
void Charecter_man::Next_move() {
    Age_check();
    Show_age();
    Calculate_AP();
    Calculate_hh();
    // Points left from last week are lost; heavy duties can start the week
    // below zero.
    V.act_points = AP_delta;
    // Must follow the assignment of act_points, because an illness takes its points out of this
    // week's supply.
    Illness_check();
    V.health = std::clamp(V.health + food_bonus - Wear(), 0.0f, 100.0f);
    V.happines = std::clamp(V.happines + car_bonus, 0.0f, 100.0f);
    // Car and house are clamped one after the other, so the order shows near the limits: 99 with
    // +3 stops at 100, then -7 gives 93, where a single sum would give 95.
    V.happines = std::clamp(V.happines + house_bonus, 0.0f, 100.0f);
    // bus_time ends in its verb ("... takes"): the points follow it.
    msg.Log_msg(text.Format(text.bus_time_txt, {num::Group(bus_ceo_time)}));
}

// Refreshes AP_delta and bus_ceo_time but leaves V.act_points as it is.
int Charecter_man::Report_f_time() {
    Calculate_AP();
    return AP_delta;
}

void Charecter_man::Age_check() {
    // Counts down to the birthday: a value of 1 drops to 0, adds a year and starts the next 52
    // weeks.
    V.till_age_turns -= 1;
    if (V.till_age_turns > 0) return;
    V.till_age_turns = 52;
    V.age += 1;
    // These ages are the lower edges of the bands in Expected; change both together.
    if (V.age == 25 || V.age == 30 || V.age == 45 || V.age == 55) {
        msg.Standart_msg(text.grow_up, Notice_kind::Grow_up);
        V.insurance_set = std::min(V.insurance_set + 1, 4);
    }
}

void Charecter_man::Show_age() {
    msg.Log_msg(text.Labelled(text.pers_age, num::Int(V.age)));
}

// Starts from 16 and adds or subtracts each part. With time skill 3 (+4) and happiness 55 (band 5,
// -4) the sum is 16 before maids, car, job and businesses. The result has no lower limit.
Charecter_man::Ap_parts Charecter_man::Ap_now() const {
    Ap_parts p;
    p.delta = AP_base;
    if (V.maids) p.delta += spendings_calc.maids_ap_bonus;
    if (V.car > 0) p.delta += spendings_calc.transp_ap_bonus;
    p.skill_bonus = At(skill_ap_bonus, V.sk_time_man);
    p.delta += p.skill_bonus;
    // Happiness 0..9.99 is band 0, 90 and more band 9 or 10.
    p.penalty = At(happy_penalty, std::clamp(num::To_int(V.happines / 10.0f), 0, 10));
    p.delta -= p.penalty;
    if (V.job_pos > 0) p.delta -= job_scr.job_ap_price;
    for (const Bus_data& b : V.bus_data)
        if (b.you_ceo) {
            // Charged once for each business the player runs as CEO, and summed separately for the
            // weekly message.
            p.delta -= V.bus_man_ap;
            p.bus_ceo_time += V.bus_man_ap;
        }
    return p;
}

void Charecter_man::Calculate_AP() {
    Ap_parts p = Ap_now();
    AP_delta = p.delta;
    bus_ceo_time = p.bus_ceo_time;
    msg.Log_msg(text.Format(text.time_man_txt, {num::Group(p.skill_bonus)}));
    msg.Log_msg(text.Labelled(text.happy_penalty, text.Count(text.n_AP, -p.penalty)));
}

// Picks the expected levels by age, in the order food, car, house, insurance set, then turns each
// comparison into a bonus or a penalty.
Charecter_man::Way_of_life Charecter_man::Expected() const {
    Way_of_life w;
    if (V.age < 25)
        w = {0, 0, 0, 0};
    else if (V.age < 30)
        w = {1, 2, 2, 1};
    else if (V.age < 45)
        w = {2, 5, 5, 2};
    else if (V.age < 55)
        w = {3, 6, 6, 3};
    else
        w = {3, 7, 7, 4};
    w.food_bonus = float(Compare(V.food, w.food_level, 5));
    w.car_bonus = float(Compare(V.car, w.car_level, 3));
    w.house_bonus = float(Compare(V.house, w.house_level, 7));
    return w;
}

void Charecter_man::Calculate_hh() {
    Way_of_life w = Expected();
    food_level = w.food_level;
    car_level = w.car_level;
    house_level = w.house_level;
    V.insurance_set = w.insurance_set;
    food_bonus = w.food_bonus;
    car_bonus = w.car_bonus;
    house_bonus = w.house_bonus;
    // Health and happiness are points out of 100, not percentages.
    msg.Log_msg(text.Labelled(text.food_bonus, num::Signed(num::To_long(food_bonus))));
    msg.Log_msg(text.Labelled(text.car_bonus, num::Signed(num::To_long(car_bonus))));
    msg.Log_msg(text.Labelled(text.house_bonus, num::Signed(num::To_long(house_bonus))));
}

// Compares with the levels stored by Calculate_hh, so that must have run for the present age. Poor
// food and a poor house add up.
float Charecter_man::Wear() const {
    if (!wear || V.age < wear->wear_from_age) return 0;
    // The body wears faster on food or in a home below what the age expects.
    float w = wear->wear_weekly;
    if (V.food < food_level) w += wear->wear_poor_food;
    if (V.house < house_level) w += wear->wear_poor_house;
    return w;
}

// Health 80 gives about 0.2; from about 65 downwards the chance stays at the 0.35 cap.
float Charecter_man::Illness_chance() const {
    return std::clamp((100.0f - V.health) / 100.0f, 0.0f, max_illness_chance);
}

void Charecter_man::Illness_check() {
    // One draw every week, ill or not, so a queued value always lands here.
    float draw = rnd.value();
    // The comparison is strict, so at health 100 the chance of 0 cannot exceed a draw of 0 or
    // more.
    if (!(Illness_chance() > draw)) return;
    V.act_points = std::max(V.act_points - illnes_ap_cost, 0);
    ctx.ledger.Fell_ill();
    // Insurance spares the money, not the action points, which are already gone here.
    if (V.insurance) {
        msg.Standart_msg(text.ill_insurance, Notice_kind::Illness);
        return;
    }
    // The insurance set doubles as the index of the bill: set 2 costs 40000.
    int64_t cost = At(illnes_cost, V.insurance_set);
    money::Take(V.money, cost);
    ctx.ledger.Spend(Ledger::Other_out, cost);
    msg.Standart_msg(text.Format(text.ill_paid_txt, {num::Group(cost)}), Notice_kind::Illness);
}

void Charecter_man::Register(Commands& c) {
    c.Add("Charecter_man.Next_move", this, &Charecter_man::Next_move);
    c.Add("Charecter_man.Start", this, &Charecter_man::Start);
    // Wrapped in a lambda that drops the int result.
    c.Add("Charecter_man.Report_f_time", [this] { Report_f_time(); });
}
