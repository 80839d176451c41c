/*
 * Checks the rules of party politics: weekly drift of relations and rating, elections, party
 * membership, donations, and the favours bought from a party or the government. A test writes the
 * game's variables through V(), starts an operation by a console line or a direct call, then
 * compares variables, notices and printed panels. Tables of cases place values on both sides of a
 * limit, so a changed price or threshold shows up as a failed row. Game state carries over from
 * one row to the next within a test, so a row has to set again whatever the previous one spent or
 * moved.
 */
#include <cmath>

#include "support/Game_fixture.h"

// A new game with the politics tab open, plenty of means, no notices: each
// test sets only what its case is about.
class Politics : public Game_fixture {
protected:
    // New_game has to come before the first V(), which casts the current scene to Game_scene
    // without a check. Notices are closed last, so that nothing raised while starting the game or
    // showing the tab is read as a result of the test.
    void SetUp() override {
        Game_fixture::SetUp();
        New_game();
        V().money = 100000000;
        V().act_points = 100;
        V().in_points = 10000;
        V().renown = 0;
        V().e_index = 0;
        app->rnd.Clear_queue();
        Run("show Politics_table");
        G().msg.Close_all_notices();
    }
    // Reading also closes the notices, so a call reports just what came up since the previous one.
    // The text is taken before closing and holds one "notice: ..." line per notice.
    std::string Notices() {
        std::string s = Run("print notices");
        G().msg.Close_all_notices();
        return s;
    }
    Politics_table& T() { return G().politics_table; }
    // Calls the political step of a week directly instead of ending a turn, so the expected
    // numbers depend on politics alone.
    void Week() { Run("call Polit_next_m.Next_move"); }
    // Appends straight to the game's list, without a purchase or its costs. The first company
    // added to an empty list has index 0, which matters where a test looks a company up by index.
    void Add_company(const std::string& name, float effort) {
        Bus_data b;
        b.bus_name = name;
        b.comp_effort = effort;
        V().bus_data.push_back(b);
    }
};

// The limit itself does not fade: 20 stays 20, while 20.2 drops to 19.9. The second week shows
// that 19.9 is a resting point and not one step of a longer decline.
TEST_F(Politics, RelationsAboveTwentyFadeToJustBelowAndStay) {
    V().party_1_relations = 20.2f;
    V().party_2_relations = 20;
    Week();
    EXPECT_NEAR(V().party_1_relations, 19.9f, 1e-5);
    EXPECT_EQ(V().party_2_relations, 20);
    Week();
    EXPECT_NEAR(V().party_1_relations, 19.9f, 1e-5);
}

TEST_F(Politics, RatingDriftsWithTheEconomyWithinZeroAndOne) {
    struct Case {
        int e_index;
        float from, to;
    };
    // Weekly change by e_index, read from the rows: -2 gives -0.035, -1 gives -0.025, 0 gives
    // -0.005, 1 gives +0.02, 2 gives +0.03. The ends are clamped: 0.99 + 0.03 stops at 1, and 0.02
    // - 0.035 stops at 0.
    const Case cases[] = {{-2, 0.6f, 0.565f}, {-1, 0.6f, 0.575f}, {0, 0.6f, 0.595f},
                          {1, 0.6f, 0.62f},   {2, 0.6f, 0.63f},   {2, 0.99f, 1},
                          {-2, 0.02f, 0},     {5, 0.6f, 0.63f}};  // off the scale: as a boom
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "e_index " << c.e_index << " from " << c.from);
        V().e_index = c.e_index;
        V().gov_rating = c.from;
        // Far from zero, so no election interferes with the rating; the week must still count it
        // down to 99.
        V().elect_cnt = 100;
        Week();
        EXPECT_NEAR(V().gov_rating, c.to, 1e-5);
        EXPECT_EQ(V().elect_cnt, 99);
    }
}

