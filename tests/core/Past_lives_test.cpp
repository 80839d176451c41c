// Past lives through whole games: every way a life ends keeps it once, a
// replaced life is kept as given up, the menu lists and opens them with their
// charts, and their cards are saved where the player says.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/Life_history.h"
#include "persistence/Lives_archive.h"
#include "support/Game_fixture.h"

namespace fs = std::filesystem;

namespace {

class Past_lives : public Game_fixture {
protected:
    void Weeks(int n) {
        for (int i = 0; i < n; ++i) Run("close notices\nnext");
    }
    std::vector<Past_life> Lives() { return Lives_archive::List(dir); }
};

}  // namespace

TEST_F(Past_lives, EveryEndKeepsTheLifeOnceAndANewGameKeepsTheOneItReplaces) {
    struct Case {
        const char* name;
        const char* end;  // what ends it, in the game scene
        const char* ending;
    };
    const Case cases[] = {
        {"Ann", "set age 65\nnext\ncall Scene_manager.To_menu", "won"},
        {"Bo", "set money -5\ncall Scene_manager.Bankrupt", "bankrupt"},
        {"Cy", "menu\nnew 0 0 \"Next\"", "given_up"},
    };
    int64_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (app->Scene_index() == App::kGame) Run("menu");
        New_game(1, 2, c.name);
        Weeks(3);
        Run(c.end);
        auto lives = Lives();
        ASSERT_EQ(lives.size(), size_t(++n));
        EXPECT_EQ(lives[0].life.name, c.name);
        EXPECT_EQ(Hall_of_fame::Ending_name(lives[0].life.ending), std::string(c.ending));
        EXPECT_EQ(lives[0].weeks, 3);
        EXPECT_FALSE(lives[0].life.ribbon.empty());
    }
    // A life won, then saved again by the game screen's menu button, is
    // kept as it ended when a new game replaces it.
    Run("menu\nnew 0 0 \"Fay\"");
    Weeks(2);
    Run("set age 65\nnext\nmenu");
    Run("new 0 0 \"Gus\"");
    ASSERT_EQ(Lives().size(), 4u);
    EXPECT_EQ(Lives()[0].life.name, "Fay");
    EXPECT_EQ(Lives()[0].life.ending, Life_end::Won);
    n = 4;
    // A life that never played a week has nothing to keep; nor has one
    // whose history is lost, and the new game starts all the same.
    Run("menu\nnew 0 0 \"Dee\"");
    EXPECT_EQ(Lives().size(), size_t(n));
    Weeks(2);
    Run("menu");
    { std::ofstream(dir / Life_history::filename, std::ios::trunc) << "not a history"; }
    New_game(0, 0, "Eve");
    EXPECT_EQ(Lives().size(), size_t(n));
    EXPECT_EQ(Run("print lives").find("\"Dee\""), std::string::npos);
}

TEST_F(Past_lives, TheMenuListsThemOpensOneWithItsChartsAndSavesItsCard) {
    New_game(2, 4, "Ann Lee");
    Weeks(60);
    Run("menu\nnew 0 0 \"Bo\"");
    Run("menu");
    Run("show Lives_tbl");
    const std::string list = Run("print panel Lives_tbl");
    EXPECT_NE(list.find("lines[0].name: Ann Lee"), std::string::npos) << list;
    EXPECT_NE(list.find("lines[0].ending: end_given_up"), std::string::npos) << list;
    Run("press Lives_tbl.lines[0].open_btn");
    EXPECT_NE(Run("print panels").find("Life_tbl"), std::string::npos);
    EXPECT_NE(Run("print panel Life_tbl").find("weeks: life_weeks: 60"), std::string::npos);
    // Its charts over the whole life, then over its last year.
    std::string charts = Run("print panel Life_charts");
    EXPECT_NE(charts.find("worth_chart: hist_worth, 60 points"), std::string::npos) << charts;
    Run("press Life_charts.year_btn");
    charts = Run("print panel Life_charts");
    EXPECT_NE(charts.find("worth_chart: hist_worth, 52 points"), std::string::npos) << charts;
    // Its card, where the player says, and its text in the player's language.
    Run("press Life_tbl.card_btn");
    EXPECT_NE(Run("print panel Card_tbl").find("file: " + (dir / "life-000001.png").string()),
              std::string::npos);
    const fs::path file = dir / "cards" / "ann.png";
    Run("put Card_tbl.file " + file.string() + "\npress Card_tbl.save_btn");
    EXPECT_NE(Run("print panel Card_tbl").find("card_text_only"), std::string::npos);
    std::ifstream in(dir / "cards" / "ann.txt");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.rfind("card_head(Ann Lee; rb_", 0), 0u) << text;
    EXPECT_NE(text.find("card_life(country_t1; biorg_4; end_given_up; 19)"), std::string::npos)
        << text;
    // The console's own way to the same card, and its errors.
    EXPECT_NE(Run("export life 1 " + (dir / "x.png").string()).find("written: "),
              std::string::npos);
    EXPECT_NE(Run("print life 9").find("error: no past life 9"), std::string::npos);
    EXPECT_NE(Run("export life x y").find("error: "), std::string::npos);
}

