#include "career/Job_scr.h"

#include "scenes/Game_scene.h"

void Job_scr::Next_move() {}

void Job_scr::Register(Commands& c) {
    c.Add("Job_scr.Next_move", this, &Job_scr::Next_move);
}
