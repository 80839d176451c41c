// The asset list, the trading panel with its chart, analyses and insider tips.
#include "support/Game_fixture.h"

// Each test starts from a fresh game and drives it two ways: typed commands go through Run, while
// V() sets the state directly. A() is the manager of the asset list and T() the manager of the
// trading panel; only one of the two panels holds the Trade tab at a time.
class Assets : public Game_fixture {
protected:
    void SetUp() override {
        Game_fixture::SetUp();
        New_game();
    }
    Asset_manager& A() { return G().asset_manager; }
    Trade_table_manager& T() { return G().trade_table_manager; }
    // Closing the notices after printing them means each call returns only what was raised since
    // the last one, so a later check is not fed by an earlier notice.
    std::string Notices() { return Run("print notices\nclose notices"); }
    // "class:index" of every listed line, in list order.
    std::vector<std::string> Listed() {
        // This reads the written lines as they stand and does not cause a refresh. After a refresh
        // out of sight they may still be unwritten, so show the panel before calling it.
        std::vector<std::string> r;
        for (auto& l : A().panel.lines.lines)
            r.push_back(std::to_string(l->indusrty) + ":" + std::to_string(l->asset_num));
        return r;
    }
};

TEST_F(Assets, TheFilterListsHoldingsOrAWholeClass) {
    // One coin, one commodity and two stocks are held. The expected order is by class code (1
    // crypto, 2 commodities, 3 stocks), then by index within the class.
    V().crypto_hold[6] = 2;
    V().commod_hold[0] = -1;  // not 0, so it is a holding to show
    V().stocks_hold[3] = 10;
    V().stocks_hold[24] = 1;
    Run("show Asset_manager");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1:6", "2:0", "3:3", "3:24"}));
    EXPECT_EQ(G().tab_panels[Tab_names::Trade], &A().panel);
    EXPECT_EQ(A().panel.industry_select.options,
              (std::vector<std::string>{"t_slider_0", "t_slider_1", "t_slider_2", "t_slider_3"}));

    // Indexed by class code: 7 coins, 13 commodities, 25 stocks. Entry 0 is only a filler, because
    // filter 0 lists the holdings and its length depends on them.
    const size_t sizes[] = {0, 7, 13, 25};
    for (int cls = 1; cls <= 3; ++cls) {
        Run("call Asset_manager.Set_industry " + std::to_string(cls));
        // This must be an ASSERT: with a short list the loop below would index past the end of
        // Listed().
        ASSERT_EQ(A().panel.lines.Size(), sizes[cls]);
        for (size_t i = 0; i < sizes[cls]; ++i)
            EXPECT_EQ(Listed()[i], std::to_string(cls) + ":" + std::to_string(i));
    }
    // Reopening keeps the filter and shows it on the drop-down.
    Run("hide Asset_manager\nshow Asset_manager");
    EXPECT_EQ(A().panel.lines.Size(), 25u);
    EXPECT_EQ(A().panel.industry_select.value, 3);
    // Filter 0 goes back to the four holdings set at the top, so browsing whole classes has not
    // touched them.
    Run("call Asset_manager.Set_industry 0");
    EXPECT_EQ(A().panel.lines.Size(), 4u);
}

