// A balance run's unit of work: a life of a few hundred weeks played by a
// strategy in this process, the way each worker plays it (the preference
// store in memory, the data directory on a memory file system where there is
// one). Reported per week, so it reads next to the full turn.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "balance/Life.h"
#include "balance/Runner.h"
#include "core/Game_config.h"

static void BM_Balance_life(benchmark::State& state, const char* strategy) {
    Life_plan plan;
    plan.strategy = strategy;
    plan.max_weeks = 300;
    plan.resources = WF_SOURCE_ASSETS;
    plan.config = Game_config::Default_path();
    const std::filesystem::path scratch = Default_scratch();
    plan.data_dir = scratch / strategy;
    int64_t weeks = 0;
    for (auto _ : state) {
        std::filesystem::create_directories(plan.data_dir);
        Life_result r = Play_life(plan);
        weeks += r.weeks;
        if (r.end == Life_result::Crashed) state.SkipWithError(r.note.c_str());
        std::filesystem::remove_all(scratch);
    }
    state.counters["week"] = benchmark::Counter(
        double(weeks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BM_Balance_life, careful, "careful")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Balance_life, founder, "founder")->Unit(benchmark::kMillisecond);
