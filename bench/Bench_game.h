#pragma once
// A whole application in a scratch data directory with a new game started,
// for the benchmarks: the same setup a player's first turn has. Also the
// large game the turn, save and load figures are taken on.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "console/Console.h"
#include "core/Game_config.h"
#include "persistence/Params.h"
#include "scenes/App.h"
#include "scenes/Game_scene.h"

struct Bench_game {
    // biogr picks the new game's biography; a negative value starts none.
    Bench_game(const std::string& tag, int biogr, uint64_t seed)
        : Bench_game(std::filesystem::temp_directory_path() /
                         ("wf-bench-" + tag + "-" + std::to_string(getpid())),
                     biogr, seed, false) {}
    // In a data folder of one's own, kept when `keep` (a folder made earlier
    // is played on: the menu's Continue finds its save).
    Bench_game(std::filesystem::path data_dir, int biogr, uint64_t seed, bool keep_dir)
        : dir(std::move(data_dir)), keep(keep_dir) {
        if (!keep) std::filesystem::remove_all(dir);
        Params::Reset_class_values();
        App_options opt;
        opt.data_dir = dir;
        opt.resources = WF_SOURCE_ASSETS;
        opt.config = Game_config::Default_path();
        opt.seed = seed;
        app = std::make_unique<App>(opt, shell, audio);
        con = std::make_unique<Console>(*app, out);
        if (biogr >= 0) con->Run_line("new 0 " + std::to_string(biogr) + " \"Bench Mark\"");
    }
    ~Bench_game() {
        con.reset();
        app.reset();
        if (!keep) std::filesystem::remove_all(dir);
    }
    Game_scene& G() { return static_cast<Game_scene&>(app->Current()); }

    std::filesystem::path dir;
    bool keep = false;
    Recording_shell shell;
    Audio audio;
    std::unique_ptr<App> app;
    std::ostringstream out;
    std::unique_ptr<Console> con;
};

// A large game: six companies with full share-price histories, holdings in
// every asset class, the five bonds and ten properties the rules allow at
// most, a loan and a deposit, a full news page. Terms are long, so that a
// few hundred turns later it is still as large.
inline void Make_large(Variables& v) {
    v.obl_countries.clear(), v.obl_terms_cnt.clear(), v.obl_risks.clear();
    v.obl_sums.clear(), v.obl_interests.clear(), v.obl_incomes.clear();
    for (int i = 0; i < 5; ++i) {
        v.obl_countries.push_back(i % 3);
        v.obl_terms_cnt.push_back(520 + i);
        v.obl_risks.push_back(0.0001f * float(i + 1));
        v.obl_sums.push_back(100000 * (i + 1));
        v.obl_interests.push_back(0.031f + 0.0071f * float(i));
        v.obl_incomes.push_back(3100 + i);
    }
    v.estate_sizes.clear(), v.estate_bought_prices.clear(), v.estate_rates.clear();
    for (int i = 0; i < 10; ++i) {
        v.estate_sizes.push_back(i % 5);
        v.estate_bought_prices.push_back(180000 + 123457 * i);
        v.estate_rates.push_back(900 + 37 * i);
    }
    v.loan_sum = 250000;
    v.loan_percent_num = 1250;
    v.deposit_sum = 400000;
    v.lend_percent_num = 900;
    v.deposit_count = 520;
    v.crypto_hold.assign(kCrypto, 1234567);
    v.commod_hold.assign(kCommod, 2345);
    v.stocks_hold.assign(kStocks, 345678);
    v.crypto_bought_pr_av.assign(kCrypto, 27123.457f);
    v.commod_bought_pr_av.assign(kCommod, 81.234567f);
    v.stocks_bought_pr_av.assign(kStocks, 123.45678f);
    v.crypto_earned.assign(kCrypto, -123456);
    v.commod_earned.assign(kCommod, 65432);
    v.stocks_earned.assign(kStocks, 987654);
    v.news_cont.assign(20, "Bitcorn soars as the central bank cuts its rates again");
    v.news_colors.assign(20, 1);
    v.sk_business = 6;
    v.bus_data.clear();
    for (int i = 0; i < 6; ++i) {
        Bus_data b;
        b.bus_name = "Company number " + std::to_string(i);
        b.balance = 12345678 * (i + 1);
        b.type = i % 5;
        b.bus_size = i;
        b.oborot = 3846153 + i;
        b.ob_delta = 0.035f;
        b.comp_effort = 0.7345f;
        b.effort_delta = 0.0123f;
        b.rentabeln = 0.1234567f;
        b.your_share = 0.5123f;
        for (int k = 0; k < 25; ++k) b.price_hist.push_back(12.345678f + 0.37f * float(k));
        b.stock_price = 21.234567f;
        b.stocks_av = 500000;
        b.your_stocks = 512300;
        b.cnt = 260;
        b.obj_price = 19.87654f;
        v.bus_data.push_back(b);
    }
}

// The large game one turn in, saved, with the gates of the next-move button
// kept open (cash, age) so that every turn is played.
struct Large_game : Bench_game {
    explicit Large_game(const std::string& tag, uint64_t seed = 7) : Bench_game(tag, 4, seed) {
        con->Run_line("next");
        Make_large(G().V);
        G().saver.Save();
    }
    // What a turn needs to be played whatever the last one did.
    void Open_gates() {
        G().V.money = 100000000;
        G().V.age = 30;
        G().msg.Close_all_notices();
    }
};

// The largest life the rules allow, on disk in `dir`: the large game above
// played week by week from 18 to `weeks` weeks later (a whole life is about
// 2,400), its lists filled again every few hundred weeks as terms run out,
// left through the menu with every list full. The folder then holds what a
// player's has at the end of such a life: the save, the settings, the
// preferences and the history of every week.
inline void Make_whole_life(const std::filesystem::path& dir, int weeks, uint64_t seed = 7) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Bench_game b(dir, -1, seed, true);
    b.con->Run_line("call Start_lang.Set_lang 0");
    b.con->Run_line("call Start_lang.Close_warning");
    b.con->Run_line("new 0 4 \"Bench Mark\"");
    for (int w = 0; w < weeks; ++w) {
        if (w % 400 == 0) Make_large(b.G().V);
        b.G().V.money = 100000000;
        b.G().msg.Close_all_notices();
        b.con->Run_line("next");
    }
    b.G().msg.Close_all_notices();
    Make_large(b.G().V);
    b.G().V.money = 100000000;
    b.con->Run_line("menu");  // saves, as a player leaving does
}
