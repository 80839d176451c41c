// The milestones' share of a turn late in a whole life (compare with
// BM_Full_turn): the life's progress counted and every milestone not yet
// earned checked against the record and the life's facts, after the week's
// row of a life of 2,500 weeks; and the text of their file, written again
// whenever the life's progress moves, for a folder of many lives.
#include <benchmark/benchmark.h>

#include "Bench_game.h"
#include "core/Life_history.h"
#include "core/Milestones.h"
#include "persistence/Milestone_file.h"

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

void BM_Milestone_file_text(benchmark::State& state) {
    Milestone_file f;
    f.current.life = 40;
    f.next_life = 41;
    for (int i = 0; i < 40; ++i)
        f.Earn("milestone_" + std::to_string(i), "Bench \"Mark\" & Co", 30 + i % 30, 2030 + i,
               "2026-05-17");
    for (auto _ : state) benchmark::DoNotOptimize(f.Text());
    state.counters["bytes"] = double(f.Text().size());
}
BENCHMARK(BM_Milestone_file_text)->Unit(benchmark::kMicrosecond);

}  // namespace
