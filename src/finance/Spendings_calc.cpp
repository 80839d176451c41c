#include "finance/Spendings_calc.h"

#include "scenes/Game_scene.h"

void Spendings_calc::Next_move() {}

void Spendings_calc::Register(Commands& c) {
    c.Add("Spendings_calc.Next_move", this, &Spendings_calc::Next_move);
}
