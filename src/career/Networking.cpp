/*
 * Turns money, time and, for one event, diamonds into influence points. A click on a row runs that
 * event's method, which tests its entry conditions and passes the event's index to
 * Check_money_time; that takes the payment and calls Generate_ip for the reward. The index ties
 * together the price and yield tables, the panel rows, the captions and the handler list, so
 * adding or moving an event means changing all of them alike.
 */
#include "career/Networking.h"

#include <algorithm>

#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "persistence/Saver.h"
#include "platform/Number_format.h"
#include "platform/Random.h"
#include "text/Tab_names.h"
#include "text/Text_manager.h"

// The parts are built in the order the header declares them, whatever order is written here; the
// four labels then share the line of the name.
Net_pref::Net_pref(Widget_group* owner, const std::string& id)
    : name(owner, id),
      yield(owner, id + "_yield"),
      price(owner, id + "_price"),
      ap(owner, id + "_ap"),
      condition(owner, id + "_condition") {
    name.heading = true;
    yield.same_line = true;
    price.same_line = true;
    ap.same_line = true;
    condition.same_line = true;
}

Networking::Networking(Game_context& g, Saver& saver_) : Controller(g), saver(saver_) {
    auto& p = panel;
    // The order must match panel.rows and the tables: golf is number 2 in each of them.
    void (Networking::*ops[kEvents])() = {
        &Networking::Work_ip_gain, &Networking::Conference, &Networking::Golf_club,
        &Networking::Party,        &Networking::Charity,    &Networking::Friends_resources};
    for (int n = 0; n < kEvents; ++n) {
        auto op = ops[n];
        // op is captured by value because ops is a local array that ends with the constructor.
        p.rows[size_t(n)]->name.on_click = [this, op] { (this->*op)(); };
    }
    p.header.heading = true;
    // The tab bar is the way out of a tab's own panel.
    p.close_btn.visible = false;
    p.close_btn.on_click = [this] { panel.Hide(); };
    ctx.tab_panels[Tab_names::Comm] = &panel;
}

void Networking::Start() {
    auto& p = panel;
    p.header.text = text.network_header;
    for (int n = 0; n < kEvents; ++n) {
        auto& r = *p.rows[size_t(n)];
        r.name.caption = text.ev_names[size_t(n)];
        // The range comes from the same tables Generate_ip draws from. The last row has equal
        // bounds and reads 50-50.
        r.yield.text = text.Labelled(text.adds_ip, num::Group(in_points_mins[size_t(n)]) + "-" +
                                                       num::Group(in_points_maxs[size_t(n)]));
        r.price.text = text.Labelled(text.price, num::Group(ev_prices[size_t(n)]));
        r.ap.text = text.Labelled(text.AP, num::Group(AP_prices[size_t(n)]));
    }
    p.work.condition.text = text.have_work;
    // A conference is open to anyone.
    p.conf.condition.visible = false;
    // Conditions are thresholds: renown of at least 20, not renown 20.
    auto at_least = [this](const std::string& what, int64_t n) {
        return text.At_least(what, num::Group(n));
    };
    p.golf.condition.text = at_least(text.renown, golf_renown_lim);
    p.party.condition.text = at_least(text.renown, party_renown_lim) + ". " +
                             at_least(text.house_level, party_house_lim);
    p.charity.condition.text = at_least(text.renown, charity_renown_lim) + ". " +
                               at_least(text.house_level, charity_house_lim);
    p.friends.condition.text = text.Count(text.n_diamonds, friends_price);
    p.help.text = text.netw_help;
    p.close_btn.caption = text.close;
}

// Both tests come before any payment, so a refusal takes nothing. On success the points are
// already added when this returns true.
bool Networking::Check_money_time(int n) {
    if (V.act_points < AP_prices[size_t(n)]) {
        msg.Standart_msg(text.no_AP);
        return false;
    }
    if (V.money < ev_prices[size_t(n)]) {
        msg.Standart_msg(text.no_money);
        return false;
    }
    money::Take(V.money, ev_prices[size_t(n)]);
    ctx.ledger.Spend(Ledger::Other_out, ev_prices[size_t(n)]);
    V.act_points -= AP_prices[size_t(n)];
    Generate_ip(n);
    return true;
}

// Charisma shifts the draw upwards. Golf yields 2 to 10: a draw of 0.5 at charisma 2 gives 2 +
// 0.62 * 8 = 6.96 before it is made whole. At charisma 5 even a draw of 0 gives 4.4, and draws
// from 0.7 upwards reach the top.
void Networking::Generate_ip(int n) {
    float v = rnd.value();
    int ch = std::clamp(V.sk_charism, 0, int(skill_bonus.size()) - 1);
    float lo = float(in_points_mins[size_t(n)]), hi = float(in_points_maxs[size_t(n)]);
    // The top is 1.001, not 1, so that a full factor lands on the maximum
    // despite rounding.
    float y = lo + std::clamp(v + skill_bonus[size_t(ch)], 0.0f, 1.001f) * (hi - lo);
    int points = num::To_int(y);
    V.in_points += points;
    msg.Standart_msg(text.Labelled(text.ip_earned, num::Group(points)));
}

void Networking::Work_ip_gain() {
    if (V.job_pos <= 0) {
        msg.Standart_msg(text.job_need);
        return;
    }
    // The result can be ignored: a refusal has already been reported, and nothing is left to do
    // after a success.
    Check_money_time(0);
}

void Networking::Conference() {
    Check_money_time(1);
}

void Networking::Golf_club() {
    // Renown of exactly 20 gets in, as the row's condition promises.
    if (V.renown < golf_renown_lim) {
        msg.Standart_msg(text.no_renown);
        return;
    }
    Check_money_time(2);
}

void Networking::Party() {
    // The house is tested first, so a player who lacks both house and renown is told about the
    // house; Charity keeps the same order.
    if (V.house < party_house_lim) {
        msg.Standart_msg(text.house_needed);
        return;
    }
    if (V.renown < party_renown_lim) {
        msg.Standart_msg(text.no_renown);
        return;
    }
    Check_money_time(3);
}

void Networking::Charity() {
    if (V.house < charity_house_lim) {
        msg.Standart_msg(text.house_needed);
        return;
    }
    if (V.renown < charity_renown_lim) {
        msg.Standart_msg(text.no_renown);
        return;
    }
    Check_money_time(4);
}

void Networking::Friends_resources() {
    // Tested before the event runs, because Check_money_time knows nothing of diamonds.
    if (V.diamonds < friends_price) {
        msg.No_diam_msg();
        return;
    }
    // Money and time cost 0 here, so this fails only on a negative balance, and then no diamonds
    // are taken. The 50 points are in V before the save below.
    if (!Check_money_time(5)) return;
    V.Decrease_diamonds(friends_price);
    // The diamonds are already gone from the store: keep the points with them.
    saver.Save();
}

void Networking::Register(Commands& c) {
    c.Add("Networking.Work_ip_gain", this, &Networking::Work_ip_gain);
    c.Add("Networking.Conference", this, &Networking::Conference);
    c.Add("Networking.Golf_club", this, &Networking::Golf_club);
    c.Add("Networking.Party", this, &Networking::Party);
    c.Add("Networking.Charity", this, &Networking::Charity);
    c.Add("Networking.Friends_resources", this, &Networking::Friends_resources);
    c.Add_panel("Networking", panel);
}
