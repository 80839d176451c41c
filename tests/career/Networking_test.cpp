/*
 * Checks the events that earn in_points: their yield, their conditions, their price and the panel
 * that lists them. Each event first tests its conditions, then time and money, and a refusal
 * leaves the costs and the queued draw alone. When it goes ahead, one draw and the player's
 * charisma pick a number within the event's range, and a notice reports it.
 */
#include "career/Career_fixture.h"

class Networking_events : public Career {
protected:
    // Starts with every condition met, so a test spoils just the one it is about. The base set-up
    // has to run first because it begins the new game whose values are changed here.
    void SetUp() override {
        Career::SetUp();
        V().job_pos = 1;
        V().renown = 100;
        V().house = 9;
        V().diamonds = 20;
        V().in_points = 0;
    }
};

TEST_F(Networking_events, YieldRisesWithCharismaUpToTheTopOfTheRange) {
    struct Case {
        const char* op;
        int charism;
        float v;
        int points;
        int ap;
        int64_t price;
    };
    // The share of the range is v + 0.06 for each charisma level, and the result is truncated.
    // Work with charisma 2 and v 0.5 gives 4 × 0.62 = 2.48, so 2 points; Charity with charisma 3
    // gives 15 + 15 × 0.68 = 25.2, so 25.
    const Case cases[] = {
        {"Conference", 0, 0, 0, 8, 500},  // costs full price for nothing
        {"Conference", 0, 1, 4, 8, 500},
        {"Golf_club", 0, 0.999f, 9, 4, 1500},  // 2 + trunc(v × 8)
        {"Golf_club", 0, 1, 10, 4, 1500},      // only a draw of exactly 1 reaches 10
        {"Golf_club", 5, 0, 4, 4, 1500},       // charisma 5 starts at 30 % of the range
        {"Golf_club", 5, 0.7f, 10, 4, 1500},
        {"Work_ip_gain", 2, 0.5f, 2, 4, 200},  // 4 × 0.62
        {"Party", 1, 0.5f, 13, 6, 10000},      // 5 + 15 × 0.56
        {"Charity", 3, 0.5f, 25, 6, 25000},    // 15 + 15 × 0.68
        {"Friends_resources", 0, 0, 50, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << " charisma " << c.charism << " v " << c.v);
        V().sk_charism = c.charism;
        V().in_points = 0;
        V().act_points = 100;
        V().money = 1000000;
        Run("rand " + std::to_string(c.v) + "\ncall Networking." + c.op);
        EXPECT_EQ(V().in_points, c.points);
        EXPECT_EQ(V().act_points, 100 - c.ap);
        EXPECT_EQ(V().money, 1000000 - c.price);
        EXPECT_EQ(Notices(), "notice: ip_earned: " + std::to_string(c.points) + "\n");
    }
}