TEST_F(Assets, LineTextsArrowsAndTotal) {
    // The three holdings cover a gain, no change and a loss. The gains are (45.4 - 40) * 1500 =
    // 8,100 for the stock, 0 for the commodity and 30,000 - 31,000 = -1,000 for the coin, which
    // add up to the total of 7,100.
    V().stocks_hold[2] = 1500;
    V().stocks_bought_pr_av[2] = 40;
    V().stocks_cur_prices[2] = 45.4f;
    V().stocks_last_m_price[2] = 50;
    V().commod_hold[1] = 3;
    V().commod_bought_pr_av[1] = 4;
    V().commod_cur_prices[1] = 4;
    V().commod_last_m_price[1] = 4;  // unchanged: rising arrow
    V().crypto_hold[0] = 1;
    V().crypto_cur_prices[0] = 30000;
    V().crypto_last_m_price[0] = 29000;
    V().crypto_bought_pr_av[0] = 31000;
    Run("call Asset_manager.Calculate_earns\nshow Asset_manager");
    // The printout marks an invisible item with "(hidden)". An expected line that ends right after
    // its text therefore also proves that the item is visible.
    std::string p = Run("print panel Asset_manager");
    EXPECT_NE(p.find("total_earned_txt: total_earned: 7,100\n"), std::string::npos) << p;
    // The button quotes the price of a tip, 20 insider points and 4 action points, which the
    // InsiderTip test sees charged.
    EXPECT_NE(p.find("insider_btn: insider_bonus n_IP(20), n_AP(4)\n"), std::string::npos) << p;
    // Crypto: higher than last week, a loss.
    EXPECT_NE(p.find("lines[0].up_arrow: <arrow_up 0>\n"
                     "lines[0].low_arrow: <arrow_down 0> (hidden)\n"
                     "lines[0].asset_name: " +
                     G().text.crypto_names[0] +
                     "\n"
                     "lines[0].asset_price: 30,000\n"
                     "lines[0].bought_price: 31,000\n"
                     "lines[0].asset_quant: 1\n"
                     "lines[0].earned: -1,000\n"
                     "lines[0].trade_btn: trade\n"),
              std::string::npos)
        << p;
    // Commodity: unchanged price shows the rising arrow; no gain shows "0".
    EXPECT_NE(
        p.find("lines[1].up_arrow: <arrow_up 0>\nlines[1].low_arrow: <arrow_down 0> (hidden)\n"
               "lines[1].asset_name: com_names1\n"),
        std::string::npos)
        << p;
    EXPECT_NE(p.find("lines[1].earned: 0\n"), std::string::npos) << p;
    // Stock: fell since last week.
    EXPECT_NE(
        p.find("lines[2].up_arrow: <arrow_up 0> (hidden)\nlines[2].low_arrow: <arrow_down 0>\n"),
        std::string::npos)
        << p;
    // The price is rounded for display only. The gain comes from 45.4, giving 8,100; the displayed
    // 45 would give 7,500.
    EXPECT_NE(
        p.find("lines[2].asset_price: 45\nlines[2].bought_price: 40\nlines[2].asset_quant: 1,500\n"
               "lines[2].earned: 8,100\n"),
        std::string::npos)
        << p;
    // The colours the list is drawn in: a price by its move, a gain by its sign.
    const auto& l = A().panel.lines;
    // Colour 1 stands for up, -1 for down and 0 for neutral. The coin shows that the two colours
    // are independent: its price rose over the week while the holding is still at a loss.
    EXPECT_EQ(l.lines[0]->asset_price.color, 1);
    EXPECT_EQ(l.lines[0]->earned.color, -1);
    // An unchanged price is coloured like a rise, matching its arrow, whereas a gain of exactly
    // zero stays neutral.
    EXPECT_EQ(l.lines[1]->asset_price.color, 1);
    EXPECT_EQ(l.lines[1]->earned.color, 0);
    EXPECT_EQ(l.lines[2]->asset_price.color, -1);
    EXPECT_EQ(l.lines[2]->earned.color, 1);
    EXPECT_EQ(A().panel.total_earned_txt.color, 0);  // a gain shows no sign of its own
}

TEST_F(Assets, TheOpenListFollowsTheWeeklyStep) {
    V().stocks_hold[0] = 10;
    // A purchase price of 1 lies far below the market price, so the gain after the step cannot be
    // zero by accident. The last check relies on this to tell a computed total from an untouched
    // one.
    V().stocks_bought_pr_av[0] = 1;
    Run("show Asset_manager");
    // The panel stays open while the turn runs, so the step itself has to rewrite the list;
    // nothing here shows it again.
    Run("next");
    ASSERT_EQ(A().panel.lines.Size(), 1u);
    // The expected texts are built from the state after the step, because the step moves the price
    // and no fixed number would hold.
    EXPECT_EQ(A().panel.lines[0].asset_price.text, num::Group(double(V().stocks_cur_prices[0])));
    EXPECT_EQ(A().panel.total_earned_txt.text,
              "total_earned: " + num::Group0(V().total_earned_trade));
    EXPECT_NE(V().total_earned_trade, 0);
}

