#include "finance/Bank_calc.h"

#include "scenes/Game_scene.h"

void Bank_calc::Next_move() {}

void Bank_calc::Register(Commands& c) {
    c.Add("Bank_calc.Next_move", this, &Bank_calc::Next_move);
}
