// Time of one whole turn of a new game, every step included.
#include <benchmark/benchmark.h>

#include "Bench_game.h"

static void BM_Full_turn(benchmark::State& state) {
    Bench_game b("turn", 4, 7);
    auto& g = b.G();
    for (auto _ : state) {
        g.V.money = 1000000;  // keep every gate open
        g.V.age = 30;
        g.scene_manager.Next_move();
        g.msg.Close_all_notices();
    }
}
BENCHMARK(BM_Full_turn)->Unit(benchmark::kMicrosecond);

// The market's share of a turn: the news page, prices, trends, histories,
// offers, the economy, its news lines and the news panel. It walks every one
// of the 45 assets several times, so it is the heaviest step before the
// companies.
static void BM_Market_step(benchmark::State& state) {
    Bench_game b("market", 3, 7);  // with the analytics skill: all lines shown
    auto& g = b.G();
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
}
BENCHMARK(BM_Market_step)->Unit(benchmark::kMicrosecond);

// One whole turn of the large game: every step, the save with both its disk
// writes and the week's row of the life's history.
static void BM_Large_turn(benchmark::State& state) {
    Large_game b("large-turn");
    auto& g = b.G();
    for (auto _ : state) {
        b.Open_gates();
        g.scene_manager.Next_move();
    }
    state.counters["companies"] = double(g.V.bus_data.size());
}
BENCHMARK(BM_Large_turn)->Unit(benchmark::kMicrosecond);
