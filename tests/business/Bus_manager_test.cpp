/*
 * Checks the weekly company engine, mostly by calling it directly. Calculate derives margin,
 * growth, effort change, costs and account change for one company, and Next_move applies a week to
 * all of them: prices, bankruptcies, salaries and new competitor activity. Random results are
 * fixed by queueing draws, which are used up in order, so a test must queue them in the order the
 * engine asks and can check that none is left. The rest covers the bankruptcy warning, errors in
 * the configuration tables and a whole game played by console commands.
 */
#include "Bus_fixture.h"

#include <filesystem>
#include <regex>

#include "support/Config_edit.h"

// Starts with no company at all, so each test founds its own and the first one gets index 0.
class Bus_engine : public Bus_fixture {
protected:
    Bus_manager& M() { return G().bus_manager; }
};

// For the smallest size the margin runs from -0.5 at a turnover of 961, through 0 near half of
// 9615, to the industry's own ceiling at 9615.
TEST_F(Bus_engine, ProfitabilityFollowsTurnoverUpToTheIndustryCeiling) {
    struct Case {
        int type;
        int64_t oborot;
        float rent;
    };
    const Case cases[] = {
        {0, 961, -0.5f},
        {0, 4807, 0.0f},
        {0, 9615, 0.10f},
        {1, 9615, 0.30f},
        {4, 9615, 0.35f},
        // Below the starting turnover the margin stays at its floor.
        {2, 100, -0.5f},
        // Unknown industries get agro's ceiling.
        {9, 9615, 0.10f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.oborot));
        V().bus_data.clear();
        Bus_data& b = Found(0, 0);
        // The type is changed on the finished company, so the unknown 9 does not have to pass
        // through the founding step.
        b.type = c.type;
        b.oborot = c.oborot;
        M().Calculate(0);
        EXPECT_NEAR(b.rentabeln, c.rent, 1e-4);
    }
}

// Growth is a base for the effort band and the industry cycle plus 0.08 of the effort. At effort
// 0.76 and cycle 0 that is 0.04 + 0.0608 = 0.1008. A band includes its upper bound: 0.25 still
// gets -0.04, and 0.2501 gets -0.02.
TEST_F(Bus_engine, GrowthBandsByEffortAndIndustryCycle) {
    struct Case {
        float effort;
        int cycle;
        float base;
    };
    const Case cases[] = {
        {0.25f, 0, -0.04f}, {0.2501f, 0, -0.02f}, {0.0f, -1, -0.07f}, {0.35f, 1, 0.0f},
        {0.5f, -1, -0.03f}, {0.75f, 1, 0.04f},    {0.76f, 0, 0.04f},  {1.0f, 1, 0.06f},
    };
    Bus_data& b = Found(1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.effort) + " " + std::to_string(c.cycle));
        // The company is of type 1, which reads this cycle; setting another industry's would
        // change nothing here.
        V().ind_c_it = c.cycle;
        b.comp_effort = c.effort;
        M().Calculate(0);
        EXPECT_FLOAT_EQ(b.ob_delta, c.base + c.effort * 0.08f);
    }
}

// Competitors are set to 0 and the strategy to one without effect, so that the skill is the only
// source of effort. Handing the company to a hired manager takes the effort away but leaves the
// saving on costs.
TEST_F(Bus_engine, BusinessSkillRaisesEffortOnlyWhenRunningItButAlwaysSaves) {
    V().sk_business = 5;
    V().compet_agro = 0;
    Bus_data& b = Found(0, 0);
    b.strategy = 3;  // no effort, no extra wages: the skill alone
    b.you_ceo = true;
    M().Calculate(0);
    EXPECT_NEAR(b.effort_delta, 0.028f, 1e-6);
    b.you_ceo = false;
    M().Calculate(0);
    EXPECT_FLOAT_EQ(b.effort_delta, 0.0f);
    // Salary 600, minus 5 % of the turnover 961 (48).
    EXPECT_EQ(b.addit_wages, 600 - 48);
    // Competitors and strategy: 2 x -0.07 + 3 x 0.04.
    V().compet_agro = 2;
    b.strategy = 0;
    M().Calculate(0);
    EXPECT_NEAR(b.effort_delta, -0.02f, 1e-6);
}

