#pragma once
// A whole application in a scratch data directory with a new game started,
// for the benchmarks: the same setup a player's first turn has.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "console/Console.h"
#include "core/Game_config.h"
#include "persistence/Params.h"
#include "scenes/App.h"
#include "scenes/Game_scene.h"

struct Bench_game {
    // biogr picks the new game's biography; a negative value starts none.
    Bench_game(const std::string& tag, int biogr, uint64_t seed) {
        dir = std::filesystem::temp_directory_path() /
              ("wf-bench-" + tag + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        Params::Reset_class_values();
        App_options opt;
        opt.data_dir = dir;
        opt.resources = WF_SOURCE_ASSETS;
        opt.config = Game_config::Default_path();
        opt.seed = seed;
        app = std::make_unique<App>(opt, shell, audio);
        con = std::make_unique<Console>(*app, out);
        if (biogr >= 0) con->Run_line("new 0 " + std::to_string(biogr) + " \"Bench Mark\"");
    }
    ~Bench_game() {
        con.reset();
        app.reset();
        std::filesystem::remove_all(dir);
    }
    Game_scene& G() { return static_cast<Game_scene&>(app->Current()); }

    std::filesystem::path dir;
    Recording_shell shell;
    Audio audio;
    std::unique_ptr<App> app;
    std::ostringstream out;
    std::unique_ptr<Console> con;
};
