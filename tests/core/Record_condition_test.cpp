/*
 * Parses conditions written as text and evaluates them against a small hand-made record. The
 * record is handed over when a condition is evaluated, not when it is parsed, so unknown names and
 * wrong types are found without one. Facts about the scene, such as a shown panel, come through
 * callbacks given beside the record. A text that does not parse throws an error which tells the
 * fault and its place.
 */
#include "core/Record_condition.h"

#include <gtest/gtest.h>

#include "core/Bus_data.h"
#include "core/Variables.h"

namespace {

// The numbers are picked so that each list function gives its own answer: skill_progress sums to
// 12 and peaks at 7, the two balance_delta values sum to 5 with -5 the least. stocks_hold is left
// untouched, because one case needs an empty list.
Variables Record() {
    Variables V;
    V.money = 1000;
    V.job_pos = 0;
    V.insurance = true;
    V.skill_progress = {0, 0, 5, 0, 0, 0, 7};
    V.crypto_hold = {0, 3, 0};
    V.bus_data.resize(2);
    V.bus_data[0].balance_delta = -5;
    V.bus_data[1].balance_delta = 10;
    V.bus_data[1].balance = 2500;
    return V;
}

}  // namespace

TEST(Record_condition, ReadsTheRecordByTheNamesOfItsFieldTable) {
    const Variables V = Record();
    struct Case {
        const char* text;
        double value;
    };
    // Truth is a number here: a comparison gives 1 or 0. The cases pin the binding order too: 2 +
    // 3 * 4 - 1 is 2 + 12 - 1 = 13, and 1 + 2 < 4 and 3 > 2 adds first, compares next and joins
    // last.
    const Case cases[] = {
        {"money", 1000},
        {"money > 500", 1},
        {"money >= 1000 and job_pos == 0", 1},
        {"money < 1000 or job_pos != 0", 0},
        {"not money < 10", 1},
        {"not (money > 10 and false)", 1},
        {"2 + 3 * 4 - 1", 13},
        {"(2 + 3) * 4", 20},
        {"-money / 4", -250},
        {"money / 0", 0},  // nothing to divide by reads 0
        {"1 + 2 < 4 and 3 > 2", 1},
        {"insurance", 1},
        {"skill_progress[2]", 5},
        {"sum(skill_progress)", 12},
        {"max(skill_progress)", 7},
        {"crypto_hold[1] + crypto_hold[9]", 3},  // an entry past the end reads 0
        {"crypto_hold.size", 3},
        {"bus_data.size", 2},
        {"bus_data[1].balance", 2500},
        {"bus_data[5].balance", 0},
        {"min(bus_data.balance_delta)", -5},
        {"sum(bus_data.balance_delta)", 5},
        {"min(stocks_hold)", 0},  // an empty list
        {"9000000000000000000 > money", 1},
        {"0.5 * 3", 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Record_condition cond = Record_condition::Parse(c.text);
        EXPECT_DOUBLE_EQ(cond.Value(V), c.value);
        // Any value but 0 holds, a negative one such as -250 too.
        EXPECT_EQ(cond.Holds(V), c.value != 0);
        EXPECT_EQ(cond.Text(), c.text);
    }
    EXPECT_TRUE(Record_condition::Parse("  ").Empty());
    EXPECT_TRUE(Record_condition::Parse("").Holds(V));
}

TEST(Record_condition, AsksTheSceneForPanelsTabsAndFacts) {
    const Variables V = Record();
    Condition_scene scene;
    scene.shown = [](std::string_view p) { return p == "Bank_show"; };
    scene.tab = [](std::string_view t) { return t == "history"; };
    // An empty optional tells that the scene has no such fact, which is different from a fact of
    // 0.
    scene.fact = [](std::string_view f) -> std::optional<double> {
        if (f == "turns") return 3.0;
        return std::nullopt;
    };
    // Parsed without a list of names, so panels, tabs and facts are taken as written and looked up
    // only at evaluation.
    EXPECT_TRUE(Record_condition::Parse("shown(Bank_show) and tab(history)").Holds(V, scene));
    EXPECT_FALSE(Record_condition::Parse("shown(Job_scr) or tab(news)").Holds(V, scene));
    EXPECT_DOUBLE_EQ(Record_condition::Parse("turns * 2").Value(V, scene), 6);
    // Without a scene, its facts read false and 0.
    EXPECT_FALSE(Record_condition::Parse("shown(Bank_show)").Holds(V));
    EXPECT_DOUBLE_EQ(Record_condition::Parse("turns + 1").Value(V), 1);
}

TEST(Record_condition, ABadConditionSaysWhatIsWrongAndWhere) {
    Condition_names names;
    names.panel = [](std::string_view p) { return p == "Bank_show"; };
    names.tab = [](std::string_view t) { return t == "history"; };
    names.fact = [](std::string_view f) { return f == "turns"; };
    struct Case {
        const char* text;
        const char* what;
        // Counted from 1: "money >" is 7 characters long, so the value missing at its end is
        // reported at 8.
        size_t at;
    };
    // skill_progress[7] fails while parsing because that list has a fixed length of 7, the last
    // index being 6. A list that grows, such as crypto_hold, has no such limit and reads 0 past
    // its end.
    const Case cases[] = {
        {"jb_pos > 0", "unknown name 'jb_pos'", 1},
        {"money >", "expected a value at the end", 8},
        {"(money > 1", "expected ')' at the end", 11},
        {"money money", "unexpected 'money'", 7},
        {"money $ 3", "unexpected '$'", 7},
        {"1.2.3 > 0", "'1.2.3' is not a number", 1},
        {"player_name == 1", "'player_name' is a text, not a number", 1},
        {"skill_progress > 1", "'skill_progress' takes 1 index(es)", 1},
        {"money[0]", "'money' takes 0 index(es)", 1},
        {"skill_progress[7]", "'skill_progress' has 7 entries", 1},
        {"crypto_hold[-1]", "expected an index, found '-'", 13},
        {"sum(money)", "'money' is not a list", 5},
        {"bus_data[0].nothing", "no company field 'nothing'", 13},
        {"bus_data > 1", "expected '[' or '.size' after 'bus_data'", 10},
        {"money.size", "'money' has no size", 1},
        {"shown(Nope)", "no panel 'Nope'", 7},
        {"tab(trading)", "no tab 'trading'", 5},
        {"weeks > 1", "unknown name 'weeks'", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Record_condition::Parse(c.text, names);
            // Reached only when the parse did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << "parsed";
        } catch (const Condition_error& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string(c.what) + " (at " + std::to_string(c.at) + ")");
            EXPECT_EQ(e.at, c.at);
        }
    }
}
