#include "markets/PriceChanger.h"

#include "scenes/Game_scene.h"

void PriceChanger::Start() {}

void PriceChanger::Next_move() {}

void PriceChanger::Register(Commands& c) {
    c.Add("PriceChanger.Next_move", this, &PriceChanger::Next_move);
}
