/*
 * Drives the market engine week by week and checks the numbers it leaves in the shared game state.
 * A test writes prices, trends, news and holdings into V(), calls Next_move, Start or
 * Calculate_earns on PC(), and reads the same state back; notices and log lines come from G().msg.
 * Where chance matters, draws are queued and the engine consumes them in a fixed order, so a
 * change to the order or number of its draws shifts the results here. Where Still_market is used
 * it comes before the test's own inputs, which must stand when the step runs.
 */
#include <cmath>

#include "markets/Market_fixture.h"

// An empty subclass is enough to give these tests their own suite name, because TEST_F takes a
// fixture class as the suite name.
class Price_engine : public Market_fixture {};

namespace {
// These values only choose a branch of the switch. Crypto is 0 here, whereas the console calls in
// the other tests number crypto 1, commodities 2 and stocks 3, so one must not be passed for the
// other.
enum Cls { Crypto, Commod, Stock };
// dir is +1 or -1, industry and news are -1, 0 or 1, and strength runs from 0 (no pull from the
// trend) to 3.
struct Step_case {
    const char* what;
    Cls cls;
    float price;
    int strength, dir, industry, news;
    bool insider, bought, sold;
    float floor, ceiling;  // crypto and commodity limits for the case
    float expected;
};
}  // namespace

