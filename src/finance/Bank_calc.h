#pragma once
// The bank: one loan without a term, one 24-week deposit, weekly interest on
// both, the credit rating on five steps, and the purchase of diamonds.
#include <array>
#include <cstdint>
#include <vector>

#include "core/Controller.h"
#include "finance/Bank_show.h"
#include "text/Tables_closer.h"

class Saver;

class Bank_calc : public Controller {
public:
    Bank_calc(Game_context& g, Saver& saver);

    void Next_move();
    void Take_loan(int64_t sum);
    void Repay_loan(int64_t sum);
    void Lend_money(int64_t sum);
    void Buy_rating();
    void Rating_Upgrade();
    void Open_loan_tbl();
    void Repay_loan_tbl();
    void Opend_deposit_tbl();
    void Sell_diamonds_tbl();
    void Register(Commands& c) override;

    // Weekly interest of a principal, single precision, truncated.
    int64_t Loan_interest(int64_t principal) const;
    int64_t Lend_interest(int64_t principal) const;
    // Table rows for the current rating and country; a damaged save may hold
    // values outside the tables, which then read the nearest row.
    size_t Step() const;
    size_t Country() const;

    std::vector<int64_t> max_loans;              // by credit_score
    std::vector<int64_t> increase_deposit_sums;  // by credit_score, 0 = none
    std::vector<float> loan_percents;            // yearly, by country
    std::vector<float> lend_percents;            // yearly, by country
    int rating_price = 0;                        // diamonds for one step
    static constexpr std::array<int64_t, 5> rating_up_levels{20000, 240000, 1200000, 3600000, 0};
    static constexpr int deposit_weeks = 24;

    Bank_show bank_show{*this};
    Tables_closer close_subs{bank_show};

    // Peers, wired by the scene.
    Saver& saver;
};