TEST_F(Politics, ElectionsHandOverPowerAtHalfTheRatingOrLess) {
    struct Case {
        float rating;  // before the election week's drift (boom: +0.03)
        bool change;
    };
    // The drift comes before the vote: 0.47 + 0.03 = 0.50 loses power, while 0.48 + 0.03 = 0.51
    // keeps it.
    const Case cases[] = {{0.47f, true}, {0.48f, false}, {0.2f, true}, {0.9f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rating " << c.rating);
        V().e_index = 2;
        V().party1rules = true;
        V().party_1_relations = 15;
        V().party_2_relations = -40;
        V().goverment_relations = 15;
        V().gov_rating = c.rating;
        // One week left: this week's step brings the counter to zero, holds the elections and
        // starts the next term at 208.
        V().elect_cnt = 1;
        Week();
        EXPECT_EQ(V().elect_cnt, 208);
        EXPECT_EQ(V().party1rules, !c.change);
        // Relations with the government are those with the ruling party, so a change of power
        // swaps 15 for party 2's -40.
        EXPECT_EQ(V().goverment_relations, c.change ? -40 : 15);
        // A new government starts from an even 0.5. A government that stays keeps its drifted
        // rating, which this test leaves unchecked.
        if (c.change) {
            EXPECT_EQ(V().gov_rating, 0.5f);
        }
        EXPECT_EQ(Notices(), "");
    }
}

// Calls Elections directly, without the weekly drift, so the rating under test is exactly the one
// written. 0.5 has an exact float value, which makes the comparison at the limit reliable.
TEST_F(Politics, ExactlyHalfLosesAndSlightlyMoreKeepsPower) {
    for (float r : {0.5f, 0.51f}) {
        V().party1rules = true;
        V().gov_rating = r;
        V().elect_cnt = 0;
        G().polit_next_m.Elections();
        EXPECT_EQ(V().party1rules, r > 0.5f) << r;
    }
}

TEST_F(Politics, ANeutralEconomyBringsAGovernmentAtHalfDownAtTheNextElections) {
    V().party1rules = false;
    V().gov_rating = 0.5f;
    V().elect_cnt = 3;
    // The neutral economy from SetUp takes 0.005 a week: 0.495, 0.49, then 0.485 in the third
    // week, when the counter runs out and party 2 loses.
    for (int i = 0; i < 3; ++i) Week();
    EXPECT_TRUE(V().party1rules);
    EXPECT_EQ(V().elect_cnt, 208);
    EXPECT_NE(Run("print panel Politics_table").find("ruling_party: ruling_party: party1name0"),
              std::string::npos);
}

TEST_F(Politics, JoiningChecksInOrderAndChangesNothingWhenRefused) {
    struct Case {
        int64_t money;
        int ap, ip;
        float rel;
        const char* notice;
    };
    // The first row lacks everything yet reports just the money, which fixes the order: money,
    // action points, influence points, relations. Later rows meet the earlier conditions exactly,
    // at 1,000,000, 6 and 20, and fail the next one.
    const Case cases[] = {{999999, 0, 0, 0, "no_money"},
                          {1000000, 5, 0, 0, "no_AP"},
                          {1000000, 6, 19, 0, "no_ip"},
                          {1000000, 6, 20, 9.9f, "party_relations_low"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        V().money = c.money;
        V().act_points = c.ap;
        V().in_points = c.ip;
        V().party_2_relations = c.rel;
        // The argument false picks party 2, true picks party 1. Both calls run in one script, and
        // exactly one notice may come out of the pair.
        Run("call Politics_table.Open_join_party false\ncall Politics_table.Join_party");
        EXPECT_EQ(Notices(), std::string("notice: ") + c.notice + "\n");
        EXPECT_EQ(V().money, c.money);
        EXPECT_EQ(V().party_member, 0);
        EXPECT_EQ(V().party_2_relations, c.rel);
    }
}

TEST_F(Politics, JoiningPaysMovesBothRelationsWithinLimitsAndSetsTheGovernment) {
    // Party 2 governs and is the one joined, so the government's relations must follow the joined
    // party up to 100. Starting at 95 and -90 makes both changes run into their limits of 100 and
    // -100.
    V().party1rules = false;
    V().party_2_relations = 95;
    V().party_1_relations = -90;
    Run("call Politics_table.Open_join_party false");
    EXPECT_NE(Run("print panel join_tbl").find("header: join_party_q_txt(party2name0)"),
              std::string::npos);
    Run("call Politics_table.Join_party");
    EXPECT_EQ(V().party_member, 2);
    EXPECT_EQ(V().party_2_relations, 100);
    EXPECT_EQ(V().party_1_relations, -100);
    EXPECT_EQ(V().goverment_relations, 100);
    EXPECT_EQ(V().money, 100000000 - 1000000);
    EXPECT_EQ(V().act_points, 94);
    EXPECT_EQ(V().in_points, 9980);
    // A member joins nothing else until leaving.
    V().party_1_relations = 50;
    // Party 1's relations were just raised to 50 and means are still plentiful, so membership is
    // what stands in the way of this second attempt.
    Run("call Politics_table.Open_join_party true\ncall Politics_table.Join_party");
    EXPECT_EQ(V().party_member, 2);
    // Show_relations refreshes the buttons before the panel is printed. A member of party 2 may
    // leave it, but sees neither the join nor the donate button of party 1.
    std::string p = Run("call Politics_table.Show_relations\nprint panel Politics_table");
    EXPECT_NE(p.find("join1_btn: join_party (hidden)"), std::string::npos);
    EXPECT_NE(p.find("leave2_btn: leave_party\n"), std::string::npos);
    EXPECT_NE(p.find("donate1_btn: donate (hidden)"), std::string::npos);
}

TEST_F(Politics, DonationRoomFollowsTheLimitOfTwentyAndTheMoneyHeld) {
    struct Case {
        float rel;
        int64_t money;
        const char* notice;  // empty: the dialog opens
        float max;
    };
    // The slider's end is the smaller of the whole points left up to 20 and the points the money
    // buys at 3,000,000 apiece. At -100 there is room for 120 points, but 100,000,000 buys 33; at
    // 19.5 the half point left is no whole point, so the limit is reported.
    const Case cases[] = {{19.5f, 100000000, "notice: don_lim\n", 0},
                          {10, 100000000, "", 10},
                          {10, 30000000, "", 10},  // exactly enough: whole division
                          {10, 29999999, "", 9},
                          {-100, 100000000, "", 33},
                          {0, 2999999, "notice: need_min_txt(3,000,000)\n", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "relations " << c.rel << " money " << c.money);
        // A dialog left open by the previous row would hide a refusal, since the check below asks
        // whether it is shown.
        T().panel.don_tbl.Hide();
        V().party_1_relations = c.rel;
        V().money = c.money;
        Run("call Politics_table.Open_don_table true");
        EXPECT_EQ(Notices(), c.notice);
        EXPECT_EQ(T().panel.don_tbl.Shown(), *c.notice == 0);
        if (*c.notice == 0) {
            EXPECT_EQ(T().panel.don_tbl.slider.max, c.max);
        }
        // Opening the dialog costs nothing; money moves on Donate_to_party.
        EXPECT_EQ(V().money, c.money);
    }
}

TEST_F(Politics, DonationsBuyWholePointsAndNeverLiftRelationsAboveTwenty) {
    V().party_2_relations = 10;
    // The fraction is dropped, not rounded: 4.9 becomes 4 points, costing 4 * 3,000,000 =
    // 12,000,000.
    Run("call Politics_table.Open_don_table false\ncall Politics_table.Set_don_sum 4.9");
    EXPECT_NE(Run("print panel don_tbl").find("sum_txt: rel_for_q_txt(4; 12,000,000)"),
              std::string::npos);
    // A slider moved beyond its end stops at it.
    Run("call Politics_table.Set_don_sum 500\ncall Politics_table.Donate_to_party");
    // From 10 there is room for 10 points, so a request for 500 becomes 10, costing 30,000,000.
    EXPECT_EQ(V().party_2_relations, 20);
    EXPECT_EQ(V().money, 100000000 - 30000000);
    EXPECT_FALSE(T().panel.don_tbl.Shown());
    // A second confirm of the same choice buys nothing more.
    T().panel.don_tbl.Show();
    // Show put the dialog back without passing through Open_don_table, so Donate_to_party has to
    // check the limit itself.
    Run("call Politics_table.Donate_to_party");
    EXPECT_EQ(Notices(), "notice: don_lim\n");
    EXPECT_EQ(V().party_2_relations, 20);
    EXPECT_EQ(V().money, 70000000);
    // A member gives to the own party only.
    T().panel.don_tbl.Hide();
    V().party_member = 1;
    Run("call Politics_table.Open_don_table false");
    EXPECT_FALSE(T().panel.don_tbl.Shown());
}

// Ten points cost 30,000,000, and money falls below that after the choice. The confirm checks the
// price again and refuses the whole donation; it does not shrink it to the 9 points still
// affordable.
TEST_F(Politics, DonationRefusedForMoneySpentSinceTheDialogOpened) {
    V().party_1_relations = 0;
    Run("call Politics_table.Open_don_table true\ncall Politics_table.Set_don_sum 10");
    V().money = 29000000;
    Run("call Politics_table.Donate_to_party");
    EXPECT_EQ(Notices(), "notice: no_money\n");
    EXPECT_EQ(V().party_1_relations, 0);
    EXPECT_EQ(V().money, 29000000);
}

TEST_F(Politics, SupportMovesTheRatingByRenownForTheGovernmentOrAgainstIt) {
    struct Case {
        int member;
        bool party1rules;
        int renown;
        float rating;
    };
    // Size of the change by renown: 20 gives 0.01, 21 gives 0.03, 41 gives 0.04, 61 gives 0.06, 81
    // gives 0.07. It is added when the member's party governs and subtracted otherwise, so party 1
    // in opposition at renown 100 takes 0.6 down to 0.53.
    const Case cases[] = {{1, true, 20, 0.61f},  {1, true, 21, 0.63f}, {2, false, 41, 0.64f},
                          {2, false, 61, 0.66f}, {1, true, 81, 0.67f},
                          {2, true, 0, 0.59f},   {1, false, 100, 0.53f}};  // in opposition
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "member " << c.member << " renown " << c.renown);
        V().party_member = c.member;
        V().party1rules = c.party1rules;
        V().renown = c.renown;
        V().gov_rating = 0.6f;
        V().party_1_relations = 95;
        V().party_2_relations = 95;
        // Exactly the price of one act of support, so paying it must leave all three at zero.
        V().money = 15000000;
        V().act_points = 20;
        V().in_points = 50;
        Run("call Politics_table.Support_party");
        EXPECT_EQ(Notices(), "");
        EXPECT_NEAR(V().gov_rating, c.rating, 1e-5);
        float own = c.member == 1 ? V().party_1_relations : V().party_2_relations;
        float other = c.member == 1 ? V().party_2_relations : V().party_1_relations;
        // The own party's gain is cut off at 100, while the other party loses 10.
        EXPECT_EQ(own, 100);
        EXPECT_EQ(other, 85);
        EXPECT_EQ(V().goverment_relations, c.party1rules ? V().party_1_relations
                                                         : V().party_2_relations);
        EXPECT_EQ(V().money, 0);
        EXPECT_EQ(V().act_points, 0);
        EXPECT_EQ(V().in_points, 0);
    }
}

