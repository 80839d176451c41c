// Buying and selling through the dialogs of the trading panel, as a player
// does it from the console.
#include "support/Game_fixture.h"

namespace {
constexpr int kStock = 3, kCommodCls = 2, kCryptoCls = 1;
}

class Trading : public Game_fixture {
protected:
    void SetUp() override {
        Game_fixture::SetUp();
        New_game();
        V().money = 100000;
        V().stocks_cur_prices[4] = 500;
        V().stocks_offers[4] = 150;
        V().stocks_demands[4] = 120;
        V().commod_cur_prices[2] = 40;
        V().crypto_cur_prices[0] = 1000;
        V().crypto_offers[0] = 10;
        V().crypto_demands[0] = 10;
    }
    // Opens the trading panel of an asset from the list, as a player would.
    void Open(int cls, int k) {
        Run("show Asset_manager\ncall Asset_manager.Set_industry " + std::to_string(cls) +
            "\ncall Asset_pref.Open_trade_tbl " + std::to_string(k));
        ASSERT_TRUE(G().trade_table_manager.panel.shown);
    }
    std::string Notices() { return Run("print notices\nclose notices"); }
    Buy_scr& B() { return G().buy_scr; }
    Sell_scr& S() { return G().sell_scr; }
};

TEST_F(Trading, BuyingPartOfTheOfferLeavesTheFlagAndBuyingTheRestSetsIt) {
    Open(kStock, 4);
    Run("call Trade_table_manager.Buy_tbl\ncall Buy_scr.Set_buy_quant 100.0");
    ASSERT_TRUE(B().panel.shown);
    EXPECT_EQ(B().panel.slider.max, 150);  // the offer, below the 200 the money buys
    EXPECT_EQ(B().panel.buy_show_txt.text, "buy_q_txt(100; 50,000)");
    Run("call Buy_scr.Confirm_buy");
    EXPECT_EQ(V().money, 50000);
    EXPECT_EQ(V().stocks_hold[4], 100);
    EXPECT_FLOAT_EQ(V().stocks_bought_pr_av[4], 500);
    EXPECT_EQ(V().stocks_offers[4], 50);
    EXPECT_FALSE(V().bought_stocks[4]);
    EXPECT_FALSE(B().panel.shown);
    EXPECT_EQ(G().trade_table_manager.panel.stock_you_have_txt.text, "you_have: 100");
    EXPECT_EQ(G().trade_table_manager.panel.stock_offer_txt.text, "offer: 50");

    // The rest of the offer at a higher price: the average weighs both lots.
    V().stocks_cur_prices[4] = 800;
    Run("call Trade_table_manager.Buy_tbl\ncall Buy_scr.Set_buy_quant 50\ncall "
        "Buy_scr.Confirm_buy");
    EXPECT_EQ(V().money, 10000);
    EXPECT_EQ(V().stocks_hold[4], 150);
    EXPECT_FLOAT_EQ(V().stocks_bought_pr_av[4], 600);
    EXPECT_EQ(V().stocks_offers[4], 0);
    EXPECT_TRUE(V().bought_stocks[4]);
    EXPECT_EQ(V().stocks_earned[4], 30000);  // gains are recomputed after a trade
    EXPECT_EQ(V().total_earned_trade, 30000);

    // With the offer used up the dialog does not open, money or not.
    Run("call Trade_table_manager.Buy_tbl");
    EXPECT_FALSE(B().panel.shown);
    EXPECT_EQ(Notices(), "notice: offer_lim_txt\n");
}

