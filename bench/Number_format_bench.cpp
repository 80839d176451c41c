#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/Number_format.h"
#include "text/Text_manager.h"

// Panels rebuild many number labels per refresh and the save writes some
// thousands of floats, so both forms run in tight loops.

namespace {

std::vector<float> Sample_floats() {
    std::mt19937 gen(5);
    std::uniform_real_distribution<float> mant(-1.0f, 1.0f);
    std::uniform_int_distribution<int> exp(-8, 9);
    std::vector<float> v(1024);
    for (float& f : v) f = mant(gen) * std::pow(10.0f, float(exp(gen)));
    return v;
}

void BM_Float(benchmark::State& state) {
    std::vector<float> v = Sample_floats();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(num::Float(v[i++ & 1023]));
    }
}
BENCHMARK(BM_Float);

void BM_Group_int(benchmark::State& state) {
    std::mt19937_64 gen(6);
    std::vector<int64_t> v(1024);
    for (int64_t& x : v) x = int64_t(gen() >> 20) - (int64_t(1) << 43);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(num::Group(v[i++ & 1023]));
    }
}
BENCHMARK(BM_Group_int);

void BM_Group_double(benchmark::State& state) {
    std::vector<float> v = Sample_floats();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(num::Group(double(v[i++ & 1023])));
    }
}
BENCHMARK(BM_Group_double);

// The display forms in a language's marks: English, and Russian with its
// two-byte no-break space between the groups.
void BM_Group_int_in(benchmark::State& state) {
    num::Use_language(state.range(0) ? "rus" : "EN");
    std::mt19937_64 gen(6);
    std::vector<int64_t> v(1024);
    for (int64_t& x : v) x = int64_t(gen() >> 20) - (int64_t(1) << 43);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(num::Group(v[i++ & 1023]));
    }
    num::Use_language("EN");
}
BENCHMARK(BM_Group_int_in)->Arg(0)->Arg(1);

void BM_Percent(benchmark::State& state) {
    std::vector<float> v = Sample_floats();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(num::Percent(double(v[i++ & 1023]) * 1e-3));
    }
}
BENCHMARK(BM_Percent);

// A counted text: the plural form picked by the Russian rule, then filled.
void BM_Count_rus(benchmark::State& state) {
    num::Use_language("rus");
    Text_manager t;
    t.lang = 1;
    const std::string forms = "{0} неделя|{0} недели|{0} недель";
    int64_t n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.Count(forms, n++ & 1023));
    }
    num::Use_language("EN");
}
BENCHMARK(BM_Count_rus);

}  // namespace
