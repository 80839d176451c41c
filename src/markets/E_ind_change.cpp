#include "markets/E_ind_change.h"

#include "scenes/Game_scene.h"

void E_ind_change::Next_move() {}

void E_ind_change::Register(Commands& c) {
    c.Add("E_ind_change.Next_move", this, &E_ind_change::Next_move);
}
