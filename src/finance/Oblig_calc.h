#pragma once
// Bonds: government bonds of three country tiers and three terms, counted
// down every week and paid out at maturity, taxed, unless the country
// defaults; the chance of that follows the economy at maturity.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Controller.h"
#include "finance/Obligations_show.h"
#include "text/Tables_closer.h"

class Oblig_calc : public Controller {
public:
    explicit Oblig_calc(Game_context& g);

    // Scene start: the tier names from the catalogue.
    void Start();
    void Next_move();
    void Open_buy_tbl();
    void Check_payment(float risk, size_t i);
    void Register(Commands& c) override;

    // Chance of default of a tier in the current economy.
    float Risk(int32_t tier) const;
    // Number of bonds held; the six lists are cut to their common length
    // first, so a damaged save never leaves half a bond behind.
    size_t Held();
    // Tax on bond interest for the player's country and accountant.
    int64_t Tax(int64_t income) const;

    int32_t obl_limit = 0;
    int64_t obl_price = 0;
    std::array<float, 3> income_rates{};
    std::array<float, 3> tax_rates{};
    std::array<float, 5> tier_1_c_risks{}, tier_2_c_risks{}, tier_3_c_risks{};
    std::vector<int32_t> e_ind_translate{-2, -1, 0, 1, 2};
    std::vector<std::string> country_names = std::vector<std::string>(3);
    std::vector<bool> data_to_clear;

    Obligations_show obligations_show{*this};
    Tables_closer closer{obligations_show};
};
