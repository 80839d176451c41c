// Time of a busy career week: the player's round of work, study, networking
// and media operations with their panels open, then the job's and the
// media's weekly steps; and of opening the four career panels.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>

#include "console/Console.h"
#include "core/Game_config.h"
#include "persistence/Params.h"
#include "scenes/App.h"
#include "scenes/Game_scene.h"

namespace {
struct Career_game {
    explicit Career_game(const char* tag) {
        dir = std::filesystem::temp_directory_path() /
              (std::string("wf-bench-") + tag + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        Params::Reset_class_values();
        App_options opt;
        opt.data_dir = dir;
        opt.resources = WF_SOURCE_ASSETS;
        opt.config = Game_config::Default_path();
        opt.seed = 11;
        app = std::make_unique<App>(opt, shell, audio);
        con = std::make_unique<Console>(*app, out);
        con->Run_line("new 0 5 \"Bench Mark\"");
    }
    ~Career_game() {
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
}  // namespace

static void BM_Career_week(benchmark::State& state) {
    Career_game cg("career-week");
    auto& g = cg.G();
    auto& V = g.V;
    V.job_pos = 3;
    V.sk_prof = 4;
    g.job_scr.panel.Show();
    g.skills.panel.Show();
    g.networking.panel.Show();
    g.smi_show.panel.Show();
    for (auto _ : state) {
        V.act_points = 40;
        V.money = 1000000;
        V.renown = 60;
        g.job_scr.Freelance();
        g.job_scr.Work_hard();
        g.job_scr.Ask_prom();
        g.skills.Read_book();
        g.skills.Courses();
        g.networking.Conference();
        g.smi_show.Journal();
        g.smi_show.Write_book();
        g.job_scr.Next_move();
        g.smi_move.Next_move();
        g.msg.Close_all_notices();
        g.msg.Clear_log();
        V.job_pos = 3;
    }
}
BENCHMARK(BM_Career_week)->Unit(benchmark::kMicrosecond);

static void BM_Career_panels(benchmark::State& state) {
    Career_game cg("career-panels");
    auto& g = cg.G();
    Panel* panels[] = {&g.job_scr.panel, &g.skills.panel, &g.networking.panel, &g.smi_show.panel};
    for (auto _ : state) {
        for (Panel* p : panels) {
            p->Show();
            p->Hide();
        }
    }
}
BENCHMARK(BM_Career_panels)->Unit(benchmark::kMicrosecond);
