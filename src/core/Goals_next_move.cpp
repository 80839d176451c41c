#include "core/Goals_next_move.h"

#include "scenes/Game_scene.h"

void Goals_next_move::Next_move() {}

void Goals_next_move::Register(Commands& c) {
    c.Add("Goals_next_move.Next_move", this, &Goals_next_move::Next_move);
}
