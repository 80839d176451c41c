// One game to a data folder: a second one, console or window, finds the
// folder in use, says which and leaves without touching a file there; a
// game killed outright leaves no lock behind.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <thread>

#include "platform/Files.h"
#include "support/Game_fixture.h"

extern char** environ;

namespace {

using Snapshot = std::map<std::string, std::string>;

// Every file of the folder with its bytes.
Snapshot Files_of(const std::filesystem::path& dir) {
    Snapshot s;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            s[e.path().lexically_relative(dir).string()] = files::Read_all(e.path()).value_or("?");
    return s;
}

// The headless game on a data folder, its commands written to a pipe that
// stays open until Close, its output in a file.
struct Game {
    pid_t pid = -1;
    int in = -1;
    std::filesystem::path out;

    Game(const std::filesystem::path& data, const std::filesystem::path& out_file) : out(out_file) {
        int fds[2];
        if (pipe(fds) != 0) return;
        std::string bin = WF_BINARY, d = data.string(), o = out.string();
        std::vector<char*> argv = {bin.data(), const_cast<char*>("--headless"),
                                   const_cast<char*>("--data-dir"), d.data(),
                                   const_cast<char*>("--seed"), const_cast<char*>("3"),
                                   const_cast<char*>("--today"), const_cast<char*>("2030-01-02"),
                                   nullptr};
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, fds[0], 0);
        posix_spawn_file_actions_addclose(&fa, fds[1]);
        posix_spawn_file_actions_addopen(&fa, 1, o.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&fa, 1, 2);
        if (posix_spawn(&pid, bin.c_str(), &fa, nullptr, argv.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&fa);
        ::close(fds[0]);
        in = fds[1];
    }
    ~Game() {
        Close();
        if (pid > 0) {
            kill(pid, SIGKILL);
            Wait();
        }
    }
    void Send(const std::string& lines) {
        if (in >= 0) (void)!::write(in, lines.data(), lines.size());
    }
    void Close() {
        if (in >= 0) ::close(in);
        in = -1;
    }
    // Its exit status (-1 when killed).
    int Wait() {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Said() const { return files::Read_all(out).value_or(""); }
};

// Waits until a file is there (a game's output is written when it ends).
bool Appears(const std::filesystem::path& p, const std::string& holding = "") {
    for (int i = 0; i < 800; ++i) {
        if (auto t = files::Read_all(p); t && t->find(holding) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

}  // namespace

TEST(Folder_lock, OneHolderAtATimeAndTheNextOnceItIsGone) {
    auto d = Fresh_dir("lock");
    {
        files::Folder_lock first(d / "data");
        ASSERT_EQ(first.state, files::Folder_lock::State::Held) << first.why;
        files::Folder_lock second(d / "data");
        EXPECT_EQ(second.state, files::Folder_lock::State::Busy);
        EXPECT_EQ(second.holder, long(::getpid()));
    }
    files::Folder_lock again(d / "data");
    EXPECT_EQ(again.state, files::Folder_lock::State::Held);
    std::filesystem::remove_all(d);
}

TEST(Folder_lock, ASecondConsoleOnTheFolderLeavesTheFirstGamesFilesAlone) {
    auto d = Fresh_dir("lock-games");
    const auto data = d / "data";
    Game first(data, d / "first.txt");
    ASSERT_GT(first.pid, 0);
    first.Send("new 0 0 \"Ann Lee\"\nnext\n");
    ASSERT_TRUE(Appears(data / "Save.xml", "</GameSettings>"));
    const Snapshot before = Files_of(data);
    ASSERT_TRUE(before.count("Save.xml")) << "the first game has saved";

    // Without the lock this one deleted Ann's save and played Bob's week.
    Game second(data, d / "second.txt");
    second.Send("new 1 1 Bob\nnext\nmenu\nquit\n");
    second.Close();
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_EQ(second.Said(), "weekly-fortune: the data folder " + data.string() +
                                 " is in use by another Weekly Fortune (process " +
                                 std::to_string(first.pid) +
                                 "); close that one first, or give another folder with "
                                 "--data-dir\n");
    EXPECT_EQ(Files_of(data), before);

    // The first game plays on and saves as ever.
    first.Send("next\nget week\nquit\n");
    first.Close();
    EXPECT_EQ(first.Wait(), 0) << first.Said();
    EXPECT_NE(first.Said().find("week = 2\n"), std::string::npos) << first.Said();

    // A game killed outright holds nothing: the next one plays.
    Game killed(data, d / "killed.txt");
    ASSERT_TRUE(Appears(data / files::Folder_lock::filename, std::to_string(killed.pid) + "\n"));
    kill(killed.pid, SIGKILL);
    EXPECT_EQ(killed.Wait(), -1);
    Game after(data, d / "after.txt");
    after.Send("continue\nwait 1.2\nget player_name\nquit\n");
    after.Close();
    EXPECT_EQ(after.Wait(), 0) << after.Said();
    EXPECT_NE(after.Said().find("player_name = Ann Lee\n"), std::string::npos) << after.Said();
    std::filesystem::remove_all(d);
}
