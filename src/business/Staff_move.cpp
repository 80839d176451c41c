#include "business/Staff_move.h"

#include "scenes/Game_scene.h"

void Staff_move::Next_move() {}

void Staff_move::Register(Commands& c) {
    c.Add("Staff_move.Next_move", this, &Staff_move::Next_move);
}