// The weekly loan charge is written in directly, without taking a loan, because the costs add that
// field as it stands.
TEST_F(Bus_engine, CostsCountSalaryStrategyLoanAndSaving) {
    Bus_data& b = Found(0, 1);
    b.oborot = 20000;
    b.loan_percent = 300;
    b.strategy = 1;
    V().sk_business = 2;
    M().Calculate(0);
    // 1500 + 0.06 x 20000 + 300 - 0.02 x 20000
    EXPECT_EQ(b.addit_wages, 1500 + 1200 + 300 - 400);
    b.pay_salary = false;
    M().Calculate(0);
    EXPECT_EQ(b.addit_wages, 1200 + 300 - 400);
    // The balance change uses the margin of the previous recomputation.
    b.rentabeln = 0.2f;
    M().Calculate(0);
    EXPECT_EQ(b.balance_delta, 4000 - 1100);
}

// Two of the failing companies, C and D, stand next to each other, so a removal that skips the
// neighbour of the removed one would leave D behind. The notices follow the order of the list.
TEST_F(Bus_engine, EveryCompanyInTheRedGoesBankruptInOneStep) {
    V().sk_business = 5;
    const char* names[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 5; ++i) Found(0, 0).bus_name = names[i];
    V().bus_data[0].balance = -1;
    V().bus_data[2].balance = -100;
    V().bus_data[3].balance = -5;
    Close_notices();
    // The panel is open on D, which is about to disappear. It must close and give way to the list,
    // as its index would then point past the end.
    V().bus_sw = 3;
    G().bus_manage_tbl.panel.Show();
    M().Next_move();
    ASSERT_EQ(V().bus_data.size(), 2u);
    EXPECT_EQ(V().bus_data[0].bus_name, "B");
    EXPECT_EQ(V().bus_data[1].bus_name, "E");
    EXPECT_EQ(Notices(), (std::vector<std::string>{"bus_bankr_name_txt(A)", "bus_bankr_name_txt(C)",
                                                   "bus_bankr_name_txt(D)"}));
    EXPECT_FALSE(G().bus_manage_tbl.panel.shown);
    EXPECT_TRUE(G().bus_set_tbl.panel.shown);
    // A zero account is not bankrupt.
    V().bus_data[0].balance = 0;
    V().bus_data[0].balance_delta = 0;
    EXPECT_FALSE(M().Check_bus_bankr());
}

// A turn stores the price that was valid before it and then sets a new one, so the first entry is
// the founding price of 0.5. After 30 turns the five oldest entries are gone.
TEST_F(Bus_engine, PriceHistoryKeepsTheLast25Prices) {
    Bus_data& b = Found(0, 0);
    // The large account keeps the company from going bankrupt in 30 weeks of unqueued random
    // draws.
    b.balance = 1000000000;
    M().Next_move();
    ASSERT_EQ(V().bus_data[0].price_hist.size(), 1u);
    EXPECT_FLOAT_EQ(V().bus_data[0].price_hist[0], 0.5f);
    std::vector<float> prices{0.5f};
    for (int i = 1; i < 30; ++i) {
        prices.push_back(V().bus_data[0].stock_price);
        M().Next_move();
    }
    std::vector<float> last25(prices.end() - 25, prices.end());
    EXPECT_EQ(V().bus_data[0].price_hist, last25);
    EXPECT_EQ(V().bus_data[0].cnt, 30);
}

// A week applies the changes worked out before it, and only then are new ones computed for the
// week after.
TEST_F(Bus_engine, WeeklyStepMovesTurnoverEffortAndAccount) {
    Bus_data& b0 = Found(0, 0);
    b0.oborot = 9000;
    b0.comp_effort = 0.9f;
    V().ind_c_agro = 1;
    // Twice: the account change uses the margin of the recomputation before.
    M().Calculate(0);
    M().Calculate(0);
    // A copy, not a reference, because the turn overwrites the very changes the checks below need.
    Bus_data before = V().bus_data[0];
    M().Next_move();
    const Bus_data& b = V().bus_data[0];
    // Growth of 0.06 + 0.9 x 0.08 would pass the ceiling 9615: clamped.
    EXPECT_EQ(b.oborot, 9615);
    EXPECT_FLOAT_EQ(b.comp_effort,
                    std::clamp(before.comp_effort + before.effort_delta, 0.0f, 1.0f));
    EXPECT_EQ(b.balance, before.balance + before.balance_delta);
    EXPECT_EQ(b.cnt, 1);
    // obj_price = turnover x 52 / shares.
    EXPECT_FLOAT_EQ(b.obj_price, 9615.0f * 52.0f / 20000.0f);
}

