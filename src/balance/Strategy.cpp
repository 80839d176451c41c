// Habits shared by the balance strategies, and the list of strategies.
#include "balance/Strategy.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "balance/Player.h"
#include "scenes/Game_scene.h"

// The factories are declared here and not in Strategy.h, so other code asks for a strategy by name
// through Make.
std::unique_ptr<Strategy> Make_careful_saver();
std::unique_ptr<Strategy> Make_uninsured_saver();
std::unique_ptr<Strategy> Make_moderate_risk();
std::unique_ptr<Strategy> Make_reckless_spender();
std::unique_ptr<Strategy> Make_momentum_trader();
std::unique_ptr<Strategy> Make_founder();
std::unique_ptr<Strategy> Make_politician();
std::unique_ptr<Strategy> Make_idle();

// The order here is the order of the report when no strategies are named on the command line. A
// name added here needs its branch in Make as well, or a default run throws on it.
const std::vector<std::string>& Strategy::Names() {
    static const std::vector<std::string> names{"careful",  "uninsured", "moderate",   "reckless",
                                                "momentum", "founder",   "politician", "idle"};
    return names;
}

// An unknown name throws instead of returning null. The command line relies on that to check names
// before any life starts.
std::unique_ptr<Strategy> Strategy::Make(const std::string& name) {
    if (name == "careful") return Make_careful_saver();
    if (name == "uninsured") return Make_uninsured_saver();
    if (name == "moderate") return Make_moderate_risk();
    if (name == "reckless") return Make_reckless_spender();
    if (name == "momentum") return Make_momentum_trader();
    if (name == "founder") return Make_founder();
    if (name == "politician") return Make_politician();
    if (name == "idle") return Make_idle();
    throw std::invalid_argument("no strategy " + name);
}

void Strategy::Raise_money(Player& p) {
    Sell_down(p);
}

// Each bound belongs to the older band: at 44 the standard is food 2, car 5, house 5, and at 45 it
// becomes 3, 6, 6.
Strategy::Standard Strategy::Standard_at(int age) {
    if (age < 25) return {0, 0, 0};
    if (age < 30) return {1, 2, 2};
    if (age < 45) return {2, 5, 5};
    if (age < 55) return {3, 6, 6};
    return {3, 7, 7};
}

// Living costs below 300 a week count as 300, so the reserve does not vanish while life costs next
// to nothing. Spending of 120 over 10 weeks still reserves 3,000.
long long Strategy::Reserve(Player& p, int weeks) {
    const Variables& V = p.V();
    return (long long)std::max<int64_t>(V.total_life_spend, 300) * weeks;
}

// The order sets who gets the action points first: the job search, then health and happiness, then
// the career, and training takes what is left. The reserve is worked out before Live, so a change
// Live makes to the living costs enters it at the next call.
long long Strategy::Work_and_live(Player& p, int reserve_weeks) {
    const Variables& V = p.V();
    Find_job(p);
    const long long reserve = Reserve(p, reserve_weeks);
    Live(p, 0, reserve);
    Keep_fit(p, 95, 90);
    Climb(p, 0.45f);
    // Climb needs a professional skill at least equal to the job position, so this trains it until
    // it is one level ahead. In position 2 it trains skill 5 while the level is 0 to 2; from level
    // 3 the points go to skill 1 until a promotion comes.
    if (V.sk_prof < 5 && V.sk_prof <= V.job_pos)
        Train(p, 5, 0, reserve);
    else
        Train(p, 1, 0, reserve);
    return reserve;
}

void Strategy::Find_job(Player& p) {
    if (p.V().job_pos > 0) return;
    // A failed search keeps the points spent; two tries a week at most.
    for (int i = 0; i < 2 && p.V().job_pos == 0 && p.V().act_points >= 8; ++i)
        p.Call("Job_scr.Search_work");
}

void Strategy::Climb(Player& p, float min_chance, int contract_ip) {
    const Variables& V = p.V();
    // Without a job there is nothing to climb, and a skill below the position rules the request
    // out: position 3 needs skill 3 or more.
    if (V.job_pos <= 0 || V.job_pos - 1 >= V.sk_prof) return;
    bool top = V.job_pos == 5;
    // Contracts go in whole lots of 10 points, so a contract_ip of 25 buys two. The default of 0
    // buys none, and below position 5 the loop does not run.
    for (int spent = 0; top && spent + 10 <= contract_ip && V.in_points >= 10; spent += 10) {
        p.Call("Job_scr.Get_contract");
        top_contract_ip += 10;
    }
    // The chance is read after the contracts, so whatever they did to it counts here.
    if (V.promotion_chns < min_chance) return;
    int64_t before = V.money;
    p.Call("Job_scr.Ask_prom");
    // The bonus is measured as the change in money across the request, so nothing else that moves
    // money may come between the two readings.
    if (top) top_bonus_money += V.money - before;
}