TEST_F(Politics, SupportAndDirtNeedMembershipThenTheirPricesInOrder) {
    struct Case {
        const char* op;
        int member;
        int64_t money;
        int ap, ip;
        const char* notice;
    };
    // The two operations check in different orders. Support_party goes money, action points,
    // influence points; Search_dirt goes money, influence points, action points, as the row with 0
    // and 199 shows by reporting no_ip.
    const Case cases[] = {{"Support_party", 0, 100000000, 100, 1000, "become_p_memb"},
                          {"Support_party", 1, 14999999, 0, 0, "no_money"},
                          {"Support_party", 1, 15000000, 19, 0, "no_AP"},
                          {"Support_party", 1, 15000000, 20, 49, "no_ip"},
                          {"Search_dirt", 0, 100000000, 100, 1000, "become_p_memb"},
                          {"Search_dirt", 2, 29999999, 0, 0, "no_money"},
                          {"Search_dirt", 2, 30000000, 0, 199, "no_ip"},
                          {"Search_dirt", 2, 30000000, 5, 200, "no_AP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << " " << c.notice);
        V().party_member = c.member;
        V().money = c.money;
        V().act_points = c.ap;
        V().in_points = c.ip;
        V().gov_rating = 0.6f;
        V().elect_cnt = 100;
        Run(std::string("call Politics_table.") + c.op);
        EXPECT_EQ(Notices(), std::string("notice: ") + c.notice + "\n");
        EXPECT_EQ(V().money, c.money);
        EXPECT_EQ(V().gov_rating, 0.6f);
        EXPECT_EQ(V().elect_cnt, 100);
    }
}

TEST_F(Politics, DirtOnTheGovernmentForcesEarlyElectionsUnlessTheyAreNear) {
    struct Case {
        bool party1rules;
        int elect_cnt, after;
        const char* notice;
        float rating;
    };
    // Dirt takes 0.15 off a rival government's rating and brings elections forward to 10 weeks.
    // With 10 weeks or fewer left the counter stays, but the rating still falls and the price is
    // still paid. When the own party governs, the rating rises by 0.15 and no elections are
    // called.
    const Case cases[] = {{false, 50, 10, "notice: early_elections_as\n", 0.45f},
                          {false, 11, 10, "notice: early_elections_as\n", 0.45f},
                          {false, 10, 10, "notice: no_early_el\n", 0.45f},
                          {false, 8, 8, "notice: no_early_el\n", 0.45f},
                          {true, 50, 50, "", 0.75f}};  // own party governs
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rules " << c.party1rules << " cnt " << c.elect_cnt);
        V().party_member = 1;
        V().party1rules = c.party1rules;
        V().elect_cnt = c.elect_cnt;
        V().gov_rating = 0.6f;
        V().party_1_relations = 80;
        V().party_2_relations = -70;
        V().money = 30000000;
        V().in_points = 200;
        V().act_points = 6;
        // The court draws once, after everything else: 1 never fines.
        Run("rand 1\ncall Politics_table.Search_dirt");
        // An empty queue proves that the court's draw took place, so the absence of a fine comes
        // from the value 1 and not from a skipped step.
        EXPECT_EQ(app->rnd.Queued(), 0u);
        EXPECT_EQ(Notices(), c.notice);
        EXPECT_EQ(V().elect_cnt, c.after);
        EXPECT_NEAR(V().gov_rating, c.rating, 1e-5);
        EXPECT_EQ(V().party_1_relations, 100);
        EXPECT_EQ(V().party_2_relations, -100);
        EXPECT_EQ(V().goverment_relations, c.party1rules ? 100 : -100);
        EXPECT_EQ(V().money, 0);
    }
}