TEST_F(Assets, GainsAreRecomputedAndShortListsRepaired) {
    // The coins and commodities get fewer entries than there are assets: 3 for 7 coins, and 12 for
    // 13 commodities, one short. The repair grows them to 10 and 25, more than the assets need.
    V().crypto_earned.resize(3);
    V().commod_earned.resize(12);
    V().stocks_earned.resize(25);
    Run("call Asset_manager.Check_earns");
    EXPECT_EQ(V().crypto_earned.size(), 10u);
    EXPECT_EQ(V().commod_earned.size(), 25u);
    EXPECT_EQ(V().stocks_earned.size(), 25u);  // long enough, left alone

    V().stocks_hold[0] = 3;
    V().stocks_bought_pr_av[0] = 100.5f;
    V().stocks_cur_prices[0] = 101;
    V().commod_hold[12] = 2;
    V().commod_bought_pr_av[12] = 10;
    V().commod_cur_prices[12] = 4;
    Run("call Asset_manager.Calculate_earns");
    // The gain is 3 * (101 - 100.5) = 1.5, so the value 1 also rules out rounding to the nearest
    // number.
    EXPECT_EQ(V().stocks_earned[0], 1);  // 1.5 truncated
    EXPECT_EQ(V().commod_earned[12], -12);
    // The total adds the gains after truncation: 1 - 12 = -11. Truncating the exact sum of -10.5
    // would give -10 instead.
    EXPECT_EQ(V().total_earned_trade, -11);
}

TEST_F(Assets, TradingPanelShowsTheSelectedClassAndItsChart) {
    auto& p = T().panel;
    V().pers_analys = 2;
    V().stocks_inds_num[5] = 3;
    V().didvidends_nums[5] = 0;
    V().div_pay_cnt = 7;
    V().stocks_cur_prices[5] = 1234.4f;
    V().stocks_hold[5] = 12000;
    V().stocks_offers[5] = 120000;
    // A negative demand is possible in the state but is shown as 0, as the demand text below
    // expects.
    V().stocks_demands[5] = -5;
    // The 25 points run from 100 to 124, so the first and last point show both the order and the
    // completeness of the copied chart.
    for (int i = 0; i < 25; ++i) V().stocks_graph[5][size_t(i)] = float(100 + i);
    Run("show Asset_manager\ncall Asset_manager.Set_industry 3\ncall Asset_pref.Open_trade_tbl 5");
    EXPECT_FALSE(A().panel.shown);
    // The Trade tab now points to the trading panel, so returning to the tab brings back this
    // panel and not the list.
    EXPECT_EQ(G().tab_panels[Tab_names::Trade], &p);
    EXPECT_EQ(p.table_header.text, "trade");
    EXPECT_EQ(p.graphs_personal.text, "free_graphs_txt: 2");
    EXPECT_EQ(p.stock_name.text, "asset_name_txt: " + G().text.stock_names[5]);
    EXPECT_EQ(p.stock_ind_branch_txt.text, "ind_branch: stock3");
    EXPECT_EQ(p.stock_cur_price_txt.text, "curr_price_txt: 1,234");
    EXPECT_EQ(p.stock_divid_txt.text, "dividends: 0");
    EXPECT_EQ(p.stock_div_pay_in_txt.text, "pay_in: 7");
    EXPECT_EQ(p.stock_you_have_txt.text, "you_have: 12,000");
    EXPECT_EQ(p.stock_offer_txt.text, "offer: 120,000");
    EXPECT_EQ(p.stock_demand_txt.text, "demand: 0");
    EXPECT_TRUE(p.stock_name.visible);
    EXPECT_FALSE(p.crypto_name.visible);
    EXPECT_FALSE(p.commod_name.visible);
    EXPECT_EQ(p.graph.data.category, "prices");
    ASSERT_EQ(p.graph.data.points.size(), 25u);
    EXPECT_EQ(p.graph.data.points.front(), 100);
    EXPECT_EQ(p.graph.data.points.back(), 124);
    // A depth of 0 means that every batch opened on the chart data while filling it was closed
    // again.
    EXPECT_EQ(p.graph.data.batch_depth, 0);

    // Commodity, then cryptocurrency: the other blocks hide.
    V().commod_inds_num[7] = 2;
    V().commod_hold[7] = 0;
    // Only the newest point is set. Reading 9 at the end proves that the chart was replaced, since
    // the stock's series ended at 124.
    V().commod_graph[7][24] = 9;
    // The arguments are the asset index, then the class code: commodity 7 of class 2.
    Run("call Asset_manager.Call_table 7 2");
    EXPECT_EQ(p.commod_name.text, "asset: com_names7");
    EXPECT_EQ(p.commod_ind_txt.text, "ind_branch: com_ind2");
    EXPECT_EQ(p.commod_you_have_txt.text, "you_have: 0");
    EXPECT_TRUE(p.commod_name.visible);
    EXPECT_FALSE(p.stock_name.visible);
    EXPECT_EQ(p.graph.data.points.back(), 9);
    V().crypto_offers[2] = 0;
    Run("call Asset_manager.Call_table 2 1");
    EXPECT_EQ(p.crypto_name.text, "asset_name_txt: " + G().text.crypto_names[2]);
    // An offer of zero is printed as "0" and not left empty.
    EXPECT_EQ(p.crypto_offer_txt.text, "offer: 0");
    EXPECT_TRUE(p.crypto_demand_txt.visible);
    EXPECT_FALSE(p.commod_name.visible);

    // An unknown class code changes nothing but the analyses label.
    const std::string before = p.crypto_name.text;
    // Index 1 with class 7, which is none of the codes 1 to 3. The texts and the visible block of
    // coin 2 have to survive the call.
    T().Set_vars(1, 7);
    EXPECT_EQ(p.crypto_name.text, before);
    EXPECT_TRUE(p.crypto_name.visible);

    // Back to the list; the dialogs of the panel close with it.
    Run("call Asset_manager.Call_table 2 1\ncall Trade_table_manager.Open_help");
    // The help quotes the trading taxes of the configuration.
    EXPECT_EQ(p.help_tbl.trade_help_txt.text, "trade_help(15; 25; 40)");
    // Going back swaps the panels and the tab entry together. The help dialog's own shown flag
    // must drop as well, not just disappear behind its hidden parent.
    Run("call Trade_table_manager.Assets_btn");
    EXPECT_TRUE(A().panel.shown);
    EXPECT_FALSE(p.shown);
    EXPECT_FALSE(p.help_tbl.shown);
    EXPECT_EQ(G().tab_panels[Tab_names::Trade], &A().panel);
}

