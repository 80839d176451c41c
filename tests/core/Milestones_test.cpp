// Milestones: a scripted life earns what the shipped conditions say and
// nothing more, the end of a life earns its own and gets its ribbon, what is
// earned outlives the life and the game, a toast tells it and goes, and a
// data file with a fault is refused with where and what.
#include "core/Milestones.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Milestone_book.h"
#include "persistence/Milestone_file.h"
#include "support/Game_fixture.h"

namespace {

class Milestone_life : public Game_fixture {
protected:
    // The list belongs to the game in play and is fetched anew on each call, so the tests can ask
    // again after New_game or Boot without holding on to an old one.
    const std::vector<std::string>& Earned() { return G().milestones.file.current.earned; }
    bool Has(const std::string& k) {
        const auto& e = Earned();
        return std::find(e.begin(), e.end(), k) != e.end();
    }
    // One week with the record set as `setup` says; notices closed.
    void Week(const std::string& setup) {
        // The record is set before the week is played, since the week is what has the conditions
        // judged. An empty setup just plays a week.
        Run(setup);
        Run("next\nclose notices");
    }
};

}  // namespace

TEST_F(Milestone_life, AScriptedWeekEarnsWhatItsConditionSaysAndNoMore) {
    struct Case {
        const char* setup;
        std::vector<std::string> earned, not_earned;
    };
    // Rows come in near pairs to pin the limits. With 2000000 a new life earns young_millionaire
    // as well, but the same sum at age 31 earns only millionaire; one goal of the two leaves
    // both_goals unearned, and both together earn it.
    const Case cases[] = {
        {"set money 20000", {}, {"first_100k", "first_job"}},
        {"set money 150000", {"first_100k"}, {"millionaire"}},
        {"set money 2000000", {"first_100k", "millionaire", "young_millionaire"}, {"billionaire"}},
        {"set money 2000000\nset age 31", {"millionaire"}, {"young_millionaire"}},
        {"set job_pos 5", {"first_job", "top_of_ladder"}, {}},
        {"set car 10\nset house 9", {"dream_car", "dream_house"}, {}},
        {"set renown 95\nset in_points 1500", {"famous", "well_connected"}, {}},
        {"set warm_stopped True", {"warming_stopped"}, {"both_goals"}},
        {"set warm_stopped True\nset peace_achieved True",
         {"warming_stopped", "world_peace", "both_goals"},
         {}},
        {"set sk_prof 5", {"master_of_one"}, {"master_of_all"}},
        {"set credit_score 4\nset party_member 1", {"top_credit", "party_member"}, {}},
        {"set accountant 1\nset lawyer 1\nset manager 1\nset PR_man 1\nset security 1\nset money "
         "900000",
         {"full_staff"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setup);
        // Every row gets a life of its own, because what one row earned would otherwise still be
        // in the list when the next row checks what must be missing.
        New_game();
        Week(c.setup);
        for (const std::string& k : c.earned) EXPECT_TRUE(Has(k)) << k;
        for (const std::string& k : c.not_earned) EXPECT_FALSE(Has(k)) << k;
        // Nothing of the end of a life while it goes on.
        for (const char* k : {"healthy_life", "retired_millionaire", "bankrupt_before_20"})
            EXPECT_FALSE(Has(k)) << k;
        Run("menu");
    }
}

TEST_F(Milestone_life, TheEndOfALifeEarnsItsOwnAndGivesItItsRibbon) {
    New_game();
    // A week is played before the end, as a life without one is not kept among the past lives and
    // would have no line to look for.
    Week("set money 200");
    Run("set money -5\ncall Scene_manager.Bankrupt");
    ASSERT_EQ(app->Scene_index(), App::kMenu);
    const std::string lives = Run("print lives");
    // The word stands twice in the line, once for how the life ended and once for the ribbon it
    // was given.
    EXPECT_NE(lives.find(" bankrupt bankrupt "), std::string::npos) << lives;
    EXPECT_NE(Run("print milestones").find("bankrupt_before_20 yes 1 "), std::string::npos);
}

TEST_F(Milestone_life, WhatIsEarnedOutlivesTheLifeAndTheGame) {
    New_game(0, 0, "Ann");
    Week("set money 2000000");
    ASSERT_TRUE(Has("millionaire"));
    Run("menu");
    New_game(1, 1, "Bo");  // Ann's life is given up
    // Ann's milestones do not pass to Bo: the list is that of the current life, while the record
    // over all lives is what `print milestones` shows.
    EXPECT_TRUE(Earned().empty());
    Week("set money 3000000");
    // The restart follows straight after Bo's week, without a return to the menu, so his milestone
    // has to be on disk by the end of that week.
    Boot();  // a new start of the game on the same folder
    const std::string m = Run("print milestones");
    // First earned by Ann in life 1, earned in two lives, and Bo's too.
    EXPECT_NE(m.find("millionaire yes 2 1 \"Ann\" 18 "), std::string::npos) << m;
    EXPECT_NE(m.find("first_job no 0 "), std::string::npos) << m;
    Run("continue\nwait 1.2");
    EXPECT_TRUE(Has("millionaire"));
    // Continuing is not a new life, so Bo's is still number 2 after the restart.
    EXPECT_EQ(G().milestones.file.current.life, 2);
}

TEST_F(Milestone_life, AToastTellsWhatWasEarnedAndGoesByItselfStoppingNothing) {
    New_game();
    Week("set money 150000");
    // Week has closed the notices by now and the toast is still up, so it is a panel of its own;
    // the empty list of notices below says the same.
    EXPECT_NE(Run("print panels").find("milestone_toast"), std::string::npos);
    EXPECT_NE(Run("print panel milestone_toast").find("ms_first_100k"), std::string::npos);
    EXPECT_EQ(Run("print notices"), "");
    Run("wait 7");
    EXPECT_EQ(Run("print panels").find("milestone_toast"), std::string::npos);
    // Nothing new, no toast.
    Week("");
    // A milestone already earned in this life is not told a second time.
    EXPECT_EQ(Run("print panels").find("milestone_toast"), std::string::npos);
}

TEST(Milestone_book, AFaultIsRefusedWithTheEntryAndWhatIsWrong) {
    // The shipped data goes through the same checks as the faulty texts below, so a slip in
    // milestones.xml fails here.
    EXPECT_NO_THROW(
        Milestone_book::Read(std::filesystem::path(WF_SOURCE_ASSETS) / "milestones.xml"));
    // A book must end with a ribbon that has no condition, as the last case shows. Adding one here
    // leaves the entry in `body` as the only fault.
    auto book = [](const std::string& body) {
        return "<Milestones>" + body + "<ribbon key=\"any\"/></Milestones>";
    };
    struct Case {
        std::string text, says;
    };
    // Entries are counted from 1 and named by key, so the repeated key is reported at milestone 2,
    // the second use. A bare "age" is a valid condition, which keeps those rows to the one fault
    // they are about.
    const Case cases[] = {
        {"<Milestones><milestone", "well-formed"},
        {"<Lives/>", "root"},
        {book("<milestone key=\"A b\" icon=\"star\" when=\"age > 1\"/>"),
         "milestone 1 (A b): its key"},
        {book("<milestone key=\"a\" icon=\"star\" when=\"age\"/><milestone key=\"a\" icon=\"star\" "
              "when=\"age\"/>"),
         "milestone 2 (a): its key is used twice"},
        {book("<milestone key=\"a\" icon=\"unicorn\" when=\"age\"/>"), "no icon 'unicorn'"},
        {book("<milestone key=\"a\" icon=\"star\"/>"), "says nothing of when"},
        {book("<milestone key=\"a\" icon=\"star\" when=\"age &gt;\"/>"), "milestone 1 (a): "},
        {book("<milestone key=\"a\" icon=\"star\" when=\"net_wroth > 1\"/>"), "net_wroth"},
        {book("<milestone key=\"a\" icon=\"star\" when=\"shown(Bank_show)\"/>"), "no panel"},
        {"<Milestones><ribbon key=\"a\"/><ribbon key=\"b\"/></Milestones>",
         "ribbon 2 (b): it comes after a ribbon without a condition"},
        {"<Milestones><ribbon key=\"a\" when=\"age > 30\"/></Milestones>", "the last ribbon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Milestone_book::Parse(c.text, "test.xml");
            // Reached only if Parse took the text. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Book_error& e) {
            // The name given to Parse must lead into the message, so that a reader knows which
            // file to open.
            EXPECT_NE(std::string(e.what()).find("test.xml: "), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}
