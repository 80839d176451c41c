#pragma once
// The economic cycle and the nine industry states.
#include "core/Controller.h"

class E_ind_change : public Controller {
public:
    using Controller::Controller;
    void Next_move();
    void Register(Commands& c) override;
};
