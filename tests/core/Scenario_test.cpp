// Scenario starts: the shipped ones make the games their lines promise, and
// a scenario file from anywhere is checked like the configuration, refused
// with its file, its entry and its fault, on the new-game panel too.
#include <gtest/gtest.h>

#include <fstream>

#include "core/Scenario.h"
#include "scenes/Menu_scene.h"
#include "support/Game_fixture.h"

namespace {

// Creates the folder first, since a stream does not make missing folders. The temporary stream
// closes at the end of its statement, so the file is complete when the function returns.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The configuration that scenarios are laid over and checked against; the folder of the shipped
// scenarios is found from it too.
std::filesystem::path Config_file() {
    return Game_config::Default_path();
}

}  // namespace

TEST(Scenario, TheShippedOnesStartTheLivesTheirLinesTell) {
    Scenario::Listing l = Scenario::Find({Scenario::Shipped_dir(Config_file())}, Config_file());
    // The streamed part runs only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(l.refused.empty()) << l.refused.front();
    struct Case {
        const char* name;
        int difficulty, age;
        int64_t money, loan;
        int e_index;
    };
    // In the order Find must return them, since the loop below pairs the two lists by index.
    // Easier ones come before harder ones.
    const Case cases[] = {
        {"inheritance", 1, 30, 750000, 0, 0},
        {"crisis", 2, 18, 6000, 0, -2},
        {"student_loan", 2, 22, 3000, 35000, 0},
        {"late_starter", 3, 40, 540000, 0, 0},
    };
    // Stops the test on a different count, as the loop would otherwise read past the end of cases.
    ASSERT_EQ(l.found.size(), std::size(cases));
    for (size_t i = 0; i < l.found.size(); ++i) {
        const Case& c = cases[i];
        const Scenario& s = l.found[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(s.name, c.name) << "easy ones first";
        EXPECT_EQ(s.text_key, c.name);
        EXPECT_EQ(s.difficulty, c.difficulty);
        // The overlay holds only what the scenario changes; Config lays it over the full
        // configuration, and the result is what a game starts from.
        auto cfg = Scenario::Config(Config_file(), s.overlay, s.name + ".xml");
        EXPECT_EQ(cfg->start.age, c.age);
        EXPECT_EQ(cfg->start.money, c.money);
        EXPECT_EQ(cfg->start.loan_sum, c.loan);
        EXPECT_EQ(cfg->start.e_index, c.e_index);
        // The rest of the game is the game's own.
        EXPECT_EQ(cfg->start.health, 100);
        // Compared with the configuration without a scenario instead of with fixed numbers, so
        // tuning the game's prices does not break this test.
        EXPECT_EQ(cfg->upper_commod_lims, Game_config::Shared(Config_file())->upper_commod_lims);
    }
}

// All the files lie in one folder and are read by one call, which shows that a bad file neither
// stops the search nor hides the good one beside it.
TEST(Scenario, AFileFromOutsideIsRefusedWithItsFileEntryAndFault) {
    auto dir = Fresh_dir("scenarios");
    struct Case {
        const char* file;
        std::string text;
        const char* why;
    };
    // A valid opening tag. Cases built on it can fail only for what follows it, not for a missing
    // title or a wrong difficulty.
    const std::string t = "<scenario title='Mine' about='What changes' difficulty='2'>";
    // Each reason is a fragment of the full message. A path in it starts at config, not scenario,
    // and counts entries from 0; an entry picked by its at attribute shows that number, so car
    // at='99' becomes car[99]. The age limit is 64 because the turn at 65 already ends the game as
    // won. huge.xml is sound in its content and fails by size alone: 70000 blanks are more than
    // the 65536 bytes of 64 KB.
    const Case cases[] = {
        {"broken.xml", "<scenario title='x'><start", "broken.xml: not well-formed XML"},
        {"root.xml", "<config><start age='30'/></config>",
         "root.xml: the document is no <scenario>"},
        {"untitled.xml", "<scenario><start age='30'/></scenario>",
         "untitled.xml: scenario: it needs a title"},
        {"empty.xml", t + "</scenario>", "empty.xml: scenario: it changes nothing"},
        {"level.xml", "<scenario title='x' difficulty='9'><start age='30'/></scenario>",
         "level.xml: scenario: difficulty must be 1 (easy), 2 or 3 (hard)"},
        {"Bad name.xml", t + "<start age='30'/></scenario>",
         "Bad name.xml: a scenario's file name is"},
        // The web addresses the game opens, its advert identifier and its
        // diamonds belong to the game.
        {"store.xml", t + "<scene store_url='file:///etc/passwd'/></scenario>",
         "store.xml: config/scene[0]: a scenario cannot change this part of the game"},
        {"ads.xml", t + "<ads game_id='1'/></scenario>",
         "ads.xml: config/ads[0]: a scenario cannot change this part of the game"},
        {"nowhere.xml", t + "<lottery prize='1'/></scenario>",
         "nowhere.xml: config/lottery[0]: the configuration has no such entry"},
        {"deep.xml", t + "<start><start><start/></start></start></scenario>",
         "deep.xml: config/start[0]/start[0]: the configuration has no such entry"},
        {"past.xml", t + "<living><car at='99' buy='1'/></living></scenario>",
         "past.xml: config/living[0]/car[99]: the configuration has no such entry"},
        {"new_value.xml", t + "<start lottery='1000000'/></scenario>",
         "new_value.xml: config/start[0]: the configuration has no value lottery here"},
        {"word.xml", t + "<start money='plenty'/></scenario>",
         "word.xml: config/start[0]: money must be a number"},
        {"flag.xml", t + "<start party1rules='maybe'/></scenario>",
         "flag.xml: config/start[0]: party1rules must be True or False"},
        {"long.xml",
         t + "<crypto><asset name='" + std::string(300, 'x') + "'/></crypto></scenario>",
         "long.xml: config/crypto[0]/asset[0]: name must hold a value of a few characters"},
        {"old.xml", t + "<start age='99'/></scenario>",
         "old.xml: config/start[0]: age must be 0..64"},
        {"huge.xml", t + "<start age='30'/>" + std::string(70000, ' ') + "</scenario>",
         "huge.xml: it cannot be read or is larger than 64 KB"},
    };
    for (const Case& c : cases) Write(dir / c.file, c.text);
    // The counterpart of past.xml: at='1' names a car that exists, and weekly a value it has, so
    // the same kind of change is accepted.
    Write(dir / "fine.xml",
          t + "<start money='1234'/><living><car at='1' weekly='61'/></living></scenario>");
    Scenario::Listing l = Scenario::Find({dir}, Config_file());
    // Must stop here on failure, because found[0] is read next.
    ASSERT_EQ(l.found.size(), 1u);
    EXPECT_EQ(l.found[0].name, "fine");
    EXPECT_EQ(l.found[0].title, "Mine");
    EXPECT_EQ(Scenario::Config(Config_file(), l.found[0].overlay, "fine.xml")->start.money, 1234);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        bool named = false;
        // Searches all the messages, so the test does not depend on the order in which the folder
        // is read.
        for (const std::string& r : l.refused) named = named || r.find(c.why) != std::string::npos;
        EXPECT_TRUE(named) << ::testing::PrintToString(l.refused);
    }
    // Every reason above starts with its own file name, so an equal count means one message for
    // each bad file and none for fine.xml.
    EXPECT_EQ(l.refused.size(), std::size(cases));

    // A player's file cannot take the name of one of the game's.
    Write(dir / "crisis.xml", t + "<start money='1'/></scenario>");
    // The shipped folder comes first in the list, so its crisis has the name already when the
    // player's file of that name turns up.
    l = Scenario::Find({Scenario::Shipped_dir(Config_file()), dir}, Config_file());
    EXPECT_NE(::testing::PrintToString(l.refused).find(
                  "crisis.xml: a scenario of the game has this name"),
              std::string::npos);
    std::filesystem::remove_all(dir);
}