TEST_F(Assets, AnalysisRevealsByTheAnalyticsLevel) {
    // Stock 0 is in a decline (-1) of strength 3 with a 0.35 chance of change. Its industry number
    // 4 makes the analysis read ind_c_energy, where 1 means growth.
    V().tr_d_stocks[0] = -1;
    V().trends_stocks[0] = 3;
    V().tr_cnt_stocks[0] = 0.35f;
    V().stocks_inds_num[0] = 4;
    V().ind_c_energy = 1;
    struct Case {
        int level;
        const char *ind, *dir, *str, *chng;
    };
    // Each level up to 3 reveals one more line: industry, direction, strength. Level 4 adds the
    // chance of change as a word and level 5 as a percentage. Level 6 is outside the known range
    // and reveals nothing.
    const Case cases[] = {
        {1, "industry_state: growth", "trend_direction: ???", "trend_strength: ???",
         "trend_change_chns: ???"},
        {2, "industry_state: growth", "trend_direction: decline", "trend_strength: ???",
         "trend_change_chns: ???"},
        {3, "industry_state: growth", "trend_direction: decline", "trend_strength: w_strong",
         "trend_change_chns: ???"},
        {4, "industry_state: growth", "trend_direction: decline", "trend_strength: w_strong",
         "trend_change_chns: low"},
        {5, "industry_state: growth", "trend_direction: decline", "trend_strength: w_strong",
         "trend_change_chns: 35.00%"},
        {6, "industry_state: ???", "trend_direction: ???", "trend_strength: ???",
         "trend_change_chns: ???"},
    };
    auto& a = T().panel.analys_tbl;
    Run("call Asset_manager.Call_table 0 3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        V().sk_analyt = c.level;
        // The flag makes the analysis free, so six rounds run without spending action points or
        // personal analyses.
        V().stocks_analysed[0] = true;  // already paid this week
        Run("call Trade_table_manager.Analyse");
        EXPECT_TRUE(a.Visible());
        EXPECT_EQ(a.sub_ind_txt.text, c.ind);
        EXPECT_EQ(a.trend_dir_txt.text, c.dir);
        EXPECT_EQ(a.trend_str_txt.text, c.str);
        EXPECT_EQ(a.trend_chng_txt.text, c.chng);
        // Closing the dialog between rounds makes the visibility check prove that the next call
        // opened it again.
        Run("call Trade_table_manager.Close_analys");
    }
    // At level 4 the chance turns into a word: 0.35 read as low above, and 0.5 is already high.
    // Reversing the signs of the trend and the industry covers the opposite words.
    V().sk_analyt = 4;
    V().tr_cnt_stocks[0] = 0.5f;
    V().tr_d_stocks[0] = 1;
    V().ind_c_energy = -1;
    Run("call Trade_table_manager.Analyse");
    EXPECT_EQ(a.trend_chng_txt.text, "trend_change_chns: high");
    EXPECT_EQ(a.trend_dir_txt.text, "trend_direction: growth");
    EXPECT_EQ(a.sub_ind_txt.text, "industry_state: stagnation");
}

