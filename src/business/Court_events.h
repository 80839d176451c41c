#pragma once
// Court cases: the weekly business fine and the personal fines.
#include "core/Controller.h"

class Court_events : public Controller {
public:
    using Controller::Controller;
    void Next_move();
    void Register(Commands& c) override;
};
