#pragma once
// Moves the market every week: prices, trends, histories, offers and
// demands, unrealised gains and dividends. Also owns the redraw of the nine
// industry states, which the economy step asks for.
#include <array>
#include <functional>
#include <vector>

#include "core/Controller.h"
#include "core/Variables.h"

class PriceChanger : public Controller {
public:
    explicit PriceChanger(Game_context& g);

    // Scene start, before a continued game is restored: first histories and
    // first trends where the record has none.
    void Start();
    void Next_move();

    // Redraws all nine industry indexes from the current economy.
    void Change_industry_indexes();
    // One fresh draw each, mapped by the current economy to -1, 0 or +1.
    int Cyclic_indexes();
    int Contrcyclic_indexes();
    int Stable_indexes();
    // The start-of-game rule: +1, 0 or -1 from one draw.
    int Set_idustry();

    // Unrealised gains of every holding at the current prices.
    void Calculate_earns();

    void Register(Commands& c) override;

    // Runs at the end of the weekly step, after the gains and dividends: the
    // open asset list and trading panel redraw themselves through it.
    std::function<void()> on_market_moved;

    static constexpr int div_pay_lim = 12;
    static constexpr float upper_stock_price = 10000;
    std::array<float, 3> taxes{};
    std::vector<float> lower_crypto_lims, lower_commod_lims, upper_commod_lims;

    // Pure helpers of the history and limit rules.
    static std::array<float, kGraphPoints> Generate_graphs(float price);
    static std::array<float, kGraphPoints> Write_down_graphs(
        const std::array<float, kGraphPoints>& input_mas);
    static bool Check_lim(float price, float lim);

private:
    void Calculate_crypto_price();
    void Calculate_commod_price();
    void Calculate_stocks_prices();
    void Bankruptcy(int set);
    void Refresh_kefs();
    void Check_crypto_trend();
    void Check_commod_trend();
    void Check_stocks_trend();
    void Increase_trend_counts();
    // The price histories of one asset class (by its trading code).
    void Refresh_graph(int code);
    void Set_offers_demands();
    void Check_dividends();
    void Pay_dividends();
    void Calclucate_dividends();
    void Set_init_nums();
    // A trend check of one asset: may reverse it and draw a new strength.
    void Check_trend(int& strength, int& direction, float& counter);
    // Brings every per-asset list to its full length, so a damaged save
    // cannot make the weekly step read past the end of one.
    void Fit_lists();
    int Industry_of_commod(int k) const;
    int Industry_of_stock(int k) const;
};
