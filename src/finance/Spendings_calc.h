#pragma once
// Living costs: food, insurance, maids, car and house, paid every week.
#include "core/Controller.h"

class Spendings_calc : public Controller {
public:
    using Controller::Controller;
    void Next_move();
    int maids_ap_bonus = 0;
    int transp_ap_bonus = 0;
    void Register(Commands& c) override;
};
