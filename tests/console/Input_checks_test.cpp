// Input the game refuses instead of acting on: command-line arguments, and
// console commands whose values no control of the game could give.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "platform/Files.h"
#include "support/Game_fixture.h"

namespace {

// Outcome of one finished run: the exit code, or -1 if there was none to read, and the text of
// both output streams together.
struct Run_result {
    int status;
    std::string out;
};

// The game binary with these arguments and "quit" on its standard input.
Run_result Run_game(const std::filesystem::path& dir, const std::string& args) {
    const auto out = dir / "out";
    // The shell splits args into words, so "--seed -1" arrives as two arguments. A pipeline's
    // status is that of its last command, so the result is the game's and not echo's.
    const std::string cmd = "echo quit | " + std::string(WF_BINARY) + " --headless --data-dir " +
                            (dir / "data").string() + " " + args + " >" + out.string() + " 2>&1";
    int rc = std::system(cmd.c_str());
    // std::system returns a wait status, not an exit code, so it has to be unpacked before it can
    // be compared with 1 or 0.
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, files::Read_all(out).value_or("")};
}

}  // namespace

TEST(Command_line, RefusesArgumentsItCannotHonour) {
    auto d = Fresh_dir("args");
    // Each message is matched as a substring. The seeds cover a negative number, one too large for
    // 64 bits, and digits followed by a letter.
    const struct {
        std::string args;
        const char* says;
    } refused[] = {
        {"--seed -1", "--seed takes a whole number from 0 to 18446744073709551615, not -1"},
        {"--seed 99999999999999999999", "not 99999999999999999999"},
        {"--seed 7x", "not 7x"},
        {"--resources " + (d / "missing").string(), "cannot find the game's texts"},
        {d.string(), "is a folder, not a file of commands"},
        {(d / "missing.txt").string(), "cannot open the script"},
        {"--no-such-option", "was not expected"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.args);
        Run_result r = Run_game(d, c.args);
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
    // 2^64 - 1 is the largest seed accepted. The rfind from position 0 matches only at the start,
    // so the seed line must be printed first.
    Run_result top = Run_game(d, "--seed 18446744073709551615");
    EXPECT_EQ(top.status, 0) << top.out;
    EXPECT_EQ(top.out.rfind("seed: 18446744073709551615\n", 0), 0u) << top.out;
    std::filesystem::remove_all(d);
}

class Console_input : public Game_fixture {};

TEST_F(Console_input, NewRefusesACountryOrBiographyThatDoesNotExist) {
    // The last two commands each go one past a single limit while the other value is valid, so
    // both limits are tested separately.
    for (const char* bad : {"new 999 999 x", "new -1 -1 x", "new 3 0 x", "new 0 6 x"}) {
        SCOPED_TRACE(bad);
        std::string o = Run(bad);
        EXPECT_EQ(o, "error: new takes a country 0..2 and a biography 0..5\n");
        EXPECT_EQ(app->Scene_index(), App::kMenu);
    }
    // The panel's own controls keep their choice when handed one that does
    // not exist, so the game starts with a country and biography it has.
    Run("call New_game_tbl.Choose_country 2\ncall New_game_tbl.Choose_bio 4\n"
        "call New_game_tbl.Choose_country 999\ncall New_game_tbl.Choose_bio -1\n"
        "call Game_launcher.New_game");
    ASSERT_EQ(app->Scene_index(), App::kGame);
    EXPECT_EQ(V().country, 2);
    EXPECT_EQ(V().in_points, G().config.start.in_points + 200) << "the fifth biography's bonus";
}

TEST_F(Console_input, SetRefusesNonFiniteFloatsLikeTextThatIsNoNumber) {
    New_game();
    const float health = V().health;
    // One error per line is expected, so a refused command must not stop those after it.
    std::string o = Run("set health nan\nset health -nan\nset happines inf\nset health Infinity");
    EXPECT_EQ(o,
              "error: health: \"nan\" is not a finite number.\n"
              "error: health: \"-nan\" is not a finite number.\n"
              "error: happines: \"inf\" is not a number.\n"
              "error: health: \"Infinity\" is not a finite number.\n");
    // NaN equals nothing, itself included, so this also fails if a NaN was stored.
    EXPECT_EQ(V().health, health);
    EXPECT_EQ(Run("set crypto_cur_prices[0] NaN").rfind("error: ", 0), 0u);
    // A finite value still gets through to the same field.
    EXPECT_EQ(Run("set health 55.5"), "health = 55.5\n");
}
