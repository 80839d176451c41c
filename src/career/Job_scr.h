#pragma once
// The job: salary, promotion chance, contracts and freelance orders.
#include "core/Controller.h"

class Job_scr : public Controller {
public:
    using Controller::Controller;
    void Next_move();
    int job_ap_price = 0;
    void Register(Commands& c) override;
};