TEST_F(Politics, ACourtFineMayFollowDirtAndPreferencesOnTheMoneyLeft) {
    V().party_member = 1;
    V().party1rules = true;
    V().party_1_relations = 30;
    V().money = 130000000;
    // The fine is a tenth of what remains after the price: 130,000,000 - 30,000,000 leaves
    // 100,000,000, so 10,000,000 is taken and 90,000,000 stays.
    Run("rand 0\ncall Politics_table.Search_dirt");
    EXPECT_EQ(Notices(), "notice: compr_fine 10,000,000.\n");
    EXPECT_EQ(V().money, 90000000);
    Add_company("Alpha", 0.5f);
    // Same rule with the price of preferences: 12,000,000 - 2,000,000 leaves 10,000,000, and the
    // fine is 1,000,000. Being fined does not stop the list of companies from opening.
    V().money = 12000000;
    Run("rand 0\ncall Politics_table.Prefs_bus");
    EXPECT_EQ(Notices(), "notice: bus_pref_fine 1,000,000.\n");
    EXPECT_EQ(V().money, 9000000);
    EXPECT_TRUE(T().pref_list.panel.Shown());
}

// Leaving wipes the slate in both directions: the own party's 77 falls to 0 and the rival's -63
// rises to 0.
TEST_F(Politics, LeavingResetsBothRelations) {
    V().party_member = 2;
    V().party_1_relations = -63;
    V().party_2_relations = 77;
    V().party1rules = false;
    Run("call Politics_table.Leave_p_tbl_open false\ncall Politics_table.Leave_party");
    EXPECT_EQ(V().party_member, 0);
    EXPECT_EQ(V().party_1_relations, 0);
    EXPECT_EQ(V().party_2_relations, 0);
    EXPECT_EQ(V().goverment_relations, 0);
    EXPECT_NE(Run("print panel Politics_table").find("your_party: your_party: neutral"),
              std::string::npos);
}

