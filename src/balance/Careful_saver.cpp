// The careful saver: a job and a career, skills for promotion and for time,
// the way of life the age expects and no more, and the rest of the money in
// bank deposits. Never borrows. The uninsured saver lives the same life
// without medical insurance.
#include <algorithm>

#include "balance/Player.h"
#include "balance/Strategy.h"
#include "scenes/Game_scene.h"

class Careful_saver : public Strategy {
public:
    void Week(Player& p) override {
        const Variables& V = p.V();
        Find_job(p);
        long long reserve = Reserve(p, 16);
        Live(p, 0, reserve);
        Keep_fit(p, 95, 90);
        // Influence points only come from networking; at the top of the
        // ladder contracts turn them into promotion bonuses.
        Climb(p, 0.45f, V.in_points);
        // The professional skill opens the next rung; time management
        // gives every later week more action points.
        if (V.sk_prof < 5 && V.sk_prof <= V.job_pos)
            Train(p, 5, 0, reserve);
        else if (V.sk_time_man < 5)
            Train(p, 1, 0, reserve);
        else if (V.sk_prof < 5)
            Train(p, 5, 0, reserve);
        Work_hard(p, 0);
        Deposit(p, reserve);
    }

private:
    void Deposit(Player& p, long long reserve) {
        const Variables& V = p.V();
        long long spare = V.money - 2 * reserve;
        if (V.deposit_sum != 0 || spare < 20000) return;
        p.Call("Bank_calc.Opend_deposit_tbl");
        if (!p.Shown("Lend_tbl")) return;
        p.Call("Lend_tbl.Set_lend_sum", float(spare));
        p.Call("Lend_tbl.Lend_it");
    }
};

std::unique_ptr<Strategy> Make_careful_saver() {
    return std::make_unique<Careful_saver>();
}

// The same life without medical insurance: what illness costs.
std::unique_ptr<Strategy> Make_uninsured_saver() {
    auto s = std::make_unique<Careful_saver>();
    s->insure = false;
    return s;
}
