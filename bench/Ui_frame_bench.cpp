// One frame of each of the window's screens, drawn the way a machine
// without a graphics card draws them (Window_rig.h): every tab of the game
// screen, and the busiest states of the trading and company screens, at
// 1280x768 and 100 %, and two of them again at 2560x1440 and 200 %. The
// game behind them is the largest life the rules allow, at its end.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "Window_rig.h"

namespace {

Window_rig& Rig() {
    static Window_rig rig(std::getenv("WF_BENCH_LIFE") ? std::getenv("WF_BENCH_LIFE") : "");
    return rig;
}

// WF_BENCH_SHOTS=DIR writes each screen measured as DIR/NAME.png, to see
// that a benchmark draws what its name says.
void Shot(const Window_rig& r, const std::string& name) {
    const char* dir = std::getenv("WF_BENCH_SHOTS");
    if (dir && *dir) r.Shot(std::string(dir) + "/" + name + ".png");
}

void Measure(benchmark::State& state, const std::string& screen, int w = 1280, int h = 768,
             float zoom = 1.0f) {
    Window_rig& r = Rig();
    if (!r.ok) {
        state.SkipWithError("no offscreen window");
        return;
    }
    if (w != 1280) r.Size(w, h, zoom);
    if (!r.Show(screen)) {
        state.SkipWithError("no such screen");
        return;
    }
    for (int i = 0; i < 4; ++i) r.Frame();  // windows that fit their content settle
    double render = 0;
    for (auto _ : state) render += r.Frame();
    state.counters["vertices"] = double(ImGui::GetDrawData()->TotalVtxCount);
    state.counters["render_ms"] =
        benchmark::Counter(render * 1000.0, benchmark::Counter::kAvgIterations);
    Shot(r, screen + (w != 1280 ? "_" + std::to_string(w) : ""));
    if (w != 1280) r.Size(1280, 768, 1.0f);
}

void BM_Frame(benchmark::State& state, const char* screen) {
    Measure(state, screen);
}
BENCHMARK_CAPTURE(BM_Frame, news, "news")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, spendings, "spendings")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, skills, "skills")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, trade, "trade")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, career, "career")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, business, "business")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, leisure, "leisure")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, estate, "estate")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, oblig, "oblig")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, comm, "comm")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, smi, "smi")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, goals, "goals")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, polit, "polit")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, staff, "staff")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, bank, "bank")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, history, "history")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, trading_chart, "trading_chart")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, stock_list, "stock_list")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame, company_management, "company_management")
    ->Unit(benchmark::kMillisecond);

// The busiest screens again, in a large window at twice the scale: four
// times the pixels, glyphs twice the size.
void BM_Frame_2560x1440_at_200(benchmark::State& state, const char* screen) {
    Measure(state, screen, 2560, 1440, 2.0f);
}
BENCHMARK_CAPTURE(BM_Frame_2560x1440_at_200, trading_chart, "trading_chart")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame_2560x1440_at_200, history, "history")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Frame_2560x1440_at_200, company_management, "company_management")
    ->Unit(benchmark::kMillisecond);

}  // namespace
