// The reckless spender: a job, then the dearest car and house the money and
// the largest loan allow, the best food, maids, a party and a holiday every
// week. Never sells anything to get out of debt.
#include "balance/Player.h"
#include "balance/Strategy.h"
#include "scenes/Game_scene.h"

class Reckless_spender : public Strategy {
public:
    void Week(Player& p) override {
        const Variables& V = p.V();
        Find_job(p);
        if (V.loan_sum == 0) {
            p.Call("Bank_calc.Open_loan_tbl");
            if (p.Shown("Loan_tbl")) p.Call("Loan_tbl.Take_max");
        }
        if (V.food != 3) p.Call("Spendings_calc.Set_food", 3);
        if (!V.maids) p.Call("Spendings_calc.Set_maids", true);
        Live(p, 10, 0);  // as far above the age's standard as money goes
        for (int n : {2, 6}) {
            p.Call("Actions.Activate", n);
            p.Call(n == 2 ? "Actions.Party" : "Actions.Vacation");
        }
        Climb(p, 0.3f);
    }
    void Raise_money(Player&) override {}
};

std::unique_ptr<Strategy> Make_reckless_spender() {
    return std::make_unique<Reckless_spender>();
}
