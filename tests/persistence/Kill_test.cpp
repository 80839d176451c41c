// Kills the game with SIGKILL at random moments while it plays and saves
// turn after turn: the data directory must always hold a save that continues,
// and a life's history that matches it.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <fstream>
#include <thread>

#include "core/Life_history.h"
#include "persistence/History_file.h"
#include "platform/Files.h"
#include "platform/Pref_store.h"
#include "platform/Random.h"
#include "platform/Xml.h"
#include "support/Game_fixture.h"

extern char** environ;

namespace {

// Runs the headless game on a script; returns its pid.
pid_t Spawn(const std::filesystem::path& data_dir, const std::filesystem::path& script, int seed) {
    std::string bin = WF_BINARY, d = data_dir.string(), s = script.string(),
                sd = std::to_string(seed);
    std::vector<char*> argv = {bin.data(),
                               const_cast<char*>("--headless"),
                               const_cast<char*>("--data-dir"),
                               d.data(),
                               const_cast<char*>("--seed"),
                               sd.data(),
                               s.data(),
                               nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, bin.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? pid : -1;
}

int Wait(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace

class Save_kill : public Game_fixture {
protected:
    std::filesystem::path Script(const std::string& name, const std::string& body) {
        auto p = scripts / name;
        std::ofstream(p) << body;
        return p;
    }
    void SetUp() override {
        Game_fixture::SetUp();
        scripts = Fresh_dir("kill-scripts");
    }
    void TearDown() override {
        Game_fixture::TearDown();
        std::filesystem::remove_all(scripts);
    }
    std::filesystem::path scripts;
};

TEST_F(Save_kill, AKillAtAnyMomentLeavesASaveThatContinues) {
    // Our own in-process app must not hold the directory while a child plays.
    con.reset();
    app.reset();
    auto first = Script("first.txt", "new 0 1 \"Ann Lee\"\nnext\n");
    ASSERT_EQ(Wait(Spawn(dir, first, 1)), 0);
    // Enough money that the living costs never block a turn, and the age put
    // back every 200 weeks: however quick the machine, no round may reach the
    // end of a life (a win deletes the save, which would prove nothing here).
    std::string play = "continue\nwait 1.2\nset money 1000000000\n";
    for (int block = 0; block < 20; ++block) {
        play += "set age 20\n";
        for (int i = 0; i < 200; ++i) play += "next\n";
    }
    auto more = Script("play.txt", play);

    Random delay(20240611);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int kills = 0;
    for (int round = 0; round < 40 && std::chrono::steady_clock::now() < deadline; ++round) {
        SCOPED_TRACE(round);
        pid_t pid = Spawn(dir, more, round + 2);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(int(delay.range(2000, 250000))));
        kill(pid, SIGKILL);
        int status = Wait(pid);
        kills += WIFSIGNALED(status) ? 1 : 0;

        // The preference copy: a whole document under "Saved".
        Pref_store prefs(dir / "prefs.txt");
        ASSERT_TRUE(prefs.Has_key("Saved"));
        pugi::xml_document doc;
        ASSERT_TRUE(xml::Parse(doc, prefs.Get_string("Saved")));
        EXPECT_STREQ(doc.first_child().name(), "GameSettings");
        EXPECT_STREQ(doc.first_child().last_child().name(), "compet_prod");
        // The file copy is never read, but it is never torn either.
        if (auto file = files::Read_all(dir / "Save.xml")) {
            EXPECT_TRUE(xml::Parse(doc, *file));
        }

        // The history is never damaged, at worst a row short or torn.
        auto history = History_file::Read(dir / Life_history::filename);
        ASSERT_EQ(history.status, History_file::Status::Ok) << history.why;

        // And it continues.
        Boot();
        Run("continue\nwait 1.2");
        ASSERT_EQ(app->Scene_index(), App::kGame);
        EXPECT_TRUE(G().msg.notices.empty());
        EXPECT_EQ(V().player_name, "Ann Lee");
        // Still the same life in mid-play: neither won nor bankrupt.
        EXPECT_GE(V().age, 18);
        EXPECT_LT(V().age, 40);
        EXPECT_GT(V().money, 0);
        EXPECT_FALSE(G().scene_manager.win_msg.shown);
        EXPECT_FALSE(G().scene_manager.bank_msg.shown);
        EXPECT_NE(std::find(app->debug_log.begin(), app->debug_log.end(), "game_loaded"),
                  app->debug_log.end());
        // With a history that matches the save: a row for every week played,
        // the last one the save's.
        const auto& rows = G().life_history.rows;
        ASSERT_FALSE(rows.empty());
        const int64_t saved = History_row::Week_index(V().year, V().month, V().week);
        EXPECT_EQ(rows.back().Week_index(), saved);
        EXPECT_EQ(int64_t(rows.size()), saved - G().life_history.header.start_week);
        for (const auto& l : app->debug_log) EXPECT_EQ(l.rfind("history:", 0), std::string::npos) << l;
        con.reset();
        app.reset();
    }
    EXPECT_GT(kills, 10) << "most rounds end in a kill, not in a finished script";
}

// A life's end killed at each of its changes to the disk, one after the
// other: whatever the point, the life is either still whole (and ends when
// it is continued) or over, and the hall of fame holds it exactly once,
// with the win's diamonds paid exactly once.
class Life_end_kill : public Game_fixture {
protected:
    struct Ending {
        const char* name;
        const char* setup;  // before the end, in the game
        const char* end;    // the command that ends the life
        const char* fame;   // how print fame names it
        bool reward;
    };

    // Plays a new life to a saved week, set up for its end.
    void Play_to_the_end(const Ending& how) {
        Run("new 0 1 \"Ann Lee\"\nnext\nnext");
        ASSERT_EQ(app->Scene_index(), App::kGame);
        Run(how.setup);
    }

    int Fame_lines() {
        const std::string f = Run("print fame");
        return int(std::count(f.begin(), f.end(), '\n')) - 1;
    }
};

TEST_F(Life_end_kill, AKillAtEachStepOfTheEndLeavesOneLifeInTheHallOfFame) {
    const Ending endings[] = {
        {"bankrupt", "set money -5", "call Scene_manager.Bankrupt", " bankrupt ", false},
        {"won", "set age 65", "next", " won ", true},
        {"early", "set peace_achieved True\nset warm_stopped True", "call Goals_next_move.End_game",
         " early ", true},
    };
    for (const Ending& how : endings) {
        bool finished = false;
        int kills = 0;
        for (int at = 1; at < 40 && !finished; ++at) {
            SCOPED_TRACE(std::string(how.name) + ", killed before change " + std::to_string(at));
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            Boot();
            Play_to_the_end(how);
            const int32_t diamonds = V().diamonds;
            const int reward = G().scene_manager.diamond_reward;
            out.flush();
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                files::Kill_before_change(at);
                Run(how.end);
                _exit(0);
            }
            const int status = Wait(pid);
            finished = WIFEXITED(status);
            kills += finished ? 0 : 1;
            ASSERT_TRUE(finished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL));

            // The next start of the game finds what the kill left.
            Boot();
            if (app->prefs.Has_key("Saved")) {
                // Still whole, in no hall of fame; ending it again ends it once.
                ASSERT_FALSE(finished);
                EXPECT_EQ(Fame_lines(), 0);
                Run("continue\nwait 1.2");
                ASSERT_EQ(app->Scene_index(), App::kGame);
                EXPECT_EQ(V().player_name, "Ann Lee");
                Run(how.setup);
                Run(how.end);
                Boot();
            }
            EXPECT_FALSE(app->prefs.Has_key("Saved"));
            EXPECT_FALSE(app->prefs.Has_key("Ended")) << "the end was finished at the start";
            const std::string fame = Run("print fame");
            EXPECT_EQ(Fame_lines(), 1) << fame;
            EXPECT_NE(fame.find("1 \"Ann Lee\" 0 1 "), std::string::npos) << fame;
            EXPECT_NE(fame.find(how.fame), std::string::npos) << fame;
            EXPECT_EQ(app->prefs.Get_int("diamonds"), diamonds + (how.reward ? reward : 0));
            for (const char* gone : {"Save.xml", "History.bin"})
                EXPECT_FALSE(files::Exists(dir / gone)) << gone;
            // And nothing to continue.
            Run("continue");
            EXPECT_EQ(app->Scene_index(), App::kMenu);
        }
        EXPECT_TRUE(finished) << how.name << ": the end was never reached unkilled";
        EXPECT_GE(kills, 4) << how.name << ": the end is a few changes of the disk";
    }
}
