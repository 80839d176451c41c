// The politician: a career for the money, charisma, renown and every spare
// action point at networking events; influence goes into contracts at the
// top of the ladder and, once there is money for it, into the ruling
// party and the global projects.
#include "balance/Player.h"
#include "balance/Strategy.h"
#include "scenes/Game_scene.h"

class Politician : public Strategy {
public:
    const char* Name() const override { return "politician"; }

    void Week(Player& p) override {
        const Variables& V = p.V();
        Find_job(p);
        long long reserve = Reserve(p, 16);
        Live(p, 0, reserve);
        Keep_fit(p, 95, 90);
        // Influence beyond what the projects may need goes into contracts.
        int keep_ip = V.money > 20000000000LL ? 2200 : 0;
        Climb(p, 0.45f, V.in_points - keep_ip);
        // The career first, then every other week for skills and every
        // other for renown and connections.
        ++weeks_;
        if (V.sk_prof < 5 && V.sk_prof <= V.job_pos && V.job_pos < 4) {
            Train(p, 5, 0, reserve);
        } else if (weeks_ % 2 == 0) {
            if (V.sk_charism < 5)
                Train(p, 3, 0, reserve);
            else if (V.sk_prof < 5)
                Train(p, 5, 0, reserve);
            else
                Train(p, 1, 0, reserve);
        } else {
            Get_known(p, 55, 0, reserve);
            Network(p, 0, reserve);
        }
        Go_for_goals(p, reserve);
    }

private:
    int weeks_ = 0;
};

std::unique_ptr<Strategy> Make_politician() {
    return std::make_unique<Politician>();
}
