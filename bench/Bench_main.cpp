// The benchmarks' own main: Google Benchmark's console report, then the
// ratios of the game's save and load to bare pugixml on the same document,
// each worked out from the figures of this one run (CPU time per iteration;
// with --benchmark_repetitions, the median of the repetitions). The machines
// these run on are shared: for figures to quote, run
//   wf_bench --benchmark_filter='Bare|Save_document|Loader_restore$|Continue'
//            --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
// so that a slow moment falls on the game and on its baseline alike.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The console report, keeping each benchmark's CPU time per iteration, one
// figure per repetition.
class Ratio_reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations <= 0) continue;
            // A run timed by hand (the first continue, timed by the process
            // that makes it) says its time as real time.
            const double ns = (r.run_name.time_type == "manual_time" ? r.GetAdjustedRealTime()
                                                                     : r.GetAdjustedCPUTime()) *
                              benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                              benchmark::GetTimeUnitMultiplier(r.time_unit);
            if (r.run_type == Run::RT_Iteration)
                cpu_[r.run_name.function_name].push_back(ns);
            else if (r.aggregate_name == "median")  // the repetitions reported as aggregates only
                cpu_[r.run_name.function_name] = {ns};
        }
    }
    // Nanoseconds per iteration (the median of the repetitions), or a
    // negative value when it did not run.
    double Ns(const std::string& name) const {
        auto it = cpu_.find(name);
        if (it == cpu_.end() || it->second.empty()) return -1;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> cpu_;
};

struct Ratio {
    const char* what;
    const char* game;
    const char* bare;
    double goal;
};

// The goals the save and load are held to (0: none, shown beside them); the
// figures come from this run.
constexpr Ratio kRatios[] = {
    {"save: build + serialise / bare pugixml build + serialise", "BM_Save_document",
     "BM_Bare_build_serialise", 1.3},
    {"restore the record / bare pugixml parse", "BM_Loader_restore", "BM_Bare_parse", 1.5},
    {"whole Continue (load screen excluded) / bare pugixml parse", "BM_Continue",
     "BM_Bare_parse", 3.0},
    // Its goal (4) is counted in instructions by scripts/profile-turn: in
    // time, a fresh process pays for touching its code and memory first.
    {"whole life: first Continue of a process / bare pugixml parse", "BM_Continue_first",
     "BM_Bare_parse_whole_life", 0},
    {"whole life: first Continue / first bare parse, each a process", "BM_Continue_first",
     "BM_Bare_parse_first", 0},
    {"whole life: Continue again / bare pugixml parse", "BM_Continue_whole_life",
     "BM_Bare_parse_whole_life", 0},
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bool header = false;
    for (const Ratio& r : kRatios) {
        double g = reporter.Ns(r.game), b = reporter.Ns(r.bare);
        if (g < 0 || b <= 0) continue;
        if (!header) std::printf("\nRatios of this run (CPU time), goal in brackets:\n");
        header = true;
        if (r.goal > 0)
            std::printf("  %-62s %6.2f  (<= %.1f)\n", r.what, g / b, r.goal);
        else
            std::printf("  %-62s %6.2f\n", r.what, g / b);
    }
    if (reporter.Ns("BM_Continue_first") >= 0)
        std::printf("  (a whole life's first Continue is held to 4 x a bare parse in instructions:"
                    " scripts/profile-turn)\n");
    benchmark::Shutdown();
    return 0;
}
