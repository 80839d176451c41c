/*
 * Drives whole scripts through the console and reads the printed text back. Run() plays the lines
 * in order on one running game, so a later line sees what an earlier one changed. A bad line
 * prints "error: " and raises had_error, but the lines after it still run. The tests cover a
 * complete game session, refused commands, the splitting of a line into words, the use of panel
 * controls by name, and the printing of stored values.
 */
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
    // The expected year is read from the same configuration the game starts from, so changing the
    // start date does not break the test.
    Game_config cfg(Game_config::Default_path());
    std::string year = std::to_string(cfg.start.year);
    std::string next_year = std::to_string(cfg.start.year + 1);
    EXPECT_NE(o.find("menu\n"), std::string::npos);
    EXPECT_NE(o.find("game\nplayer_name = Ann Lee\n"), std::string::npos) << o;
    EXPECT_NE(o.find("year = " + year + "\n"), std::string::npos);
    // The one "next" from week 3 of month 10 has to roll both counters back to 0.
    EXPECT_NE(o.find("week = 0\nmonth = 0\n"), std::string::npos) << o;
    EXPECT_NE(o.find("estate_prices.size = 5\n"), std::string::npos);
    // Money was set to -1 before the second "next", and the turn answers by opening the bank's
    // message.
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
    // Eleven of the thirteen lines are wrong; the valid "new" and the last "print scene" are not
    // counted. skill_progress[7] fails because the seven skills have indexes 0 to 6.
    EXPECT_EQ(errors, 11u) << o;
    // The game scene can be reached only through the valid "new" in the middle, so this shows that
    // the four errors before it did not stop the script.
    EXPECT_NE(o.find("game\n"), std::string::npos);
    EXPECT_TRUE(con->had_error);
}

TEST_F(Console_script, QuotedWordsAndQueuedRandomValues) {
    bool ok;
    // Runs of spaces separate words once, but inside quotes they are kept, so the two spaces in
    // the name survive.
    auto w = Console::Split("new 0 1 \"Mary  Ann Lee\"  x", ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(w[3], "Mary  Ann Lee");
    Console::Split("say \"unclosed", ok);
    EXPECT_FALSE(ok);
    // Two quotes inside a quoted word are one; alone they are an empty word.
    w = Console::Split("put a.b \"Ann \"\"Quick\"\" Lee\" \"\" Bo\"b", ok);
    ASSERT_TRUE(ok);
    // A quote in the middle of an unquoted word is an ordinary character, as in the last word.
    EXPECT_EQ(w, (std::vector<std::string>{"put", "a.b", "Ann \"Quick\" Lee", "", "Bo\"b"}));

    Run("rand 0.25 1");
    EXPECT_FLOAT_EQ(app->rnd.value(), 0.25f);
    // range() takes the next queued value as a share of the span, 10 + 1 × (20 - 10) = 20, so the
    // upper end can be reached.
    EXPECT_FLOAT_EQ(app->rnd.range(10, 20), 20.0f);
}

// The controls of a panel, used by their names as a player uses them: a
// button pressed, a drop-down, a field and a slider set, a line of a list;
// names that are no control, or a value the control cannot take, are errors.
TEST_F(Console_script, PressAndPutUseThePanelsControls) {
    // The order matters: the start-up panels are passed first, New_game_tbl is filled in before
    // its continue button starts the game, and the loan and trade panels need that running game.
    std::string o = Run(
        "call Start_lang.Set_lang 0\n"
        "press local_save_warn.close_btn\n"
        "press Menu.new_game_btn\n"
        "put New_game_tbl.country 2\n"
        "put New_game_tbl.biogr 3\n"
        "put New_game_tbl.name \"Ann \"\"Quick\"\" Lee\"\n"
        "press New_game_tbl.continue_btn\n"
        "get country\n"
        "get player_name\n"
        "show Bank_show\n"
        "press Bank_show.take_loan_btn\n"
        "put Loan_tbl.slider 4000.5\n"
        "press Loan_tbl.take_btn\n"
        "get loan_sum\n"
        "show Asset_manager\n"
        "put Asset_manager.industry_select 3\n"
        "press Asset_manager.lines[1].trade_btn\n"
        "print panels\n");
    EXPECT_NE(o.find("country = 2\nplayer_name = Ann \"Quick\" Lee\n"), std::string::npos) << o;
    // The slider was set to 4000.5 and the loan is a whole 4000, so the fraction is dropped.
    EXPECT_NE(o.find("loan_sum = 4000\n"), std::string::npos) << o;
    EXPECT_NE(o.find("trade_tbl\n"), std::string::npos) << o;
    EXPECT_FALSE(con->had_error) << o;

    o = Run(
        "press Bank_show.nothing\n"         // no such control
        "press Bank_show.header\n"          // not a button
        "put Bank_show.take_loan_btn 1\n"   // a button takes no value
        "put Asset_manager.industry_select 9\n"  // no such option
        "put Loan_tbl.slider lots\n"        // not a number
        "press Asset_manager.lines[99].trade_btn\n"
        "press Bank_show\n");
    size_t errors = 0;
    for (size_t p = o.find("error: "); p != std::string::npos; p = o.find("error: ", p + 1)) ++errors;
    // Each of the seven lines fails on its own, and the last one does so because it names a panel
    // without a control.
    EXPECT_EQ(errors, 7u) << o;
}

TEST_F(Console_script, PrintsPrefsAndSettings) {
    New_game();
    V().Increase_diamonds(3);
    app->prefs.Set_string("Saved", "abcdef");
    std::string o = Run("print prefs\nprint settings\nprint saved");
    // "print prefs" gives the length of the saved game, 6 for "abcdef", while "print saved" gives
    // the text itself, checked at the end.
    EXPECT_NE(o.find("Saved = 6\n"), std::string::npos) << o;
    EXPECT_NE(o.find("diamonds = 3\n"), std::string::npos);
    EXPECT_NE(o.find("s_vol = 0.5\n"), std::string::npos);
    EXPECT_NE(o.find("r_a = False\n"), std::string::npos);
    EXPECT_NE(o.find("\nabcdef\n"), std::string::npos);
}
