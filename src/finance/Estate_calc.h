#pragma once
// Real estate: market prices, rents and the crisis cut.
#include "core/Controller.h"

class Estate_calc : public Controller {
public:
    using Controller::Controller;
    void Next_move();
    void Crisis();
    void Register(Commands& c) override;
};
