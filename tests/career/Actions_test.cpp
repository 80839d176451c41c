/*
 * Checks the leisure actions, which trade action points, money, health and happiness against each
 * other. An action is known by a number from 0 to 7 that indexes its sub-panel and its act_used
 * flag: Activate opens the sub-panel, and a call such as Party confirms and carries it out. The
 * confirm makes its own checks, so it can be called without Activate. A success closes the
 * sub-panel and, except for the potion, blocks the action until the next turn. The panel texts are
 * drawn on show, so the tests that change state by hand show it again before reading them.
 */
#include "support/Game_fixture.h"

class Leisure : public Game_fixture {
protected:
    // Health and happiness start in the middle so that gains and losses are not cut off at an end.
    // House, age and insurance are fixed because prices depend on them, and the panel is shown
    // last so that its texts use these values.
    void SetUp() override {
        Game_fixture::SetUp();
        New_game();
        V().money = 100000;
        V().act_points = 20;
        V().health = 50;
        V().happines = 50;
        V().house = 0;
        V().insurance = false;
        V().age = 18;
        Run("show Actions");
    }
    Actions& A() { return G().actions; }
    // The notices opened since the last call, closed again.
    std::string Notices() {
        // The texts are copied before closing empties the list. Each ends in ";", so an empty
        // string means no notice and "no_AP;" means exactly one.
        std::string s;
        for (auto& n : G().msg.notices) s += n->msg_txt.text + ";";
        Run("close notices");
        return s;
    }
};

// Each refusal shows its notice, changes nothing and leaves the sub-panel
// open; the checks run in their order.
TEST_F(Leisure, RefusalsInTheirOrderChangeNothing) {
    struct Case {
        const char* name;
        int num;
        float health, happy;
        int64_t money;
        int ap;
        const char* notice;
    };
    // The rows stop just at or under a limit: health and happiness must be above 10, the party
    // costs 120 and 4 points, the doctor 600 and 2, the vacation 650 and 10. Rows short of both
    // money and points expect "no_money;", which fixes money as the earlier check.
    const Case cases[] = {
        {"sleep at exactly 10 health", 0, 10, 50, 100000, 20, "no_health;"},
        {"less fun at exactly 10 happiness", 1, 50, 10, 100000, 20, "no_happy;"},
        {"party without the points", 2, 50, 50, 100000, 3, "no_AP;"},
        {"party without the money, whatever the points", 2, 50, 50, 119, 0, "no_money;"},
        {"video games", 3, 50, 50, 100000, 2, "no_AP;"},
        {"sport", 4, 50, 50, 100000, 3, "no_AP;"},
        {"doctor without the money", 5, 50, 50, 599, 0, "no_money;"},
        {"doctor without the points", 5, 50, 50, 600, 1, "no_AP;"},
        {"vacation without the money", 6, 50, 50, 649, 10, "no_money;"},
        {"vacation without the points", 6, 50, 50, 650, 9, "no_AP;"},
    };
    // The order must match the action numbers, since c.num picks the call here as well as the
    // sub-panel and the flag.
    const char* ops[] = {"Less_sleep", "Less_ent", "Party",    "Videogames",
                         "Sport",      "Doctor",   "Vacation", "Potion"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        V().health = c.health;
        V().happines = c.happy;
        V().money = c.money;
        V().act_points = c.ap;
        Run("call Actions.Activate " + std::to_string(c.num) + "\ncall Actions." + ops[c.num]);
        EXPECT_EQ(Notices(), c.notice);
        EXPECT_EQ(V().health, c.health);
        EXPECT_EQ(V().happines, c.happy);
        EXPECT_EQ(V().money, c.money);
        EXPECT_EQ(V().act_points, c.ap);
        // The sub-panel stays open and the action unused, so the player can try again in the same
        // turn.
        EXPECT_TRUE(A().sub_tables[size_t(c.num)]->shown);
        EXPECT_FALSE(A().act_used[size_t(c.num)]);
    }
}

