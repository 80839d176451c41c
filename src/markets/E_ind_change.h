#pragma once
// The economic cycle: crisis, stagnation, stable, growth, boom and back to
// crisis, each step more likely the longer the economy has stood still. Every
// change redraws the nine industry states.
#include "core/Controller.h"

class E_ind_change : public Controller {
public:
    using Controller::Controller;
    void Next_move();
    void Register(Commands& c) override;
};
