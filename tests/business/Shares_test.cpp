/*
 * Checks trading in a company's shares: when the graph and the trade open, what the panel says,
 * and how buying and selling move shares and money. SetUp opens the share panel on one company,
 * and each test then changes the record and refreshes the panel or opens the buy or sell panel. A
 * trade goes through an amount, clamped to what is possible, and a Confirm; selling the whole
 * holding asks once more and removes the company. The company worked on is the one bus_sw points
 * at, so its removal has to close the panels that showed it.
 */
#include "Bus_fixture.h"

class Shares : public Bus_fixture {
protected:
    // The company must exist and have its values before the script opens row 0. A share of 0.15 of
    // 20,000 gives the player 3,000 shares and leaves 17,000 on offer, numbers the tests below
    // rely on. Week 60 is past the start of trading at 53.
    void SetUp() override {
        Bus_fixture::SetUp();
        Found(0, 0, 0.15f);
        B().cnt = 60;
        B().stock_price = 2.0f;
        B().price_hist = {0.5f, 1.0f, 2.0f};
        V().money = 1000000;
        Run("show Table_org\ncall Bus_cont_btn.Open_bus_tbl 0\ncall Bus_manage_tbl.Trade_stocks");
        Close_notices();
    }
    // Looks the record up on each call, so it stays right after Boot or another Found. It needs a
    // company in bus_data, so it must not be called once the last one is sold.
    Bus_data& B() { return V().bus_data[0]; }
    Bus_stocks_tbl& T() { return G().bus_stocks_tbl; }
};

TEST_F(Shares, GraphFromWeek52TradingFrom53) {
    struct Case {
        int cnt;
        bool graph;
        bool trade;
    };
    // Weeks 52 and 53 sit on the two limits: at 52 the graph appears but trading is still refused.
    const Case cases[] = {
        {10, false, false}, {52, true, false}, {53, true, true}, {260, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cnt);
        Close_notices();
        // A case that may trade leaves both panels open, which would hide a refusal in the case
        // after it.
        T().buy_tbl.Hide();
        T().sell_tbl.Hide();
        B().cnt = c.cnt;
        // cnt was written straight into the record, so the panel has to be told to redraw.
        Run("call Bus_stocks_tbl.Change_text");
        EXPECT_EQ(T().panel.graph.visible, c.graph);
        EXPECT_EQ(T().panel.graph_plashka.visible, !c.graph);
        Run("call Bus_stocks_tbl.Open_buy_tbl\ncall Bus_stocks_tbl.Open_sell_tbl");
        EXPECT_EQ(T().buy_tbl.shown, c.trade);
        EXPECT_EQ(T().sell_tbl.shown, c.trade);
        if (!c.trade) {
            // One notice comes from the buy call and one from the sell call.
            EXPECT_EQ(Notices(), (std::vector<std::string>{"no_trade_av", "no_trade_av"}));
        }
    }
    B().cnt = 10;
    Run("call Bus_stocks_tbl.Change_text");
    // 52 - 10 = 42 weeks are left until the graph.
    EXPECT_EQ(T().panel.graph_plashka.text, "chart_in_txt(42)");
    B().cnt = 52;
    Run("call Bus_stocks_tbl.Change_text");
    EXPECT_EQ(T().panel.graph.data.category, "prices");
    EXPECT_EQ(T().panel.graph.data.points, (std::vector<float>{0.5f, 1.0f, 2.0f}));
}

TEST_F(Shares, PanelTexts) {
    B().obj_price = 1234.5f;
    Run("call Bus_stocks_tbl.Change_text");
    auto& p = T().panel;
    EXPECT_EQ(p.company.text, "company: default_company");
    EXPECT_EQ(p.stock_price.text, "stock_price: 2.00");
    EXPECT_EQ(p.obj_price.text, "obj_price: 1,234.50");
    EXPECT_EQ(p.stocks_av.text, "stocks_av: 17,000");
    EXPECT_EQ(p.your_stocks.text, "your_stocks: 3,000 (15.00%)");
}

