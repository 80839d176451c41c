// Time of a busy career week: the player's round of work, study, networking
// and media operations with their panels open, then the job's and the
// media's weekly steps; and of opening the four career panels.
#include <benchmark/benchmark.h>

#include "Bench_game.h"

namespace {
// A new game with biography 5 (charisma, renown, a little money).
struct Career_game : Bench_game {
    explicit Career_game(const char* tag) : Bench_game(tag, 5, 11) {}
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
