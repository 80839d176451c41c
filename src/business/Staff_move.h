#pragma once
// Pays the personal employees every week.
#include "core/Controller.h"

class Staff_move : public Controller {
public:
    using Controller::Controller;
    void Next_move();
    void Register(Commands& c) override;
};