// The effects are added as shares of the old price, then applied once. For a stock the trend gives
// 0.7 % per strength, the industry 1.5 % and news 10 %: 1.4 + 1.5 + 10 = 12.9 %, so 1000 becomes
// 1129. A tip adds 5 %: 1000 x (1 - 0.007 + 0.05) = 1043. For crypto, trend and industry take 1 %
// each: 200 falls to 196, which a floor of 199 lifts to 199. In the first commodity case strength
// 2 and the tip just offset the bad news, leaving the industry's 3 %.
TEST_F(Price_engine, WeeklyPriceStepByClass) {
    // Asset 0 of each class: crypto industry, raw materials (commodity 0),
    // IT (stock 0).
    const Step_case cases[] = {
        {"stock: trend, industry and good news", Stock, 1000, 2, 1, 1, 1, false, false, false, 0, 0, 1129},
        {"crypto: weak falling trend in a declining industry", Crypto, 200, 1, -1, -1, 0, false, false, false, 1, 0, 196},
        {"crypto: the floor catches the fall", Crypto, 200, 1, -1, -1, 0, false, false, false, 199, 0, 199},
        {"crypto: no ceiling", Crypto, 1e6f, 3, 1, 1, 1, true, true, false, 1, 0, 1.31e6f},
        {"crypto: buying up and selling out cancel", Crypto, 200, 1, 1, 0, 0, false, true, true, 1, 0, 202},
        {"crypto: selling out alone", Crypto, 200, 0, 1, 0, 0, false, false, true, 1, 0, 180},
        {"stock: ceiling of 10000", Stock, 9500, 3, 1, 1, 1, false, false, false, 0, 0, 10000},
        {"stock: buying up and selling out cancel", Stock, 1000, 1, 1, 0, 0, false, true, true, 0, 0, 1007},
        {"stock: insider tip", Stock, 1000, 1, -1, 0, 0, true, false, false, 0, 0, 1043},
        {"stock: bad news", Stock, 1000, 0, 1, 0, -1, false, false, false, 0, 0, 900},
        {"commodity: insider, industry, bad news", Commod, 100, 2, 1, 1, -1, true, false, false, 20, 250, 103},
        {"commodity: ceiling", Commod, 240, 3, 1, 1, 1, false, false, false, 20, 250, 250},
        {"commodity: floor", Commod, 21, 3, -1, -1, -1, false, false, false, 20, 250, 20},
    };
    // Each case gets a fresh game, because a step also moves other assets and counters, and the
    // next case must not inherit them.
    for (const Step_case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot();
        New_game();
        Still_market();
        auto& v = V();
        float result = 0, last = 0;
        switch (c.cls) {
            case Crypto:
                v.crypto_cur_prices[0] = c.price;
                v.trends_crypto[0] = c.strength;
                v.tr_d_crypto[0] = c.dir;
                v.ind_c_crypto = c.industry;
                v.crypto_news[0] = c.news;
                v.ins_crypto[0] = c.insider;
                v.bought_crypto[0] = c.bought;
                v.sold_crypto[0] = c.sold;
                // Crypto has a floor but no ceiling to write, so c.ceiling goes unused: the case
                // at 1e6 rises by 31 % unchecked.
                PC().lower_crypto_lims[0] = c.floor;
                PC().Next_move();
                result = v.crypto_cur_prices[0];
                last = v.crypto_last_m_price[0];
                break;
            case Commod:
                v.commod_cur_prices[0] = c.price;
                v.trends_commod[0] = c.strength;
                v.tr_d_commod[0] = c.dir;
                v.ind_c_raw = c.industry;
                v.commod_news[0] = c.news;
                v.ins_commod[0] = c.insider;
                PC().lower_commod_lims[0] = c.floor;
                PC().upper_commod_lims[0] = c.ceiling;
                PC().Next_move();
                result = v.commod_cur_prices[0];
                last = v.commod_last_m_price[0];
                break;
            // No limit is written for a stock; the engine's own ceiling applies. At 9500 the rise
            // is 2.1 + 1.5 + 10 = 13.6 %, which would give 10792, and the result is cut to 10000.
            case Stock:
                v.stocks_cur_prices[0] = c.price;
                v.trends_stocks[0] = c.strength;
                v.tr_d_stocks[0] = c.dir;
                v.ind_c_it = c.industry;
                v.stock_news[0] = c.news;
                v.ins_stocks[0] = c.insider;
                v.bought_stocks[0] = c.bought;
                v.sold_stocks[0] = c.sold;
                PC().Next_move();
                result = v.stocks_cur_prices[0];
                last = v.stocks_last_m_price[0];
                break;
        }
        // The tolerance grows with the price, as float rounding does: about 13 at 1.31e6, but
        // 0.0002 at 20.
        EXPECT_NEAR(result, c.expected, c.expected * 1e-5f);
        // Compared exactly, since the last price is the old price kept as it was, not a computed
        // one.
        EXPECT_EQ(last, c.price);
        // The step consumed this turn's inputs.
        EXPECT_FALSE(v.ins_crypto[0] || v.ins_commod[0] || v.ins_stocks[0]);
        EXPECT_FALSE(v.bought_crypto[0] || v.bought_stocks[0] || v.sold_crypto[0] || v.sold_stocks[0]);
        // The OR is 0 only if all three are 0; a sum could hide a +1 beside a -1.
        EXPECT_EQ(v.crypto_news[0] | v.commod_news[0] | v.stock_news[0], 0);
    }
}

// The member pointer names the industry field a selector should read, so the loop moves just that
// one. Selectors past the last industry, 7 for stocks and 5 for commodities, fall back to the
// first.
TEST_F(Price_engine, EachSelectorReadsItsIndustry) {
    struct Sel { int selector; int32_t Variables::*ind; };
    const Sel stock_sel[] = {{0, &Variables::ind_c_it},   {1, &Variables::ind_c_bio},
                             {2, &Variables::ind_c_prod}, {3, &Variables::ind_c_fin},
                             {4, &Variables::ind_c_energy}, {7, &Variables::ind_c_it}};
    for (const Sel& s : stock_sel) {
        SCOPED_TRACE(s.selector);
        Still_market();
        V().stocks_inds_num[3] = s.selector;
        // Set again on each pass, because the step moves it. With nothing else pulling, the
        // industry alone gives 1000 x 1.015 = 1015.
        V().stocks_cur_prices[3] = 1000;
        V().*s.ind = 1;
        PC().Next_move();
        EXPECT_NEAR(V().stocks_cur_prices[3], 1015, 0.01);
    }
    const Sel commod_sel[] = {{0, &Variables::ind_c_raw}, {1, &Variables::ind_c_metal},
                              {2, &Variables::ind_c_agro}, {5, &Variables::ind_c_raw}};
    for (const Sel& s : commod_sel) {
        SCOPED_TRACE(s.selector);
        Still_market();
        V().commod_inds_num[3] = s.selector;
        V().commod_cur_prices[3] = 1900;
        // A declining industry takes 3 % off a commodity: 1900 x 0.97 = 1843.
        V().*s.ind = -1;
        PC().Next_move();
        EXPECT_NEAR(V().commod_cur_prices[3], 1843, 0.01);
    }
}

