// Time of one whole turn of a new game, every step included.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "console/Console.h"
#include "core/Game_config.h"
#include "persistence/Params.h"
#include "scenes/App.h"
#include "scenes/Game_scene.h"

static void BM_Full_turn(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("wf-bench-turn-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    Params::Reset_class_values();
    App_options opt;
    opt.data_dir = dir;
    opt.resources = WF_SOURCE_ASSETS;
    opt.config = Game_config::Default_path();
    opt.seed = 7;
    Recording_shell shell;
    Audio audio;
    App app(opt, shell, audio);
    std::ostringstream out;
    Console con(app, out);
    con.Run_line("new 0 4 \"Bench Mark\"");
    auto& g = static_cast<Game_scene&>(app.Current());
    for (auto _ : state) {
        g.V.money = 1000000;  // keep every gate open
        g.V.age = 30;
        g.scene_manager.Next_move();
        g.msg.Close_all_notices();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Full_turn)->Unit(benchmark::kMicrosecond);

// The market's share of a turn: the news page, prices, trends, histories,
// offers, the economy, its news lines and the news panel. It walks every one
// of the 45 assets several times, so it is the heaviest step before the
// companies.
static void BM_Market_step(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("wf-bench-market-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    Params::Reset_class_values();
    App_options opt;
    opt.data_dir = dir;
    opt.resources = WF_SOURCE_ASSETS;
    opt.config = Game_config::Default_path();
    opt.seed = 7;
    Recording_shell shell;
    Audio audio;
    App app(opt, shell, audio);
    std::ostringstream out;
    Console con(app, out);
    con.Run_line("new 0 3 \"Bench Mark\"");  // with the analytics skill: all lines shown
    auto& g = static_cast<Game_scene&>(app.Current());
    g.news_show.panel.Show();
    for (auto _ : state) {
        g.news_calc.Next_move();
        g.price_changer.Next_move();
        g.e_ind_change.Next_move();
        g.news_calc.Change_e_data();
        g.news_show.Change_text();
        g.msg.Close_all_notices();
        benchmark::DoNotOptimize(g.V.stocks_cur_prices.data());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Market_step)->Unit(benchmark::kMicrosecond);
