#pragma once
// The character's body and time budget: ageing, action points, health,
// happiness and illness.
#include "core/Controller.h"

class Charecter_man : public Controller {
public:
    using Controller::Controller;
    void Start();
    void Next_move();
    // Action points a turn played now would give.
    int Report_f_time();
    void Register(Commands& c) override;
};
