// The politician: a career for the money, charisma, renown and every spare
// action point at networking events; influence goes into contracts at the
// top of the ladder and, once there is money for it, into the ruling
// party and the global projects.
#include "balance/Player.h"
#include "balance/Strategy.h"
#include "scenes/Game_scene.h"

class Politician : public Strategy {
public:
    void Week(Player& p) override {
        const Variables& V = p.V();
        Find_job(p);
        long long reserve = Reserve(p, 16);
        Live(p, 0, reserve);
        Keep_fit(p, 95, 90);
        // Influence beyond what politics needs goes into contracts.
        int keep_ip = V.money > 20000000000LL ? 2200 : 250;
        Climb(p, 0.45f, V.in_points - keep_ip);
        Party_work(p, reserve);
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
    // Membership of the ruling party, its support, and help for an
    // industry that is not growing once the government is a friend.
    void Party_work(Player& p, long long reserve) {
        const Variables& V = p.V();
        const bool party1 = V.party1rules;
        const float rel = party1 ? V.party_1_relations : V.party_2_relations;
        p.Show("Politics_table");
        if (V.party_member == 0 && rel >= 10 && V.money - 1000000 > reserve && V.act_points >= 6 &&
            V.in_points >= 20) {
            p.Call("Politics_table.Open_join_party", party1);
            p.Call("Politics_table.Join_party");
        }
        // Support lifts the own party's government or wears down the other's.
        const int ruling = party1 ? 1 : 2;
        bool wanted = V.party_member == ruling ? V.gov_rating < 0.7f : V.gov_rating > 0.3f;
        if (V.party_member != 0 && wanted && V.money - 15000000 > reserve && V.in_points >= 50 &&
            V.act_points + 10 >= 20) {
            // Twenty action points in a week: less sleep and less fun.
            for (int n : {0, 1})
                if (V.act_points < 20) {
                    p.Call("Actions.Activate", n);
                    p.Call(n == 0 ? "Actions.Less_sleep" : "Actions.Less_ent");
                }
            p.Call("Politics_table.Open_support_tbl");
            p.Call("Politics_table.Support_party");
        }
        if (V.goverment_relations >= 30 && V.money - 25000000 > reserve && V.in_points >= 200) {
            const int32_t states[9] = {V.ind_c_crypto, V.ind_c_raw, V.ind_c_metal,
                                       V.ind_c_agro,   V.ind_c_it,  V.ind_c_bio,
                                       V.ind_c_prod,   V.ind_c_fin, V.ind_c_energy};
            for (int k = 0; k < 9; ++k)
                if (states[k] <= 0) {
                    p.Call("Politics_table.Select_ind", k);
                    p.Call("Politics_table.Help_ind");
                    break;
                }
        }
        p.Hide("Politics_table");
    }

    int weeks_ = 0;
};

std::unique_ptr<Strategy> Make_politician() {
    return std::make_unique<Politician>();
}
