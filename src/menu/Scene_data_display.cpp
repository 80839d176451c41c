/*
 * Keeps the status bar's labels in step with the life's figures. Frame() takes a snapshot of the
 * figures, compares it with the one last written and rewrites the labels only when they differ.
 * The same call runs when the panel is shown.
 */
#include "menu/Scene_data_display.h"

#include <cstring>

#include "core/Life_rules.h"
#include "core/Life_summary.h"
#include "core/Variables.h"
#include "platform/Number_format.h"
#include "text/Story_text.h"

void Scene_data_display::Frame() {
    Written now;
    now.marks = &num::Language();
    std::memcpy(&now.health, &V.health, sizeof now.health);
    std::memcpy(&now.happiness, &V.happines, sizeof now.happiness);
    now.act_points = V.act_points;
    now.money = V.money;
    now.diamonds = V.diamonds;
    now.in_points = V.in_points;
    // The first frame passes this test, since the stored marks start as null. A new figure on the
    // bar must join Written, or a change in it alone would go unseen.
    if (now == written_) return;
    written_ = now;
    // Health and happiness run from 0 to 100: the bar shows how full they are.
    bar.health.text = num::Percent_points(V.health);
    bar.happiness.text = num::Percent_points(V.happines);
    bar.act_points.text = num::Group(V.act_points);
    bar.money.text = num::Group(V.money);
    bar.diamonds.text = num::Group(V.diamonds);
    bar.in_points.text = num::Group(V.in_points);
    bar.rules.Clear();
    const std::string names =
        Rules_names(ctx.story, ctx.rules.challenges, ctx.rules.scenario_title);
    if (!names.empty()) bar.rules.Add().names.text = names;
}

void Scene_data_display::Register(Commands& c) {
    c.Add_panel("Scene_data_display", bar);
    // The console prints panels between frames: keep the labels current.
    bar.on_show = [this] { Frame(); };
}