TEST_F(Shares, BuyingEveryRemainingShareOwnsTheWholeCompany) {
    Run("call Bus_stocks_tbl.Open_buy_tbl");
    auto& b = T().buy_tbl;
    ASSERT_TRUE(b.shown);
    // The maximum is the smaller of the shares on offer and what the cash pays for: 1,000,000 / 2
    // = 500,000 is more than the 17,000 available.
    EXPECT_FLOAT_EQ(b.slider.max, 17000.0f);
    Run("call Buy_stocks_bus.Set_buy_num 17000\ncall Buy_stocks_bus.PLus_10");
    EXPECT_EQ(b.stocks_num, 17000);
    EXPECT_EQ(b.sum_lbl.text, "buy_q_txt(17,000; 34,000)");
    Run("call Buy_stocks_bus.Confirm");
    EXPECT_EQ(B().stocks_av, 0);
    EXPECT_EQ(B().your_stocks, 20000);
    // Compared exactly, since owning all 20,000 shares must give 1 and not a rounded neighbour.
    EXPECT_EQ(B().your_share, 1.0f);
    EXPECT_EQ(V().money, 1000000 - 34000);
    // The company's account is not touched by trades.
    EXPECT_EQ(B().balance, 25000);
    Run("call Bus_stocks_tbl.Open_buy_tbl");
    EXPECT_EQ(Notices(), std::vector<std::string>{"no_stocks_av"});
}

TEST_F(Shares, BuyingIsBoundedByCash) {
    V().money = 1;
    Run("call Bus_stocks_tbl.Open_buy_tbl");
    EXPECT_FALSE(T().buy_tbl.shown);
    EXPECT_EQ(Notices(), std::vector<std::string>{"no_money"});
    V().money = 25;
    Run("call Bus_stocks_tbl.Open_buy_tbl");
    // 25 / 2 = 12.5. The second step of ten would reach 20, past the maximum, so it is dropped and
    // the number stays at 10, not 12. Stepping down stops at 0 in the same test.
    EXPECT_FLOAT_EQ(T().buy_tbl.slider.max, 12.5f);
    Run("call Buy_stocks_bus.PLus_10\ncall Buy_stocks_bus.PLus_10");
    EXPECT_EQ(T().buy_tbl.stocks_num, 10);
    Run("call Buy_stocks_bus.Minus_10\ncall Buy_stocks_bus.Minus_10");
    EXPECT_EQ(T().buy_tbl.stocks_num, 0);
}

// The cash, not the shares on offer, sets the most that can be bought: its
// float quotient rounds above what the cash pays for (by 694 here before).
TEST_F(Shares, TheMostTheCashBuysNeverCostsMore) {
    B().stock_price = 1234.5f;
    B().stocks_av = 30000000;
    V().money = 20517315914;
    // 16,619,940 shares would cost 20,517,315,930, which is 16 more than the cash, so 16,619,939
    // is the true maximum. The request for 30,000,000 must be cut to an affordable number, and the
    // lower bound below keeps that cut from being far too deep.
    Run("call Bus_stocks_tbl.Open_buy_tbl\ncall Buy_stocks_bus.Set_buy_num 30000000");
    auto& b = T().buy_tbl;
    ASSERT_TRUE(b.shown);
    EXPECT_LE(b.stocks_price, 20517315914);
    EXPECT_GT(b.stocks_num, 16619900);
    Run("call Buy_stocks_bus.Confirm");
    EXPECT_GE(V().money, 0);
}

// At the founding price of 0.5 one share truncates to nothing; it costs 1.
TEST_F(Shares, OneShareBelowAUnitOfMoneyStillCostsOne) {
    B().stock_price = 0.5f;
    V().money = 100;
    Run("call Bus_stocks_tbl.Open_buy_tbl\ncall Buy_stocks_bus.Set_buy_num 1");
    auto& b = T().buy_tbl;
    EXPECT_EQ(b.sum_lbl.text, "buy_q_txt(1; 1)");
    Run("call Buy_stocks_bus.Confirm");
    EXPECT_EQ(V().money, 99);
    EXPECT_EQ(B().your_stocks, 3001);
}

