/*
 * Checks how the weekly news page is built and shown. Next_move starts the page with ten reserved
 * lines and appends the events of the turn; Change_e_data then writes the state of the economy and
 * of nine sectors into the reserved lines. The news panel copies the page and leaves the sector
 * lines out while the analytics skill is missing. Texts and colours sit in two parallel lists that
 * must stay equally long. Tests that call Next_move directly queue its 45 random draws first, so
 * that only the chosen news appears.
 */
#include "markets/Market_fixture.h"

class News : public Market_fixture {
protected:
    // All 45 random-news draws quiet except the ones given (index in the
    // order crypto 0..6, commodities 7..19, stocks 20..44).
    void Queue_news(std::initializer_list<std::pair<int, float>> items) {
        // A draw of 0.5 produces no news. All 45 are queued even for a quiet week, so no real
        // random number can add a line.
        std::vector<float> d(45, 0.5f);
        for (auto& [i, v] : items) d[size_t(i)] = v;
        for (float v : d) G().app.rnd.Queue(v);
    }
    // The start must not lie beyond the end of the page. The tests pass 10 to skip the reserved
    // lines.
    std::vector<std::string> Lines_from(size_t first) {
        return {V().news_cont.begin() + std::ptrdiff_t(first), V().news_cont.end()};
    }
    std::vector<std::string> Panel_lines() {
        std::vector<std::string> out;
        for (auto& l : G().news_show.panel.news_spawn_pos.lines) out.push_back(l->news_text_pref.text);
        return out;
    }
};

TEST_F(News, QuietTurnHasExactlyTheTenReservedLines) {
    // The old page has twelve lines, more than the reserved ten, so leftovers would show if it
    // were only overwritten and not rebuilt.
    V().news_cont = {"old", "lines", "from", "last", "week", "a", "b", "c", "d", "e", "f", "g"};
    V().news_colors.assign(12, 1);
    V().economy_analysed = true;
    Queue_news({});
    G().news_calc.Next_move();
    // "temp" is a placeholder that stays until Change_e_data writes the real states.
    EXPECT_EQ(V().news_cont, std::vector<std::string>(10, "temp"));
    EXPECT_EQ(V().news_colors, std::vector<int32_t>(10, 0));
    // A paid economy analysis lasts for one turn only, so building the next page clears the flag.
    EXPECT_FALSE(V().economy_analysed);
}

TEST_F(News, EventLinesInTheirOrderWithTheirColours) {
    auto& v = V();
    // The flags are set in a mixed order on purpose: the page has to follow its own order, not
    // this one.
    v.ins_stocks[1] = true;
    v.ins_crypto[4] = true;
    v.ins_commod[2] = true;
    v.bought_stocks[0] = true;
    v.bought_crypto[1] = true;
    v.sold_crypto[0] = true;
    v.sold_stocks[24] = true;
    v.bus_data.resize(3);
    const char* names[3] = {"Ann's Farm", "Idle", "Ann's Bank"};
    // The middle business has forecast 0 and must not get a line, so three businesses yield only
    // two.
    const int forecasts[3] = {1, 0, -1};
    for (size_t i = 0; i < 3; ++i) {
        v.bus_data[i].bus_name = names[i];
        v.bus_data[i].forecast = forecasts[i];
    }
    // Bad news for crypto 3, good for commodity 5 and stock 24.
    Queue_news({{3, 0.07f}, {7 + 5, 0.93f}, {44, 1.0f}});
    G().news_calc.Next_move();
    // Insider tips come first, then purchases, sales, random news and business forecasts. Within a
    // group crypto precedes commodities, and those precede stocks.
    const std::vector<std::string> expected = {
        "insider_buy_txt(Dogmark)",
        "insider_buy_txt(com_names2)",
        "insider_buy_txt(Quantix)",
        "bought_news_txt(Ann Lee; Etherion)",
        "bought_news_txt(Ann Lee; Nimbus Soft)",
        "sold_news_txt(Ann Lee; Bitcorn)",
        "sold_news_txt(Ann Lee; Gridline Utilities)",
        "crypto_neg_txt(Lunacoin)",
        "commod_pos_news5",
        "stocks_pos_news24",
        "fc_pos_news_txt(Ann Lee; Ann's Farm)",
        "fc_neg_news_txt(Ann Lee; Ann's Bank)",
    };
    EXPECT_EQ(Lines_from(10), expected);
    // Tips, purchases and good news are 1; sales and bad news are -1, one colour for each line
    // above.
    const std::vector<int32_t> colours = {1, 1, 1, 1, 1, -1, -1, -1, 1, 1, 1, -1};
    EXPECT_EQ(std::vector<int32_t>(v.news_colors.begin() + 10, v.news_colors.end()), colours);
    // Random news also sets a counter for its asset, with the sign of the news. The neighbouring
    // stock stays at 0.
    EXPECT_EQ(v.crypto_news[3], -1);
    EXPECT_EQ(v.commod_news[5], 1);
    EXPECT_EQ(v.stock_news[24], 1);
    EXPECT_EQ(v.stock_news[23], 0);
}