TEST_F(Price_engine, CollapsedCompanyIsRelistedAndTheHoldingLost) {
    Still_market();
    auto& v = V();
    // Stock 2 falls below 50 and restarts at 70 + 700 x 0.5 = 420; stock 5
    // (no holding) restarts at 70. Their draws come first, in index order.
    v.stocks_cur_prices[2] = 55;
    // Bad news takes 10 %: 55 x 0.9 = 49.5, just under the line of 50.
    v.stock_news[2] = -1;
    v.stocks_hold[2] = 10;
    v.stocks_bought_pr_av[2] = 80;
    v.didvidends_nums[2] = 1.5f;
    v.stocks_cur_prices[5] = 50;  // exactly 50 survives
    v.stocks_cur_prices[6] = 52;
    v.stock_news[6] = -1;
    v.stocks_hold[6] = 0;
    // News and trend together take 11.4 %, so 52 drops to about 46.07. Stock 6 therefore restarts
    // too, on the second queued draw: 70 + 700 x 0 = 70.
    v.trends_stocks[6] = 2;
    v.tr_d_stocks[6] = -1;
    // The new lines are counted from here, so whatever the list already holds does not matter.
    const size_t news_before = v.news_cont.size();
    Queue({0.5f, 0.0f});
    PC().Next_move();

    EXPECT_FLOAT_EQ(v.stocks_cur_prices[2], 420);
    // The units, their average price and the dividend go together; a leftover in one of them would
    // describe a holding that is gone.
    EXPECT_EQ(v.stocks_hold[2], 0);
    EXPECT_EQ(v.stocks_bought_pr_av[2], 0);
    EXPECT_EQ(v.didvidends_nums[2], 0);
    EXPECT_FLOAT_EQ(v.stocks_cur_prices[5], 50);
    EXPECT_FLOAT_EQ(v.stocks_cur_prices[6], 70);
    // The last price is the one before the step, not the restart.
    EXPECT_FLOAT_EQ(v.stocks_last_m_price[6], 52);
    // An ASSERT, because the lines below index past news_before and would read beyond a shorter
    // list.
    ASSERT_EQ(v.news_cont.size(), news_before + 2);
    EXPECT_EQ(v.news_cont[news_before], "stock_bankr_txt(Pixelhive)");
    EXPECT_EQ(v.news_cont[news_before + 1], "stock_bankr_txt(Genova Pharma)");
    EXPECT_EQ(v.news_colors[news_before], -1);
    EXPECT_EQ(v.news_colors[news_before + 1], -1);
    // Only the company the player held shows a notice.
    ASSERT_EQ(G().msg.notices.size(), 1u);
    EXPECT_EQ(G().msg.notices[0]->msg_txt.text, "stock_bankr_txt(Pixelhive)");
}

