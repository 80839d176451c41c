#pragma once
// Bonds: weekly terms, payouts at maturity and defaults.
#include "core/Controller.h"

class Oblig_calc : public Controller {
public:
    using Controller::Controller;
    void Next_move();
    void Register(Commands& c) override;
};