// The new price is the fundamental value times 1 plus a random part, whose range depends on the
// competitors. With activity 1 it runs from 0.05 at draw 0 to 0.15 at draw 1. A forecast takes a
// second draw and moves the result its own way: 0.05 + 0.1 gives 1.15, and 0.15 - 0.1 gives 1.05.
TEST_F(Bus_engine, SharePriceDrawAroundTheFundamentalValue) {
    struct Case {
        int type;
        int compet;
        int forecast;
        std::vector<float> draws;
        float factor;
    };
    const Case cases[] = {
        {1, 1, 0, {0.0f}, 1.05f},
        {1, 0, 0, {1.0f}, 1.08f},
        {1, 2, 0, {0.0f}, 0.8f},
        {3, 1, 1, {0.0f, 1.0f}, 1.15f},
        {3, 1, -1, {1.0f, 0.0f}, 1.05f},
        // Outside 1..4 reads the agro competition (set to 1 here).
        {7, 1, 0, {1.0f}, 1.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.forecast));
        V().compet_agro = V().compet_it = V().compet_fin = 0;
        M().Compet_field(c.type) = c.compet;
        if (c.type == 7) V().compet_agro = 1;
        app->rnd.Clear_queue();
        for (float d : c.draws) app->rnd.Queue(d);
        EXPECT_NEAR(M().St_price_calc(10.0f, c.type, c.forecast), 10.0f * c.factor, 1e-4);
        // An empty queue shows that a price without a forecast takes one draw and a price with one
        // takes two.
        EXPECT_EQ(app->rnd.Queued(), 0u);
    }
    app->rnd.Queue(0.5f);
    // The price is held between 0.2 and 2400, whatever the fundamental value.
    EXPECT_FLOAT_EQ(M().St_price_calc(0.0f, 0, 0), 0.2f);
    app->rnd.Queue(0.5f);
    EXPECT_FLOAT_EQ(M().St_price_calc(1e6f, 0, 0), 2400.0f);
}

// The queue lists the draws as a week uses them up: price, then forecast if there is one, then the
// five industries. A change in that order would shift all later values.
TEST_F(Bus_engine, AForecastShiftsOneWeeksDrawOnly) {
    Bus_data& b = Found(1, 0);
    b.balance = 1000000;
    b.forecast = 1;
    V().compet_it = 0;
    app->rnd.Clear_queue();
    // Price r = -0.04 + 0.5 x 0.12, forecast f = 0.1, then five competitor draws.
    for (float v : {0.5f, 1.0f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f}) app->rnd.Queue(v);
    M().Next_move();
    const Bus_data& c = V().bus_data[0];
    EXPECT_EQ(app->rnd.Queued(), 0u);
    // -0.04 + 0.06 + 0.1 = 0.12 on top of the value computed in the same turn.
    EXPECT_NEAR(c.stock_price, c.obj_price * 1.12f, 1e-3);
    EXPECT_EQ(c.forecast, 0);
    // Next week: one price draw, no forecast draw (compet_it is now 1).
    for (float v : {0.0f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f}) app->rnd.Queue(v);
    M().Next_move();
    EXPECT_EQ(app->rnd.Queued(), 0u);
    EXPECT_NEAR(V().bus_data[0].stock_price, V().bus_data[0].obj_price * 1.05f, 1e-3);
}

// The draws stand on both sides of each bound, and the bound itself belongs to the upper band: for
// agro 0.5 gives 0 and 0.49 gives 1. The same draw means different activity in each industry, so
// the bands cannot be shared.
TEST_F(Bus_engine, CompetitorActivityTable) {
    struct Case {
        int type;
        float v;
        int want;
    };
    const Case cases[] = {
        {0, 0.5f, 0}, {0, 0.49f, 1}, {0, 0.2f, 1},  {0, 0.19f, 2}, {1, 0.65f, 2}, {1, 0.64f, 1},
        {1, 0.3f, 1}, {1, 0.29f, 0}, {2, 0.6f, 1},  {2, 0.59f, 0}, {2, 0.25f, 0}, {2, 0.24f, 2},
        {3, 0.6f, 2}, {3, 0.3f, 1},  {3, 0.29f, 0}, {4, 0.65f, 1}, {4, 0.3f, 0},  {4, 0.29f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.v));
        app->rnd.Queue(c.v);
        M().Set_competition(c.type);
        EXPECT_EQ(M().Compet(c.type), c.want);
    }
    // Without companies the five draws still happen, in agro..prod order.
    app->rnd.Clear_queue();
    for (float v : {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}) app->rnd.Queue(v);
    M().Next_move();
    EXPECT_EQ(app->rnd.Queued(), 0u);
    EXPECT_EQ(V().compet_agro, 2);
    EXPECT_EQ(V().compet_it, 0);
    EXPECT_EQ(V().compet_bio, 2);
    EXPECT_EQ(V().compet_fin, 0);
    EXPECT_EQ(V().compet_prod, 2);
}

