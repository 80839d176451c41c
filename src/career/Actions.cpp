#include "career/Actions.h"

#include "scenes/Game_scene.h"

void Actions::Next_move() {}

void Actions::Register(Commands& c) {
    c.Add("Actions.Next_move", this, &Actions::Next_move);
}