class Scenario_panel : public Game_fixture {};

// Own_dir is the folder for the player's scenarios under the test's data folder. One file there is
// playable, one fails only when a game is built on it, and one cannot be read as XML at all.
TEST_F(Scenario_panel, ThePanelOffersWhatMakesAGameAndNamesWhatDoesNot) {
    // Car prices that fall pass the file's own checks; only a game built on
    // them refuses them, and the panel does so before anything is deleted.
    Write(Scenario::Own_dir(dir) / "cheap_cars.xml",
          "<scenario title='Cheap cars'><living><car at='2' buy='1'/></living></scenario>");
    Write(Scenario::Own_dir(dir) / "rich.xml",
          "<scenario title='Rich' about='A million to start' difficulty='1'>"
          "<start money='1000000'/></scenario>");
    Write(Scenario::Own_dir(dir) / "broken.xml", "<scenario");
    // The files are written before this, because the panel's list is checked as soon as the panel
    // is shown.
    Run("call Start_lang.Set_lang 0\ncall Start_lang.Close_warning\nshow New_game_tbl");
    // Refers into the menu scene, so it may be used only until the continue button below replaces
    // that scene with the game.
    auto& r = static_cast<Menu_scene&>(app->Current()).new_game_tbl.rules;
    // Shipped scenarios appear as text keys with scen_ before their name, a player's one by its
    // own title. The two refused files are not among the options.
    EXPECT_EQ(r.scenario.options,
              (std::vector<std::string>{"scen_none", "scen_inheritance", "scen_crisis",
                                        "scen_student_loan", "scen_late_starter", "Rich"}));
    EXPECT_TRUE(r.scen_refused.visible);
    EXPECT_NE(r.scen_refused.text.find("scen_refused\n"), std::string::npos);
    EXPECT_NE(r.scen_refused.text.find("cheap_cars.xml: config/living[0]/car[2]: buy must rise"),
              std::string::npos)
        << r.scen_refused.text;
    EXPECT_NE(r.scen_refused.text.find("broken.xml: not well-formed XML"), std::string::npos);

    // Options count from 0 with scen_none first, so 5 is Rich and 3 is the student loan.
    Run("put New_game_tbl.scenario 5");
    EXPECT_EQ(r.scen_about.text, "A million to start");
    EXPECT_EQ(r.scen_level.text, "scen_difficulty: scen_easy");
    Run("put New_game_tbl.scenario 3");
    EXPECT_EQ(r.scen_about.text, "scen_student_loan_about");
    EXPECT_EQ(r.scen_level.text, "scen_difficulty: scen_medium");
    Run("press New_game_tbl.continue_btn");
    ASSERT_EQ(app->Scene_index(), App::kGame);
    EXPECT_EQ(V().age, 22);
    EXPECT_EQ(V().loan_sum, 35000);
    // Its interest runs from the first week, at the country's rate.
    EXPECT_EQ(V().loan_percent_num, G().bank_calc.Loan_interest(35000));
    EXPECT_EQ(G().rules.scenario_title, "scen_student_loan");
}
