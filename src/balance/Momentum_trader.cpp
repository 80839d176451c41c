// The momentum trader: a job to start with, then every spare unit of money
// in whatever rose most last week, sold as soon as it falls. Buys as much of
// a coin or stock as the week's offer and the money allow.
#include <algorithm>
#include <vector>

#include "balance/Player.h"
#include "balance/Strategy.h"
#include "scenes/Game_scene.h"

class Momentum_trader : public Strategy {
public:
    void Week(Player& p) override {
        const long long reserve = Work_and_live(p, 12);
        Sell_fallers(p);
        Buy_risers(p, reserve);
    }

private:
    void Sell_fallers(Player& p) {
        const Variables& V = p.V();
        for (const Pick& c : Changes(V)) {
            int64_t held = Held(V, c.code)[size_t(c.k)];
            if (held <= 0 || c.rise >= 0) continue;
            p.Call("Sell_scr.Receive_data", c.k, c.code);
            if (!p.Shown("Sell_scr")) continue;
            p.Call("Sell_scr.Set_sell_quant", float(held));
            p.Call("Sell_scr.Confirm_sell");
            p.Call("Sell_scr.Close_tax_table");
        }
    }
};

std::unique_ptr<Strategy> Make_momentum_trader() {
    return std::make_unique<Momentum_trader>();
}