// A round is started while 6 points can go without dropping below keep: with 17 points and keep at
// 4, two rounds at 6 points each leave 5.
void Strategy::Work_hard(Player& p, int keep) {
    while (p.V().job_pos > 0 && p.V().act_points - 6 >= keep) p.Call("Job_scr.Work_hard");
}

void Strategy::Train(Player& p, int skill, int keep, long long reserve) {
    // The skills panel's own numbering of the skills, read, never set.
    auto level = [&] { return p.G().skills.Level(skill); };
    if (level() >= 5) return;
    // The skill has to be chosen first, because the course and book operations are called without
    // saying which skill they are for.
    p.Call("Skills.Choose_skill", skill);
    // The level is read again on each pass, so training stops as soon as it reaches 5. The guard
    // ends the loop after ten passes even if the calls change nothing.
    for (int guard = 0; guard < 10 && p.V().act_points - 4 >= keep && level() < 5; ++guard) {
        // A course needs more than 250 above the reserve; otherwise the time goes into a book.
        // With a reserve of 3,000, courses start above 3,250.
        if (p.V().money - 250 > reserve)
            p.Call("Skills.Courses");
        else
            p.Call("Skills.Read_book");
    }
}

void Strategy::Live(Player& p, int above, long long reserve) {
    const Variables& V = p.V();
    const Spendings_calc& c = p.G().spendings_calc;
    Standard s = Standard_at(V.age);
    int food = std::clamp(s.food + above, 0, 3);
    // The inner max keeps the target at car 1 or better even under 25, where the standard is 0.
    int car = std::clamp(std::max(s.car + above, 1), 0, 10);
    int house = std::clamp(s.house + above, 0, 9);
    if (V.food != food) p.Call("Spendings_calc.Set_food", food);
    if (insure && !V.insurance && V.money > reserve) p.Call("Spendings_calc.Set_insurance", true);
    // A car or house sells back at its price: moving to a better one costs
    // the difference, so buy the best one the money allows up to the target.
    auto best = [&](const std::vector<int64_t>& price, int held, int target) {
        int64_t back = price[size_t(held)];
        // The search starts above what is held, so a car or house is never traded down. It does
        // not stop at the first one too dear but takes the highest that fits. With 10,000 in cash,
        // 2,000 back, a reserve of 5,000 and prices of 4,000, 6,000 and 9,000, it picks the one at
        // 6,000, which leaves 6,000.
        int pick = held;
        for (int k = held + 1; k <= target && k < int(price.size()); ++k)
            if (V.money + back - price[size_t(k)] >= reserve) pick = k;
        return pick;
    };
    int want_car = best(c.car_buy_price, V.car, car);
    if (want_car > V.car) {
        // The old car goes first, since the choice above already counted its price as money in
        // hand.
        if (V.car > 0) p.Call("Spendings_calc.Sell_car");
        p.Call("Spendings_show.Show_buy_car");
        p.Call("Spendings_calc.Buy_car", want_car);
    }
    // The house is chosen after the car is paid for, so it competes for the money that remains.
    int want_house = best(c.house_buy_price, V.house, house);
    if (want_house > V.house) {
        if (V.house > 0) p.Call("Spendings_calc.Sell_house");
        p.Call("Spendings_show.Show_buy_house");
        p.Call("Spendings_calc.Buy_house", want_house);
    }
}

// Each operation is preceded by Activate with its own action number, so the two must stay paired.
// The points are read again before each step: sport follows the doctor only if 4 are still there,
// and illness is treated before happiness gets a share.
void Strategy::Keep_fit(Player& p, float health, float happy) {
    auto act = [&p](int n, const char* op) {
        p.Call("Actions.Activate", n);
        p.Call(op);
    };
    const Variables& V = p.V();
    if (V.health < health) {
        if (V.act_points >= 2) act(5, "Actions.Doctor");
        if (V.act_points >= 4) act(4, "Actions.Sport");
    }
    if (V.happines < happy) {
        if (V.act_points >= 3) act(3, "Actions.Videogames");
        if (V.act_points >= 4) act(2, "Actions.Party");
    }
}

