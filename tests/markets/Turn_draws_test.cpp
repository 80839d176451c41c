// The market's random draws come in one fixed order within a turn: news,
// bankruptcies in the price step, trend checks, offers and demands, then the
// economy. Saved seeds and the console's queued values both rely on it.
#include "markets/Market_fixture.h"

class Turn_draws : public Market_fixture {};

TEST_F(Turn_draws, StockAt1000StrongRisingGrowingIndustryGoodNewsEndsAt1129) {
    Run("set stocks_cur_prices[0] 1000\nset trends_stocks[0] 2\nset tr_d_stocks[0] 1\n"
        "set ind_c_it 1\nset ins_stocks[0] False");
    // The character's step may take one draw before the news: stock 0's news
    // draw is then the 21st or the 22nd value, so both are good news.
    std::string q = "rand";
    for (int i = 0; i < 20; ++i) q += " 0.5";
    Run(q + " 0.99 0.99\nnext");
    EXPECT_EQ(Run("get stocks_cur_prices[0]"), "stocks_cur_prices[0] = 1129\n");
    EXPECT_EQ(Run("get stocks_last_m_price[0]"), "stocks_last_m_price[0] = 1000\n");
    EXPECT_EQ(Run("get stock_news[0]"), "stock_news[0] = 0\n");
    EXPECT_NE(Run("print news").find("news[1]: stocks_pos_news0\n"), std::string::npos);
}

TEST_F(Turn_draws, MarketStepsDrawInTheirFixedOrder) {
    auto& v = V();
    auto& S = G();
    Still_market();
    v.tr_cnt_crypto.fill(0);
    v.tr_cnt_commod.fill(0);
    v.tr_cnt_stocks.fill(0);
    v.stocks_cur_prices[3] = 40;  // goes under in the price step
    v.e_index = 0;
    v.e_index_count = 0;
    v.div_pay_cnt = 5;

    // 1. News, 45 draws: bad news for crypto 0 only.
    Queue({0.0f});
    Queue_n(44, 0.5f);
    // 2. Price step: the relisting of stock 3 at 70 + 700 x 0.1 = 140.
    Queue({0.1f});
    // 3. Trend checks, 45 draws; stock 24 turns and draws its strength.
    Queue_n(44, 1.0f);
    Queue({0.0f, 0.7f});
    // 4. Offers and demands, 64 draws; the last is crypto 6's demand.
    Queue_n(63, 0.25f);
    Queue({1.0f});
    // 5. Economy: no move at counter 0, then nine industry draws.
    Queue({0.9f});
    Queue_n(9, 0.22f);
    const int tr24 = v.tr_d_stocks[24];

    S.news_calc.Next_move();
    S.price_changer.Next_move();
    S.e_ind_change.Next_move();
    S.news_calc.Change_e_data();
    EXPECT_EQ(Queued(), 0u);

    EXPECT_FLOAT_EQ(v.crypto_cur_prices[0], v.crypto_last_m_price[0] * 0.9f);
    EXPECT_FLOAT_EQ(v.stocks_cur_prices[3], 140);
    EXPECT_EQ(v.tr_d_stocks[24], -tr24);
    EXPECT_EQ(v.trends_stocks[24], 3);
    EXPECT_EQ(v.stocks_offers[0], 112500);
    EXPECT_EQ(v.crypto_demands[6], 4000000);
    EXPECT_EQ(v.crypto_offers[6], 2125000);
    EXPECT_EQ(v.e_index, 0);
    EXPECT_EQ(v.e_index_count, 1);
    EXPECT_EQ(v.ind_c_agro, 1);
    EXPECT_EQ(v.ind_c_raw, -1);
    // The page: ten reserved lines written from the economy, the news item,
    // then the bankruptcy the price step appended.
    ASSERT_EQ(v.news_cont.size(), 12u);
    EXPECT_EQ(v.news_cont[0], "economy_state: stable");
    EXPECT_EQ(v.news_cont[10], "crypto_neg_txt(Bitcorn)");
    EXPECT_EQ(v.news_cont[11], "stock_bankr_txt(Datavault)");
}