// An asset takes one draw for the check and a second, for its new strength, only if it turns. So
// five values serve three coins: 0.0 with 0.45, 0.3 with 0.1, then 0.31 alone. A turn resets the
// counter before the weekly 0.05 is added, which leaves both turned coins at 0.05 while the third
// goes from 0.3 to 0.35.
TEST_F(Price_engine, TrendCheckReversesOnDrawAtOrBelowCounter) {
    auto& v = V();
    v.trends_crypto[0] = 2;
    v.tr_d_crypto[0] = 1;
    v.tr_cnt_crypto[0] = 0;
    v.trends_crypto[1] = 3;
    v.tr_d_crypto[1] = -1;
    v.tr_cnt_crypto[1] = 0.3f;
    v.trends_crypto[2] = 1;
    v.tr_d_crypto[2] = 1;
    v.tr_cnt_crypto[2] = 0.3f;
    for (size_t k = 3; k < 7; ++k) v.tr_cnt_crypto[k] = 0;
    v.crypto_cur_prices[1] = 1800;  // far from its floor
    // crypto 0: a draw of exactly 0 at counter 0 still turns it; the new
    // strength equals the old one (s = 0.45 -> 2), the direction flips.
    // crypto 1: 0.3 <= 0.3 turns, s = 0.1 -> 1. crypto 2: 0.31 > 0.3 stays.
    Queue({0.0f, 0.45f, 0.3f, 0.1f, 0.31f});
    // One check each for coins 3 to 6: a draw of 1 is above their counter of 0, so they neither
    // turn nor ask for a strength.
    Queue_n(4, 1.0f);
    PC().Next_move();
    EXPECT_EQ(v.trends_crypto[0], 2);
    EXPECT_EQ(v.tr_d_crypto[0], -1);
    EXPECT_FLOAT_EQ(v.tr_cnt_crypto[0], 0.05f);
    EXPECT_EQ(v.trends_crypto[1], 1);
    EXPECT_EQ(v.tr_d_crypto[1], 1);
    EXPECT_FLOAT_EQ(v.tr_cnt_crypto[1], 0.05f);
    EXPECT_EQ(v.trends_crypto[2], 1);
    EXPECT_EQ(v.tr_d_crypto[2], 1);
    EXPECT_FLOAT_EQ(v.tr_cnt_crypto[2], 0.35f);
}

// Near means that the distance to the limit, divided by the price, is at most 0.2; the counter
// then grows by 0.30 instead of 0.05. For example 220 under 250 gives 30/220 = 0.136, and 9000
// under 10000 gives 0.111.
TEST_F(Price_engine, CountersGrowFasterNearALimitInTheTrendsDirection) {
    Still_market();
    auto& v = V();
    // Every check draws 1, so nothing turns and only the increase shows.
    Queue_n(45, 1.0f);
    v.tr_cnt_crypto.fill(0);
    v.tr_cnt_commod.fill(0);
    v.tr_cnt_stocks.fill(0);
    PC().lower_crypto_lims[0] = 100;
    v.crypto_cur_prices[0] = 120;  // |120-100|/120 = 0.167: near the floor
    v.tr_d_crypto[0] = -1;
    v.crypto_cur_prices[1] = 120;  // rising away from the floor: no push
    PC().lower_crypto_lims[1] = 100;
    v.tr_d_crypto[1] = 1;
    PC().upper_commod_lims[0] = 250;
    v.commod_cur_prices[0] = 220;  // near the ceiling, rising
    v.tr_d_commod[0] = 1;
    PC().lower_commod_lims[1] = 1;
    v.commod_cur_prices[1] = 1.1f;  // near the floor, falling
    v.tr_d_commod[1] = -1;
    v.stocks_cur_prices[0] = 9000;  // near the ceiling, rising
    v.tr_d_stocks[0] = 1;
    // By the ratio alone 55 would be near 50 (5/55 = 0.09), yet the counter still grows by the
    // plain 0.05.
    v.stocks_cur_prices[1] = 55;  // near the bankruptcy line: no rule there
    v.tr_d_stocks[1] = -1;
    PC().Next_move();
    EXPECT_FLOAT_EQ(v.tr_cnt_crypto[0], 0.30f);
    EXPECT_FLOAT_EQ(v.tr_cnt_crypto[1], 0.05f);
    EXPECT_FLOAT_EQ(v.tr_cnt_commod[0], 0.30f);
    EXPECT_FLOAT_EQ(v.tr_cnt_commod[1], 0.30f);
    EXPECT_FLOAT_EQ(v.tr_cnt_stocks[0], 0.30f);
    EXPECT_FLOAT_EQ(v.tr_cnt_stocks[1], 0.05f);
    // The first argument is the divisor: 20/100 = 0.2 still counts as near, 21/100 = 0.21 does
    // not.
    EXPECT_TRUE(PriceChanger::Check_lim(100, 120));   // 0.2 exactly
    EXPECT_FALSE(PriceChanger::Check_lim(100, 121));
}