TEST_F(Leisure, ActionsTradePointsMoneyHealthAndHappiness) {
    // Sleeping less from 10.5 health leaves 0.5 and has no upper bound on
    // the points.
    V().health = 10.5f;
    V().act_points = 16;
    // Sleeping less takes 10 health and gives 5 points: 16 + 5 = 21, above the 20 the fixture
    // starts with.
    Run("call Actions.Activate 0\ncall Actions.Less_sleep");
    EXPECT_FLOAT_EQ(V().health, 0.5f);
    EXPECT_EQ(V().act_points, 21);
    EXPECT_FALSE(A().sub_tables[0]->shown);
    // From here the confirms are called without Activate. Less_ent takes 10 happiness for 5
    // points.
    Run("call Actions.Less_ent");
    EXPECT_EQ(V().happines, 40);
    EXPECT_EQ(V().act_points, 26);

    Run("call Actions.Party");
    // The party costs 120 and 4 points and gives 7 happiness, 40 to 47.
    EXPECT_EQ(V().money, 100000 - 120);
    EXPECT_EQ(V().act_points, 22);
    EXPECT_EQ(V().happines, 47);
    // Together these cost 3 + 4 points, 22 to 15, and give 3 + 3 happiness, 47 to 53. Sport alone
    // adds 3 health, 0.5 to 3.5.
    Run("call Actions.Videogames\ncall Actions.Sport");
    EXPECT_EQ(V().happines, 53);
    EXPECT_FLOAT_EQ(V().health, 3.5f);
    EXPECT_EQ(V().act_points, 15);
    Run("call Actions.Doctor");
    // The doctor adds 5 health for 600 and 2 points.
    EXPECT_FLOAT_EQ(V().health, 8.5f);
    EXPECT_EQ(V().money, 100000 - 120 - 600);
    EXPECT_EQ(V().act_points, 13);

    // A vacation at 95 health and 90 happiness leaves both at 100.
    V().health = 95;
    V().happines = 90;
    // The vacation adds 15 to each, so 110 and 105 are cut to 100. Its 10 points leave 3 of 13.
    Run("call Actions.Vacation");
    EXPECT_EQ(V().health, 100);
    EXPECT_EQ(V().happines, 100);
    EXPECT_EQ(V().act_points, 3);
    EXPECT_EQ(V().money, 100000 - 120 - 600 - 650);
    EXPECT_EQ(Notices(), "");
}

TEST_F(Leisure, EachActionOnceATurnButThePotion) {
    V().diamonds = 5;
    Run("call Actions.Activate 3\ncall Actions.Videogames");
    EXPECT_TRUE(A().act_used[3]);
    // A used action is refused at Activate, before its sub-panel opens.
    Run("call Actions.Activate 3");
    EXPECT_EQ(Notices(), "act_used;");
    EXPECT_FALSE(A().sub_tables[3]->shown);
    // The confirm itself refuses too, however it is reached.
    int ap = V().act_points;
    Run("call Actions.Videogames");
    EXPECT_EQ(Notices(), "act_used;");
    EXPECT_EQ(V().act_points, ap);

    // Two potions in one turn cost 2 diamonds each, 5 to 1, and the flag for action 7 stays clear.
    Run("call Actions.Activate 7\ncall Actions.Potion\ncall Actions.Activate 7\ncall "
        "Actions.Potion");
    EXPECT_EQ(V().diamonds, 1);
    EXPECT_FALSE(A().act_used[7]);
    EXPECT_EQ(Notices(), "");

    // A new turn opens everything again.
    Run("rand 1\nnext");
    EXPECT_FALSE(A().act_used[3]);
    Run("call Actions.Activate 3");
    EXPECT_TRUE(A().sub_tables[3]->shown);
}

TEST_F(Leisure, ThePotionSpendsDiamondsAndSavesAtOnce) {
    // Deleting the key first means that a "Saved" entry seen later was written by the potion in
    // this test.
    app->prefs.Delete_key("Saved");
    V().diamonds = 1;
    Run("call Actions.Activate 7\ncall Actions.Potion");
    // Short diamonds open a panel of their own instead of a notice, and the potion's sub-panel
    // stays open behind it.
    EXPECT_TRUE(G().msg.no_diam_tbl.shown);
    EXPECT_EQ(V().diamonds, 1);
    EXPECT_EQ(V().health, 50);
    EXPECT_TRUE(A().sub_tables[7]->shown);
    EXPECT_FALSE(app->prefs.Has_key("Saved"));

    V().diamonds = 3;
    Run("call Actions.Potion");
    EXPECT_EQ(V().diamonds, 1);
    // The diamond count is written to the preferences at once, apart from the full save checked
    // below.
    EXPECT_EQ(app->prefs.Get_int("diamonds"), 1);
    EXPECT_EQ(V().health, 100);
    EXPECT_EQ(V().happines, 100);
    EXPECT_FALSE(A().sub_tables[7]->shown);
    // Saved before any turn was played (once the save writer is in place).
    if (G().saver.Document()) {
        EXPECT_TRUE(app->prefs.Has_key("Saved"));
    }
}

