// The four challenges, each in the subsystem whose rule it changes, beside
// the standard game that they leave as it is; and their values checked
// like the rest of the configuration.
#include <gtest/gtest.h>

#include <functional>
#include <pugixml.hpp>

#include "core/Life_rules.h"
#include "support/Game_fixture.h"

namespace {

// The shipped configuration with one change, read as a game would.
std::string Error_of(const std::function<void(pugi::xml_node)>& change) {
    // Each call loads the shipped file afresh, so the edits of one case never reach the next.
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(Game_config::Default_path().c_str()));
    change(doc.document_element().child("challenges"));
    // The changed document goes through a real file because Game_config is built from a path.
    auto dir = Fresh_dir("challenge-config");
    doc.save_file((dir / "game.xml").c_str());
    std::string error;
    try {
        // Both the reading of the file and the check of the challenge values are inside the try,
        // so a Config_error from either one becomes the returned text.
        Challenge_values::Of(Game_config(dir / "game.xml"));
    } catch (const Config_error& e) {
        error = e.what();
    }
    std::filesystem::remove_all(dir);
    // An empty string means that no Config_error was thrown. A case expecting a message then
    // fails, since the text is not found in it.
    return error;
}

}  // namespace

TEST(Challenge_config, TheShippedValuesAndTheFaultsNamed) {
    const Challenge_values& v = Challenge_values::Of(Game_config(Game_config::Default_path()));
    EXPECT_EQ(v.commodity_limit, 100000000);
    EXPECT_EQ(v.wear_from_age, 40);
    // Only bounds are checked for the factor and the job chance, so they can be tuned without
    // touching this test, while the limit and the age are pinned exactly.
    EXPECT_GT(v.goals_factor, 1);
    EXPECT_LT(v.hard_job_chance, 0.5f);
    struct Case {
        const char* what;
        std::function<void(pugi::xml_node)> change;
        const char* expected;
    };
    const Case cases[] = {
        {"no entry", [](pugi::xml_node c) { c.remove_child("hard_start"); },
         "challenges[0]: missing entry <hard_start>"},
        {"no limit",
         [](pugi::xml_node c) { c.child("thin_markets").attribute("commodity_limit") = "0"; },
         "thin_markets[0]: commodity_limit must be positive"},
        {"factor out of range",
         [](pugi::xml_node c) { c.child("costly_goals").attribute("factor") = "0"; },
         "costly_goals[0]: factor must be 1..1000"},
        {"wear past the last age",
         [](pugi::xml_node c) { c.child("wear_and_tear").attribute("from_age") = "70"; },
         "wear_and_tear[0]: from_age must be 0..64"},
        {"wear not a number",
         [](pugi::xml_node c) { c.child("wear_and_tear").attribute("weekly") = "lots"; },
         "wear_and_tear[0]: weekly is not a number"},
        {"a chance above one",
         [](pugi::xml_node c) { c.child("hard_start").attribute("job_search_chance") = "1.5"; },
         "hard_start[0]: job_search_chance must be above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error = Error_of(c.change);
        // A substring match lets the message carry more text around the expected part.
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

class Challenges : public Game_fixture {
protected:
    // A new game played by the challenges named, `new`'s words after the name.
    void Start(const std::string& rules, int biogr = 0) {
        // The rules go last and unquoted, so an empty string adds no word and starts the standard
        // game.
        Run("new 0 " + std::to_string(biogr) + " \"Ann Lee\" " + rules);
        ASSERT_EQ(app->Scene_index(), App::kGame);
        // Notices from the start are closed here, so that Notices() later returns only what the
        // tested calls raised.
        Run("close notices");
    }
    std::string Notices() {
        // Printing must come before closing. The closing also keeps one check's notices out of the
        // next.
        std::string n = Run("print notices");
        Run("close notices");
        return n;
    }
    void Back_to_menu() { Run("menu"); }
};

TEST_F(Challenges, ThinMarketsSellACommodityUpToTheLimitHeld) {
    for (bool thin : {false, true}) {
        SCOPED_TRACE(thin ? "thin markets" : "standard");
        Start(thin ? "thin_markets" : "");
        V().money = 1000000000;  // a billion: far more than the limit buys
        const float price = V().commod_cur_prices[3];
        Run("call Buy_scr.Receive_data 3 2");
        // The limit is a sum of money, so the quantity depends on the price: at a price of 50 it
        // would be 2,000,000 units. A billion buys about ten times that, which leaves room for the
        // factor of 5 expected in the standard game.
        const int64_t most = num::To_long(100000000.0f / price);
        if (thin)
            EXPECT_EQ(G().buy_scr.asset_lim, most);
        else
            EXPECT_GT(G().buy_scr.asset_lim, 5 * most);
        if (thin) {
            // Buying exactly the limit leaves no room, so the next attempt on the same commodity
            // must give the notice instead of opening the panel.
            Run("call Buy_scr.Set_buy_quant " + std::to_string(most) +
                "\ncall Buy_scr.Confirm_buy");
            EXPECT_EQ(V().commod_hold[3], most);
            Run("call Buy_scr.Receive_data 3 2");
            EXPECT_EQ(Notices(), "notice: chal_thin_full(100,000,000)\n");
            EXPECT_FALSE(G().buy_scr.panel.shown);
            // Other commodities and the other markets are as they were.
            Run("call Buy_scr.Receive_data 4 2");
            EXPECT_TRUE(G().buy_scr.panel.shown);
            Run("call Buy_scr.Receive_data 0 3");
            EXPECT_EQ(G().buy_scr.asset_lim, V().stocks_offers[0]);
        }
        Back_to_menu();
    }
}

TEST_F(Challenges, CostlyGoalsPriceTheGlobalProjectsByTheFactor) {
    for (bool costly : {false, true}) {
        SCOPED_TRACE(costly ? "costly goals" : "standard");
        Start(costly ? "costly_goals" : "");
        const int64_t factor = Challenge_values::Of(G().config).goals_factor;
        // The amounts are beyond 32 bits, so prices and factor stay in int64_t throughout.
        const int64_t price = 20000000000 * (costly ? factor : 1);
        EXPECT_EQ(G().politics_table.warm_cost, price);
        EXPECT_EQ(G().politics_table.peace_cost, 30000000000 * (costly ? factor : 1));
        V().party1rules = true;
        V().party_1_relations = 20;
        V().in_points = 5000;
        // One unit short must be refused and the exact price accepted. Only the money changes
        // between the two calls, so the refusal can come from nothing else.
        V().money = price - 1;
        Run("call Politics_table.Change_text\ncall Politics_table.Global_warm");
        EXPECT_EQ(Notices(), "notice: no_money\n");
        V().money = price;
        Run("call Politics_table.Global_warm");
        EXPECT_EQ(Notices(), "notice: you_stop_warm\n");
        EXPECT_EQ(V().money, 0);
        Run("show Politics_table\ncall Politics_table.Open_global_tbl");
        // The full stop after the price makes the whole number match, not just the beginning of a
        // longer one.
        EXPECT_NE(Run("print panel global_proj_tbl").find("price: " + num::Group(price) + "."),
                  std::string::npos);
        Back_to_menu();
    }
}

TEST_F(Challenges, WearAndTearTakesHealthFromItsAgeOnAndMoreOnAPoorLife) {
    struct Case {
        const char* rules;
        int age, food, house;
        // Wear takes 0.4 a week, with 0.6 more for food below the standard and 0.4 more for a
        // house below it. The last case adds the ordinary 5 for bad food: 100 - 5 - 0.4 - 0.6 -
        // 0.4 = 93.6.
        float health_after;
    };
    // At 40 the age expects food 2 and house 5; food below it costs 5 a
    // week in any game.
    const Case cases[] = {
        {"", 40, 2, 5, 100},
        {"wear_and_tear", 39, 2, 5, 100},
        {"wear_and_tear", 40, 2, 5, 99.6f},
        {"wear_and_tear", 52, 3, 6, 99.6f},
        {"wear_and_tear", 40, 2, 4, 99.2f},
        {"wear_and_tear", 40, 1, 4, 100 - 5 - 0.4f - 0.6f - 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rules) + " at " + std::to_string(c.age));
        Start(c.rules);
        V().age = c.age;
        // With 30 weeks left there is no birthday in this step, so the age under test stays as
        // set.
        V().till_age_turns = 30;
        V().health = 100;
        V().food = c.food;
        V().house = c.house;
        V().money = 100000000;
        Run("call Charecter_man.Next_move");
        // Fractions such as 0.4 have no exact float form, so the comparison allows for rounding.
        EXPECT_FLOAT_EQ(V().health, c.health_after);
        Back_to_menu();
    }
}

TEST_F(Challenges, AHardStartHasNoHeadStartAndALowChanceToFindAJob) {
    for (bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard start" : "standard");
        Start(hard ? "hard_start" : "", 4);  // the wealthy family
        EXPECT_EQ(V().money, hard ? 10000 : 60000);
        EXPECT_EQ(V().in_points, hard ? 0 : 200);
        V().act_points = 20;
        V().happines = 100;
        // A draw of 0.6 finds a job one time in two, not one in four.
        Run("rand 0.6\ncall Job_scr.Search_work");
        EXPECT_EQ(Notices(), hard ? "notice: job_fail\n" : "notice: job_found\n");
        // A high draw succeeds: 0.8 passes the bar of 0.75 that a chance of one in four sets,
        // where 0.6 fell short. In the standard game the job was already found by the first
        // search, so both games end at position 1.
        Run("rand 0.8\ncall Job_scr.Search_work");
        EXPECT_EQ(V().job_pos, 1);
        Back_to_menu();
    }
}
