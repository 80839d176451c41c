// A saved life given up for a new game, kept among the past lives.
#include "menu/Given_up.h"

#include "core/Game_config.h"
#include "core/Life_facts.h"
#include "core/Life_history.h"
#include "core/Life_rules.h"
#include "core/Life_summary.h"
#include "core/Milestone_book.h"
#include "core/Milestones.h"
#include "core/Variables.h"
#include "core/Weekly_challenge.h"
#include "persistence/History_file.h"
#include "persistence/Life_file.h"
#include "persistence/Lives_archive.h"
#include "persistence/Milestone_file.h"
#include "persistence/Save_limits.h"
#include "persistence/Save_reader.h"
#include "platform/App_services.h"

namespace given_up {

void Keep(App_services& app) {
    if (!app.prefs.Has_key("Saved")) return;
    const auto& dir = app.opt.data_dir;
    auto log = [&app](const std::string& why) {
        app.Debug_log("past lives: the saved life is not kept: " + why);
    };
    History_file::Contents h = History_file::Read(dir / Life_history::filename);
    if (h.status != History_file::Status::Ok) return log("its history cannot be read");
    if (h.rows.empty()) return log("it has not played a week");
    std::shared_ptr<const Game_config> config;
    try {
        config = Game_config::Shared(app.opt.config);
    } catch (const std::exception& e) {
        return log(e.what());
    }
    // The record as a continue would restore it; the reader's notices have
    // no one to read them here.
    Variables V;
    config->Apply_start(V);
    Save_reader reader(Save_limits::Of_game(*config), [](const std::string&) {});
    if (!reader.Read(app.prefs.Get_string("Saved"), V)) return log("its save cannot be read");
    if (h.header.identity != History_file::Identity(V.player_name, V.country))
        return log("its history belongs to another life");

    Life_summary s = Life_summary::Of(V, h.header, h.rows, Life_end::Given_up, app.opt.today);
    // The life's identity, beside the save: the archive holds each life once.
    const Life_file life = Life_file::Read(dir);
    if (!life.id.empty() && life.of == h.header.identity) s.identity = s.life.id = life.id;
    // The rules it was played by, kept beside the save as it is.
    const Life_rules rules = Life_rules::Read(dir);
    if (!rules.problem.empty()) app.Debug_log("past lives: its rules: " + rules.problem);
    s.life.challenges = rules.challenges;
    s.life.scenario = rules.scenario;
    s.life.scenario_title = rules.scenario_title;
    // A life that has ended already (and was saved again after its end) is
    // kept as it ended, not as given up.
    for (const Past_life& p : Lives_archive::List(dir))
        if (p.identity == s.identity) return log("it has ended already");
    // Its last milestones and its ribbon, as at any end of a life.
    std::string why;
    const auto mfile = dir / Milestone_file::filename;
    Milestone_file m = Milestone_file::Read(mfile, &why);
    if (m.current.life != int64_t(h.header.life)) {
        m.current = Life_progress{};
        m.current.life = h.header.life;
    }
    const Milestone_book& book = Milestone_book::Shipped(app.opt.resources);
    const Ledger none;
    const Life_facts facts(
        {V, h.rows, none, m.current, true, Life_end::Given_up,
         Weekly_challenge::Read(dir, Weekly_challenge::Shipped_goals(app.opt.resources))
             .has_value(),
         m.earned.size()});
    Earn_milestones(book, facts, V, m, app.opt.today);
    s.life.ribbon = Ribbon_of(book, facts, V);
    s.milestones = m.current.earned;
    if (!m.Write(mfile, &why)) app.Debug_log("milestones: " + why);
    const auto& goals = Weekly_challenge::Shipped_goals(app.opt.resources);
    if (auto w = Weekly_challenge::Read(dir, goals)) {
        s.weekly.week = w->week.Text();
        s.weekly.goal = w->goal.key;
        s.weekly.seed = w->seed;
        s.weekly.diamonds = w->diamonds;
    }
    if (!Lives_archive::Add(dir, s.Past(), h.header, h.rows, {}, &why)) log(why);
}

}  // namespace given_up
