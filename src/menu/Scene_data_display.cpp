#include "menu/Scene_data_display.h"

#include "platform/Number_format.h"
#include "scenes/Game_scene.h"

void Scene_data_display::Frame() {
    bar.health.text = num::Float(V.health) + "%";
    bar.happiness.text = num::Float(V.happines) + "%";
    bar.act_points.text = std::to_string(V.act_points);
    bar.money.text = num::Group0(V.money);
    bar.diamonds.text = std::to_string(V.diamonds);
    bar.in_points.text = std::to_string(V.in_points);
}

void Scene_data_display::Register(Commands& c) {
    c.Add_panel("Scene_data_display", bar);
    // The console prints panels between frames: keep the labels current.
    bar.on_show = [this] { Frame(); };
}
