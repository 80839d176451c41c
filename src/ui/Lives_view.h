#pragma once
// The views of the lives worth keeping: the past lives and one of them
// opened, the milestones, the end of a weekly challenge, and the toast of a
// milestone just earned.
class Game_scene;

namespace ui {

struct View_ctx;

// The milestones just earned, in a corner of the game screen, over nothing
// the player needs: it takes no click and goes away by itself.
void Draw_milestone_toast(Game_scene& g, View_ctx& c);

void Register_lives_views();

}  // namespace ui
