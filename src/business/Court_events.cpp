#include "business/Court_events.h"

#include "scenes/Game_scene.h"

void Court_events::Next_move() {}

void Court_events::Check_forecast() {}

void Court_events::Compromate_responce() {}

void Court_events::Competition_responce() {}

void Court_events::Register(Commands& c) {
    c.Add("Court_events.Next_move", this, &Court_events::Next_move);
}
