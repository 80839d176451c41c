/*
 * Moves politics forward one step per Next_move call: relations fade, the rating shifts by the
 * configured amount for V.e_index, and the election countdown drops. When it reaches zero,
 * Elections may swap the ruling party and restarts it. The politics table is refreshed last, so it
 * shows the finished state.
 */
#include "politics/Polit_next_m.h"

#include <algorithm>
#include "core/Game_config.h"
#include "core/Variables.h"
#include "politics/Politics_table.h"

Polit_next_m::Polit_next_m(Game_context& g, Politics_table& politics_table_)
    : Controller(g), politics_table(politics_table_) {
    auto& cfg = ctx.config;
    auto period = cfg.Rows("politics", "elections", 1)[0];
    election_period = cfg.Int(period, "period");
    if (election_period < 1) cfg.Fail(period, "period must be at least 1");
    auto rows = cfg.Rows("politics", "rating_delta", rating_delta.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // Next_move finds a delta at e_index + 2, so row 0 must be -2 and row 4 must be 2.
        if (cfg.Int(rows[i], "e_index") != int(i) - 2)
            cfg.Fail(rows[i], "rows must run from e_index -2 to 2 in order");
        rating_delta[i] = cfg.Float(rows[i], "value");
    }
}

void Polit_next_m::Next_move() {
    if (V.party_1_relations > rel_decay_above) V.party_1_relations -= rel_decr_rate;
    if (V.party_2_relations > rel_decay_above) V.party_2_relations -= rel_decr_rate;
    int e = std::clamp(V.e_index, -2, 2);
    V.gov_rating = std::clamp(V.gov_rating + rating_delta[size_t(e + 2)], 0.0f, 1.0f);
    V.elect_cnt -= 1;
    if (V.elect_cnt <= 0) Elections();
    politics_table.Change_text();
}

void Polit_next_m::Elections() {
    // Exactly 0.5 also loses power, and the new government starts at 0.5.
    if (V.gov_rating <= 0.5f) {
        V.party1rules = !V.party1rules;
        V.goverment_relations = V.party1rules ? V.party_1_relations : V.party_2_relations;
        V.gov_rating = 0.5f;
    }
    V.elect_cnt = election_period;
}

void Polit_next_m::Clear_pref_tbl() {
    politics_table.Clear_pref_tbl();
}

void Polit_next_m::Register(Commands& c) {
    c.Add("Polit_next_m.Next_move", this, &Polit_next_m::Next_move);
    c.Add("Polit_next_m.Clear_pref_tbl", this, &Polit_next_m::Clear_pref_tbl);
}
