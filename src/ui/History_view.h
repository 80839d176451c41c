#pragma once
// The views of the life's story: the history charts, the History tab, the
// week's card at the top of the news page and the hall of fame.
#include <imgui.h>

struct History_chart;
class Game_scene;

namespace ui {

struct View_ctx;

// A history chart at the cursor, `size` in pixels: stacked areas and lines,
// the value axis in the language's number form, the time axis in years and
// age, a legend, and the week's figures under the pointer.
void Draw_history_chart(History_chart& ch, View_ctx& c, ImVec2 size);

// The week just played in four coloured figures; nothing before the first.
void Draw_week_card(Game_scene& g, View_ctx& c);

void Register_history_views();

}  // namespace ui