void Strategy::Sell_assets(Player& p) {
    const Variables& V = p.V();
    auto sell_class = [&](const std::vector<int64_t>& hold, int code) {
        for (size_t k = 0; k < hold.size(); ++k) {
            if (hold[k] <= 0) continue;
            p.Call("Sell_scr.Receive_data", int(k), code);
            // If the sale window did not open there is nothing to confirm, and the next holding is
            // tried.
            if (!p.Shown("Sell_scr")) continue;
            p.Call("Sell_scr.Set_sell_quant", float(hold[k]));
            p.Call("Sell_scr.Confirm_sell");
            p.Call("Sell_scr.Close_tax_table");
        }
    };
    // The codes 1, 2 and 3 for crypto, commodities and stocks are the same ones Changes, Held and
    // Buy_risers use; they must agree.
    sell_class(V.crypto_hold, 1);
    sell_class(V.commod_hold, 2);
    sell_class(V.stocks_hold, 3);
}

void Strategy::Sell_down(Player& p) {
    const Variables& V = p.V();
    if (V.money >= 0) return;
    // Holdings are all put up for sale in one go, while from property on the money is checked
    // again before each sale.
    Sell_assets(p);
    if (V.money < 0 && !V.estate_sizes.empty()) {
        p.Show("Estate_show");
        while (V.money < 0 && !V.estate_sizes.empty()) {
            size_t n = V.estate_sizes.size();
            p.Call("Estate_pref.Sell", 0);
            p.Call("Estate_calc.Sell_obj");
            // A sale that leaves the list as long as before was not carried out, and without this
            // break the loop would never end.
            if (V.estate_sizes.size() == n) break;
        }
        p.Hide("Estate_show");
    }
    if (V.money < 0 && V.car > 0) p.Call("Spendings_calc.Sell_car");
    if (V.money < 0 && V.house > 0) p.Call("Spendings_calc.Sell_house");
}

void Strategy::Get_known(Player& p, int target, int keep, long long reserve) {
    const Variables& V = p.V();
    for (int guard = 0; guard < 6 && V.renown < target; ++guard) {
        // The points spent show whether an operation took place. If they have not moved, nothing
        // was affordable or the call had no effect, and trying again would not help.
        int before_ap = V.act_points;
        // Television only for the rich: it costs 550,000 an interview.
        if (V.renown >= 20 && V.money > 100 * 550000LL + reserve && V.act_points - 3 >= keep)
            p.Call("SMI_show.TV");
        else if (V.renown >= 20 && V.sk_charism > 0 && V.act_points - 4 >= keep)
            p.Call("SMI_show.Social");
        else if (V.money - 10000 > reserve && V.act_points - 3 >= keep)
            p.Call("SMI_show.Journal");
        if (V.act_points == before_ap) break;
    }
}

void Strategy::Network(Player& p, int keep, long long reserve) {
    const Variables& V = p.V();
    struct Event {
        const char* op;
        int ap;
        int64_t price;
        bool open;
    };
    // The order matters: the loop below settles on the first open event and does not fall back to
    // a cheaper one when money or points run short. The conference is open to everyone, so there
    // is always a choice.
    const Event events[] = {
        {"Networking.Charity", 6, 25000, V.house >= 7 && V.renown >= 50},
        {"Networking.Party", 6, 10000, V.house >= 5 && V.renown >= 30},
        {"Networking.Golf_club", 4, 1500, V.renown >= 20},
        {"Networking.Work_ip_gain", 4, 200, V.job_pos > 0},
        {"Networking.Conference", 8, 500, true},
    };
    for (const Event& e : events) {
        if (!e.open) continue;
        while (V.act_points - e.ap >= keep && V.money - e.price > reserve) {
            int before = V.act_points;
            p.Call(e.op);
            if (V.act_points == before) return;
        }
        return;  // the best one open; the others bring less for the points
    }
}

std::vector<Strategy::Pick> Strategy::Changes(const Variables& V) {
    std::vector<Pick> out;
    auto add = [&](int code, const std::vector<float>& cur, const std::vector<float>& last) {
        // An asset without a price last week is left out, which also avoids dividing by zero. The
        // rise is a fraction: from 100 to 110 gives 0.10.
        for (size_t k = 0; k < cur.size() && k < last.size(); ++k)
            if (last[k] > 0) out.push_back({code, int(k), double(cur[k]) / double(last[k]) - 1});
    };
    add(1, V.crypto_cur_prices, V.crypto_last_m_price);
    add(2, V.commod_cur_prices, V.commod_last_m_price);
    add(3, V.stocks_cur_prices, V.stocks_last_m_price);
    return out;
}