TEST_F(Trading, OpeningChecksComeInOrder) {
    struct Case {
        const char* what;
        int cls, k;
        bool buy;
        int64_t money, offer_or_demand, hold;
        bool shown;
        const char* notice;
    };
    const Case cases[] = {
        {"offer used up, though affordable", kStock, 4, true, 100000, 0, 0, false, "offer_lim_txt"},
        {"offer used up and poor: the offer is named", kStock, 4, true, 10, 0, 0, false,
         "offer_lim_txt"},
        {"less money than one unit", kStock, 4, true, 499, 150, 0, false, "no_money"},
        {"exactly one unit", kStock, 4, true, 500, 150, 0, true, ""},
        {"commodity: no offer limit", kCommodCls, 2, true, 100, 0, 0, true, ""},
        {"demand used up", kStock, 4, false, 0, 0, 10, false, "demand_lim_txt"},
        {"nothing to sell", kStock, 4, false, 0, 120, 0, false, "no_asset"},
        {"commodity: no demand limit", kCommodCls, 2, false, 0, 0, 5, true, ""},
        {"nothing to sell of a commodity", kCommodCls, 2, false, 0, 0, 0, false, "no_asset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        V().money = c.money;
        V().stocks_offers[4] = V().stocks_demands[4] = c.offer_or_demand;
        V().stocks_hold[4] = V().commod_hold[2] = c.hold;
        Open(c.cls, c.k);
        Run(c.buy ? "call Trade_table_manager.Buy_tbl" : "call Trade_table_manager.Sell_tbl");
        Panel& p = c.buy ? static_cast<Panel&>(B().panel) : S().panel;
        EXPECT_EQ(p.shown, c.shown);
        EXPECT_EQ(Notices(), *c.notice ? std::string("notice: ") + c.notice + "\n" : "");
        EXPECT_EQ(V().money, c.money);  // opening never trades
        Run("call Buy_scr.Close_tbl\ncall Sell_scr.Close_tbl");
    }
}

TEST_F(Trading, CommodityTradesTouchNoOfferDemandOrFlag) {
    V().commod_hold[2] = 0;
    auto before = V().stocks_offers;
    Open(kCommodCls, 2);
    Run("call Trade_table_manager.Buy_tbl\ncall Buy_scr.Set_buy_quant 2500\ncall "
        "Buy_scr.Confirm_buy");
    EXPECT_EQ(V().commod_hold[2], 2500);
    EXPECT_EQ(V().money, 0);
    Run("call Trade_table_manager.Sell_tbl\ncall Sell_scr.Set_sell_quant 2500\ncall "
        "Sell_scr.Confirm_sell");
    EXPECT_EQ(V().commod_hold[2], 0);
    EXPECT_EQ(V().money, 100000);
    EXPECT_EQ(V().stocks_offers, before);
    for (bool f : V().bought_crypto) EXPECT_FALSE(f);
    for (bool f : V().sold_crypto) EXPECT_FALSE(f);
    for (bool f : V().bought_stocks) EXPECT_FALSE(f);
    for (bool f : V().sold_stocks) EXPECT_FALSE(f);
}

TEST_F(Trading, SaleTaxAndReceipt) {
    // Tax = (1 - accountant's saving) * rate of the country * gain; a loss is not taxed.
    struct Case {
        int country, accountant;
        float avg;
        int64_t sell;
        int64_t money_after;
        const char *sum, *cost, *gain, *tax;
    };
    // 40 units at 500 = 20,000 of proceeds.
    const Case cases[] = {
        {0, 0, 250, 40, 100000 + 20000 - 1500, "sell_sum: 20,000", "bought_for: 10,000",
         "sell_gain: 10,000", "taxes: 1,500"},
        {2, 0, 250, 40, 100000 + 20000 - 4000, "sell_sum: 20,000", "bought_for: 10,000",
         "sell_gain: 10,000", "taxes: 4,000"},
        {2, 5, 250, 40, 100000 + 20000 - 2000, "sell_sum: 20,000", "bought_for: 10,000",
         "sell_gain: 10,000", "taxes: 2,000"},
        {1, 0, 600, 40, 100000 + 20000, "sell_sum: 20,000", "bought_for: 24,000",
         "sell_gain: -4,000", "taxes: 0"},
        {1, 0, 500, 40, 100000 + 20000, "sell_sum: 20,000", "bought_for: 20,000", "sell_gain: 0",
         "taxes: 0"},
        // Units got for nothing: a zero cost still reads "0".
        {1, 0, 0, 40, 100000 + 20000 - 5000, "sell_sum: 20,000", "bought_for: 0",
         "sell_gain: 20,000", "taxes: 5,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.country << " " << c.accountant << " " << c.avg);
        V().money = 100000;
        V().country = c.country;
        V().accountant = c.accountant;
        V().acc_bonus[5] = 0.5f;
        V().stocks_hold[4] = 100;
        V().stocks_bought_pr_av[4] = c.avg;
        V().stocks_demands[4] = 120;
        Open(kStock, 4);
        Run("call Trade_table_manager.Sell_tbl\ncall Sell_scr.Set_sell_quant " +
            std::to_string(c.sell) + "\ncall Sell_scr.Confirm_sell");
        EXPECT_EQ(V().money, c.money_after);
        auto& r = S().tax_table;
        EXPECT_TRUE(r.Visible());
        EXPECT_EQ(r.sell_sum.text, c.sum);
        EXPECT_EQ(r.bought_for_txt.text, c.cost);
        EXPECT_EQ(r.gain_txt.text, c.gain);
        EXPECT_EQ(r.tax_sum_txt.text, c.tax);
        // Part of the holding sold: the average stays.
        EXPECT_EQ(V().stocks_hold[4], 60);
        EXPECT_FLOAT_EQ(V().stocks_bought_pr_av[4], c.avg);
        EXPECT_EQ(V().stocks_demands[4], 80);
        Run("call Sell_scr.Close_tax_table");
    }
}

TEST_F(Trading, SellingTheWholeHoldingOrTheWholeDemand) {
    V().stocks_hold[4] = 100;
    V().stocks_bought_pr_av[4] = 300;
    V().stocks_demands[4] = 150;
    Open(kStock, 4);
    Run("call Trade_table_manager.Sell_tbl\ncall Sell_scr.Set_sell_quant 100\ncall "
        "Sell_scr.Confirm_sell");
    EXPECT_EQ(V().stocks_hold[4], 0);
    EXPECT_FLOAT_EQ(V().stocks_bought_pr_av[4], 0);
    EXPECT_FALSE(V().sold_stocks[4]);  // 50 units of demand are left

    V().crypto_hold[0] = 25;
    Open(kCryptoCls, 0);
    Run("call Trade_table_manager.Sell_tbl");
    EXPECT_EQ(S().panel.slider.max, 10);  // the demand, below the 25 held
    Run("call Sell_scr.Set_sell_quant 10\ncall Sell_scr.Confirm_sell");
    EXPECT_EQ(V().crypto_hold[0], 15);
    EXPECT_EQ(V().crypto_demands[0], 0);
    EXPECT_TRUE(V().sold_crypto[0]);
    Run("call Trade_table_manager.Sell_tbl");
    EXPECT_EQ(Notices(), "notice: demand_lim_txt\n");
}

TEST_F(Trading, StepButtonsStayWithinTheSlider) {
    Open(kStock, 4);
    Run("call Trade_table_manager.Buy_tbl");  // max 150
    Run("call Buy_scr.Add_nums 100\ncall Buy_scr.Add_nums 1");
    EXPECT_EQ(B().buy_quant, 101);
    EXPECT_EQ(B().panel.slider.value, 101);
    EXPECT_EQ(B().panel.buy_show_txt.text, "buy_q_txt(101; 50,500)");
    Run("call Buy_scr.Add_nums 100");  // beyond the maximum: refused, nothing moves
    EXPECT_EQ(Notices(), "notice: no_money\n");
    EXPECT_EQ(B().buy_quant, 101);
    Run("call Buy_scr.Add_nums -100\ncall Buy_scr.Add_nums -100");  // below zero stops at zero
    EXPECT_EQ(B().buy_quant, 0);
    EXPECT_EQ(B().panel.slider.value, 0);
    EXPECT_EQ(B().panel.buy_show_txt.text, "buy_q_txt(0; 0)");
    // Nothing chosen: the buy button waits, and says for what.
    EXPECT_FALSE(B().panel.buy_btn.interactable);
    EXPECT_EQ(B().panel.buy_btn.tooltip, "choose_quant_txt");
    Run("call Buy_scr.Confirm_buy");  // a quantity of 0 buys nothing
    EXPECT_EQ(V().money, 100000);
    EXPECT_TRUE(B().panel.shown);

    // The slider cannot be pushed past the limit, and only whole units are paid for.
    Run("call Buy_scr.Set_buy_quant 1e9");
    EXPECT_EQ(B().buy_quant, 150);
    Run("call Buy_scr.Set_buy_quant 10.9");
    EXPECT_EQ(B().buy_quant, 10);
    EXPECT_EQ(B().price_quant, 5000);
    EXPECT_TRUE(B().panel.buy_btn.interactable);
    EXPECT_EQ(B().panel.buy_btn.tooltip, "");

    V().stocks_hold[4] = 3;
    Run("call Trade_table_manager.Sell_tbl\ncall Sell_scr.Add_nums 1\ncall Sell_scr.Add_nums 100");
    EXPECT_EQ(S().sell_quant, 1);
    EXPECT_EQ(Notices(), "notice: no_asset\n");
    EXPECT_TRUE(S().panel.sell_btn.interactable);
    Run("call Sell_scr.Add_nums -1");
    EXPECT_FALSE(S().panel.sell_btn.interactable);
    EXPECT_EQ(S().panel.sell_btn.tooltip, "choose_quant_txt");
}

// Near a trillion the single-precision limit rounds above the cash: the most
// the slider buys must still be paid for, and leave no debt.
TEST_F(Trading, AtGreatWealthTheSlidersMostStaysWithinTheCash) {
    const struct {
        int cls, k;
        float price;
        int64_t money;
    } cases[] = {
        {kCommodCls, 2, 1.0f, 987654321987},    // rounded up by 2,237 before
        {kCommodCls, 2, 13.37f, 999999999999},  // by 61,441
        {kCommodCls, 5, 7.3f, 3000000000001},
        {kCryptoCls, 4, 0.5f, 123456789123},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        V().money = c.money;
        if (c.cls == kCommodCls)
            V().commod_cur_prices[size_t(c.k)] = c.price;
        else {
            V().crypto_cur_prices[size_t(c.k)] = c.price;
            V().crypto_offers[size_t(c.k)] = int64_t(1) << 50;
        }
        Open(c.cls, c.k);
        Run("call Trade_table_manager.Buy_tbl\ncall Buy_scr.Set_buy_quant 1e15");
        ASSERT_TRUE(B().panel.shown);
        EXPECT_LE(B().price_quant, c.money);
        Run("call Buy_scr.Confirm_buy");
        EXPECT_GE(V().money, 0);
        // Lowered by the rounding only: almost all of it is spent.
        EXPECT_LT(V().money, c.money / 1000);
        Run("close notices");
    }
}

// A price below one truncates one unit's cost to nothing; it costs 1.
TEST_F(Trading, SomethingBoughtNeverComesFree) {
    V().crypto_cur_prices[4] = 0.5f;
    V().crypto_offers[4] = 1000;
    V().money = 1;
    Open(kCryptoCls, 4);
    Run("call Trade_table_manager.Buy_tbl\ncall Buy_scr.Set_buy_quant 1");
    EXPECT_EQ(B().panel.buy_show_txt.text, "buy_q_txt(1; 1)");
    EXPECT_EQ(B().panel.slider.max, 2);  // two halves make the one unit of cash
    Run("call Buy_scr.Confirm_buy");
    EXPECT_EQ(V().money, 0);
    EXPECT_EQ(V().crypto_hold[4], 1);
    // Without any cash the dialog does not open.
    Run("call Trade_table_manager.Buy_tbl");
    EXPECT_FALSE(B().panel.shown);
    EXPECT_EQ(Notices(), "notice: no_money\n");
}

TEST_F(Trading, TheWeekClosesDialogsHoldingLastWeeksPrice) {
    Open(kStock, 4);
    Run("call Trade_table_manager.Buy_tbl\ncall Buy_scr.Set_buy_quant 100");
    Run("call Trade_table_manager.Analyse");
    Run("next");
    EXPECT_FALSE(B().panel.shown);
    EXPECT_FALSE(G().trade_table_manager.panel.analys_tbl.shown);
    const int64_t money = V().money;
    Run("call Buy_scr.Confirm_buy");  // its button is gone with it
    EXPECT_EQ(V().stocks_hold[4], 0);
    EXPECT_EQ(V().money, money);
    // The trading panel itself stays, redrawn on the new price and offer.
    EXPECT_TRUE(G().trade_table_manager.panel.shown);
    EXPECT_EQ(G().trade_table_manager.panel.stock_offer_txt.text,
              "offer: " + num::Group(V().stocks_offers[4]));
}

TEST_F(Trading, BadArgumentsChangeNothing) {
    const int64_t money = V().money;
    Run("call Buy_scr.Receive_data 25 3\ncall Buy_scr.Receive_data -1 1\ncall "
        "Sell_scr.Receive_data 0 4\n"
        "call Buy_scr.Confirm_buy\ncall Sell_scr.Confirm_sell\ncall Asset_manager.Call_table 13 2");
    EXPECT_FALSE(B().panel.shown);
    EXPECT_FALSE(S().panel.shown);
    EXPECT_FALSE(G().trade_table_manager.panel.shown);
    EXPECT_EQ(V().money, money);
    EXPECT_EQ(Notices(), "");
    // A save shared by another player may hold short lists.
    V().stocks_hold.resize(2);
    Run("call Asset_manager.Call_table 4 3\ncall Trade_table_manager.Buy_tbl\n"
        "call Trade_table_manager.Sell_tbl\ncall Asset_manager.Set_industry 0\n"
        "call Asset_manager.Calculate_earns");
    EXPECT_FALSE(B().panel.shown);
}

// The typical turn, first half: it runs on the trading code alone.
TEST_F(Trading, TypicalTurnBuyHundredUnits) {
    const int64_t money = V().money;
    Open(kStock, 4);
    Run("call Trade_table_manager.Buy_tbl\ncall Buy_scr.Set_buy_quant 100.0\ncall "
        "Buy_scr.Confirm_buy");
    EXPECT_LT(V().money, money);
    EXPECT_EQ(money - V().money, 50000);
    EXPECT_EQ(V().stocks_hold[4], 100);
    EXPECT_GT(V().stocks_bought_pr_av[4], 0);
    EXPECT_EQ(V().stocks_offers[4], 50);
}

// The typical turn end to end: buying up the offer gives next turn's news
// line and the 7 % push, and the save brings the new state back.
TEST_F(Trading, TypicalTurnEndToEnd) {
    struct Result {
        float price_after = 0;
        std::vector<std::string> news;
    };
    // The same game twice from the same seed: once buying the whole offer,
    // once one unit less. Trading draws nothing, so both weeks draw alike.
    auto play = [&](int64_t units) {
        Boot(7);
        New_game();
        V().money = 1000000;
        V().stocks_cur_prices[4] = 500;
        V().stocks_offers[4] = 150;
        Open(kStock, 4);
        Run("call Trade_table_manager.Buy_tbl\ncall Buy_scr.Set_buy_quant " +
            std::to_string(units) + "\ncall Buy_scr.Confirm_buy");
        Run("next");
        return Result{V().stocks_cur_prices[4], V().news_cont};
    };
    Result part = play(149);
    Result all = play(150);

    const std::string line = "bought_news_txt(Ann Lee; " + G().text.stock_names[4] + ")";
    auto has = [&](const Result& r) {
        return std::find(r.news.begin(), r.news.end(), line) != r.news.end();
    };
    EXPECT_TRUE(has(all));
    EXPECT_FALSE(has(part));
    // Same trend, industry and news in both games: the difference is the push.
    EXPECT_NEAR(all.price_after - part.price_after, 0.07f * 500, 0.01);
    EXPECT_FALSE(V().bought_stocks[4]);  // the flag acts on one step only

    // Back to the menu and continue: the holding is restored.
    const int64_t money = V().money;
    const float price = V().stocks_cur_prices[4];
    Run("menu\ncontinue\nwait 1.2");
    ASSERT_EQ(app->Scene_index(), App::kGame);
    EXPECT_EQ(V().stocks_hold[4], 150);
    EXPECT_FLOAT_EQ(V().stocks_bought_pr_av[4], 500);
    EXPECT_EQ(V().money, money);
    EXPECT_FLOAT_EQ(V().stocks_cur_prices[4], price);
    EXPECT_EQ(V().stocks_earned[4], num::To_long((price - 500.f) * 150.f));
}
