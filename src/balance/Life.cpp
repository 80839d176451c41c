// One life of a balance run, played in this process from the menu's new game
// to the win, the bankruptcy or the week limit.
#include "balance/Life.h"

#include <exception>
#include <iostream>
#include <sstream>

#include "balance/Player.h"
#include "balance/Strategy.h"
#include "core/Net_worth.h"
#include "platform/Files.h"
#include "scenes/App.h"
#include "scenes/Game_scene.h"

namespace {

// Plays one life in a real App and boils it down to a Life_result, which can also travel as one
// line of text. Play_life starts the game, then loops: the strategy acts for the week, Press
// advances the turn past its gates, and Sample records net worth. All three steps work on the same
// result, so Press can set the reason for an ending where it finds it, and an exception turns the
// result into a crash. Line and From_line must keep the same field order.
void Sample(Life_result& r, Player& p) {
    const Variables& V = p.V();
    int a = V.age - Life_result::kFirstAge;
    // Only the first sample at an age is kept, as later weeks find the slot filled. Age 18 goes to
    // slot 0 and 64 to slot 46; other ages are dropped.
    if (a >= 0 && a < Life_result::kAges && r.net_worth[size_t(a)] == Life_result::kNone)
        r.net_worth[size_t(a)] = Net_worth::Of(V).total;
}

// Presses the next-move button the way a player gets past its gates: raises
// money when the turn is refused for debt, answers the business warning and
// presses again. Returns true when a turn was played; false when the life
// ended or could not go on (r.end says which).
bool Press(Player& p, Strategy& s, Life_result& r) {
    Game_scene& g = p.G();
    // Gates can follow one another: a debt refusal, then a business warning, then the turn itself
    // takes three presses. The limit turns an endless refusal into Jammed.
    for (int tries = 0; tries < 4; ++tries) {
        if (p.Next()) return true;
        if (g.scene_manager.win_msg.shown) {
            r.end = Life_result::Won;
            return false;
        }
        if (g.scene_manager.bank_msg.shown) {
            s.Raise_money(p);
            p.Hide("bank_msg");
            // Raise_money has had its chance by now; a balance of exactly 0 is enough to press
            // again.
            if (p.V().money < 0) {
                // The bankruptcy panel's confirmation.
                r.end = Life_result::Bankrupt;
                // Taken before the confirmation, because Play_life reads age and score afterwards
                // only if the game scene is still running.
                r.end_age = p.V().age;
                r.score = p.V().total_score;
                p.Call("Scene_manager.Bankrupt");
                return false;
            }
            continue;
        }
        if (g.bus_manager.bus_warn.shown) {
            s.Company_warning(p);
            p.Hide("bus_warn");
            continue;  // the second press of the turn plays it
        }
    }
    r.end = Life_result::Jammed;
    r.note = "the next-move button played no turn";
    return false;
}

// The week's turn made the character ill: its notice says so, with or
// without insurance.
bool Fell_ill(Player& p) {
    const Text_manager& t = p.G().text;
    for (const std::string& n : p.Notices())
        if (n == t.ill_insurance || (!t.ill_no_ins.empty() && n.rfind(t.ill_no_ins, 0) == 0))
            return true;
    return false;
}

void Trace(Player& p, int week) {
    const Variables& V = p.V();
    const Net_worth w = Net_worth::Of(V);
    std::cerr << "week " << week << " age " << V.age << " money " << V.money << " net " << w.total
              << " (crypto " << w.crypto << " commod " << w.commod << " stocks " << w.stocks
              << " estate " << w.estate << " companies " << w.companies << ")"
              << " ap " << V.act_points << " job " << V.job_pos << " prom " << V.promotion_chns
              << " skills " << V.sk_prof << V.sk_time_man << V.sk_business << V.sk_charism
              << " health " << V.health << " happy " << V.happines << " car " << V.car << " house "
              << V.house << " food " << V.food << " deposit " << V.deposit_sum << " loan "
              << V.loan_sum << " ip " << V.in_points << " renown " << V.renown << " party "
              << V.party_member << " rel " << V.party_1_relations << "/" << V.party_2_relations
              << " gov " << V.goverment_relations << " companies " << V.bus_data.size();
    for (const Bus_data& b : V.bus_data)
        std::cerr << " [size " << b.bus_size << " bal " << b.balance << " ob " << b.oborot
                  << " eff " << b.comp_effort << " rent " << b.rentabeln << " d " << b.balance_delta
                  << " loan " << b.loan_sum << " ceo " << b.you_ceo << " share " << b.your_share
                  << " price " << b.stock_price << "]";
    std::cerr << "\n";
}

}  // namespace

