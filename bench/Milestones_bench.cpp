// The milestones' share of a turn late in a whole life (compare with
// BM_Full_turn): the life's progress counted and every milestone not yet
// earned checked against the record and the life's facts, after the week's
// row of a life of 2,500 weeks.
#include <benchmark/benchmark.h>

#include "Bench_game.h"
#include "core/Life_history.h"
#include "core/Milestones.h"

namespace {

void BM_Milestones_week(benchmark::State& state) {
    Bench_game b("milestones", 4, 7);
    b.con->Run_line("next");
    auto& g = b.G();
    auto& h = g.life_history;
    History_row r = h.rows.back();
    h.rows = History_rows(std::vector<History_row>(2500, r));
    g.milestones.Check_week();  // what a life of this kind earns is earned once
    for (auto _ : state) {
        g.milestones.Check_week();
        benchmark::DoNotOptimize(g.milestones.file.current.earned.size());
    }
    state.counters["earned"] = double(g.milestones.file.current.earned.size());
}
BENCHMARK(BM_Milestones_week)->Unit(benchmark::kMicrosecond);

}  // namespace
