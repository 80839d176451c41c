// The weekly challenge in play: seeded at each start, recorded, ended at its goal.
#include "core/Weekly_run.h"

#include "core/Life_facts.h"
#include "core/Life_history.h"
#include "core/Variables.h"
#include "persistence/Params.h"
#include "platform/App_services.h"
#include "platform/Number_format.h"
#include "platform/Random.h"
#include "text/Lives_text.h"
#include "text/Story_text.h"
#include "text/Text_manager.h"

// The buttons look up open_card and to_menu when clicked, so the scene may set them after
// construction; unset, a click does nothing. Both handlers hold `this`, so the object must stay
// where it is.
Weekly_run::Weekly_run(Game_context& g, Life_history& lh) : Controller(g), life_history(lh) {
    end_panel.header.heading = true;
    end_panel.card_btn.on_click = [this] {
        if (open_card) open_card();
    };
    end_panel.end_btn.same_line = true;
    end_panel.end_btn.on_click = [this] {
        if (to_menu) to_menu();
    };
}

// A new life takes the chosen challenge, a loaded one reads its challenge from beside the save.
// Failed writes are only logged, and the life goes on.
void Weekly_run::Start() {
    const auto& dir = ctx.app.opt.data_dir;
    const auto& goals = Weekly_challenge::Shipped_goals(text.resources);
    auto& chosen = Weekly_challenge::Chosen();
    current.reset();
    over = false;
    if (!ctx.params.Get_load_dat()) {
        if (!chosen) return;  // a standard game: its new game took any challenge away
        current = *chosen;
        // Taken out at once, so the next new life is a standard one unless the menu chooses again.
        chosen.reset();
        // This scene uses start 0, so the file already names 1 as the next.
        current->starts = 1;
        current->diamonds = ctx.app.prefs.Get_int("diamonds", 0);
        std::string why;
        if (!current->Write(dir, &why)) ctx.app.Debug_log("weekly challenge: " + why);
        Weekly_challenge::Begin_log(dir, *current);
        ctx.app.rnd.Reseed(current->Seed_of_start(0));
        return;
    }
    std::string why;
    current = Weekly_challenge::Read(dir, goals, &why);
    if (!current) {
        if (!why.empty())
            ctx.app.Debug_log("weekly challenge: " + why + "; the life goes on as a standard one");
        return;
    }
    // Seeds with the stored count, then raises and writes it. The first scene seeds with 0 and
    // stores 1; the first continued one seeds with 1 and stores 2. Raising it earlier would skip a
    // seed.
    ctx.app.rnd.Reseed(current->Seed_of_start(current->starts));
    ++current->starts;
    if (!current->Write(dir, &why)) ctx.app.Debug_log("weekly challenge: " + why);
    // A recording still on means the game was not closed in between, so no "restart" line is
    // added.
    if (!Weekly_challenge::Logging()) Weekly_challenge::Resume_log(dir, true);
}

double Weekly_run::Measure() const {
    if (!current) return 0;
    Life_progress none;
    Life_facts facts({V, life_history.rows, life_history.last_week, none});
    Condition_scene scene;
    // The callback refers to the local facts, so the scene must not be used after this call.
    scene.fact = [&facts](std::string_view f) { return facts.Get(f); };
    return current->goal.value.Value(V, scene);
}

// Safe to call again after the end: `over` and `ended` stop a second ending. A life past the
// goal's age ends as well, not only one exactly at it.
void Weekly_run::Check_week() {
    if (!current || over || life_history.ended) return;
    if (V.age < current->goal.age) return;
    over = true;
    // Measured before the life is ended and closed, because At_end reads `over` and `result`.
    result = num::To_long(Measure());
    life_history.Life_ended(Life_end::Challenge);
    // The one step of a life's end: the save goes, the week's table takes it.
    life_history.Close(std::nullopt);
    // Filled only after Close, since the panel shows the summary and its rank.
    Fill_panel();
    end_panel.Show();
}

void Weekly_run::At_end(Life_summary& s) {
    if (!current) return;
    Weekly_claim& w = s.weekly;
    w.week = current->week.Text();
    w.goal = current->goal.key;
    w.seed = current->seed;
    // has_result tells a life that ended before the goal's age from one that measured 0; both
    // carry result 0.
    w.has_result = over;
    w.result = over ? result : 0;
    w.diamonds = current->diamonds;
    // The hall of fame ranks it in its week's table (only when it reached
    // its goal: its ending says so).
    s.life.week = w.week;
    s.life.goal = w.goal;
    s.life.result = w.result;
    // This also stops the recording, so a second call would find nothing new in it. The checksum
    // is taken over exactly the text stored in the summary.
    s.recording = Weekly_challenge::End_log();
    w.checksum = s.recording.empty() ? std::string() : Weekly_challenge::Checksum(s.recording);
    auto& last = Weekly_challenge::Last_result();
    last = Weekly_challenge::Result{w.week, w.goal, s.life.name, w.has_result, w.result};
}

void Weekly_run::Fill_panel() {
    Lives_text t;
    std::vector<std::string> keys;
    if (current) keys.push_back("wg_" + current->goal.key);
    t.Load(text.resources, Params::lang, keys);
    const Life_summary& s = life_history.summary;
    end_panel.header.text = t.Format(t.wk_over, {current ? current->week.Text() : ""});
    end_panel.goal.text = current ? t.Labelled(t.wk_goal, t.Get("wg_" + current->goal.key)) : "";
    end_panel.result.text = t.Labelled(t.fame_result, num::Group0(result));
    // The rank counts from 0, so 0 is shown as place 1; a negative rank means no place, and the
    // line is hidden.
    end_panel.rank.text = t.Format(t.wk_rank, {num::Int(s.rank + 1)});
    end_panel.rank.visible = s.rank >= 0;
    end_panel.life.Fill(s, ctx.story, &t);
    // Set after Fill, so that this is the last word on whether it shows.
    end_panel.life.rank.visible = false;  // the week's place is said above
    end_panel.card_btn.caption = t.life_card_btn;
    end_panel.end_btn.caption = text.to_menu;
}

void Weekly_run::Register(Commands& c) {
    c.Add_panel("weekly_end", end_panel);
}