// The 25 points come in runs of five, up 10 % a point and then down 12 %, beginning and ending
// with a rise. The starting price itself is not stored: from 100 the first point is 110, the fifth
// about 161 and the tenth about 85.
TEST_F(Price_engine, HistoriesStartAsAZigZagAndShiftWeekly) {
    auto g = PriceChanger::Generate_graphs(100);
    EXPECT_FLOAT_EQ(g[0], 110);
    EXPECT_NEAR(g[4], 100 * std::pow(1.1, 5), 1e-3);
    EXPECT_NEAR(g[9], 100 * std::pow(1.1, 5) * std::pow(0.88, 5), 1e-3);
    EXPECT_GT(g[5], g[6]);
    EXPECT_LT(g[10], g[11]);
    EXPECT_NEAR(g[24], 100 * std::pow(1.1, 15) * std::pow(0.88, 10), 1e-2);  // about +16 %
    // A new game starts with these histories from the starting prices.
    EXPECT_FLOAT_EQ(V().stocks_graph[7][0], V().stocks_cur_prices[7] * 1.1f);
    EXPECT_FLOAT_EQ(V().crpyto_graph[6][24], PriceChanger::Generate_graphs(V().crypto_cur_prices[6])[24]);

    // This has to be a copy, because the step shifts the history in place: the oldest point drops
    // out and the new price goes in at index 24.
    auto before = V().commod_graph[4];
    PC().Next_move();
    for (size_t j = 0; j < 24; ++j) EXPECT_EQ(V().commod_graph[4][j], before[j + 1]);
    EXPECT_EQ(V().commod_graph[4][24], V().commod_cur_prices[4]);
}

// Start fills in only what is missing and judges each history by itself: one call keeps the stock
// history and rebuilds the crypto one from current prices.
TEST_F(Price_engine, StartKeepsHistoriesAndTrendsThatExist) {
    auto& v = V();
    v.stocks_graph[0][0] = 1;  // not empty: kept
    v.crpyto_graph = {};        // empty: regenerated
    v.trends_crypto[0] = 2;    // trends set: no draws
    size_t queued = Queued();
    PC().Start();
    EXPECT_EQ(v.stocks_graph[0][0], 1);
    EXPECT_FLOAT_EQ(v.crpyto_graph[3][0], v.crypto_cur_prices[3] * 1.1f);
    EXPECT_EQ(Queued(), queued);
}

