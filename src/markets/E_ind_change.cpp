#include "markets/E_ind_change.h"
#include "core/Variables.h"
#include "finance/Estate_calc.h"
#include "markets/PriceChanger.h"
#include "platform/Random.h"

E_ind_change::E_ind_change(Game_context& g, Estate_calc& estate_calc_, PriceChanger& price_changer_)
    : Controller(g), estate_calc(estate_calc_), price_changer(price_changer_) {}

void E_ind_change::Next_move() {
    float v = rnd.value();
    // 1 % a week per week of standing still: a phase lasts a few months, and
    // can never end in the turn it began.
    if (float(V.e_index_count) * 0.01f > v) {
        V.e_index += 1;
        V.e_index_count = 0;
    }
    // The boom ends in a crash, which also hits property prices.
    if (V.e_index > 2) {
        V.e_index = -2;
        estate_calc.Crisis();
    }
    if (V.e_index_count == 0) price_changer.Change_industry_indexes();
    V.e_index_count += 1;
}

void E_ind_change::Register(Commands& c) {
    c.Add("E_ind_change.Next_move", this, &E_ind_change::Next_move);
}
