#include "politics/Polit_next_m.h"

#include "scenes/Game_scene.h"

void Polit_next_m::Next_move() {}

void Polit_next_m::Register(Commands& c) {
    c.Add("Polit_next_m.Next_move", this, &Polit_next_m::Next_move);
}
