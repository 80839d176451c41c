#pragma once
// Politics: the weekly decay of relations, the government's rating drifting
// with the economy, and the elections.
#include <array>

#include "core/Controller.h"

class Politics_table;

class Polit_next_m : public Controller {
public:
    Polit_next_m(Game_context& g, Politics_table& politics_table);
    void Next_move();
    // Elections: a government at half its rating or less hands power over.
    void Elections();
    // Closes the company list of the business preference.
    void Clear_pref_tbl();
    void Register(Commands& c) override;

    static constexpr float rel_decr_rate = 0.3f;
    // Relations above this fade by rel_decr_rate a week.
    static constexpr float rel_decay_above = 20;
    // Rating change a week by e_index -2..2 (configuration).
    std::array<float, 5> rating_delta{};
    int election_period = 208;

    // Peers, wired by the scene.
    Politics_table& politics_table;
};
