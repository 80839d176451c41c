#include "console/Console.h"

#include "support/Game_fixture.h"

class Console_script : public Game_fixture {};

TEST_F(Console_script, PlaysANewGameEndToEnd) {
    std::string o = Run(
        "# a comment\n"
        "\n"
        "print scene\n"
        "new 0 4 \"Ann Lee\"\n"
        "print scene\n"
        "get player_name\n"
        "set week 3\n"
        "set month 10\n"
        "get year\n"
        "next\n"
        "get week\n"
        "get month\n"
        "get stocks_graph[24][0]\n"
        "get estate_prices.size\n"
        "set money -1\n"
        "next\n"
        "print panels\n"
        "menu\n"
        "print scene\n");
    Game_config cfg(Game_config::Default_path());
    std::string year = std::to_string(cfg.start.year);
    std::string next_year = std::to_string(cfg.start.year + 1);
    EXPECT_NE(o.find("menu\n"), std::string::npos);
    EXPECT_NE(o.find("game\nplayer_name = Ann Lee\n"), std::string::npos) << o;
    EXPECT_NE(o.find("year = " + year + "\n"), std::string::npos);
    EXPECT_NE(o.find("week = 0\nmonth = 0\n"), std::string::npos) << o;
    EXPECT_NE(o.find("estate_prices.size = 5\n"), std::string::npos);
    EXPECT_NE(o.find("bank_msg\n"), std::string::npos);
    EXPECT_EQ(o.substr(o.size() - 5), "menu\n");
    EXPECT_FALSE(con->had_error) << o;
}

TEST_F(Console_script, RefusalsAreErrorsAndTheScriptGoesOn) {
    std::string o = Run(
        "next\n"                       // not in the game scene
        "frobnicate\n"                 // unknown word
        "new 0\n"                      // wrong count
        "new x 0 Ann\n"                // wrong type
        "new 1 2 \"Bo Li\"\n"
        "call Nothing.Here\n"
        "call Scene_manager.Next_m_btn 3\n"
        "get no_such_field\n"
        "get skill_progress[7]\n"
        "set money many\n"
        "show no_such_panel\n"
        "rand 0.5 x\n"
        "print scene\n");
    size_t errors = 0;
    for (size_t p = o.find("error: "); p != std::string::npos; p = o.find("error: ", p + 1)) ++errors;
    EXPECT_EQ(errors, 11u) << o;
    EXPECT_NE(o.find("game\n"), std::string::npos);
    EXPECT_TRUE(con->had_error);
}

TEST_F(Console_script, QuotedWordsAndQueuedRandomValues) {
    bool ok;
    auto w = Console::Split("new 0 1 \"Mary  Ann Lee\"  x", ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[3], "Mary  Ann Lee");
    Console::Split("say \"unclosed", ok);
    EXPECT_FALSE(ok);

    Run("rand 0.25 1");
    EXPECT_FLOAT_EQ(app->rnd.value(), 0.25f);
    EXPECT_FLOAT_EQ(app->rnd.range(10, 20), 20.0f);
}

TEST_F(Console_script, PrintsPrefsAndSettings) {
    New_game();
    V().Increase_diamonds(3);
    app->prefs.Set_string("Saved", "abcdef");
    std::string o = Run("print prefs\nprint settings\nprint saved");
    EXPECT_NE(o.find("Saved = 6\n"), std::string::npos) << o;
    EXPECT_NE(o.find("diamonds = 3\n"), std::string::npos);
    EXPECT_NE(o.find("s_vol = 0.5\n"), std::string::npos);
    EXPECT_NE(o.find("r_a = False\n"), std::string::npos);
    EXPECT_NE(o.find("\nabcdef\n"), std::string::npos);
}
