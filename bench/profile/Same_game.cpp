// A long game through the console whose whole transcript is printed, for
// scripts/same-output: built from two versions of the game, the same
// arguments must give the same bytes. A scripted opening reaches every kind
// of asset, the bank, property, bonds, staff and a company; then a bot of
// its own seeded generator presses whatever the scene offers, plays weeks,
// leaves to the menu and continues; every few weeks it prints every panel
// of the scene, the save document, the log, the notices and the news.
//   wf_same_game LANG SEED WEEKS
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string_view>
#include <type_traits>

#include "Bench_game.h"
#include "platform/Files.h"

namespace {

// An operation's count of arguments, from a list of operations that holds
// them (older versions) or points at them: the driver builds against both.
template <class Op>
size_t Arity(const Op& op) {
    if constexpr (std::is_pointer_v<Op>) return op->arity;
    else return op.arity;
}

// What the features beyond the rules add to a scene (Play on, the price
// alerts, the rate request's "not now", the lives worth keeping: cards, the
// milestones' toast, a weekly challenge's end): the default game never
// touches them, and the other version may have none of them, so the bot
// leaves them out and the printing skips them.
bool Beyond_the_rules(std::string_view name) {
    for (std::string_view p :
         {"Play_on", "play_on_", "Price_alerts.", "alert_tbl", "alerts_list",
          "Scene_manager.Rate_later", "Card_tbl", "Card_show.", "milestone_toast", "Milestones.",
          "weekly_end", "Weekly_show.", "Lives_show.", "Milestones_show.", "Fame_show.Set_table"})
        if (name.substr(0, p.size()) == p) return true;
    return false;
}

// The widgets they add to panels both versions have, as a panel prints them.
bool Beyond_the_rules_widget(std::string_view line) {
    for (std::string_view w : {"card_btn:", "life_ribbon:", "life_milestones:"})
        if (line.substr(0, w.size()) == w) return true;
    return false;
}

struct Same_game : Bench_game {
    Same_game(int lang, uint64_t seed) : Bench_game("same", -1, seed), bot(uint32_t(seed)) {
        Run("call Start_lang.Set_lang " + std::to_string(lang));
        Run("call Start_lang.Close_warning");
        Run("new 1 4 \"Ann O'Lee & <Co>\"");
    }

    // Runs one console line and echoes it with what it printed (the list
    // of panels shown without those beyond the rules, always on screen).
    void Run(const std::string& line) {
        out.str("");
        con->Run_line(line);
        std::cout << "> " << line << "\n";
        std::istringstream printed(out.str());
        for (std::string l; std::getline(printed, l);)
            if ((line != "print panels" || !Beyond_the_rules(l)) && !Beyond_the_rules_widget(l))
                std::cout << l << "\n";
    }

    bool In_game() { return app->Scene_index() == App::kGame; }

    void Print_all() {
        for (const char* what : {"panels", "state", "saved", "log", "notices", "news", "prefs"})
            Run(std::string("print ") + what);
        // Every panel the scene has, shown or not, in name order.
        std::vector<std::string> names;
        for (const auto& [name, p] : app->Current().commands.Panels())
            if (!Beyond_the_rules(name)) names.push_back(name);
        for (const auto& n : names) Run("print panel " + n);
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(bot); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(bot) < p; }

    std::string Arg() {
        if (Chance(0.03)) {
            static const char* edge[] = {"-1", "7", "100", "2147483647", "1e12", "-1e6", "1e-9"};
            return edge[Pick(7)];
        }
        switch (Pick(5)) {
            case 0:
            case 1: return std::to_string(Pick(7));
            case 2: return std::to_string(Pick(200000));
            case 3: return Chance(0.5) ? "true" : "false";
            default: {
                static const char* names[] = {"Acme", "x", "Bo Li", "\"Zed & Co\""};
                return names[Pick(4)];
            }
        }
    }

    // A panel of the scene by chance.
    std::string Any_panel() {
        std::vector<std::string> names;
        for (const auto& [name, p] : app->Current().commands.Panels())
            if (!Beyond_the_rules(name)) names.push_back(name);
        return names[size_t(Pick(int(names.size())))];
    }

