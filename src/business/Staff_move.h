#pragma once
// Pays the personal employees every week, and keeps anyone hired this turn
// from being fired before the next one.
#include <array>

#include "core/Controller.h"

class Staff_txt;

class Staff_move : public Controller {
public:
    Staff_move(Game_context& g, Staff_txt& staff_txt);
    void Next_move();
    void Register(Commands& c) override;

    // Accountant, lawyer, manager, PR manager, security: hired this turn.
    // Not saved, so after loading everyone may be fired.
    std::array<bool, 5> no_fire{};

    // Peers, wired by the scene.
    Staff_txt& staff_txt;
};