const char* Life_result::End_name(End e) {
    switch (e) {
        case Won:
            return "won";
        case Bankrupt:
            return "bankrupt";
        case Cut:
            return "cut";
        case Jammed:
            return "jammed";
        default:
            return "crashed";
    }
}

// Delegating to the default constructor fills net_worth with kNone first; without that Sample
// could take leftover values for recorded ones.
Life_result::Life_result(const Life_plan& plan) : Life_result() {
    strategy = plan.strategy;
    seed = plan.seed;
    country = plan.country;
    biogr = plan.biogr;
}

Life_result Play_life(const Life_plan& plan) {
    Life_result r(plan);
    // A bot's life is scratch: its saves and history are built and written
    // every week as a player's are, but not flushed to disk.
    files::Durability scratch(false);
    try {
        std::unique_ptr<Strategy> s = Strategy::Make(plan.strategy);
        App_options opt;
        opt.data_dir = plan.data_dir;
        opt.resources = plan.resources;
        opt.config = plan.config;
        opt.seed = plan.seed;
        opt.prefs_in_memory = true;
        opt.save_file_in_memory = true;
        Recording_shell shell;
        Audio audio;
        App app(opt, shell, audio);
        Player p(app);
        p.New_game(plan.country, plan.biogr, "Bot " + std::to_string(plan.seed), plan.rules);
        if (!p.In_game()) throw std::runtime_error("the new game did not start");
        Sample(r, p);
        double health = 0, happiness = 0;
        r.end = Life_result::Cut;
        while (r.weeks < plan.max_weeks) {
            s->Week(p);
            if (!p.In_game()) throw std::runtime_error("the game scene ended during the week");
            Game_scene& g = p.G();
            // Playing on past the early-end offer keeps every life's record
            // to 65, so lives stay comparable; the offer's age is noted.
            if (g.goals_next_move.early_end_table.shown) p.Hide("early_end_table");
            if (!Press(p, *s, r)) break;
            const Variables& V = p.V();
            ++r.weeks;
            const bool ill = Fell_ill(p);
            r.ill += ill;
            if (V.age >= 50) {
                ++r.weeks_50;
                r.ill_50 += ill;
            }
            health += V.health;
            happiness += V.happines;
            if (r.goals_age < 0 && V.warm_stopped && V.peace_achieved) r.goals_age = V.age;
            Sample(r, p);
            if (plan.trace) Trace(p, r.weeks);
        }
        if (p.In_game()) {
            r.end_age = p.V().age;
            r.score = p.V().total_score;
        }
        if (r.weeks > 0) {
            r.health = float(health / r.weeks);
            r.happiness = float(happiness / r.weeks);
        }
        r.top_bonus = s->top_bonus_money;
        r.top_ip = s->top_contract_ip;
    } catch (const std::exception& e) {
        r.end = Life_result::Crashed;
        r.note = e.what();
    }
    return r;
}

std::string Life_result::Line() const {
    std::ostringstream o;
    o << strategy << ' ' << seed << ' ' << country << ' ' << biogr << ' ' << int(end) << ' '
      << end_age << ' ' << weeks << ' ' << score << ' ' << goals_age << ' ' << health << ' '
      << happiness << ' ' << top_bonus << ' ' << top_ip << ' ' << ill << ' ' << ill_50 << ' '
      << weeks_50;
    for (int64_t w : net_worth) {
        if (w == kNone)
            o << " -";
        else
            o << ' ' << w;
    }
    // The note last, the rest of the line.
    std::string n = note;
    for (char& c : n)
        if (c == '\n' || c == '\r') c = ' ';
    o << ' ' << n;
    return o.str();
}

bool Life_result::From_line(const std::string& line, Life_result& r) {
    std::istringstream in(line);
    int end = 0;
    if (!(in >> r.strategy >> r.seed >> r.country >> r.biogr >> end >> r.end_age >> r.weeks >>
          r.score >> r.goals_age >> r.health >> r.happiness >> r.top_bonus >> r.top_ip >> r.ill >>
          r.ill_50 >> r.weeks_50))
        return false;
    if (end < Won || end > Crashed) return false;
    r.end = End(end);
    for (int64_t& w : r.net_worth) {
        std::string t;
        if (!(in >> t)) return false;
        if (t == "-") {
            w = kNone;
            continue;
        }
        try {
            w = std::stoll(t);
        } catch (const std::exception&) {
            return false;
        }
    }
    std::getline(in, r.note);
    if (!r.note.empty() && r.note[0] == ' ') r.note.erase(0, 1);
    return true;
}