TEST_F(News, RandomNewsThresholds) {
    // Below 0.075 bad, above 0.925 good, between them nothing; never both.
    struct Case { float v; int counter; size_t lines; };
    // The lower limit itself is quiet: 0.0749 is bad news and 0.075 is none. A line count of 11 is
    // the ten reserved lines plus one piece of news.
    const Case cases[] = {{0.0f, -1, 11}, {0.0749f, -1, 11}, {0.075f, 0, 10},
                          {0.5f, 0, 10},  {0.92f, 0, 10},    {0.926f, 1, 11}, {1.0f, 1, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        // Draw 20 belongs to stock 0, after 7 coins and 13 commodities.
        Queue_news({{20, c.v}});
        G().news_calc.Next_move();
        EXPECT_EQ(V().stock_news[0], c.counter);
        EXPECT_EQ(V().news_cont.size(), c.lines);
        // The counter is cleared by hand, so each case starts from zero.
        V().stock_news[0] = 0;
    }
}

TEST_F(News, EconomyAndIndustryLines) {
    auto& v = V();
    v.e_index = 1;
    v.ind_c_crypto = -1;
    v.ind_c_raw = 0;
    v.ind_c_metal = 1;
    v.ind_c_it = 1;
    v.ind_c_energy = -1;
    Queue_news({});
    G().news_calc.Next_move();
    // This has to come after Next_move, which would replace the states with placeholders again.
    G().news_calc.Change_e_data();
    EXPECT_EQ(v.news_cont[0], "economy_state: growth");
    EXPECT_EQ(v.news_colors[0], 1);
    EXPECT_EQ(v.news_cont[1], "sector_txt(crypto_ind_name): stagnation");
    EXPECT_EQ(v.news_colors[1], -1);
    EXPECT_EQ(v.news_cont[2], "sector_txt(com_ind0): stable");
    EXPECT_EQ(v.news_colors[2], 0);
    EXPECT_EQ(v.news_cont[3], "sector_txt(com_ind1): growth");
    EXPECT_EQ(v.news_colors[3], 1);
    EXPECT_EQ(v.news_cont[5], "sector_txt(stock0): growth");
    EXPECT_EQ(v.news_cont[9], "sector_txt(stock4): stagnation");

    struct E { int e; const char* name; int colour; };
    // Values beyond the scale take its nearest end: 9 reads like 2 and -7 like -2.
    for (E c : {E{-2, "crisis", -1}, E{-1, "stagnation", -1}, E{0, "stable", 0}, E{2, "exp_growth", 1},
                E{9, "exp_growth", 1}, E{-7, "crisis", -1}}) {
        v.e_index = c.e;
        G().news_calc.Change_e_data();
        EXPECT_EQ(v.news_cont[0], std::string("economy_state: ") + c.name) << c.e;
        EXPECT_EQ(v.news_colors[0], c.colour) << c.e;
    }
}

TEST_F(News, PageBeforeTheFirstTurnGetsItsReservedLines) {
    // A new game shows the tab before any turn has built a page.
    ASSERT_TRUE(V().news_cont.empty());
    // Showing the panel has to build the reserved lines itself, since the page is still empty.
    Run("show News_show");
    ASSERT_EQ(V().news_cont.size(), 10u);
    EXPECT_EQ(V().news_colors.size(), 10u);
    EXPECT_EQ(V().news_cont[0], "economy_state: stable");
    // A damaged page with fewer colours than lines is evened out.
    V().news_cont = {"a", "b"};
    V().news_colors = {1};
    G().news_calc.Change_e_data();
    EXPECT_EQ(V().news_cont.size(), 10u);
    EXPECT_EQ(V().news_colors.size(), 10u);
}

TEST_F(News, IndustryLinesNeedTheAnalyticsSkill) {
    // The tip adds an eleventh line, which shows that only the sector lines are held back and not
    // everything after the first.
    V().ins_stocks[0] = true;
    Queue_news({});
    G().news_calc.Next_move();
    G().news_calc.Change_e_data();
    V().sk_analyt = 0;
    Run("show News_show");
    auto lines = Panel_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "economy_state: stable");
    EXPECT_EQ(lines[1], "insider_buy_txt(Nimbus Soft)");
    // The page says where the sector lines went, and how to read them.
    const Label& note = G().news_show.panel.sectors_note;
    EXPECT_TRUE(note.visible);
    EXPECT_EQ(note.text, "sector_news_locked");
    V().sk_analyt = 1;
    // Raising the skill does not rewrite the panel by itself here; Change_text builds it again,
    // now with all eleven lines.
    G().news_show.Change_text();
    EXPECT_FALSE(note.visible);
    lines = Panel_lines();
    ASSERT_EQ(lines.size(), 11u);
    // rfind with position 0 is a test for the start of the text.
    EXPECT_EQ(lines[1].rfind("sector_txt(crypto_ind_name): ", 0), 0u);
    // The event line keeps its own colour, so texts and colours are still aligned after the sector
    // lines.
    EXPECT_EQ(G().news_show.panel.news_spawn_pos[10].news_text_pref.color, 1);
}

