#pragma once
// Court cases. Every week a company may be fined a share of its account while
// the player stands badly with the government; three risky actions (insider
// trading, digging up compromising material, a business preference) may each
// end in a personal fine that a lawyer reduces.
#include <array>
#include <cstdint>
#include <string>

#include "core/Controller.h"

class Court_events : public Controller {
public:
    using Controller::Controller;
    void Next_move();
    void Bus_fine();
    // After a published company forecast or a bought insider tip.
    void Check_forecast();
    // After a search for compromising material on a party.
    void Compromate_responce();
    // After a business preference from the government.
    void Competition_responce();
    void Fine_base_meth(float chance, float min_fine, float max_fine, const std::string& text_var,
                        float fine_perc);
    void Register(Commands& c) override;

    static constexpr float bus_fine_perc = 0.15f;
    static constexpr int64_t min_bus_fine = 1000;
    static constexpr std::array<float, 3> fine_chances{0.2f, 0.1f, 0.0f};
    static constexpr float min_comp_fine = 50000, max_comp_fine = 250000000;
    static constexpr std::array<float, 3> compr_fine_chns{0.01f, 0.05f, 0.15f};
    static constexpr float min_bus_pref_fine = 250000, max_bus_pref_fine = 500000000;
    static constexpr std::array<float, 3> bus_pref_fine_chns{0.01f, 0.05f, 0.15f};
    static constexpr float min_ins_t_fine = 50000, max_ins_t_fine = 50000000;
    static constexpr std::array<float, 3> ins_trade_fine_chns{0.01f, 0.05f, 0.07f};
    // The personal fines start from this share of the player's money.
    static constexpr float personal_fine_perc = 0.1f;
};
