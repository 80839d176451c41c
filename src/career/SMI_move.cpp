#include "career/SMI_move.h"

#include "scenes/Game_scene.h"

void SMI_move::Next_move() {}

void SMI_move::Register(Commands& c) {
    c.Add("SMI_move.Next_move", this, &SMI_move::Next_move);
}