TEST_F(Assets, AnalysisCosts) {
    auto& V_ = V();
    Run("call Asset_manager.Call_table 3 2");
    // Without the skill the call is refused before any cost is considered, although 10 action
    // points would be enough.
    V_.sk_analyt = 0;
    V_.act_points = 10;
    Run("call Trade_table_manager.Analyse");
    EXPECT_EQ(Notices(), "notice: no_analyt_skill\n");
    EXPECT_FALSE(T().panel.analys_tbl.shown);

    V_.sk_analyt = 2;
    // A personal analysis is used up before action points are looked at. With only 1 action point
    // the call would otherwise fail.
    V_.pers_analys = 1;
    V_.act_points = 1;  // a personal analysis needs no action points
    Run("call Trade_table_manager.Analyse");
    EXPECT_EQ(V_.pers_analys, 0);
    EXPECT_EQ(V_.act_points, 1);
    EXPECT_TRUE(V_.commod_analysed[3]);
    // The label on the open panel is updated at once, without selecting the asset again.
    EXPECT_EQ(T().panel.graphs_personal.text, "free_graphs_txt: 0");

    // The same asset again this week: free.
    Run("call Trade_table_manager.Close_analys\ncall Trade_table_manager.Analyse");
    EXPECT_TRUE(T().panel.analys_tbl.shown);
    EXPECT_EQ(V_.act_points, 1);
    EXPECT_EQ(Notices(), "");

    // Another asset without personal analyses costs 4 action points.
    Run("call Asset_manager.Call_table 4 2\ncall Trade_table_manager.Analyse");
    // One action point is left and no personal analysis. The refusal must also leave the analysed
    // flag clear, or the next try would be free.
    EXPECT_EQ(Notices(), "notice: no_AP\n");
    EXPECT_FALSE(V_.commod_analysed[4]);
    // Exactly 4 points are enough and bring the balance to 0.
    V_.act_points = 4;
    Run("call Trade_table_manager.Analyse");
    EXPECT_EQ(V_.act_points, 0);
    EXPECT_TRUE(V_.commod_analysed[4]);
}

