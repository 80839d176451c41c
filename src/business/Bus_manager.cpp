/*
 * Plays the weekly turn for the companies in V.bus_data and derives the rates their panels show.
 * Next_move drives it: companies with a negative account leave, Calculate refreshes the rates,
 * those rates move turnover, effort and account, then prices are drawn and competitors move.
 * Calculate can also run alone, since it rewrites derived fields but leaves turnover and account
 * untouched. V.bus_sw holds the index of the company on view, so a removal has to reset it.
 * Check_bus_bankr tests the same condition on which the next turn removes a company.
 */
#include "business/Bus_manager.h"

#include <algorithm>

#include "business/Bus_manage_tbl.h"
#include "business/Bus_set_tbl.h"
#include "business/Bus_stocks_tbl.h"
#include "core/Bus_data.h"
#include "core/Game_config.h"
#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "platform/Number_format.h"
#include "platform/Random.h"
#include "text/Play_sound.h"
#include "text/Text_manager.h"

Bus_manager::Bus_manager(Game_context& g, Bus_set_tbl& bus_set_tbl_,
                         Bus_manage_tbl& bus_manage_tbl_, Bus_stocks_tbl& bus_stocks_tbl_)
    : Controller(g),
      bus_set_tbl(bus_set_tbl_),
      bus_manage_tbl(bus_manage_tbl_),
      bus_stocks_tbl(bus_stocks_tbl_) {
    const Bus_tables& t = Bus_tables::Read(ctx.config);
    oborot_st = t.oborot_st;
    porog_rent = t.porog_rent;
    upgrade_levels = t.upgrade_levels;
    max_rents = t.max_rents;
    strat_effort = t.strat_effort;
    strat_wages = t.strat_wages;
    bus_skill_saving = t.bus_skill_saving;

    // "Next move" (which plays the turn) is wired by the scene; "to the
    // companies" opens the business window.
    bus_warn.to_bus_btn.on_click = [this] { Open_bus_tbl(); };
}

void Bus_manager::Open_bus_tbl() {
    bus_warn.Hide();
    // The companies: hidden first when already open, so that showing it
    // redraws it.
    auto& list = bus_set_tbl.panel;
    if (list.shown) list.Hide();
    list.Show();
}

namespace {
// The business industries by company type: the cycle of its market and its
// competitors' activity. Types outside 1..4 read agro.
struct Industry_fields {
    int32_t Variables::*cycle;
    int32_t Variables::*compet;
};
// The order is the company type number, 0 to 4, so a new type needs its row at the matching
// position and a wider range test in Industry.
constexpr Industry_fields kIndustries[] = {
    {&Variables::ind_c_agro, &Variables::compet_agro},
    {&Variables::ind_c_it, &Variables::compet_it},
    {&Variables::ind_c_bio, &Variables::compet_bio},
    {&Variables::ind_c_fin, &Variables::compet_fin},
    {&Variables::ind_c_prod, &Variables::compet_prod},
};
const Industry_fields& Industry(int type) {
    return kIndustries[type >= 1 && type <= 4 ? type : 0];
}
}  // namespace

int Bus_manager::Cycle(int type) const {
    return V.*Industry(type).cycle;
}

int32_t& Bus_manager::Compet_field(int type) {
    return V.*Industry(type).compet;
}

int Bus_manager::Compet(int type) const {
    return V.*Industry(type).compet;
}

float Bus_manager::Set_max_rent(int type) const {
    if (type >= 1 && type <= 4) return max_rents[size_t(type)];
    return max_rents[0];
}