TEST_F(Leisure, PricesFollowTheHouseTheAgeAndTheInsurance) {
    struct Case {
        int age;
        bool insured;
        int64_t fee;
    };
    // The uninsured fee climbs with age from 600 at 18 to 12,000 at 55. Insurance cuts it sharply,
    // at 50 from 5,000 to 350. The pairs 24 and 25, and 29 and 30, stand on either side of an age
    // step.
    const Case cases[] = {{18, false, 600},   {24, true, 120}, {25, false, 1200}, {29, true, 250},
                          {30, false, 2500},  {44, true, 300}, {50, true, 350},   {50, false, 5000},
                          {55, false, 12000}, {64, true, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.age << (c.insured ? " insured" : ""));
        V().age = c.age;
        V().insurance = c.insured;
        V().money = 100000;
        V().act_points = 10;
        // The doctor works once a turn, so the flags are cleared by hand to let every case pay.
        A().act_used.fill(false);
        Run("call Actions.Doctor");
        EXPECT_EQ(V().money, 100000 - c.fee);
    }
    // A move from house 0 to house 9 shows in the terms at the next refresh.
    V().age = 18;
    V().insurance = false;
    // The text was drawn in SetUp for house 0, so it still gives that price.
    EXPECT_EQ(A().panel.party_tbl.terms.text, "time_price: n_AP(4). price: 120. increase_happy: 7");
    V().house = 9;
    Run("show Actions");
    EXPECT_EQ(A().panel.party_tbl.terms.text,
              "time_price: n_AP(4). price: 20,000. increase_happy: 7");
    EXPECT_EQ(A().panel.vacation_tbl.terms.text,
              "time_price: n_AP(10). price: 35,000. increase_happy: 15. increase_health: 15");
    // The doctor's price stays at 600 in house 9, as it goes by age and insurance and not by the
    // house.
    EXPECT_EQ(A().panel.doctor_tbl.terms.text,
              "time_price: n_AP(2). price: 600. increase_health: 5");
    // Charged as shown, even straight after the move.
    V().house = 5;
    V().money = 100000;
    V().act_points = 10;
    A().act_used.fill(false);
    // No show runs between the move to house 5 and the party, so paying 2,000 means that the price
    // is taken from the current house and not kept from house 9, where it was 20,000.
    Run("call Actions.Party");
    EXPECT_EQ(V().money, 100000 - 2000);
}

TEST_F(Leisure, PanelTexts) {
    auto& p = A().panel;
    EXPECT_EQ(p.header.text, "leisure_header");
    EXPECT_EQ(p.party_btn.caption, "party");
    EXPECT_EQ(p.doctor_btn.caption, "visit_doctor");
    EXPECT_EQ(p.sport_tbl.terms.text, "increase_happy: 3. increase_health: 3. time_price: n_AP(4)");
    EXPECT_EQ(p.videogames_tbl.terms.text, "increase_happy: 3. time_price: n_AP(3)");
    // The two numbers are what is given up and what is gained: 10 health for 5 points.
    EXPECT_EQ(p.less_sleep_tbl.terms.text, "less_sleep_txt(10; 5)");
    EXPECT_EQ(p.less_ent_tbl.terms.text, "less_ent_txt(10; 5)");
    EXPECT_EQ(p.potion_tbl.terms.text, "potion_for_txt(2)");
    EXPECT_EQ(p.potion_tbl.confirm_btn.caption, "confirm");
    EXPECT_EQ(p.potion_tbl.close_btn.caption, "close");
    // The action's button carries the same terms as its confirmation, so the price can be read
    // before opening it.
    EXPECT_EQ(p.sport_btn.tooltip, p.sport_tbl.terms.text);
    // Why health falls: at 30 cheap food is below the standard.
    V().age = 30;
    V().food = 0;
    Run("show Actions");
    // The tooltip names what lowers health: food level 0 at age 30 takes 5.
    EXPECT_EQ(p.health.tooltip, "food_bonus: -5");
    // One confirmation at a time; hiding the panel closes them.
    Run("call Actions.Activate 2\ncall Actions.Activate 4");
    EXPECT_FALSE(p.party_tbl.shown);
    EXPECT_TRUE(p.sport_tbl.shown);
    Run("hide Actions");
    EXPECT_FALSE(p.sport_tbl.shown);
}
