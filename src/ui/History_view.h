#pragma once
// The views of the life's story: the history charts, the History tab, the
// week's card at the top of the news page and the hall of fame.
#include <imgui.h>

struct History_chart;
struct History_panel;
struct Life_end_widgets;
class Game_scene;

namespace ui {

struct View_ctx;

// A history chart at the cursor, `size` in pixels: stacked areas and lines,
// the value axis in the language's number form, the time axis in years and
// age, a legend, and the week's figures under the pointer.
void Draw_history_chart(History_chart& ch, View_ctx& c, ImVec2 size);

// A panel of history charts: its title and ranges, then the four charts two
// by two; chart_height 0 fills the room left.
void Draw_history_panel(History_panel& h, View_ctx& c, float chart_height = 0);

// A finished life in numbers, as the end of the game shows it.
void Draw_life_end(Life_end_widgets& l, View_ctx& c);

// The week just played in four coloured figures; nothing before the first.
void Draw_week_card(Game_scene& g, View_ctx& c);

void Register_history_views();

}  // namespace ui
