// The rules of a life beside its save: the file and its damage, and a life
// played with challenges and a scenario through new, continue and its end,
// beside a standard life whose data folder stays as it always was.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "core/Life_rules.h"
#include "core/Scenario.h"
#include "support/Game_fixture.h"

namespace {

std::set<std::string> Files(const std::filesystem::path& dir) {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        out.insert(e.path().filename().string());
    return out;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    // The stream is a temporary, so it is closed at the end of this statement and the text is on
    // disk before the next call reads it. A file already there is replaced whole, and binary mode
    // keeps the bytes as given.
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

TEST(Life_rules_file, ReadsBackWhatItWroteAndADamagedOneIsAStandardLifeWithItsReason) {
    auto dir = Fresh_dir("rules");
    Life_rules r;
    // Challenges are flags joined with a bitwise or, so one number holds both. Words() turns it
    // back into the names the console uses, here "thin_markets hard_start".
    r.challenges = Life_rules::Thin_markets | Life_rules::Hard_start;
    r.scenario = "late_starter";
    // Quotes, an ampersand and angle brackets all mean something in XML, so this title comes back
    // unchanged only if writing escapes it and reading undoes that. The overlay below, itself
    // markup, puts the same demand on the file.
    r.scenario_title = "Late \"starter\" & <co>";
    r.overlay = "<overlay><start age=\"40\" money=\"25000\"/></overlay>";
    ASSERT_TRUE(r.Write(dir));
    Life_rules back = Life_rules::Read(dir);
    EXPECT_TRUE(back.problem.empty()) << back.problem;
    EXPECT_EQ(back.challenges, r.challenges);
    EXPECT_EQ(back.Words(), "thin_markets hard_start");
    EXPECT_EQ(back.scenario, "late_starter");
    EXPECT_EQ(back.scenario_title, r.scenario_title);
    // The overlay is checked by its effect, not its text: laid over the default configuration it
    // must still give the starting age of 40.
    EXPECT_EQ(Scenario::Config(Game_config::Default_path(), back.overlay, "x")->start.age, 40);
    Life_rules::Delete(dir);
    // A missing file and a damaged one both read as a standard life. Only `problem` tells them
    // apart: it is empty here and holds the reason in the cases below.
    EXPECT_TRUE(Life_rules::Read(dir).Standard());
    EXPECT_TRUE(Life_rules::Read(dir).problem.empty()) << "no file is a standard life";

    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"<Life_rules challenges=", "not a well-formed document"},
        {"<Save money=\"1\"/>", "holds no rules of a life"},
        {"<Life_rules challenges=\"thin_markets free_money\"/>",
         "a challenge the game does not know"},
        {"<Life_rules scenario=\"../../etc/passwd\"/>", "not one a scenario can have"},
        {"<Life_rules><overlay><start money=\"9\"/></overlay></Life_rules>", "names no scenario"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case overwrites the file of the one before, so what Read returns depends on this
        // text alone.
        Write(dir / Life_rules::filename, c.text);
        Life_rules d = Life_rules::Read(dir);
        // Damage never gives half a set of rules. In the second last but one row thin_markets is a
        // known challenge, yet the unknown word beside it makes the whole file count for nothing.
        EXPECT_TRUE(d.Standard());
        EXPECT_NE(d.problem.find(c.why), std::string::npos) << d.problem;
    }
    std::filesystem::remove_all(dir);
}

class Life_rules_game : public Game_fixture {
protected:
    // The menu's texts, so that a scenario has its title.
    void SetUp() override {
        Game_fixture::SetUp();
        Run("call Start_lang.Set_lang 0\ncall Start_lang.Close_warning");
    }
    std::filesystem::path File() { return dir / Life_rules::filename; }
};

TEST_F(Life_rules_game, ALifesRulesGoWithItsSaveAndAStandardLifeHasNone) {
    New_game(0, 4);
    Run("next\nmenu");
    EXPECT_TRUE(Files(dir).count("Save.xml"));
    EXPECT_FALSE(Files(dir).count(Life_rules::filename)) << "a standard life keeps no rules";

    // A hard start takes the wealthy family's 50,000 away; the late
    // starter's scenario starts at 40 with 540,000.
    Run("new 0 4 \"Ann Lee\" thin_markets hard_start scenario=late_starter");
    ASSERT_EQ(app->Scene_index(), App::kGame);
    EXPECT_EQ(V().age, 40);
    EXPECT_EQ(V().money, 540000);
    EXPECT_EQ(V().in_points, 0);
    ASSERT_TRUE(std::filesystem::exists(File()));
    // The panel shows the challenges first, parted by commas, then the scenario after a middle
    // dot.
    EXPECT_NE(Run("print panel Scene_data_display")
                  .find("rules[0].names: chal_thin_markets, chal_hard_start · scen_late_starter"),
              std::string::npos);
    // Going to the menu and continuing makes the rules come back from the folder, so the checks
    // below are about what was saved with the life.
    Run("next\nmenu\ncontinue\nwait 1.2");
    ASSERT_EQ(app->Scene_index(), App::kGame);
    EXPECT_EQ(G().rules.Words(), "thin_markets hard_start");
    EXPECT_EQ(G().rules.scenario, "late_starter");
    EXPECT_EQ(G().config.start.age, 40) << "a continued life plays by its scenario";

    // A rules file gone bad: the life goes on as a standard game, and says so.
    Run("menu");
    // The text breaks off inside the attribute. The challenge's name can still be made out, but
    // the document is not well-formed, so it is not used.
    Write(File(), "<Life_rules challenges=\"thin_markets");
    Run("continue\nwait 1.2");
    EXPECT_TRUE(G().rules.Standard());
    EXPECT_NE(Run("print notices").find("notice: rules_lost (Life_rules.xml: "), std::string::npos);

    // A new standard life takes the old rules away.
    Run("menu");
    // This file is sound, so were it left in place the new life could take up costly_goals from
    // it. That is why both the rules in play and the file are checked after New_game.
    Write(File(), "<Life_rules challenges=\"costly_goals\"/>");
    New_game(1, 0, "Bo Chen");
    EXPECT_TRUE(G().rules.Standard());
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_EQ(Run("print panel Scene_data_display").find("rules"), std::string::npos);
}

TEST_F(Life_rules_game, TheEndOfALifeNamesItsRulesAndTakesTheirFileAway) {
    Run("new 1 2 \"Cy Diaz\" costly_goals scenario=inheritance");
    ASSERT_EQ(app->Scene_index(), App::kGame);
    Run("next\nclose notices");
    // At 65 the next week ends the life as won, which spares the test from playing all the years.
    V().age = 65;
    Run("next");
    ASSERT_TRUE(G().scene_manager.win_msg.shown);
    // The file is already gone while the win message is up, yet the message still names the rules,
    // so it cannot be reading them from the file at that point.
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_NE(Run("print panel win_msg")
                  .find("life_rules[0].text: life_rules: chal_costly_goals · scen_inheritance"),
              std::string::npos);
    // The fame list gives the rules in the words `new` takes, and the line break in the searched
    // text proves that they close the line.
    EXPECT_NE(Run("print fame").find(" costly_goals scenario=inheritance\n"), std::string::npos);
    Run("call Scene_manager.To_menu\nshow Fame_tbl");
    EXPECT_NE(Run("print panel Fame_tbl").find("chal_costly_goals · scen_inheritance"),
              std::string::npos);

    Run("hide Fame_tbl\nnew 0 0 \"Di Wu\" wear_and_tear");
    ASSERT_TRUE(std::filesystem::exists(File()));
    // Here the life ends the other way, by bankruptcy. The file must go as it does after a win,
    // and the end table must still name the challenge.
    V().money = -1;
    Run("next\ncall Scene_manager.Bankrupt");
    ASSERT_EQ(app->Scene_index(), App::kMenu);
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_NE(Run("print panel life_end_tbl").find("life_rules: chal_wear_and_tear"),
              std::string::npos);
    EXPECT_NE(Run("print fame").find("\"Di Wu\" 0 0 18 bankrupt"), std::string::npos);

    // What new cannot take is said, and no game starts.
    EXPECT_NE(Run("new 0 0 \"Ed\" free_money").find("error: new: free_money is neither"),
              std::string::npos);
    EXPECT_NE(Run("new 0 0 \"Ed\" scenario=nowhere").find("error: no scenario nowhere"),
              std::string::npos);
    // The bankruptcy above left the game in the menu, so finding it there still shows that neither
    // refused command started a life.
    EXPECT_EQ(app->Scene_index(), App::kMenu);
}