TEST_F(News, PanelTextsDateAndPages) {
    // The news tab opens this panel.
    EXPECT_EQ(G().tab_panels[Tab_names::News], &G().news_show.panel);
    // The week counts from 0 and is shown one higher, so 2 becomes 3. The month number is used as
    // it is.
    V().week = 2;
    V().month = 10;
    V().year = 2031;
    Run("show News_show");
    std::string out = Run("print panel News_show");
    EXPECT_NE(out.find("header: news_header\n"), std::string::npos);
    EXPECT_NE(out.find("date: date_txt(3; month_10; 2031)\n"), std::string::npos);
    EXPECT_NE(out.find("news_btn: news_btn\n"), std::string::npos);
    EXPECT_NE(out.find("log_btn: log_btn\n"), std::string::npos);
    EXPECT_NE(out.find("analyse_economy_btn: analyse_economy\n"), std::string::npos);
    EXPECT_NE(out.find("news_spawn_pos[0].news_text_pref: economy_state: stable\n"), std::string::npos);
    EXPECT_EQ(out.find("log_pos["), std::string::npos);

    // The log page lists the log, and keeps up with lines written later.
    G().msg.Log_msg("first");
    Run("call News_show.Show_log");
    G().msg.Log_msg("second");
    out = Run("print panel News_show");
    EXPECT_NE(out.find("log_pos[0].log_msg: first\nlog_pos[1].log_msg: second\n"), std::string::npos);
    EXPECT_EQ(out.find("news_spawn_pos["), std::string::npos);
    Run("call News_show.Open_help");
    out = Run("print panel news_help_tbl");
    // The help follows the open page: on the log page the text about the news is hidden.
    EXPECT_NE(out.find("news_help: news_help (hidden)"), std::string::npos);
    EXPECT_NE(out.find("log_help: log_help\n"), std::string::npos);

    Run("call News_show.Show_news");
    out = Run("print panel News_show");
    EXPECT_EQ(out.find("log_pos["), std::string::npos);
    EXPECT_NE(out.find("news_spawn_pos[0]"), std::string::npos);
}

TEST_F(News, EconomyAnalysisForADiamond) {
    auto& v = V();
    // The value comes back in the result text as "7.00%".
    v.e_index_count = 7;
    // Without diamonds: only the notice.
    v.diamonds = 0;
    Run("call News_calc.Open_analyse_tbl");
    EXPECT_TRUE(G().news_show.panel.analyse_offer_tbl.shown);
    EXPECT_EQ(G().news_show.panel.analyse_offer_tbl.analyse_ec_txt.text, "analyse_for_txt(1)");
    Run("call News_calc.Analyse_economy");
    EXPECT_EQ(Run("print notices"), "no_diamonds\n");
    EXPECT_FALSE(v.economy_analysed);
    EXPECT_FALSE(G().news_show.panel.res_tbl.shown);
    EXPECT_EQ(v.diamonds, 0);

    // With three: one is spent, kept at once, and the result shown.
    G().msg.no_diam_tbl.Hide();
    v.Increase_diamonds(3);
    Run("call News_calc.Analyse_economy");
    EXPECT_TRUE(v.economy_analysed);
    EXPECT_EQ(v.diamonds, 2);
    // The stored balance is read back directly. The default of -1 would tell a missing entry from
    // a saved one.
    EXPECT_EQ(G().app.prefs.Get_int("diamonds", -1), 2);
    EXPECT_TRUE(G().news_show.panel.res_tbl.shown);
    EXPECT_FALSE(G().news_show.panel.analyse_offer_tbl.shown);
    EXPECT_EQ(G().news_show.panel.res_tbl.res_text.text, "analyse_res7.00%");

    // Reopening in the same turn is free.
    Run("call News_show.Close_res_tbl\ncall News_calc.Open_analyse_tbl");
    // Once the economy is analysed, opening the offer leads straight to the result and takes no
    // second diamond.
    EXPECT_TRUE(G().news_show.panel.res_tbl.shown);
    EXPECT_EQ(v.diamonds, 2);

    // A new turn asks again.
    Run("call News_show.Close_res_tbl\nnext\ncall News_calc.Open_analyse_tbl");
    // The turn cleared the analysed flag, so the offer with its price appears again instead of
    // last week's result.
    EXPECT_TRUE(G().news_show.panel.analyse_offer_tbl.shown);
    EXPECT_FALSE(G().news_show.panel.res_tbl.shown);
}
