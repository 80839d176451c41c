#pragma once
// Politics: relations, the government's rating and elections.
#include "core/Controller.h"

class Polit_next_m : public Controller {
public:
    using Controller::Controller;
    void Next_move();
    void Register(Commands& c) override;
};
