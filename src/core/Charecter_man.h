#pragma once
// The character's body and time budget: ageing week by week, the action
// points of each week, health and happiness moved by how the way of life
// matches what is expected at that age, and illness.
#include <array>
#include <cstdint>

#include "core/Controller.h"

class Job_scr;
class Spendings_calc;

class Charecter_man : public Controller {
public:
    Charecter_man(Game_context& g, Job_scr& job_scr, Spendings_calc& spendings_calc);

    // Start of the game scene: the first week's log shows the situation,
    // without ageing, illness or any change to points, health or happiness.
    void Start();
    void Next_move();
    // Action points a turn played now would give (writes the two action-point
    // log lines, as a turn does).
    int Report_f_time();

    void Age_check();
    void Show_age();
    void Calculate_AP();
    void Calculate_hh();
    void Illness_check();

    // What the way of life is expected to be at an age, and how the present
    // one compares; no side effects, so panels can explain the weekly change.
    struct Way_of_life {
        int food_level = 0, car_level = 0, house_level = 0, insurance_set = 0;
        float food_bonus = 0, car_bonus = 0, house_bonus = 0;
    };
    Way_of_life Expected() const;
    // The parts of the week's action points, without logging.
    struct Ap_parts {
        int delta = 0, skill_bonus = 0, penalty = 0, bus_ceo_time = 0;
    };
    Ap_parts Ap_now() const;
    // Chance of falling ill this week at the present health.
    float Illness_chance() const;
    // Health the week's wear and tear takes (with that challenge, from its
    // age on; else 0), by the way of life Calculate_hh last compared.
    float Wear() const;

    void Register(Commands& c) override;

    static constexpr int AP_base = 16;
    static constexpr int illnes_ap_cost = 10;
    static constexpr std::array<int64_t, 5> illnes_cost{15000, 30000, 40000, 80000, 105000};
    static constexpr std::array<int, 6> skill_ap_bonus{0, 1, 2, 4, 6, 7};
    static constexpr std::array<int, 11> happy_penalty{10, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0};
    static constexpr float max_illness_chance = 0.35f;

    int AP_delta = 0;
    float food_bonus = 0;
    float car_bonus = 3;
    float house_bonus = 7;
    int food_level = 0, car_level = 0, house_level = 0;
    int bus_ceo_time = 0;
    // The challenge's values when the life is played with wear and tear.
    const struct Challenge_values* wear = nullptr;

    // Peers, wired by the scene.
    Job_scr& job_scr;
    Spendings_calc& spendings_calc;
};