TEST_F(Politics, HelpingAnIndustryPutsItIntoGrowth) {
    struct Case {
        int ind;
        // A pointer to member lets one table aim at a different industry's state in each row;
        // V().*c.field reads or writes it.
        int32_t Variables::*field;
        int32_t state;
        float rel;
        int64_t money;
        const char* notice;
        int32_t after;
    };
    // Help needs relations of 30, 25,000,000 in money and 200 influence points, and sets the state
    // to 1. An industry already at 1 is reported as fine even with relations and money at 0, so
    // that check comes first. Index 12 lies beyond the list and acts on the first industry.
    const Case cases[] = {
        {0, &Variables::ind_c_crypto, -1, 30, 25000000, "industry_was_helped", 1},
        {4, &Variables::ind_c_it, 0, 30, 25000000, "industry_was_helped", 1},
        {8, &Variables::ind_c_energy, 0, 100, 100000000, "industry_was_helped", 1},
        {3, &Variables::ind_c_agro, 1, 0, 0, "industry_OK", 1},  // whatever is held
        {1, &Variables::ind_c_raw, 0, 29.9f, 100000000, "gov_relations_low", 0},
        {2, &Variables::ind_c_metal, -1, 30, 24999999, "no_money", -1},
        {12, &Variables::ind_c_crypto, 0, 30, 25000000, "industry_was_helped", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "industry " << c.ind << " " << c.notice);
        V().*c.field = c.state;
        V().party1rules = true;
        V().party_1_relations = c.rel;
        V().money = c.money;
        V().in_points = 200;
        Run("call Politics_table.Change_text\ncall Politics_table.Select_ind " +
            std::to_string(c.ind) + "\ncall Politics_table.Help_ind");
        EXPECT_EQ(Notices(), std::string("notice: ") + c.notice + "\n");
        EXPECT_EQ(V().*c.field, c.after);
        // Payment is tied to a changed state: a refusal or an industry already growing must leave
        // money and points as they were.
        bool paid = c.after != c.state;
        EXPECT_EQ(V().money, paid ? c.money - 25000000 : c.money);
        EXPECT_EQ(V().in_points, paid ? 0 : 200);
    }
    // Influence points are one short here. The relations of 30 come from the last row above, so a
    // new last row with lower relations would change which notice appears.
    V().ind_c_bio = 0;
    V().in_points = 199;
    V().money = 25000000;
    Run("call Politics_table.Select_ind 5\ncall Politics_table.Help_ind");
    EXPECT_EQ(Notices(), "notice: no_ip\n");
    EXPECT_EQ(V().ind_c_bio, 0);
}

