#pragma once
// Play on in the window: its controls beside Next week, the pace of a run
// (a few weeks a second, the figures moving between them), the stop by any
// key, click or pad button, the line that says why a run stopped, and the
// run's summary on the week's card. The run itself is the game's (Play_on):
// the window only paces it and draws it.
#include <SDL.h>
#include <imgui.h>

class App;
class Game_scene;

namespace ui {

struct Ui_state;
struct View_ctx;

// Seconds between two weeks of a run.
inline constexpr double kPlay_on_pace = 0.2;

// Plays a running run's next week when its time has come; once per frame,
// before the frame is drawn.
void Play_on_tick(App& app, Ui_state& st);
// A key, a click or a pad's button while a run plays ends it between two
// weeks; true when the event did (it then does nothing else).
bool Play_on_input(App& app, Ui_state& st, const SDL_Event& e);
// The controls above the next-move button, in [a, a + size].
void Draw_play_on_row(Game_scene& g, View_ctx& c, ImVec2 a, ImVec2 size);
// The Stop button in the next-move button's place while a run plays, in
// [a, a + size]; false when no run plays (the next-move button goes there).
bool Draw_play_on_stop(Game_scene& g, View_ctx& c, ImVec2 a, ImVec2 size);
// The line saying why the last run stopped, at the top of the page.
void Draw_play_on_line(Game_scene& g, View_ctx& c);
// The weeks played on, under the week's own figures on its card.
void Draw_play_on_card(Game_scene& g, View_ctx& c);
// The views of Play on's own windows (its settings).
void Register_play_on_views();

}  // namespace ui
