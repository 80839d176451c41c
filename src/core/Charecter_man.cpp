#include "core/Charecter_man.h"

#include "scenes/Game_scene.h"

void Charecter_man::Start() {}

void Charecter_man::Next_move() {}

int Charecter_man::Report_f_time() { return 0; }

void Charecter_man::Register(Commands& c) {
    c.Add("Charecter_man.Next_move", this, &Charecter_man::Next_move);
}