// Leaves turnover, effort and account alone, so panels may call it at any time. The margin is both
// read and rewritten here, so a second call on unchanged state can still give a different
// balance_delta.
void Bus_manager::Calculate(int set) {
    if (set < 0 || size_t(set) >= V.bus_data.size()) return;
    Bus_data& c = V.bus_data[size_t(set)];
    int size = Clamp_idx(c.bus_size, 7);
    int strat = Clamp_idx(c.strategy, 4);

    // Clamped so that y + 1 is a valid index, 0 to 2, into the three growth values chosen below.
    int y = std::clamp(Cycle(c.type), -1, 1);
    float e = c.comp_effort;
    if (e <= 0.25f)
        base_val = {-0.07f, -0.04f, -0.02f};
    else if (e <= 0.35f)
        base_val = {-0.05f, -0.02f, 0.0f};
    else if (e <= 0.5f)
        base_val = {-0.03f, 0.0f, 0.02f};
    else if (e <= 0.75f)
        base_val = {-0.01f, 0.02f, 0.04f};
    else
        base_val = {0.01f, 0.04f, 0.06f};
    // Growth is the band's value for the market cycle plus a part that rises with effort. Effort
    // 0.4 in a neutral cycle picks 0.0 and adds 0.4 * 0.08, so turnover grows 3.2% a week.
    c.ob_delta = base_val[size_t(y + 1)] + e * 0.08f;

    float k = static_cast<float>(Compet(c.type));
    // Business skill lifts effort only while the player runs the company; the saving on costs
    // below applies either way.
    float s = c.you_ceo ? static_cast<float>(V.sk_business) : 0.0f;
    // Competitor activity pulls effort down and strategy and skill change it additively: activity
    // 2, a strategy value of 1 and skill 5 give -0.14 + 0.04 + 0.028 = -0.072 a week.
    c.effort_delta = k * -0.07f + strat_effort[size_t(strat)] * 0.04f + s * 0.0056f;

    float ob = static_cast<float>(c.oborot);
    int64_t w = c.pay_salary ? c.salary : 0;
    c.addit_wages = w + num::To_long(strat_wages[size_t(strat)] * ob) + c.loan_percent -
                    num::To_long(bus_skill_saving[size_t(Clamp_idx(V.sk_business, 6))] * ob);

    // Uses the margin of the previous recomputation.
    c.balance_delta = num::To_long(c.rentabeln * ob - static_cast<float>(c.addit_wages));

    // The margin climbs in a straight line from -50% at the size's starting turnover to zero at
    // porog_rent. With 1,000 and 3,000 as those two points, a turnover of 2,000 gives -0.5 + 0.5 *
    // 1,000 / 2,000 = -0.25. Past the threshold it turns positive, up to the industry's maximum.
    // The two table values must differ, because their gap is the divisor.
    float above = static_cast<float>(c.oborot - oborot_st[size_t(size)]);
    float span = static_cast<float>(porog_rent[size_t(size)] - oborot_st[size_t(size)]);
    c.rentabeln =
        std::clamp(rent_start - rent_start * above / span, rent_start, Set_max_rent(c.type));
}

bool Bus_manager::Check_bus_bankr() {
    // Strictly below zero: an account at exactly 0 passes, and so does an empty list.
    bus_bankr = std::any_of(V.bus_data.begin(), V.bus_data.end(),
                            [](const Bus_data& b) { return b.balance < 0; });
    return bus_bankr;
}

void Bus_manager::Show_bankr_warn() {
    // Stays set until Next_move clears it at the start of the turn.
    bank_warned = true;
    bus_warn.text_lbl.text = text.bus_bankr_txt;
    bus_warn.next_btn.caption = text.next_m;
    bus_warn.to_bus_btn.caption = text.to_bus;
    bus_warn.Show();
}

void Bus_manager::Open_bus_man_tbl(int set) {
    if (set < 0 || size_t(set) >= V.bus_data.size()) return;
    ctx.play_sound.Play();
    // The index is stored before the panel is shown, so anything that runs on show already sees
    // the new company.
    V.bus_sw = set;
    // Over the list, which stays open underneath as the business tab.
    bus_manage_tbl.panel.Show();
}

float Bus_manager::Obj_price_calc(int64_t oborot, int, int64_t your_st, int64_t stocks_av) const {
    int64_t shares = stocks_av + your_st;
    // A save from elsewhere may hold a company without shares.
    if (shares <= 0) return 0;
    // A turnover of 1,000 with 10,400 shares in total gives 52,000 / 10,400 = 5 a share.
    return static_cast<float>(oborot) * 52.0f / static_cast<float>(shares);
}

float Bus_manager::St_price_calc(float ob_price, int bus_type, int forecast) {
    int k = Compet(bus_type);
    float r;
    if (k == 1)
        r = rnd.range(0.05f, 0.15f);
    else if (k == 0)
        r = rnd.range(-0.04f, 0.08f);
    else
        r = rnd.range(-0.2f, -0.05f);
    float f = 0;
    if (forecast == -1)
        f = rnd.range(-0.1f, -0.05f);
    else if (forecast == 1)
        f = rnd.range(0.05f, 0.1f);
    // The draw is applied to the objective price, not to last week's share price, so weekly swings
    // do not compound. An objective price of 10 with draws of 0.10 and 0.05 gives 11.5. The lower
    // bound also gives a company with an objective price of 0 a price of 0.2.
    return std::clamp((r + f + 1.0f) * ob_price, 0.2f, 2400.0f);
}

void Bus_manager::Set_competition(int type) {
    // One draw is compared with falling thresholds, so the gaps between them are the odds. For
    // type 0 an even draw over 0..1 gives activity 0 half the time, 1 in 30% of cases and 2 in
    // 20%.
    float v = rnd.value();
    int r;
    switch (type) {
        case 0:
            r = v >= 0.5f ? 0 : (v >= 0.2f ? 1 : 2);
            break;
        case 1:
            r = v >= 0.65f ? 2 : (v >= 0.3f ? 1 : 0);
            break;
        case 2:
            r = v >= 0.6f ? 1 : (v >= 0.25f ? 0 : 2);
            break;
        case 3:
            r = v >= 0.6f ? 2 : (v >= 0.3f ? 1 : 0);
            break;
        default:
            r = v >= 0.65f ? 1 : (v >= 0.3f ? 0 : 2);
            break;
    }
    Compet_field(type) = r;
}

