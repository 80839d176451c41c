#pragma once
// The three screens of the window (menu, game, tutorial) and the windows
// over them, drawn from the scenes' panels. Nothing here calls SDL, so the
// whole front end can be drawn headless with an ImGui context and no backend.
#include <vector>

#include "platform/Scheduler.h"
#include "ui/Ui_state.h"

class App;
class Panel;

namespace ui {

// The window's size in pixels: picks the reference canvas for its shape and
// the scale of the layout: the interface scale asked for (st.zoom), or less
// when the window would not hold the layout at that size.
void Set_screen(Ui_state& st, int width_px, int height_px);

// One frame's widgets, between ImGui::NewFrame and ImGui::Render; the clicks
// of the frame run at its end.
void Draw_app(App& app, Ui_state& st);

enum class Key { Next_move, Close_top, Tab, Tab_next, Tab_prev };
// A keyboard shortcut: next move, a tab by number, the next or previous
// tab, closing the top window. True when the game used the key (then it is
// not ImGui's as well).
bool Handle_key(App& app, Ui_state& st, Key k, int tab = 0);

// The game screen's tab, as its button does it: the old tab's panel is
// hidden, the new one shown.
void Select_tab(App& app, Ui_state& st, int tab);

struct Open_window {
    Panel* panel;
    bool notice;  // a pop-up notice: the screen under it stays usable
    int depth;    // windows opened from other windows sit a little lower
};
// The windows open over the current screen, bottom to top.
std::vector<Open_window> Open_windows(App& app, Ui_state& st);

// Something on screen moves by itself: the window keeps drawing frames.
bool Animating(App& app, const Ui_state& st);
// Seconds from the last frame until the picture changes by itself (a
// notice that goes away), or Scheduler::never.
double Seconds_to_change(const Ui_state& st);

void Register_builtin_views();

}  // namespace ui
