// The founder: a job until the first company is paid for, then companies:
// runs the first one personally at full effort, buys turnover with what the
// accounts can spare, raises each company a size whenever its turnover is
// at the ceiling, founds more as the business skill allows and takes the
// surplus out as dividends. Once rich, buys the two global projects.
#include <algorithm>

#include "balance/Player.h"
#include "balance/Strategy.h"
#include "scenes/Game_scene.h"

class Founder : public Strategy {
public:
    void Week(Player& p) override {
        const Variables& V = p.V();
        long long reserve = Reserve(p, 12);
        if (V.bus_data.empty()) {
            Find_job(p);
            Live(p, 0, reserve);
            Keep_fit(p, 95, 90);
            Climb(p, 0.45f);
            // Influence for investors, who found a company for points instead
            // of money, every other week; the career the others.
            const auto& inv = p.G().bus_set_tbl.open_tbl.inv_prices;
            bool need_ip = V.in_points < inv[size_t(std::clamp(V.bus_exp, 0, 6))];
            if (need_ip && ++weeks_ % 2 == 0 && V.money > reserve)
                Network(p, 0, reserve);
            else if (V.sk_prof < 5 && V.sk_prof <= V.job_pos)
                Train(p, 5, 0, reserve);
            Found(p, reserve);
            return;
        }
        // Running the first company takes the time a job does: the job goes
        // once the companies have grown past their first size.
        if (V.job_pos > 0 && (V.bus_exp >= 1 || V.money > 200000)) p.Call("Job_scr.Quit_job");
        Live(p, 0, reserve);
        Keep_fit(p, 95, 90);
        for (size_t i = 0; i < V.bus_data.size(); ++i) Manage(p, int(i), reserve);
        Found(p, reserve);
        // Business skill first: more companies and lower costs.
        if (V.sk_business < 5)
            Train(p, 2, 0, reserve);
        else if (V.sk_time_man < 5)
            Train(p, 1, 0, reserve);
        if (V.money > 1000000000) {
            Get_known(p, 60, 0, reserve);
            Network(p, 0, reserve);
            Go_for_goals(p, reserve);
        }
    }

    void Company_warning(Player& p) override {
        const Variables& V = p.V();
        for (size_t i = 0; i < V.bus_data.size(); ++i) {
            if (V.bus_data[i].balance >= 0 || V.money <= 0) continue;
            Open(p, int(i));
            Put(p, std::min<int64_t>(V.money, -V.bus_data[i].balance + 1000));
        }
    }

private:
    static void Open(Player& p, int i) { p.Call("Bus_manager.Open_bus_man_tbl", i); }

    // The owner's money into the company open on the management panel.
    static void Put(Player& p, int64_t sum) {
        p.Call("Bus_manage_tbl.Put_m");
        if (!p.Shown("Put_money_tbl")) return;
        p.Call("Put_money_tbl.Set_sum", float(sum));
        p.Call("Put_money_tbl.Confrm");
    }

    void Found(Player& p, long long reserve) {
        const Variables& V = p.V();
        const auto& prices = p.G().bus_set_tbl.open_tbl.start_prices;
        int size = -1;
        for (int s = 0; s < int(prices.size()); ++s)
            if (V.money - prices[size_t(s)] > reserve) size = s;
        // Investors back sizes up to the largest one run so far, for
        // influence and a week's time; the founder keeps a share.
        const auto& inv = p.G().bus_set_tbl.open_tbl.inv_prices;
        bool investors = size < 0 && V.in_points >= inv[size_t(std::clamp(V.bus_exp, 0, 6))];
        if (investors) size = std::clamp(V.bus_exp, 0, 6);
        if (size < 0) return;
        int limit = p.G().bus_set_tbl.bus_limits[size_t(std::clamp(V.sk_business, 0, 5))];
        if (int(V.bus_data.size()) >= limit) return;
        p.Call("Bus_set_tbl.Start_new_bus");
        if (!p.Shown("Open_bus_tbl")) return;
        // The industry with the best margin among those growing now.
        // The best margin, a growing industry breaking near ties: a small
        // company on a thin margin never covers its wages.
        const int cycle[5] = {V.ind_c_agro, V.ind_c_it, V.ind_c_bio, V.ind_c_fin, V.ind_c_prod};
        const auto& ceiling = p.G().bus_manager.max_rents;
        auto score = [&](int t) { return ceiling[size_t(t)] + 0.04f * float(cycle[t]); };
        int type = 4;
        for (int t = 0; t < 5; ++t)
            if (score(t) > score(type)) type = t;
        p.Call("Open_bus_tbl.Set_bus_type", type);
        p.Call("Open_bus_tbl.Set_bus_size", size);
        size_t before = V.bus_data.size();
        if (investors) {
            // Ten action points in one week: less sleep and less fun.
            for (int n : {0, 1})
                if (V.act_points < 10) {
                    p.Call("Actions.Activate", n);
                    p.Call(n == 0 ? "Actions.Less_sleep" : "Actions.Less_ent");
                }
            p.Call("Open_bus_tbl.Open_investors");
            p.Call("Open_bus_tbl.Investors_bus");
        } else {
            p.Call("Open_bus_tbl.Pay_for_bus");
        }
        if (V.bus_data.size() == before) {
            p.Hide("Open_bus_tbl");
            return;
        }
        p.Call("Input_name_tbl.Set_name", "Bot " + std::to_string(before + 1));
        p.Call("Input_name_tbl.Confirm_name");
        p.Hide("Input_name_tbl");
    }

