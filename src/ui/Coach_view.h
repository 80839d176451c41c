#pragma once
// The coach on the game screen: its card in a band of its own under the page
// (never over a control of the page or a dialog), the ring round the control
// its step points at, and F1 for the card's first button.
#include "ui/Ui_state.h"

class App;
class Game_scene;

namespace ui {

struct View_ctx;

// The height the coach's band takes at the foot of the game screen: the
// page and the dialogs keep above it. 0 when the coach shows nothing.
float Coach_room(Game_scene& g, const Ui_state& st);
// The coach follows the frame's moves and says whether it has a card up:
// the frame then notes where its controls are drawn, to point at one.
bool Coach_frame(Game_scene& g);
// The card, drawn after every window of the frame; returns its window's
// id for the stacking, empty when there is none.
std::string Draw_coach(Game_scene& g, View_ctx& c);
// The ring round the control the card points at, over everything.
void Draw_coach_ring(Game_scene& g, View_ctx& c);
// F1: "Got it" or "Skip" of the step, or the hint dismissed. True when the
// coach had something to take it.
bool Coach_key(App& app, Ui_state& st);

}  // namespace ui
