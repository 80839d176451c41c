/*
 * Fills Variables records by hand, with no game running, and compares what Net_worth::Of makes of
 * them with sums worked out beforehand. The first test gives each class a different figure, so one
 * left out or counted twice shows in its own field and in the total. The second passes a damaged
 * record and expects entries without a price to be skipped and sums to stop at the int64_t
 * maximum.
 */
#include "core/Net_worth.h"

#include <gtest/gtest.h>

#include "core/Variables.h"

// One of every kind of asset, priced by hand.
TEST(Net_worth, EveryAssetClassAtItsCurrentPriceLessTheLoan) {
    Variables V;
    V.money = 10000;
    V.crypto_cur_prices.assign(kCrypto, 1.0f);
    V.commod_cur_prices.assign(kCommod, 1.0f);
    V.stocks_cur_prices.assign(kStocks, 1.0f);
    V.crypto_hold.assign(kCrypto, 0);
    V.commod_hold.assign(kCommod, 0);
    V.stocks_hold.assign(kStocks, 0);
    V.crypto_cur_prices[2] = 250.5f, V.crypto_hold[2] = 4;    // 1,002
    V.commod_cur_prices[12] = 80.25f, V.commod_hold[12] = 8;  // 642
    V.stocks_cur_prices[0] = 12.5f, V.stocks_hold[0] = 100;   // 1,250
    V.stocks_hold[24] = 3;                                    // 3
    V.obl_sums = {5000, 2500};                                // 7,500
    V.deposit_sum = 20000;
    V.estate_prices = {100000, 300000, 600000, 2000000, 8000000};
    V.estate_sizes = {0, 2, 0};  // 100,000 + 600,000 + 100,000
    Bus_data a, b;
    a.your_share = 0.25f, a.stock_price = 4.0f, a.your_stocks = 250, a.stocks_av = 750;  // 1,000
    b.your_share = 1.0f, b.stock_price = 0.5f, b.your_stocks = 1000, b.stocks_av = 0;    // 500
    b.loan_sum = 99999;  // inside the company's value already
    V.bus_data = {a, b};
    V.loan_sum = 30000;

    Net_worth w = Net_worth::Of(V);
    EXPECT_EQ(w.cash, 10000);
    EXPECT_EQ(w.crypto, 1002);
    EXPECT_EQ(w.commod, 642);
    EXPECT_EQ(w.stocks, 1253);
    EXPECT_EQ(w.bonds, 7500);
    EXPECT_EQ(w.deposit, 20000);
    EXPECT_EQ(w.estate, 800000);
    EXPECT_EQ(w.companies, 1500);
    EXPECT_EQ(w.loan, 30000);
    // Comes to 811,897.
    EXPECT_EQ(w.total, 10000 + 1002 + 642 + 1253 + 7500 + 20000 + 800000 + 1500 - 30000);
}

TEST(Net_worth, ADamagedRecordNeitherReadsPastItsListsNorWraps) {
    Variables V;
    V.money = INT64_MAX;
    V.stocks_cur_prices = {1e30f};
    V.stocks_hold = {1000, 5};     // longer than its prices
    V.estate_sizes = {7, -1, 0};   // kinds out of range count nothing
    V.estate_prices = {10};
    Net_worth w = Net_worth::Of(V);
    // 1,000 units at 1e30 are far past int64_t, so the class stops at the maximum; the other 5
    // units have no price to read.
    EXPECT_EQ(w.stocks, INT64_MAX);
    EXPECT_EQ(w.estate, 10);
    EXPECT_EQ(w.total, INT64_MAX);
}