TEST_F(Politics, GlobalProjectsAreBoughtOnce) {
    struct Case {
        const char* op;
        bool Variables::*flag;
        float rel;
        int64_t price;
        int ip;
        const char* done;
    };
    const Case cases[] = {
        {"Global_warm", &Variables::warm_stopped, 10, 20000000000, 2000, "you_stop_warm"},
        {"World_peace", &Variables::peace_achieved, 15, 30000000000, 2200, "you_ach_w_peace"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        std::string op = std::string("call Politics_table.") + c.op;
        V().party1rules = true;
        // Conditions are then met one at a time, in the order they are checked: relations, money,
        // influence points. Change_text runs after the relations were written; the later steps
        // alter just money and points and go without it.
        V().party_1_relations = c.rel - 0.1f;
        V().money = c.price;
        V().in_points = c.ip;
        Run("call Politics_table.Change_text\n" + op);
        EXPECT_EQ(Notices(), "notice: gov_relations_low\n");
        V().party_1_relations = c.rel;
        V().money = c.price - 1;
        Run("call Politics_table.Change_text\n" + op);
        EXPECT_EQ(Notices(), "notice: no_money\n");
        V().money = c.price;
        V().in_points = c.ip - 1;
        Run(op);
        EXPECT_EQ(Notices(), "notice: no_ip\n");
        EXPECT_FALSE(V().*c.flag);
        V().in_points = c.ip;
        Run(op);
        EXPECT_EQ(Notices(), std::string("notice: ") + c.done + "\n");
        EXPECT_TRUE(V().*c.flag);
        EXPECT_EQ(V().money, 0);
        EXPECT_EQ(V().in_points, 0);
        // The full price is back in hand, so the flag set by the first purchase is what blocks the
        // second, and nothing is charged.
        V().money = c.price;
        V().in_points = c.ip;
        Run(op);
        EXPECT_EQ(Notices(), "notice: achiv_unlocked\n");
        EXPECT_EQ(V().money, c.price);
    }
}

// Gives the player exactly what one request for preferences takes: relations of 30, 2,000,000 in
// money, 20 influence points and 8 action points. A test that asks twice has to refill them.
class Preferences : public Politics {
protected:
    void SetUp() override {
        Politics::SetUp();
        V().party1rules = true;
        V().party_1_relations = 30;
        V().money = 2000000;
        V().in_points = 20;
        V().act_points = 8;
        Run("call Politics_table.Change_text");
    }
};

TEST_F(Preferences, OnlyCompaniesBelowFullEffortAreOfferedAndStayOffered) {
    // Alpha at full effort takes index 0 in bus_data but is left out of the list, so entry 0
    // stands for company 1. Granting by the entry's own number would raise the wrong company.
    Add_company("Alpha", 1);
    Add_company("Beta", 0.5f);
    // The queued 1 keeps the court from fining; the draw must be used up by the request.
    Run("rand 1\ncall Politics_table.Open_bus_pref_tbl\ncall Politics_table.Prefs_bus");
    EXPECT_EQ(app->rnd.Queued(), 0u);
    EXPECT_EQ(Notices(), "");
    EXPECT_EQ(V().money, 0);
    EXPECT_EQ(V().in_points, 0);
    EXPECT_EQ(V().act_points, 0);
    std::string list = Run("print panel Pol_pref_tbl");
    EXPECT_NE(list.find("entries[0].name_btn: Beta"), std::string::npos);
    EXPECT_EQ(list.find("Alpha"), std::string::npos);
    Run("call Bus_pref_btn.Set_prefs 0");
    EXPECT_EQ(Notices(), "notice: bus_pref_ach\n");
    // A grant adds 0.25: 0.5 becomes 0.75, still below 1, so Beta must be offered again on the
    // next request.
    EXPECT_FLOAT_EQ(V().bus_data[1].comp_effort, 0.75f);
    EXPECT_FALSE(G().politics_table.pref_list.panel.Shown());
    // The list is closed: pressing a stale entry grants nothing more.
    Run("call Bus_pref_btn.Set_prefs 0");
    EXPECT_FLOAT_EQ(V().bus_data[1].comp_effort, 0.75f);
    V().money = 2000000;
    V().in_points = 20;
    V().act_points = 8;
    Run("rand 1\ncall Politics_table.Prefs_bus");
    EXPECT_NE(Run("print panel Pol_pref_tbl").find("entries[0].name_btn: Beta"),
              std::string::npos);
    // Not capped here: the weekly business step brings it back to 1.
    V().bus_data[1].comp_effort = 0.9f;
    // The list was built while Beta stood at 0.75, so it still holds the entry: 0.9 + 0.25 gives
    // 1.15.
    Run("call Bus_pref_btn.Set_prefs 0");
    EXPECT_FLOAT_EQ(V().bus_data[1].comp_effort, 1.15f);
}

TEST_F(Preferences, RefusalsComeInOrderBeforeAnythingIsPaid) {
    struct Case {
        float rel;
        int companies;
        int64_t money;
        int ip, ap;
        float effort;
        const char* notice;
    };
    // Each row misses a single requirement and meets the rest, numbers by the smallest step:
    // 1,999,999 of 2,000,000, 19 of 20, 7 of 8. In the last row both companies are at full effort,
    // which must be noticed before the price is taken.
    const Case cases[] = {{29.9f, 1, 2000000, 20, 8, 0, "gov_relations_low"},
                          {30, 0, 2000000, 20, 8, 0, "bus_needed"},
                          {30, 1, 1999999, 20, 8, 0, "no_money"},
                          {30, 1, 2000000, 19, 8, 0, "no_ip"},
                          {30, 1, 2000000, 20, 7, 0, "no_AP"},
                          {30, 2, 2000000, 20, 8, 1, "all_bus_max"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        // Companies from the previous row would otherwise add up and spoil the rows that count on
        // none or on full effort.
        V().bus_data.clear();
        for (int i = 0; i < c.companies; ++i) Add_company("Co" + std::to_string(i), c.effort);
        V().party_1_relations = c.rel;
        V().money = c.money;
        V().in_points = c.ip;
        V().act_points = c.ap;
        Run("call Politics_table.Change_text\ncall Politics_table.Prefs_bus");
        EXPECT_EQ(Notices(), std::string("notice: ") + c.notice + "\n");
        EXPECT_EQ(V().money, c.money);
        EXPECT_EQ(V().in_points, c.ip);
        EXPECT_FALSE(G().politics_table.pref_list.panel.Shown());
    }
    V().bus_data.clear();
    // The dialog that leads to the request refuses on its own when there is no company, before
    // Prefs_bus is reached.
    Run("call Politics_table.Open_bus_pref_tbl");
    EXPECT_EQ(Notices(), "notice: bus_needed\n");
    EXPECT_FALSE(G().politics_table.panel.pref_tbl.Shown());
}

TEST_F(Preferences, ACompanySoldWhileTheListIsOpenIsNotTouched) {
    Add_company("Alpha", 0.5f);
    Run("rand 1\ncall Politics_table.Prefs_bus");
    // The open list still has an entry for a company that is gone. Pressing it must look the
    // company up anew and quietly do nothing, as an old index would reach past the end of the
    // empty vector.
    V().bus_data.clear();
    Run("call Bus_pref_btn.Set_prefs 0");
    EXPECT_EQ(Notices(), "");
    EXPECT_TRUE(V().bus_data.empty());
}

TEST_F(Politics, TheDropDownResetsOnEveryRefreshWithoutOpeningTheDialog) {
    // Index 6 counts from the crypto industry at 0 through com_ind0 to com_ind2 at 1 to 3, then
    // stock0 at 4, which makes the header stock2.
    Run("call Politics_table.Select_ind 6");
    EXPECT_TRUE(T().panel.ind_tbl.Shown());
    EXPECT_EQ(T().ind_setter, 6);
    EXPECT_NE(Run("print panel ind_tbl").find("header: stock2"), std::string::npos);
    T().panel.ind_tbl.Hide();
    // The weekly step refreshes the tab and puts the drop-down back to 0. The dialog was hidden
    // first, so if that reset counted as a choice by the player, it would show up as an open
    // dialog.
    Week();
    EXPECT_EQ(T().panel.ind_dropdown.value, 0);
    EXPECT_FALSE(T().panel.ind_tbl.Shown());
}

TEST_F(Politics, PanelTextsAreComposedFromTheCatalogue) {
    V().gov_rating = 0.6f;
    V().elect_cnt = 12;
    // Far above the usual limit of 100, to show the thousands separator and the dropped fraction:
    // 1234.4 is printed as 1,234.
    V().party_1_relations = 1234.4f;
    Run("call Politics_table.Change_text");
    std::string p = Run("print panel Politics_table");
    // Lines ending in \n are matched up to their end, so extra text after the value fails too.
    for (const char* line :
         {"header: politics\n", "gov_relations: relations: 1,234\n", "rating: gov_rating: 60.00%\n",
          "next_elect: next_elect: n_weeks(12)\n",
          "ind_dropdown: [crypto_ind_name, com_ind0, com_ind1, com_ind2, stock0, stock1, stock2, "
          "stock3, stock4] = 0",
          "party2_rel: relations: 0 (hidden)"})
        EXPECT_NE(p.find(line), std::string::npos) << line;
    T().panel.support_tbl.Show();
    EXPECT_NE(Run("print panel support_tbl")
                  .find("descr: support_party_descr. price: 15,000,000. AP: 20. ip: 50"),
              std::string::npos);
    T().panel.global_tbl.Show();
    EXPECT_NE(Run("print panel global_proj_tbl")
                  .find("warm_terms: gov_rel ≥ 10. price: 20,000,000,000. ip: 2,000"),
              std::string::npos);
}