const std::vector<int64_t>& Strategy::Held(const Variables& V, int code) {
    return code == 1 ? V.crypto_hold : code == 2 ? V.commod_hold : V.stocks_hold;
}

void Strategy::Buy_risers(Player& p, long long reserve) {
    const Variables& V = p.V();
    std::vector<Pick> c = Changes(V);
    std::sort(c.begin(), c.end(), [](const Pick& a, const Pick& b) { return a.rise > b.rise; });
    for (const Pick& x : c) {
        // The list is sorted by rise, so the first one under 2 % ends the search for all that
        // follow.
        if (x.rise < 0.02 || V.money - reserve < 1000) break;
        p.Call("Buy_scr.Receive_data", x.k, x.code);
        if (!p.Shown("Buy_scr")) continue;
        // The slider's maximum is what the money or the offer allows.
        // The reserve stays out of it until it is a trifle of the
        // fortune; then the slider goes all the way, as a rich player
        // pushes it.
        const float top = p.G().buy_scr.panel.slider.max;
        // With 20,000 in cash, a reserve of 5,000 and a price of 50 this gives 300 units, cut to
        // the slider's maximum. At 600,000 the reserve is under a hundredth of the money and the
        // maximum is taken.
        float most = float(V.money - reserve) / p.G().buy_scr.price;
        p.Call("Buy_scr.Set_buy_quant", reserve * 100 < V.money ? top : std::min(most, top));
        p.Call("Buy_scr.Confirm_buy");
        if (p.Shown("Buy_scr")) p.Call("Buy_scr.Close_tbl");
    }
}

void Strategy::Borrow_to_limit(Player& p) {
    const Variables& V = p.V();
    const Bank_calc& bank = p.G().bank_calc;
    const int64_t limit = bank.max_loans[bank.Step()];
    if (V.loan_sum >= limit) return;
    if (V.loan_sum > 0) {
        // The old loan must be repaid in full from cash before a larger one is taken, so with too
        // little money the loan stays as it is.
        if (V.money < V.loan_sum) return;
        p.Call("Bank_calc.Repay_loan_tbl");
        if (p.Shown("Repay_tbl")) p.Call("Repay_tbl.Repay_max");
        if (V.loan_sum > 0) return;
    }
    p.Call("Bank_calc.Open_loan_tbl");
    if (p.Shown("Loan_tbl")) p.Call("Loan_tbl.Take_max");
}

void Strategy::Go_for_goals(Player& p, long long reserve) {
    const Variables& V = p.V();
    if (V.warm_stopped && V.peace_achieved) return;
    const bool party1 = V.party1rules;
    const float rel = party1 ? V.party_1_relations : V.party_2_relations;
    // Donations buy relations up to 20 at 3,000,000 a point.
    if (rel < 19 && V.money - 3000000 > reserve * 4) {
        p.Show("Politics_table");
        p.Call("Politics_table.Open_don_table", party1);
        // Donations leave four times the reserve untouched, while the projects below leave it
        // once. With 50 million, a reserve of 5 million and relations at 12, ten points are
        // affordable but only 8 are missing, so 8 are asked for.
        int64_t afford = (V.money - reserve * 4) / 3000000;
        float room = std::min(float(afford), 20.0f - rel);
        if (room >= 1) {
            p.Call("Politics_table.Set_don_sum", room);
            p.Call("Politics_table.Donate_to_party");
        }
        p.Hide("Politics_table");
    }
    auto project = [&](bool done, int64_t price, int ip, float need, const char* op) {
        if (done || V.money - price < reserve || V.in_points < ip || V.goverment_relations < need)
            return;
        p.Show("Politics_table");
        p.Call("Politics_table.Open_global_tbl");
        p.Call(op);
        p.Hide("Politics_table");
    };
    // What the projects cost in this life (more with costly goals).
    const Politics_table& pt = p.G().politics_table;
    // Each project checks the money and influence at its own call, so the second sees what the
    // first has left.
    project(V.warm_stopped, pt.warm_cost, pt.warm_ip_price, pt.warm_rel_req,
            "Politics_table.Global_warm");
    project(V.peace_achieved, pt.peace_cost, pt.peace_ip_price, pt.peace_rel_req,
            "Politics_table.World_peace");
}
