#pragma once
// Real estate: five kinds of property whose market prices grow with the
// economy, weekly rents taxed by country, the cut of a crisis down to a
// floor per kind, and buying and selling at the market price.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "core/Controller.h"
#include "finance/Estate_show.h"
#include "text/Tables_closer.h"

class Estate_calc : public Controller {
public:
    explicit Estate_calc(Game_context& g);

    void Next_move();
    void Crisis();
    void Set_buy_option(int i);
    void Buy();
    void Activate_sell_tbl(int temp);
    void Sell_obj();
    void Calculate();
    void Register(Commands& c) override;

    // Number of properties owned. The three lists are cut to their common
    // length, unknown kinds read as the nearest one, and the price list is
    // completed from the starting prices: a damaged save must not crash.
    size_t Owned();
    float Tax_rate() const;
    // A weekly rent after the tax of the player's country and the
    // accountant's saving.
    int64_t Rent_after_tax(int64_t rent) const;

    static constexpr float week_rent_const = 0.00139f;
    static constexpr std::array<float, 5> estate_growth_rates{0.000315f, 0.00025f, 0.0005f, 0.001f,
                                                              0.005f};
    const std::map<int, int> e_indexes_dict{{-2, 0}, {-1, 1}, {0, 2}, {1, 3}, {2, 4}};
    static constexpr std::array<float, 3> taxes{0.1f, 0.15f, 0.25f};
    static constexpr std::array<int64_t, 5> crisis_floors{150000, 850000, 2000000, 7010000,
                                                          10000000};
    int AP_price = 0;
    int estate_limit = 0;

    int est_choice = 0;
    int64_t buy_price = 0;
    std::string buy_name;
    int size = 0;

    Estate_show estate_show{*this};
    Tables_closer closer{estate_show};
};