TEST_F(Shares, PartialSaleAndTheTax) {
    Boot();
    New_game(2);
    Close_notices();
    // Emptying the list makes the company founded next index 0, the one B() and the script use.
    // Its 0.6 share is 12,000 of 20,000 shares.
    V().bus_data.clear();
    Found(0, 0, 0.6f);
    B().cnt = 60;
    B().stock_price = 1.0f;
    V().accountant = 2;
    // The bonus is set by hand so that accountant level 2 halves the tax whatever the game's own
    // table holds.
    V().acc_bonus[2] = 0.5f;
    V().money = 0;
    Run("show Table_org\ncall Bus_cont_btn.Open_bus_tbl 0\ncall Bus_manage_tbl.Trade_stocks\n"
        "call Bus_stocks_tbl.Open_sell_tbl\ncall Sell_stocks_tbl.Set_sell_num 9999.7");
    auto& s = T().sell_tbl;
    // 0.4 x 10000 x 0.5 would be 2000; 9999 shares give 9999.
    EXPECT_EQ(s.stocks_price, 9999);
    // The exact tax is 1,999.8, so the expected value goes through the same float steps and
    // conversion instead of a number rounded by hand.
    EXPECT_EQ(s.taxes_num, num::To_long(0.4f * 9999.0f * 0.5f));
    Run("call Sell_stocks_tbl.Plus_10\ncall Sell_stocks_tbl.Minus_10\ncall "
        "Sell_stocks_tbl.Set_sell_num 10000");
    // 10,000 x 0.4 x 0.5 = 2,000 tax, which leaves 8,000 of the sale.
    EXPECT_EQ(s.taxes_num, 2000);
    EXPECT_EQ(s.you_get_num, 8000);
    EXPECT_EQ(s.taxes_lbl.text, "taxes: 2,000");
    EXPECT_EQ(s.receive_lbl.text, "you_receive: 8,000");
    Run("call Sell_stocks_tbl.Confirm");
    EXPECT_EQ(V().money, 8000);
    EXPECT_EQ(B().your_stocks, 2000);
    EXPECT_EQ(B().stocks_av, 18000);
    EXPECT_FLOAT_EQ(B().your_share, 0.1f);
    EXPECT_EQ(T().panel.your_stocks.text, "your_stocks: 2,000 (10.00%)");
    EXPECT_FALSE(s.shown);
}

TEST_F(Shares, SellingEveryOwnShareSellsTheCompanyAndItsAccount) {
    // The account is made huge so that paying out even part of it would show in the money check.
    B().balance = 90000000;
    B().loan_sum = 5000;
    Run("call Bus_stocks_tbl.Open_sell_tbl\ncall Sell_stocks_tbl.Set_sell_num 3000\ncall "
        "Sell_stocks_tbl.Confirm");
    // Asked first; nothing sold yet.
    EXPECT_TRUE(T().sell_all_tbl.shown);
    EXPECT_EQ(T().sell_all_tbl.text_lbl.text, "sell_all_warn");
    EXPECT_EQ(B().your_stocks, 3000);
    EXPECT_EQ(V().money, 1000000);
    Run("call Sell_all.Confirm_sell");
    EXPECT_TRUE(V().bus_data.empty());
    // 3000 x 2 = 6000, 20 % tax in country 0: the account is lost with it.
    EXPECT_EQ(V().money, 1000000 + 4800);
    EXPECT_EQ(V().bus_sw, 0);
    EXPECT_FALSE(T().panel.shown);
    EXPECT_TRUE(G().bus_set_tbl.panel.shown);
    // The notice gives the gross price, the tax and what is received: 6,000 - 1,200 = 4,800.
    EXPECT_EQ(Notices(),
              std::vector<std::string>{
                  "sold_bus_txt(default_company; 6,000)\ntaxes: 1,200\nyou_receive: 4,800"});
    // Nothing left to sell twice.
    Run("call Sell_all.Confirm_sell");
    EXPECT_EQ(V().money, 1000000 + 4800);
}

// The company on show has a negative account and goes bankrupt in the weekly step. Index 0 then
// means the other company, so a share panel left open would trade in the wrong one.
TEST_F(Shares, AWeeklyStepAfterTheSaleOrBankruptcyLeavesNoStalePanel) {
    V().sk_business = 1;
    Found(0, 0).balance = 100;
    V().bus_data[0].balance = -1;
    V().bus_sw = 0;
    Run("call Bus_stocks_tbl.Management\ncall Bus_manage_tbl.Trade_stocks");
    ASSERT_TRUE(T().panel.shown);
    G().bus_manager.Next_move();
    EXPECT_FALSE(T().panel.shown);
    EXPECT_TRUE(G().bus_set_tbl.panel.shown);
    ASSERT_EQ(V().bus_data.size(), 1u);
    // Late orders from the closed panels must not reach the surviving company.
    Run("call Bus_stocks_tbl.Open_sell_tbl\ncall Sell_stocks_tbl.Confirm\ncall "
        "Buy_stocks_bus.Confirm");
    EXPECT_EQ(V().bus_data.size(), 1u);
}
