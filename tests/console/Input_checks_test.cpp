// Input the game refuses instead of acting on: command-line arguments, and
// console commands whose values no control of the game could give.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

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
    // A date that is written right but is no day of the calendar.
    for (const char* day : {"2027-13-45", "2027-00-10", "2027-02-29", "2027-04-31", "0000-01-01"}) {
        SCOPED_TRACE(day);
        Run_result r = Run_game(d, std::string("--today ") + day);
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_NE(r.out.find("--today"), std::string::npos) << r.out;
    }
    EXPECT_EQ(Run_game(d, "--today 2028-02-29").status, 0) << "a leap day";
    Run_result top = Run_game(d, "--seed 18446744073709551615");
    EXPECT_EQ(top.status, 0) << top.out;
    EXPECT_EQ(top.out.rfind("seed: 18446744073709551615\n", 0), 0u) << top.out;
    std::filesystem::remove_all(d);
}

TEST(Command_line, RefusesAnEmptyOrBlankPathInsteadOfTheDefault) {
    // An unset shell variable gives "": taken as no folder at all, a scripted
    // new game would delete the save in the player's own folder.
    auto d = Fresh_dir("blank-args");
    const auto out = d / "out";
    for (const char* option : {"--data-dir", "--resources", "--config", "--record", "--font"}) {
        for (const char* value : {"''", "'  '", "'\t'"}) {
            SCOPED_TRACE(std::string(option) + " " + value);
            const std::string cmd = "cd " + d.string() + " && HOME=" + d.string() +
                                    " XDG_DATA_HOME=" + d.string() + " " + WF_BINARY + " " +
                                    // a recording is the window's; one frame, offscreen
                                    (option == std::string("--record") ? "--frames 1 " : "--headless ") +
                                    option + " " + value + " </dev/null >" + out.string() + " 2>&1";
            int rc = std::system(cmd.c_str());
            const std::string said = files::Read_all(out).value_or("");
            EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 1) << said;
            EXPECT_NE(said.find(std::string(option) + " needs"), std::string::npos) << said;
            // Nothing was written anywhere: not in the default folder either.
            EXPECT_FALSE(std::filesystem::exists(d / "weekly-fortune")) << said;
        }
    }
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

TEST_F(Console_input, ALineLongerThanTheBoundIsOneErrorAndTheNextLineRuns) {
    // A command the console has no room for is not read, nor echoed back.
    const std::string huge(Console::max_line + 1, 'x');
    // A line of the bound's length is still read whole: here, a comment.
    const std::string longest = "#" + std::string(Console::max_line - 1, '\0');
    std::istringstream in("print scene\n" + huge + "\nprint scene\n" + longest + "\nprint scene");
    out.str("");
    EXPECT_EQ(con->Run(in), 1);
    EXPECT_EQ(out.str(), "menu\nerror: line 2 is longer than 1 MB; it was not run\nmenu\nmenu\n");
}

TEST(Console_script_file, AnEndlessScriptWithNoLineEndsStaysWithinItsMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer reserves more address space than the limit";
#else
    // Read whole, /dev/zero as a script grew until the allocator gave up.
    // Under a limit of 1 GB of address space the game reads on and on.
    auto d = Fresh_dir("dev-zero");
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        rlimit lim{1u << 30, 1u << 30};
        setrlimit(RLIMIT_AS, &lim);
        int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        const std::string data = (d / "data").string();
        execl(WF_BINARY, WF_BINARY, "--headless", "--data-dir", data.c_str(), "/dev/zero",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    int status = 0;
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    kill(pid, SIGKILL);
    if (ended == 0) waitpid(pid, &status, 0);
    EXPECT_EQ(ended, 0) << "the game ended reading /dev/zero, status " << status;
    std::filesystem::remove_all(d);
#endif
}

TEST_F(Console_input, CommandsThatActOnTheGameWaitForTheSavedGameToLoad) {
    New_game();
    Run("next\nset money 777\nnext\nmenu");
    const std::string saved = app->prefs.Get_string("Saved");
    // Pressed while the load screen covers the game, next would play the
    // scene's starting record and save it over the player's game.
    std::string o = Run("continue\nnext\ncall Scene_manager.Next_m_btn\nset money 5\nshow Bank_show\n"
                        "hide Bank_show\nmenu\nclose notices\nget week\nprint scene");
    size_t errors = 0;
    for (size_t p = o.find("error: the saved game is still loading"); p != std::string::npos;
         p = o.find("error: the saved game is still loading", p + 1))
        ++errors;
    EXPECT_EQ(errors, 7u) << o;
    EXPECT_NE(o.find("week = 0\ngame\n"), std::string::npos) << "reading is no act: " << o;
    EXPECT_EQ(app->prefs.Get_string("Saved"), saved);
    Run("wait 1.2");
    EXPECT_EQ(Run("get week\nnext\nget week"), "week = 2\nweek = 3\n");
}
