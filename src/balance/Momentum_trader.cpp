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
        const Variables& V = p.V();
        Find_job(p);
        long long reserve = Reserve(p, 12);
        Live(p, 0, reserve);
        Keep_fit(p, 95, 90);
        Climb(p, 0.45f);
        if (V.sk_prof < 5 && V.sk_prof <= V.job_pos)
            Train(p, 5, 0, reserve);
        else
            Train(p, 1, 0, reserve);
        Sell_fallers(p);
        Buy_risers(p, reserve);
    }

private:
    struct Pick {
        int code, k;
        double rise;
    };

    // Last week's change of every asset, as the asset list's arrows show it.
    static std::vector<Pick> Changes(const Variables& V) {
        std::vector<Pick> out;
        auto add = [&](int code, const std::vector<float>& cur, const std::vector<float>& last) {
            for (size_t k = 0; k < cur.size() && k < last.size(); ++k)
                if (last[k] > 0)
                    out.push_back({code, int(k), double(cur[k]) / double(last[k]) - 1});
        };
        add(1, V.crypto_cur_prices, V.crypto_last_m_price);
        add(2, V.commod_cur_prices, V.commod_last_m_price);
        add(3, V.stocks_cur_prices, V.stocks_last_m_price);
        return out;
    }

    static const std::vector<int64_t>& Held(const Variables& V, int code) {
        return code == 1 ? V.crypto_hold : code == 2 ? V.commod_hold : V.stocks_hold;
    }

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

    void Buy_risers(Player& p, long long reserve) {
        const Variables& V = p.V();
        std::vector<Pick> c = Changes(V);
        std::sort(c.begin(), c.end(), [](const Pick& a, const Pick& b) { return a.rise > b.rise; });
        for (const Pick& x : c) {
            if (x.rise < 0.02 || V.money - reserve < 1000) break;
            p.Call("Buy_scr.Receive_data", x.k, x.code);
            if (!p.Shown("Buy_scr")) continue;
            // The slider's maximum is what the money or the offer allows.
            // The reserve stays out of it until it is a trifle of the
            // fortune; then the slider goes all the way, as a rich player
            // pushes it.
            const float top = p.G().buy_scr.panel.slider.max;
            float most = float(V.money - reserve) / p.G().buy_scr.price;
            p.Call("Buy_scr.Set_buy_quant", reserve * 100 < V.money ? top : std::min(most, top));
            p.Call("Buy_scr.Confirm_buy");
            if (p.Shown("Buy_scr")) p.Call("Buy_scr.Close_tbl");
        }
    }
};

std::unique_ptr<Strategy> Make_momentum_trader() {
    return std::make_unique<Momentum_trader>();
}