TEST_F(Price_engine, FirstTrendsAndIndustriesDrawnAtStart) {
    auto& v = V();
    v.trends_crypto[0] = 0;
    v.trends_commod[0] = 0;
    // Strength then direction per asset: crypto 0 gets (0.6, 0.5) -> 3, +1;
    // crypto 1 (0.59, 0.49) -> 2, -1; then 0.3/0.29 boundaries.
    Queue({0.6f, 0.5f, 0.59f, 0.49f, 0.3f, 0.0f, 0.29f, 1.0f});
    // Trends take 90 draws, two for each of the 45 assets: eight given above and 82 of 0.5.
    // Strength is 1 below 0.3, 2 below 0.6 and 3 from there; direction is +1 from 0.5 up. A pair
    // of 0.5 thus means strength 2, rising, as checked on the last stock.
    Queue_n(2 * (7 + 13 + 25) - 8, 0.5f);
    // Industries in their order: crypto, raw, metal, agro, IT, bio, prod,
    // fin, energy.
    Queue({0.6f, 0.59f, 0.3f, 0.29f, 1.0f, 0.0f, 0.5f, 0.7f, 0.1f});
    PC().Start();
    EXPECT_EQ(Queued(), 0u);
    EXPECT_EQ(v.trends_crypto[0], 3);
    EXPECT_EQ(v.tr_d_crypto[0], 1);
    EXPECT_EQ(v.trends_crypto[1], 2);
    EXPECT_EQ(v.tr_d_crypto[1], -1);
    EXPECT_EQ(v.trends_crypto[2], 2);
    EXPECT_EQ(v.tr_d_crypto[2], -1);
    EXPECT_EQ(v.trends_crypto[3], 1);
    EXPECT_EQ(v.tr_d_crypto[3], 1);
    EXPECT_EQ(v.trends_stocks[24], 2);
    EXPECT_EQ(v.tr_d_stocks[24], 1);
    // One draw per industry, cut at the same marks: below 0.3 gives -1, from 0.3 gives 0, from 0.6
    // gives 1.
    const int expected[9] = {1, 0, 0, -1, 1, -1, 0, 1, -1};
    const int got[9] = {v.ind_c_crypto, v.ind_c_raw, v.ind_c_metal, v.ind_c_agro, v.ind_c_it,
                        v.ind_c_bio,    v.ind_c_prod, v.ind_c_fin, v.ind_c_energy};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(got[i], expected[i]) << "industry " << i;
    EXPECT_EQ(v.tr_cnt_stocks[0], 0);
}

// The two draws of a pair differ, so swapping offer and demand, or slipping by one draw, changes
// the results. For a stock a draw of 0 gives 100000 and a draw of 1 gives 150000.
TEST_F(Price_engine, OffersAndDemandsStocksFirstThenCoins) {
    Still_market();
    Queue_n(45, 1.0f);  // trend checks
    // Stock k: offer then demand; then each coin likewise.
    for (int k = 0; k < 25; ++k) Queue({0.0f, 1.0f});
    for (int k = 0; k < 7; ++k) Queue({1.0f, 0.5f});
    PC().Next_move();
    for (int k = 0; k < 25; ++k) {
        EXPECT_EQ(V().stocks_offers[size_t(k)], 100000);
        EXPECT_EQ(V().stocks_demands[size_t(k)], 150000);
    }
    // What a draw of 1 and a draw of 0.5 give for each coin; the ranges differ by coin, so the
    // order of these tables is the order of the coins.
    const int64_t hi[7] = {180000, 1000000, 1500000, 6000000, 40000000, 4000000, 4000000};
    const int64_t mid[7] = {140000, 850000, 1150000, 5000000, 30000000, 2750000, 2750000};
    for (size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(V().crypto_offers[k], hi[k]);
        EXPECT_EQ(V().crypto_demands[k], mid[k]);
    }
}

TEST_F(Price_engine, UnrealisedGainsAcrossAllClasses) {
    Still_market();
    auto& v = V();
    v.crypto_cur_prices[1] = 2000;
    v.crypto_hold[1] = 3;
    v.crypto_bought_pr_av[1] = 1500.5f;  // 499.5 x 3 = 1498.5 -> 1498
    v.commod_cur_prices[3] = 1900;
    v.commod_hold[3] = 2;
    v.commod_bought_pr_av[3] = 2000;  // a loss: -200
    v.stocks_cur_prices[4] = 80;
    v.stocks_hold[4] = 0;
    v.stocks_bought_pr_av[4] = 10;  // nothing held, nothing gained
    PC().Calculate_earns();
    EXPECT_EQ(v.crypto_earned[1], 1498);
    EXPECT_EQ(v.commod_earned[3], -200);
    EXPECT_EQ(v.stocks_earned[4], 0);
    // 1498 - 200 + 0: losses lower the total, and the sum is made of the truncated gains.
    EXPECT_EQ(v.total_earned_trade, 1298);
}

