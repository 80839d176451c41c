// Draws frames of the window's screens for scripts/profile-turn, which
// counts their instructions with callgrind, on the largest life the rules
// allow:
//   wf_ui_profile DIR N    N frames of each screen of Window_rig::Show, in
//                          turn, of the life in DIR (made by wf_profile life)
// Each screen's frames are drawn by a function of its own,
// Profiled_screen<K>, K its place in the list printed first (one "K NAME"
// a line), so that one run under
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*Profiled_screen*'
// gives every screen's count as that function's inclusive cost.
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "Window_rig.h"

namespace {

constexpr const char* kScreens[] = {
    "news",   "spendings", "skills", "trade", "career",  "business",      "leisure",
    "estate", "oblig",     "comm",   "smi",   "goals",   "polit",         "staff",
    "bank",   "history",   "trading_chart", "stock_list", "company_management"};
constexpr size_t kCount = std::size(kScreens);

}  // namespace

template <size_t K>
[[gnu::noinline]] void Profiled_screen(Window_rig& r, int n) {
    for (int i = 0; i < n; ++i) r.Frame();
}

namespace {

template <size_t... K>
constexpr auto Table(std::index_sequence<K...>) {
    return std::array<void (*)(Window_rig&, int), sizeof...(K)>{&Profiled_screen<K>...};
}
constexpr auto kDraw = Table(std::make_index_sequence<kCount>());

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: wf_ui_profile DIR N\n");
        return 2;
    }
    Window_rig r(argv[1]);
    if (!r.ok) {
        std::fprintf(stderr, "no offscreen window, or the life did not continue\n");
        return 1;
    }
    const int n = std::atoi(argv[2]);
    // WF_BENCH_SHOTS=DIR: each screen counted, as DIR/SCREEN.png.
    const char* shots = std::getenv("WF_BENCH_SHOTS");
    for (size_t k = 0; k < kCount; ++k) {
        if (!r.Show(kScreens[k])) {
            std::fprintf(stderr, "no screen %s\n", kScreens[k]);
            return 2;
        }
        for (int i = 0; i < 4; ++i) r.Frame();  // windows that fit their content settle
        kDraw[k](r, n);
        if (shots && *shots) r.Shot(std::string(shots) + "/" + kScreens[k] + ".png");
        std::printf("%zu %s\n", k, kScreens[k]);
    }
    return 0;
}
