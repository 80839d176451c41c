#pragma once
// The weekly wear of renown: above 20 it fades by a draw that grows with
// fame, less with a good PR manager on the staff; 20 is the floor it wears to.
#include <array>

#include "core/Controller.h"

class SMI_show;

class SMI_move : public Controller {
public:
    SMI_move(Game_context& g, SMI_show& smi_show);
    void Next_move();
    void Register(Commands& c) override;

    // The factor on the wear by the PR manager's level 0..5.
    static constexpr std::array<float, 6> manager_bonus{1.0f, 0.85f, 0.8f, 0.7f, 0.65f, 0.5f};
    static constexpr float min = 0;
    static constexpr int floor = 20;

    // Peers, wired by the scene.
    SMI_show& smi_show;
};
