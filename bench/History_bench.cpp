// The life's history beside the save (compare with BM_Saver_Save in
// Save_bench.cpp): a week's row as a turn writes it, late in a whole life,
// and the reading of a whole life when a game continues.
#include <benchmark/benchmark.h>

#include "Bench_game.h"
#include "core/Life_history.h"
#include "persistence/History_file.h"

namespace {

constexpr int kLife = 2500;  // weeks in a whole life, and some

// A game with a whole life behind it, on disk.
struct Bench_life : Bench_game {
    explicit Bench_life(const char* tag) : Bench_game(tag, 4, 7) {
        con->Run_line("next");
        auto& h = G().life_history;
        History_row r = h.rows.back();
        h.rows.clear();
        for (int i = 0; i < kLife; ++i) {
            r.year = int32_t((h.header.start_week + 1 + i) / 44);
            r.month = int32_t((h.header.start_week + 1 + i) % 44 / 4);
            r.week = int32_t((h.header.start_week + 1 + i) % 4);
            h.rows.push_back(r);
        }
        History_file::Rewrite(h.File(), h.header, h.rows);
    }
};

// Append_week as the turn calls it after the save: the row from the record
// and the ledger, one write and one flush to disk. The file grows by a row
// each time, as it does in play.
void BM_History_append_week(benchmark::State& state) {
    Bench_life b("hist-append");
    auto& h = b.G().life_history;
    auto& V = b.G().V;
    for (auto _ : state) {
        if (h.rows.size() + 1 >= History_file::max_rows) {  // a life is not that long
            state.PauseTiming();
            h.rows.resize(kLife);
            History_file::Rewrite(h.File(), h.header, h.rows);
            V.year = h.rows.back().year, V.month = h.rows.back().month, V.week = h.rows.back().week;
            state.ResumeTiming();
        }
        // The next week on the calendar, as the turn has it by now.
        if (++V.week > 3) V.week = 0, ++V.month;
        if (V.month >= 11) V.month = 0, ++V.year;
        h.Append_week();
    }
    state.counters["rows"] = double(h.rows.size());
    state.counters["written_bytes"] = double(History_file::row_bytes);
    state.counters["file_bytes"] = double(std::filesystem::file_size(h.File()));
}
BENCHMARK(BM_History_append_week)->Unit(benchmark::kMicrosecond);

// Reading a whole life back and fitting it to the save, as a continue does.
void BM_History_continue(benchmark::State& state) {
    Bench_life b("hist-continue");
    auto& h = b.G().life_history;
    const auto& last = h.rows.back();
    b.G().V.year = last.year;
    b.G().V.month = last.month;
    b.G().V.week = last.week;
    for (auto _ : state) {
        h.Continue();
        benchmark::DoNotOptimize(h.rows.data());
    }
    if (h.rows.size() != size_t(kLife)) state.SkipWithError("the life did not read back whole");
    state.counters["file_bytes"] = double(std::filesystem::file_size(h.File()));
}
BENCHMARK(BM_History_continue)->Unit(benchmark::kMicrosecond);

// The History tab over a whole life: every chart refilled.
void BM_History_tab(benchmark::State& state) {
    Bench_life b("hist-tab");
    auto& show = b.G().history_show;
    b.con->Run_line("show History_show");
    for (auto _ : state) show.Change_text();
    state.counters["points"] = double(show.panel.worth.Points());
}
BENCHMARK(BM_History_tab)->Unit(benchmark::kMicrosecond);

}  // namespace