    // One press of something the scene offers, with plausible arguments;
    // now and then a panel opened or closed as a tab would, or printed
    // between two presses.
    void Press() {
        if (Chance(0.12)) {
            Run((Chance(0.6) ? "show " : "hide ") + Any_panel());
            Settle();
            return;
        }
        if (Chance(0.15)) Run("print panel " + Any_panel());
        // Operations that end the run or the game are left to the script.
        static const std::set<std::string> skip = {
            "Scene_manager.Bankrupt", "Quit_btn.Quit", "Scene_manager.To_menu",
            "Game_scene.Menu_button", "Game_launcher.New_game", "Game_launcher.Continue_game"};
        std::vector<std::pair<std::string, size_t>> ops;
        for (const auto& [name, op] : app->Current().commands.Ops())
            if (!skip.count(std::string(name)) && !Beyond_the_rules(name))
                ops.emplace_back(name, Arity(op));
        if (ops.empty()) return;
        const auto& [name, arity] = ops[size_t(Pick(int(ops.size())))];
        std::string line = "call " + name;
        for (size_t i = 0; i < arity; ++i) line += " " + Arg();
        Run(line);
        Settle();
    }

    void Settle() {
        for (int guard = 0; guard < 8 && app->Loading(); ++guard) app->Pump();
        if (!In_game()) {
            Run(app->prefs.Has_key("Saved") && Chance(0.7) ? "continue" : "new 2 3 \"Bo Li\"");
            Run("wait 1.2");
        }
    }

    std::mt19937 bot;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: wf_same_game LANG SEED WEEKS\n");
        return 2;
    }
    Same_game g(std::atoi(argv[1]), std::strtoull(argv[2], nullptr, 10));
    const int weeks = std::atoi(argv[3]);
    // The opening: every asset class, bonds, property, the bank, staff and a
    // company, with money enough for all of it.
    for (const char* line : {
             "set money 90000000", "set act_points 100", "set sk_business 6", "set sk_analyt 3",
             "show Asset_manager", "call Buy_scr.Receive_data 0 1", "call Buy_scr.Set_buy_quant 12.5",
             "call Buy_scr.Confirm_buy", "call Buy_scr.Receive_data 3 2",
             "call Buy_scr.Set_buy_quant 40", "call Buy_scr.Confirm_buy",
             "call Buy_scr.Receive_data 7 3", "call Buy_scr.Set_buy_quant 300",
             "call Buy_scr.Confirm_buy", "print panel Asset_manager", "hide Asset_manager",
             "call Oblig_calc.Open_buy_tbl", "call Oblig_buy_tbl.Set_country 1",
             "call Oblig_buy_tbl.Set_term 2", "call Oblig_buy_tbl.Set_sum 20", "call Oblig_buy_tbl.Buy",
             "call Oblig_calc.Open_buy_tbl", "call Oblig_buy_tbl.Set_sum 5", "call Oblig_buy_tbl.Buy",
             "show Estate_show", "call Estate_show.Open_buy_tbl", "call Estate_calc.Set_buy_option 2",
             "call Estate_calc.Buy", "call Estate_show.Open_buy_tbl",
             "call Estate_calc.Set_buy_option 4", "call Estate_calc.Buy", "print panel Estate_show",
             "hide Estate_show", "call Bank_calc.Open_loan_tbl", "call Loan_tbl.Take_max",
             "call Bank_calc.Opend_deposit_tbl", "call Lend_tbl.Set_lend_sum 250000",
             "call Lend_tbl.Lend_it", "call Staff_txt.Open_acc_tbl", "call Staff_txt.Hire_accountant 2",
             "call Bus_set_tbl.Start_new_bus", "call Open_bus_tbl.Set_bus_type 1",
             "call Open_bus_tbl.Set_bus_size 1", "call Open_bus_tbl.Pay_for_bus",
             "call Input_name_tbl.Set_name \"Zed & <Co>\"", "call Input_name_tbl.Confirm_name",
             "call Spendings_calc.Set_food 2", "call Spendings_calc.Set_insurance true",
             "show Actions", "next", "print panel Actions", "hide Actions", "show News_show", "next",
             "print panel News_show", "call News_show.Show_log", "next", "print panel News_show",
             "hide News_show"})
        g.Run(line);
    g.Print_all();
    for (int w = 0; w < weeks; ++w) {
        int presses = g.Pick(6);
        for (int i = 0; i < presses; ++i) g.Press();
        if (!g.In_game()) g.Settle();
        g.Run("set money 90000000");
        g.Run("set age 30");
        g.Run("close notices");
        g.Run("next");
        g.Settle();
        if (w % 9 == 4) g.Print_all();
        if (w % 23 == 11) {
            g.Run("menu");
            g.Run("print saved");
            g.Run("continue");
            g.Run("wait 1.2");
            g.Print_all();
        }
    }
    g.Print_all();
    g.Run("menu");
    for (const char* f : {"Save.xml", "prefs.txt", "params.xml"}) {
        auto text = files::Read_all(g.dir / f, 1u << 26);
        std::cout << "=== " << f << "\n" << (text ? *text : "(none)") << "\n";
    }
    return 0;
}
