// Time of one whole turn of a new game, every step included.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "console/Console.h"
#include "core/Game_config.h"
#include "persistence/Params.h"
#include "scenes/App.h"
#include "scenes/Game_scene.h"

static void BM_Full_turn(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("wf-bench-turn-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    Params::Reset_class_values();
    App_options opt;
    opt.data_dir = dir;
    opt.resources = WF_SOURCE_ASSETS;
    opt.config = Game_config::Default_path();
    opt.seed = 7;
    Recording_shell shell;
    Audio audio;
    App app(opt, shell, audio);
    std::ostringstream out;
    Console con(app, out);
    con.Run_line("new 0 4 \"Bench Mark\"");
    auto& g = static_cast<Game_scene&>(app.Current());
    for (auto _ : state) {
        g.V.money = 1000000;  // keep every gate open
        g.V.age = 30;
        g.scene_manager.Next_move();
        g.msg.Close_all_notices();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Full_turn)->Unit(benchmark::kMicrosecond);
