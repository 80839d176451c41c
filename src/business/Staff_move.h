#pragma once
// Pays the personal employees every week, and keeps anyone hired this turn
// from being fired before the next one.
#include <array>

#include "core/Controller.h"

class Staff_move : public Controller {
public:
    using Controller::Controller;
    void Next_move();
    void Register(Commands& c) override;

    // Accountant, lawyer, manager, PR manager, security: hired this turn.
    // Not saved, so after loading everyone may be fired.
    std::array<bool, 5> no_fire{};
};
