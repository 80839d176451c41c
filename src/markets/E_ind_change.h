#pragma once
// The economic cycle: crisis, stagnation, stable, growth, boom and back to
// crisis, each step more likely the longer the economy has stood still. Every
// change redraws the nine industry states.
#include "core/Controller.h"

class Estate_calc;
class PriceChanger;

class E_ind_change : public Controller {
public:
    E_ind_change(Game_context& g, Estate_calc& estate_calc, PriceChanger& price_changer);
    void Next_move();
    void Register(Commands& c) override;

    // Peers, wired by the scene.
    Estate_calc& estate_calc;
    PriceChanger& price_changer;
};
