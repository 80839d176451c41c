#include "finance/Estate_calc.h"

#include "scenes/Game_scene.h"

void Estate_calc::Next_move() {}

void Estate_calc::Crisis() {}

void Estate_calc::Register(Commands& c) {
    c.Add("Estate_calc.Next_move", this, &Estate_calc::Next_move);
    c.Add("Estate_calc.Crisis", this, &Estate_calc::Crisis);
}
