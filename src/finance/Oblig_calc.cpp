#include "finance/Oblig_calc.h"

#include "scenes/Game_scene.h"

void Oblig_calc::Next_move() {}

void Oblig_calc::Register(Commands& c) {
    c.Add("Oblig_calc.Next_move", this, &Oblig_calc::Next_move);
}