TEST_F(Networking_events, ConditionsAreCheckedInOrderBeforeAnyCost) {
    struct Case {
        const char* op;
        int job, renown, house, ap;
        int64_t money;
        const char* notice;
    };
    // House comes before renown: Charity with house 6 and renown 0 reports the house. Work asks
    // for a job but neither renown nor a house, and Conference asks for none of the three, so its
    // row without them fails on time alone.
    const Case cases[] = {{"Work_ip_gain", 0, 100, 9, 100, 1000000, "notice: job_need\n"},
                          {"Golf_club", 1, 19, 9, 100, 1000000, "notice: no_renown\n"},
                          {"Party", 1, 100, 4, 100, 1000000, "notice: house_needed\n"},
                          {"Party", 1, 29, 5, 100, 1000000, "notice: no_renown\n"},
                          {"Charity", 1, 0, 6, 100, 1000000, "notice: house_needed\n"},
                          {"Charity", 1, 49, 7, 100, 1000000, "notice: no_renown\n"},
                          {"Work_ip_gain", 1, 0, 0, 3, 0, "notice: no_AP\n"},  // time before money
                          {"Work_ip_gain", 1, 0, 0, 4, 199, "notice: no_money\n"},
                          {"Conference", 0, 0, 0, 7, 1000000, "notice: no_AP\n"},
                          {"Charity", 1, 50, 7, 6, 24999, "notice: no_money\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << " " << c.notice);
        V().job_pos = c.job;
        V().renown = c.renown;
        V().house = c.house;
        V().act_points = c.ap;
        V().money = c.money;
        Run("rand 1\ncall Networking." + std::string(c.op));
        EXPECT_EQ(Notices(), c.notice);
        EXPECT_EQ(V().act_points, c.ap);
        EXPECT_EQ(V().money, c.money);
        EXPECT_EQ(V().in_points, 0);
        EXPECT_EQ(Queued(), 1u);
        // Removes the draw the refusal left, so the count of 1 holds for each row.
        app->rnd.Clear_queue();
    }
}

TEST_F(Networking_events, FriendsTakeFiveDiamondsOnlyWhenTheyHelp) {
    V().diamonds = 4;
    Run("call Networking.Friends_resources");
    EXPECT_EQ(Notices(), "no_diamonds\n");
    EXPECT_EQ(V().diamonds, 4);

    V().diamonds = 5;
    // The event costs no points, yet a negative balance still refuses it, while exactly 0 is
    // enough in the next step. The diamonds are taken after this check, so the refusal keeps all
    // 5.
    V().act_points = -1;
    Run("call Networking.Friends_resources");
    EXPECT_EQ(Notices(), "notice: no_AP\n");
    EXPECT_EQ(V().diamonds, 5);
    EXPECT_EQ(V().in_points, 0);

    V().act_points = 0;
    Run("rand 0\ncall Networking.Friends_resources");
    EXPECT_EQ(Notices(), "notice: ip_earned: 50\n");
    EXPECT_EQ(V().diamonds, 0);
    EXPECT_EQ(V().in_points, 50);
    // The new diamond count is written to the preferences as well as to the game values.
    EXPECT_NE(Run("print prefs").find("diamonds = 0"), std::string::npos);
}

// Each conference costs 8 points and 500 money. After two, 17 - 16 = 1 point is left, so the third
// fails on time although the remaining 500 would pay for it. The gains add up, 4 + 4 = 8.
TEST_F(Networking_events, EventsRepeatWhileTimeAndMoneyLast) {
    V().act_points = 17;
    V().money = 1500;
    Run("rand 1 1 1\ncall Networking.Conference\ncall Networking.Conference\n"
        "call Networking.Conference");
    EXPECT_EQ(Notices(), "notice: ip_earned: 4\nnotice: ip_earned: 4\nnotice: no_AP\n");
    EXPECT_EQ(V().in_points, 8);
    EXPECT_EQ(V().act_points, 1);
    EXPECT_EQ(V().money, 500);
}

TEST_F(Networking_events, PanelListsEveryEventWithItsTerms) {
    Run("show Networking");
    auto& p = G().networking.panel;
    EXPECT_EQ(p.work.name.caption, "ev_work");
    EXPECT_EQ(p.work.condition.text, "have_work");
    // A conference has no condition, so its label is hidden instead of left empty.
    EXPECT_FALSE(p.conf.condition.visible);
    EXPECT_EQ(p.golf.yield.text, "adds_ip: 2-10");
    EXPECT_EQ(p.golf.condition.text, "renown ≥ 20");
    EXPECT_EQ(p.party.condition.text, "renown ≥ 30. house_level ≥ 5");
    EXPECT_EQ(p.charity.price.text, "price: 25,000");
    EXPECT_EQ(p.charity.ap.text, "AP: 6");
    EXPECT_EQ(p.charity.condition.text, "renown ≥ 50. house_level ≥ 7");
    EXPECT_EQ(p.friends.condition.text, "n_diamonds(5)");
    EXPECT_EQ(p.friends.yield.text, "adds_ip: 50-50");
    // Each row's button attends its event.
    V().act_points = 8;
    Run("rand 0");
    // Clicking the row spends the conference's 8 points just as the console call does, even though
    // a draw of 0 earns nothing.
    p.conf.name.Click();
    EXPECT_EQ(V().act_points, 0);
}
