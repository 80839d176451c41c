// Plays the large games of Bench_game.h for scripts/profile-turn, which runs
// it under callgrind and counts the instructions of the part it names:
//   wf_profile turn N        N turns (callgrind counts Next_move without the save)
//   wf_profile save N        N saves (callgrind counts Saver.Save without its writes)
//   wf_profile restore N     N readings of the save (Loader::Restore)
//   wf_profile life DIR W    makes DIR a whole life of W weeks (Make_whole_life)
//   wf_profile first DIR     the first continue of a fresh process, from the
//                            menu of DIR's game (as a player launches and continues)
//   wf_profile continue DIR N  N continues one after another, from the menu
//   wf_profile parse DIR N   N bare pugixml parses of DIR's save
//   wf_profile balance STRATEGY W  one life of a balance run, W weeks at most
// DIR is only read: the games are played in a copy of it. Nothing here is
// timed: the counts are callgrind's. With WF_PROFILE_TIME=1, `first` also
// prints the continue's CPU time in nanoseconds, and `parse` that of its
// first parse (for wf_bench).
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

#include "Bench_game.h"
#include "balance/Life.h"
#include "balance/Runner.h"
#include "persistence/Saver.h"
#include "platform/Pref_store.h"

// The counted parts, outside any namespace so that callgrind's
// --toggle-collect=Profiled_continue* finds them by name.
// One continue from the menu, on its own so that callgrind can count it
// alone (--toggle-collect=Profiled_continue*), without the way back.
[[gnu::noinline]] void Profiled_continue(Bench_game& g) {
    g.con->Run_line("continue");
    g.con->Run_line("wait 1.1");
}

[[gnu::noinline]] void Profiled_parse(const std::string& text) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!r) std::fprintf(stderr, "the save does not parse\n");
}

[[gnu::noinline]] Life_result Profiled_life(const Life_plan& plan) {
    return Play_life(plan);
}

namespace {

int64_t Cpu_ns() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// A copy of the folder DIR to play in, gone at the end.
struct Scratch {
    explicit Scratch(const std::filesystem::path& from) {
        dir = std::filesystem::temp_directory_path() /
              ("wf-profile-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::copy(from, dir, std::filesystem::copy_options::recursive);
    }
    ~Scratch() { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

bool In_game(Bench_game& g) {
    return g.app->Scene_index() == App::kGame;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: wf_profile turn|save|restore N | life DIR WEEKS | first DIR |\n"
                 "                  continue DIR N | parse DIR N | balance STRATEGY WEEKS\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string mode = argv[1];
    if (mode == "turn" || mode == "save" || mode == "restore") {
        const int n = std::atoi(argv[2]);
        Large_game g("profile");
        auto& G = g.G();
        if (mode == "turn") {
            for (int i = 0; i < n; ++i) {
                g.Open_gates();
                G.scene_manager.Next_move();
            }
        } else if (mode == "save") {
            for (int i = 0; i < n; ++i) G.saver.Save();
        } else {
            const std::string doc = *G.saver.Document();
            for (int i = 0; i < n; ++i) {
                G.V.bus_data.clear();
                G.loader.Restore(doc);
            }
        }
        std::printf("companies %zu, bonds %zu, properties %zu, loan %lld, deposit %lld\n",
                    G.V.bus_data.size(), G.V.obl_sums.size(), G.V.estate_sizes.size(),
                    static_cast<long long>(G.V.loan_sum), static_cast<long long>(G.V.deposit_sum));
        return 0;
    }
    if (mode == "life" && argc == 4) {
        Make_whole_life(argv[2], std::atoi(argv[3]));
        return 0;
    }
    if (mode == "first" && argc == 3) {
        Scratch s(argv[2]);
        Bench_game g(s.dir, -1, 7, true);
        const int64_t t0 = Cpu_ns();
        Profiled_continue(g);
        const int64_t t1 = Cpu_ns();
        if (!In_game(g) || g.G().V.bus_data.empty()) {
            std::fprintf(stderr, "the game did not continue\n");
            return 1;
        }
        if (const char* t = std::getenv("WF_PROFILE_TIME"); t && *t == '1')
            std::printf("%lld\n", static_cast<long long>(t1 - t0));
        return 0;
    }
    if (mode == "continue" && argc == 4) {
        Scratch s(argv[2]);
        Bench_game g(s.dir, -1, 7, true);
        const int n = std::atoi(argv[3]);
        for (int i = 0; i < n; ++i) {
            Profiled_continue(g);
            if (!In_game(g)) {
                std::fprintf(stderr, "the game did not continue\n");
                return 1;
            }
            g.app->Load_scene(App::kMenu);
            g.app->Pump();
        }
        return 0;
    }
    if (mode == "parse" && argc == 4) {
        Pref_store prefs(std::filesystem::path(argv[2]) / "prefs.txt");
        const std::string text = prefs.Get_string(Saver::key);
        if (text.empty()) {
            std::fprintf(stderr, "no save in %s\n", argv[2]);
            return 1;
        }
        const int n = std::atoi(argv[3]);
        const int64_t t0 = Cpu_ns();
        if (n > 0) Profiled_parse(text);
        const int64_t t1 = Cpu_ns();
        for (int i = 1; i < n; ++i) Profiled_parse(text);
        if (const char* t = std::getenv("WF_PROFILE_TIME"); t && *t == '1')
            std::printf("%lld\n", static_cast<long long>(t1 - t0));
        return 0;
    }
    if (mode == "balance" && argc == 4) {
        Life_plan plan;
        plan.strategy = argv[2];
        plan.seed = 3;
        plan.max_weeks = std::atoi(argv[3]);
        plan.resources = WF_SOURCE_ASSETS;
        plan.config = Game_config::Default_path();
        const std::filesystem::path scratch = Default_scratch();
        plan.data_dir = scratch / plan.strategy;
        std::filesystem::create_directories(plan.data_dir);
        Life_result r = Profiled_life(plan);
        std::filesystem::remove_all(scratch);
        std::printf("%s: %d weeks, %s\n", plan.strategy.c_str(), r.weeks,
                    Life_result::End_name(r.end));
        return r.end == Life_result::Crashed ? 1 : 0;
    }
    return Usage();
}