TEST_F(Price_engine, DividendsEveryTwelveWeeksTaxedByCountry) {
    Still_market();
    auto& v = V();
    v.country = 2;  // 40 %
    // At 1 this step pays, after which the count restarts at 12.
    v.div_pay_cnt = 1;
    v.stocks_hold[1] = 100;  // Quantix, 1.5 a share
    v.didvidends_nums[1] = 1.5f;
    v.stocks_hold[2] = 1;  // Pixelhive, so little the income truncates to 0
    v.didvidends_nums[2] = 0.4f;
    v.didvidends_nums[3] = 5;  // not held: nothing paid, nothing logged
    v.accountant = 1;  // takes a tenth off the tax
    int64_t money = v.money;
    PC().Next_move();
    // 150 income, tax 0.9 x 0.4 x 150 = 54.
    EXPECT_EQ(v.money, money + 150 - 54);
    ASSERT_EQ(G().msg.log.size(), 2u);
    EXPECT_EQ(G().msg.log[0], "div_paid_txt(Quantix; 150; 54)");
    // A held share is logged even if its income truncates to 0 (1 x 0.4), so the log counts
    // holdings and not payments.
    EXPECT_EQ(G().msg.log[1], "div_paid_txt(Pixelhive; 0; 0)");
    EXPECT_EQ(v.div_pay_cnt, 12);
    // The next payment is a 10 % yearly yield on today's price.
    EXPECT_FLOAT_EQ(v.didvidends_nums[1], v.stocks_cur_prices[1] * 0.1f / 52 * 12);

    // Eleven quiet weeks, then the twelfth pays again.
    G().msg.Clear_log();
    // These steps take the count from 12 down to 1 without paying.
    for (int i = 0; i < 11; ++i) PC().Next_move();
    EXPECT_TRUE(G().msg.log.empty());
    EXPECT_EQ(v.div_pay_cnt, 1);
    PC().Next_move();
    EXPECT_EQ(G().msg.log.size(), 2u);
}

// An empty list stays empty and pays nothing, whereas one that is too long is cut to 25 entries,
// as the damaged-lists test shows.
TEST_F(Price_engine, EmptyDividendListPaysNothing) {
    V().didvidends_nums.clear();
    V().div_pay_cnt = 0;
    V().stocks_hold[0] = 100;
    int64_t money = V().money;
    PC().Next_move();
    EXPECT_EQ(V().money, money);
    EXPECT_TRUE(V().didvidends_nums.empty());
    EXPECT_TRUE(G().msg.log.empty());
}

TEST_F(Price_engine, ManagerGrantsAnalysesEachWeek) {
    V().manager = 3;
    V().pers_analys = 0;
    PC().Next_move();
    EXPECT_EQ(V().pers_analys, V().man_bonus[3]);
    // Keeps the equality above from being met by a bonus of 0.
    EXPECT_GT(V().pers_analys, 0);
}

// The lists are made too short, empty or too long and the indexes point outside their tables; the
// step must bring the lists back to 25, 7 and 13 entries before using them. A div_pay_cnt of 1
// makes this a dividend week, so the payment code meets the same damage.
TEST_F(Price_engine, DamagedListsAndIndexesFromAStoredGameDoNotBreakTheStep) {
    Run("set stocks_hold.size 3\nset crypto_offers.size 0\nset commod_cur_prices.size 2\n"
        "set country 9\nset accountant -4\nset manager 77\nset div_pay_cnt 1");
    V().didvidends_nums.resize(40, 1);
    PC().Next_move();
    EXPECT_EQ(V().stocks_hold.size(), 25u);
    EXPECT_EQ(V().crypto_offers.size(), 7u);
    EXPECT_EQ(V().commod_cur_prices.size(), 13u);
    // A missing commodity price is caught by its floor.
    EXPECT_EQ(V().commod_cur_prices[5], PC().lower_commod_lims[5]);
    EXPECT_EQ(V().didvidends_nums.size(), 25u);
}
