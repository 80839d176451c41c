// Plays the large game (Bench_game.h) for scripts/profile-turn, which runs
// it under callgrind and counts the instructions of the part it names:
//   wf_profile turn N    N turns (callgrind counts Next_move without the save)
//   wf_profile save N    N saves (callgrind counts Saver.Save without its writes)
//   wf_profile restore N N readings of the save (Loader::Restore)
//   wf_profile continue N N continues from the menu (the console's lines)
// Nothing here is timed: the counts are callgrind's.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Bench_game.h"

// One continue from the menu, on its own so that callgrind can count it
// alone (--toggle-collect=Profiled_continue*), without the way back.
[[gnu::noinline]] void Profiled_continue(Large_game& g) {
    g.con->Run_line("continue");
    g.con->Run_line("wait 1.1");
}

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "turn") != 0 && std::strcmp(argv[1], "save") != 0 &&
                      std::strcmp(argv[1], "continue") != 0 && std::strcmp(argv[1], "restore") != 0)) {
        std::fprintf(stderr, "usage: wf_profile turn|save|restore|continue N\n");
        return 2;
    }
    const int n = std::atoi(argv[2]);
    Large_game g("profile");
    auto& G = g.G();
    if (std::strcmp(argv[1], "turn") == 0) {
        for (int i = 0; i < n; ++i) {
            g.Open_gates();
            G.scene_manager.Next_move();
        }
    } else if (std::strcmp(argv[1], "save") == 0) {
        for (int i = 0; i < n; ++i) G.saver.Save();
    } else if (std::strcmp(argv[1], "restore") == 0) {
        const std::string doc = *G.saver.Document();
        for (int i = 0; i < n; ++i) {
            G.V.bus_data.clear();
            G.loader.Restore(doc);
        }
    } else {
        g.con->Run_line("menu");
        for (int i = 0; i < n; ++i) {
            Profiled_continue(g);
            g.app->Load_scene(App::kMenu);
            g.app->Pump();
        }
        return 0;
    }
    std::printf("companies %zu, bonds %zu, properties %zu, loan %lld, deposit %lld\n",
                G.V.bus_data.size(), G.V.obl_sums.size(), G.V.estate_sizes.size(),
                static_cast<long long>(G.V.loan_sum), static_cast<long long>(G.V.deposit_sum));
    return 0;
}