    void Manage(Player& p, int i, long long reserve) {
        const Variables& V = p.V();
        Open(p, i);
        const Bus_data& b = V.bus_data[size_t(i)];
        const auto& ceil = p.G().bus_manager.upgrade_levels;
        const auto& start = p.G().bus_manager.oborot_st;
        const auto& founding = p.G().bus_set_tbl.open_tbl;
        const size_t z = size_t(std::clamp(b.bus_size, 0, 6));
        // The first company personally once there is no job: the business
        // skill raises its effort.
        if (i == 0 && !b.you_ceo && V.job_pos == 0) p.Call("Bus_manage_tbl.Set_man_self", true);
        // Full effort while growing; at the ceiling of its size growth is
        // capped, and the cheaper strategy still holds the effort.
        const int strategy = float(b.oborot) >= float(ceil[z]) - 0.5f ? 1 : 0;
        if (b.strategy != strategy) p.Call("Bus_manage_tbl.Set_strategy", strategy);

        // Some months of losses at hand; a bank loan bridges the first
        // loss-making weeks and is repaid once the account can spare it.
        const int64_t loss = std::max<int64_t>(0, -b.balance_delta);
        const int64_t keep = loss * 26 + b.addit_wages * 4;
        if (loss > 0 && b.balance < loss * 6 && b.loan_sum == 0) {
            p.Call("Bus_manage_tbl.Open_loan_tbl");
            if (p.Shown("Take_loan_bus")) {
                p.Call("Take_loan_bus.Set_loan_sum", float(founding.start_balance[z]));
                p.Call("Take_loan_bus.Confirm");
            }
        } else if (b.loan_sum > 0 && b.rentabeln > 0 && b.balance > 2 * b.loan_sum + keep) {
            p.Call("Bus_manage_tbl.Open_repay_tbl");
            if (p.Shown("Repay_loan_bus")) {
                p.Call("Repay_loan_bus.Set_sum", float(b.loan_sum));
                p.Call("Repay_loan_bus.Confirm");
            }
        }
        if (loss > 0 && b.balance < loss * 4 && b.your_share > 0.5f && V.money - reserve > 0)
            Put(p, std::min<int64_t>(V.money - reserve, loss * 8));

        // A company raised a size starts again at a loss on the new size's
        // starting turnover: raise it once the account can carry some
        // months of that (topped up by the owner of most of it).
        int64_t next_need = 0;
        if (z < 6) {
            int64_t l = start[z + 1] / 2 + founding.salaries[z + 1] + start[z + 1] / 10;
            next_need = l * 20 + keep;
        }
        bool at_ceiling = float(b.oborot) >= float(ceil[z]) - 0.5f;
        if (at_ceiling && z < 6) {
            if (b.balance < next_need && b.your_share > 0.5f &&
                V.money - reserve > next_need - b.balance)
                Put(p, next_need - b.balance + next_need / 100);
            if (b.balance >= next_need) {
                p.Call("Bus_manage_tbl.Open_up_tbl");
                p.Call("Bus_up_tbl.Confirm");
            }
        } else if (!at_ceiling) {
            // Turnover up to the ceiling with what the account can spare.
            int64_t room = (ceil[z] - b.oborot) * 50;
            int64_t spend = std::min(b.balance - keep, room);
            if (spend >= 1000) {
                p.Call("Bus_manage_tbl.Up_ob_tbl");
                if (p.Shown("Upgr_ob_tbl")) {
                    p.Call("Upgr_ob_tbl.Set_sum", float(spend));
                    p.Call("Upgr_ob_tbl.Confirm");
                }
            }
        }
        // What no growth needs goes to the owners.
        const int64_t room = std::max<int64_t>(0, (ceil[z] - b.oborot) * 50);
        int64_t surplus = b.balance - keep - room - (b.bus_size < 6 ? next_need : 0);
        if (b.rentabeln > 0 && b.loan_sum <= 0 && surplus > 100000) {
            p.Call("Bus_manage_tbl.Div_tbl");
            if (p.Shown("Pay_div_tbl")) {
                p.Call("Pay_div_tbl.Set_sum", float(surplus));
                p.Call("Pay_div_tbl.Confirm");
            }
        }
        p.Hide("Bus_manage_tbl");
    }

    int weeks_ = 0;
};

std::unique_ptr<Strategy> Make_founder() {
    return std::make_unique<Founder>();
}
