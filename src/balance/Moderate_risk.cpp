// The moderate risk-taker: the careful saver's job and career and the way
// of life the age expects, but the bank's largest loan at all times (repaid
// and taken again larger as the rating rises, which a deposit of the right
// size lifts whenever the cash allows) and every spare unit of money in
// what rose last week. It holds what it buys and sells only when it must,
// when the money runs out: between the careful saver and the reckless
// spender, it is where ruin would come from luck and leverage.
#include "balance/Player.h"
#include "balance/Strategy.h"
#include "scenes/Game_scene.h"

class Moderate_risk : public Strategy {
public:
    void Week(Player& p) override {
        const long long reserve = Work_and_live(p, 4);
        Raise_rating(p, reserve);
        Borrow_to_limit(p);
        Buy_risers(p, reserve);
    }

private:
    // A deposit of the size that lifts the credit rating at once, when the
    // cash allows: a higher rating is a larger loan.
    void Raise_rating(Player& p, long long reserve) {
        const Variables& V = p.V();
        const Bank_calc& bank = p.G().bank_calc;
        const int64_t rise = bank.increase_deposit_sums[bank.Step()];
        if (V.deposit_sum != 0 || rise <= 0 || V.money - reserve < rise) return;
        p.Call("Bank_calc.Opend_deposit_tbl");
        if (!p.Shown("Lend_tbl")) return;
        p.Call("Lend_tbl.Set_lend_sum", float(rise));
        p.Call("Lend_tbl.Lend_it");
    }
};

std::unique_ptr<Strategy> Make_moderate_risk() {
    return std::make_unique<Moderate_risk>();
}