void Bus_manager::Next_move() {
    bank_warned = false;
    auto& list = V.bus_data;
    if (!list.empty()) {
        // Bankruptcies, each with its own notice; the others keep their order.
        bool removed = false;
        // The index advances only when nothing is erased, because erasing moves the next company
        // into the same slot.
        for (size_t i = 0; i < list.size();) {
            if (list[i].balance < 0) {
                // The notice has to come before the erase, since it reads the name from the entry
                // that is about to go.
                msg.Standart_msg(
                    text.Format(text.bus_bankr_name_txt, {text.Company_name(list[i].bus_name)}),
                    Notice_kind::Company_bankrupt);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            } else {
                ++i;
            }
        }
        if (removed) {
            // Erasing shifts the indices, so the old selection could name another company or none.
            V.bus_sw = 0;
            // The open company may be gone: back to the list (the shares
            // panel too, which would otherwise show a company that left).
            if (bus_manage_tbl.panel.shown || bus_stocks_tbl.panel.shown) {
                bus_manage_tbl.panel.Hide();
                bus_stocks_tbl.panel.Hide();
                bus_set_tbl.panel.Show();
            }
        }
        for (size_t i = 0; i < list.size(); ++i) {
            Bus_data& c = list[i];
            // Refreshes the rates from the state before the step. The growth, effort and account
            // changes below all use these values, so the account moves by last week's turnover and
            // not by the one just grown.
            Calculate(int(i));
            c.oborot = num::To_long((c.ob_delta + 1.0f) * static_cast<float>(c.oborot));
            float ceiling = static_cast<float>(upgrade_levels[size_t(Clamp_idx(c.bus_size, 7))]);
            // The size caps turnover: with a ceiling of 10,000, growth to 10,320 is cut back to
            // 10,000 until the company is upgraded.
            c.oborot = num::To_long(std::clamp(static_cast<float>(c.oborot), 0.0f, ceiling));
            c.comp_effort = std::clamp(c.comp_effort + c.effort_delta, 0.0f, 1.0f);
            c.balance += c.balance_delta;
            // Stores the outgoing price, as the new one is drawn only after this loop; the history
            // keeps the latest 25.
            c.price_hist.push_back(c.stock_price);
            if (c.price_hist.size() > 25) c.price_hist.erase(c.price_hist.begin());
            Calculate(int(i));
        }
        for (auto& c : list)
            c.obj_price = Obj_price_calc(c.oborot, c.cnt, c.your_stocks, c.stocks_av);
        // Runs before the competitors move, so the price reflects the activity of the week just
        // played. The forecast is cleared afterwards and so affects one draw only.
        for (auto& c : list) c.stock_price = St_price_calc(c.obj_price, c.type, c.forecast);
        for (auto& c : list) c.forecast = 0;
    }
    // Competitors move every week, with or without companies.
    for (int t = 0; t < 5; ++t) Set_competition(t);
    if (list.empty()) return;

    for (auto& c : list)
        if (c.cnt < 260) ++c.cnt;
    int64_t total = 0;
    for (auto& c : list)
        if (c.you_ceo && c.pay_salary) {
            // Only the player's side is booked here. The company's side was already charged
            // through addit_wages in balance_delta, so taking it from the account again would
            // count it twice.
            money::Add(V.money, c.salary);
            ctx.ledger.Earn(Ledger::Salary, c.salary);
            total += c.salary;
        }
    if (total > 0) msg.Log_msg(text.Labelled(text.bus_salary, num::Group(total)));
    // Competitor activity has changed since the last calculation, so the rates are derived again
    // before the panels redraw.
    for (size_t i = 0; i < list.size(); ++i) Calculate(int(i));
    bus_manage_tbl.Refresh_after_turn();
    if (bus_set_tbl.panel.shown) bus_set_tbl.Change_text();
    bus_stocks_tbl.Refresh_after_turn();
}

void Bus_manager::Register(Commands& c) {
    c.Add("Bus_manager.Next_move", this, &Bus_manager::Next_move);
    c.Add("Bus_manager.Calculate", this, &Bus_manager::Calculate);
    c.Add("Bus_manager.Check_bus_bankr", this, &Bus_manager::Check_bus_bankr);
    c.Add("Bus_manager.Show_bankr_warn", this, &Bus_manager::Show_bankr_warn);
    c.Add("Bus_manager.Open_bus_man_tbl", this, &Bus_manager::Open_bus_man_tbl);
    c.Add("Bus_bankr_warn.Open_bus_tbl", this, &Bus_manager::Open_bus_tbl);
    // Goes through the button so that the command runs whatever handler the scene attached to it.
    c.Add("Bus_bankr_warn.Next_m", [this] { bus_warn.next_btn.Click(); });
    c.Add_panel("Bus_manager", bus_warn);
    c.Add_panel("Bus_bankr_warn", bus_warn);
    c.Add_panel("bus_warn", bus_warn);
}