// In the first week both companies have hired managers, so the player earns nothing and no line is
// logged. In the second the player runs both but has given up the pay of the larger one, so only
// the 600 of the smaller arrives.
TEST_F(Bus_engine, ChiefExecutiveSalaryIsPaidAndLoggedOnlyWhenSomebodyEarnsIt) {
    V().sk_business = 5;
    Found(0, 0).balance = 1000000;
    Found(0, 1).balance = 1000000;
    V().money = 0;
    G().msg.Clear_log();
    M().Next_move();
    EXPECT_EQ(V().money, 0);
    EXPECT_TRUE(G().msg.log.empty());
    V().bus_data[0].you_ceo = true;
    V().bus_data[1].you_ceo = true;
    V().bus_data[1].pay_salary = false;
    M().Next_move();
    EXPECT_EQ(V().money, 600);
    EXPECT_EQ(G().msg.log, std::vector<std::string>{"bus_salary: 600"});
}

TEST_F(Bus_engine, WarningFrameOpensTheCompanies) {
    Found(0, 0).balance = -1;
    Run("next");
    EXPECT_TRUE(M().bus_warn.shown);
    EXPECT_EQ(M().bus_warn.text_lbl.text, "bus_bankr_txt");
    Run("call Bus_bankr_warn.Open_bus_tbl");
    EXPECT_FALSE(M().bus_warn.shown);
    EXPECT_TRUE(G().bus_set_tbl.panel.shown);
    EXPECT_EQ(G().tab_panels[Tab_names::Business], &G().bus_set_tbl.panel);
    // From the management panel it starts over at the list.
    Run("call Bus_manager.Open_bus_man_tbl 0");
    EXPECT_TRUE(G().bus_manage_tbl.panel.shown);
    // Shown directly while the management panel is open, so that its button has a panel to close
    // before it opens the list.
    M().Show_bankr_warn();
    Run("call Bus_bankr_warn.Open_bus_tbl");
    EXPECT_FALSE(G().bus_manage_tbl.panel.shown);
    EXPECT_TRUE(G().bus_set_tbl.panel.shown);
}

// Each case breaks one entry of the shipped configuration, and the reader must name that entry in
// its message. The text to replace has to match the shipped file exactly, so a change there means
// a change here.
TEST(Bus_tables, BrokenConfigurationIsReportedByEntry) {
    const std::string good = Shipped_config();
    struct Case {
        std::string from, to, error;
    };
    const Case cases[] = {
        {"oborot_st=\"9615\"", "oborot_st=\"9000\"", "business[0]/size[1]: oborot_st"},
        {"<industry max_rent=\"0.35\"/>", "", "expected 5 <industry>"},
        {"<country founder_share=\"0.30\" tax=\"0.40\"/>",
         "<country founder_share=\"1.30\" tax=\"0.40\"/>", "founder_share"},
        {"stocks=\"20000\"", "stocks=\"0\"", "business[0]/size[0]"},
        {"<staff_salary acc=\"0\" ", "<staff_salary acc=\"5\" ", "level 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const std::string error = Config_error_of(Replaced(good, c.from, c.to),
                                                  [](const Game_config& g) { Bus_tables::Read(g); });
        EXPECT_NE(error.find(c.error), std::string::npos) << "reported: " << error;
    }
}

// Founds a company by the same commands a player's clicks would give, then plays two weeks. The
// quotes keep the name with its space as one argument.
TEST_F(Bus_engine, TurnsThroughTheConsole) {
    V().money = 100000;
    Run("show Table_org\ncall Bus_set_tbl.Start_new_bus\ncall Open_bus_tbl.Set_bus_type 2\ncall "
        "Open_bus_tbl.Pay_for_bus\n"
        "call Input_name_tbl.Set_name \"Green Labs\"\ncall Input_name_tbl.Confirm_name");
    std::string out =
        Run("next\nnext\nget bus_data[0].cnt\nget bus_data[0].price_hist.size\nget "
            "bus_data[0].bus_name");
    // The line break in the expected text keeps a value such as 20 from passing as 2.
    EXPECT_NE(out.find("bus_data[0].cnt = 2\n"), std::string::npos) << out;
    EXPECT_NE(out.find("bus_data[0].price_hist.size = 2\n"), std::string::npos) << out;
    EXPECT_NE(out.find("bus_data[0].bus_name = Green Labs\n"), std::string::npos) << out;
    // The management panel stayed open and shows the new week.
    EXPECT_TRUE(G().bus_manage_tbl.panel.shown);
    EXPECT_EQ(G().bus_manage_tbl.panel.account.text.rfind(
                  "account: " + num::Group0(V().bus_data[0].balance), 0),
              0u);
}