TEST_F(Past_lives, ALifeKeepsTheRulesItWasPlayedByHoweverItEnds) {
    struct Case {
        const char* name;
        const char* rules;  // as new takes them, after the name
        const char* end;
        const char* shown;  // on its page and its card; "" for none
    };
    const Case cases[] = {
        {"Ann", "thin_markets hard_start scenario=late_starter",
         "set money -5\ncall Scene_manager.Bankrupt",
         "life_rules: chal_thin_markets, chal_hard_start · scen_late_starter"},
        // Given up for a new game: its rules are read from beside its save.
        {"Bo", "costly_goals scenario=student_loan", "menu\nnew 0 0 \"Next\"",
         "life_rules: chal_costly_goals · scen_student_loan"},
        {"Cy", "", "menu\nnew 0 0 \"Next\"", ""},
    };
    Run("call Start_lang.Set_lang 0\ncall Start_lang.Close_warning");  // a scenario's title
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (app->Scene_index() == App::kGame) Run("menu");
        Run(std::string("new 1 2 \"") + c.name + "\" " + c.rules);
        ASSERT_EQ(app->Scene_index(), App::kGame);
        Weeks(2);
        Run(c.end);
        auto lives = Lives();
        ASSERT_FALSE(lives.empty());
        const Past_life& p = lives[0];
        ASSERT_EQ(p.life.name, c.name);
        const std::string number = std::to_string(p.number);
        const std::string rules = *c.rules ? c.rules : "-";
        EXPECT_NE(Run("print life " + number).find("\nrules = " + rules + "\n"), std::string::npos);
        // Its line of the list: the twelve fields, then its rules if any.
        const std::string list = Run("print lives");
        const size_t at = list.find("\n" + number + " \"" + c.name + "\" ");
        ASSERT_NE(at, std::string::npos) << list;
        const std::string line = list.substr(at + 1, list.find('\n', at + 1) - at - 1);
        std::istringstream fields(line);
        std::string word, words;
        for (int k = 0; fields >> word; ++k)
            if (k >= 12) words += " " + word;
        EXPECT_EQ(words, *c.rules ? std::string(" ") + c.rules : std::string()) << line;

        if (app->Scene_index() == App::kGame) Run("menu");
        Run("show Lives_tbl\npress Lives_tbl.lines[0].open_btn");
        const std::string page = Run("print panel Life_tbl");
        Run("press Life_tbl.card_btn");
        const fs::path file = dir / (std::string(c.name) + ".png");
        Run("put Card_tbl.file " + file.string() + "\npress Card_tbl.save_btn");
        std::ifstream in(fs::path(file).replace_extension(".txt"));
        const std::string card((std::istreambuf_iterator<char>(in)), {});
        if (*c.shown) {
            EXPECT_NE(page.find(std::string("life_rules[0].text: ") + c.shown), std::string::npos)
                << page;
            EXPECT_NE(card.find(std::string("\n") + c.shown + "\n"), std::string::npos) << card;
        } else {
            EXPECT_EQ(page.find("life_rules"), std::string::npos) << page;
            EXPECT_EQ(card.find("life_rules"), std::string::npos) << card;
        }
        Run("press Card_tbl.close_btn\npress Life_tbl.close_btn\nhide Lives_tbl");
    }
}