TEST_F(Assets, InsiderTip) {
    // Both balances are too low here, yet only one notice appears.
    V().act_points = 3;
    V().in_points = 0;
    Run("call Asset_manager.Insider_btn");
    EXPECT_EQ(Notices(), "notice: no_AP\n");  // action points are checked first
    V().act_points = 4;
    // One insider point short of the 20 needed. The action points must stay at 4, so nothing is
    // deducted until both checks have passed.
    V().in_points = 19;
    Run("call Asset_manager.Insider_btn");
    EXPECT_EQ(Notices(), "notice: no_ip\n");
    EXPECT_EQ(V().act_points, 4);

    // Draws: the class (0..2.9), the asset, then the insider-trading fine check.
    struct Case {
        float cls, asset;
        const char* flag;
        int k;
    };
    // The class is the draw times 2.9, truncated: 0.34 gives 0.986 and so crypto, while 0.35 gives
    // 1.015 and so commodities. An asset draw of 1 lands on the last index, 6 for coins and 24 for
    // stocks, and not one past it.
    const Case cases[] = {{0, 0, "ins_crypto", 0},        {0.34f, 1, "ins_crypto", 6},
                          {0.35f, 0.5f, "ins_commod", 6}, {0.6f, 0.99f, "ins_commod", 12},
                          {1, 1, "ins_stocks", 24},       {0.9f, 0.2f, "ins_stocks", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag + std::to_string(c.k));
        // The flags of earlier rounds are cleared, because the sum below expects exactly one tip
        // across all three classes.
        V().ins_crypto = {};
        V().ins_commod = {};
        V().ins_stocks = {};
        V().act_points = 5;
        V().in_points = 25;
        const int64_t money = V().money;
        // The draws are queued in the order the button uses them. A changed order or an extra draw
        // in between would shift the values and pick another asset.
        Run("rand " + std::to_string(c.cls) + " " + std::to_string(c.asset) + " 1");
        Run("call Asset_manager.Insider_btn");
        EXPECT_EQ(V().act_points, 1);
        EXPECT_EQ(V().in_points, 5);
        EXPECT_EQ(Run("get " + std::string(c.flag) + "[" + std::to_string(c.k) + "]"),
                  std::string(c.flag) + "[" + std::to_string(c.k) + "] = True\n");
        int set = 0;
        for (bool f : V().ins_crypto) set += f;
        for (bool f : V().ins_commod) set += f;
        for (bool f : V().ins_stocks) set += f;
        EXPECT_EQ(set, 1);
        EXPECT_EQ(V().money, money);  // the fine check drew 1: no fine
        // An empty queue shows that all three draws were used. A leftover would be taken as the
        // class draw of the next round.
        EXPECT_EQ(app->rnd.Queued(), 0u);
        Run("close notices");
    }
    // The notice names the asset.
    V().act_points = 4;
    V().in_points = 20;
    Run("rand 0.9 0.2 1\ncall Asset_manager.Insider_btn");
    EXPECT_EQ(Notices(), "notice: ins_tip_txt(" + G().text.stock_names[5] + ")\n");

    // An insider fine follows right after the tip.
    V().act_points = 4;
    V().in_points = 20;
    V().money = 1000000;
    V().country = 2;
    // The third draw is 0.07 instead of 1, so this time the fine check strikes. The fine of
    // 100,000 leaves 900,000, and its notice comes after the one for the tip.
    Run("rand 0.9 0.2 0.07\ncall Asset_manager.Insider_btn");
    EXPECT_EQ(V().money, 1000000 - 100000);
    EXPECT_EQ(Notices(), "notice: ins_tip_txt(" + G().text.stock_names[5] +
                             ")\nnotice: ins_trade_fine 100,000.\n");
}

// A continue refreshes the list out of sight: it is written when first read,
// from the figures as they were at the refresh, as if written then.
TEST_F(Assets, AListRefreshedOutOfSightReadsAsItWasAtTheRefresh) {
    V().stocks_hold[2] = 10;
    V().stocks_cur_prices[2] = 45;
    V().stocks_bought_pr_av[2] = 40;
    V().total_earned_trade = 50;
    // The panel has to be out of sight, otherwise the refresh would not be put off and the test
    // would prove nothing.
    ASSERT_FALSE(A().panel.Visible());
    A().Refresh_list();
    EXPECT_EQ(A().panel.lines.Size(), 0u);  // not written yet
    // What changes after the refresh is not in the list read later.
    V().stocks_cur_prices[2] = 60;
    V().stocks_hold[3] = 5;
    V().total_earned_trade = 99;
    // Printing is the first read and causes the writing. The output must show price 45 and total
    // 50 from the refresh, not the 60 and 99 set since.
    std::string p = Run("print panel Asset_manager");
    EXPECT_NE(p.find("total_earned_txt: total_earned: 50\n"), std::string::npos) << p;
    EXPECT_NE(p.find("lines[0].asset_price: 45\nlines[0].bought_price: 40\n"
                     "lines[0].asset_quant: 10\n"),
              std::string::npos)
        << p;
    // Stock 3 was bought after the refresh, so it has no line yet.
    EXPECT_EQ(p.find("lines[1]"), std::string::npos) << p;
    // A line asked for by number is the noted list's too.
    A().Refresh_list();
    V().stocks_hold[2] = 0;
    Run("call Asset_pref.Open_trade_tbl 1");
    EXPECT_TRUE(T().panel.shown);
    EXPECT_EQ(T().panel.stock_name.text.empty(), false);
    // Shown, the list is today's.
    Run("show Asset_manager");
    // Showing the panel drops the noted list and reads the holdings again, which leaves only stock
    // 3.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"3:3"}));
}
