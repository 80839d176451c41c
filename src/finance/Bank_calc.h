#pragma once
// The bank: the loan, the deposit, weekly interest and the credit rating.
#include "core/Controller.h"

class Bank_calc : public Controller {
public:
    using Controller::Controller;
    void Next_move();
    void Register(Commands& c) override;
};
