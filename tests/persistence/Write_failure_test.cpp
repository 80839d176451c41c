// Saves the disk refuses: a full disk, a read-only folder, a data path that is
// a file. The player is told once (and again when saving works again), the
// last good save stays as it was, and a new game that cannot delete the old
// save says so instead of letting the old game come back later.
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "platform/Files.h"
#include "platform/Pref_store.h"
#include "support/Game_fixture.h"

namespace {

std::string Slurp(const std::filesystem::path& p) {
    return files::Read_all(p).value_or("<none>");
}

// Lifts an injected failure however a test ends.
struct Injected {
    explicit Injected(int err) { files::Inject_write_failure(err); }
    ~Injected() { files::Inject_write_failure(0); }
};

size_t Temp_files(const std::filesystem::path& dir) {
    size_t n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        n += e.path().filename().string().find(".tmp.") != std::string::npos;
    return n;
}

}  // namespace

class Write_failure : public Game_fixture {};

TEST_F(Write_failure, AFullDiskIsToldOnceAndKeepsTheLastGoodSave) {
    Run("new 0 0 Ann\nnext");
    const std::string prefs = Slurp(dir / "prefs.txt"), file = Slurp(dir / "Save.xml");
    const std::string good = app->prefs.Get_string("Saved");
    {
        Injected full(ENOSPC);
        Run("set money 4242\nnext");
        EXPECT_EQ(Run("print notices"), "notice: save_failed (" + (dir / "prefs.txt").string() +
                                            ": No space left on device)\n");
        Run("close notices\nnext\nnext");
        EXPECT_EQ(Run("print notices"), "") << "told once, not every week";
        EXPECT_EQ(Slurp(dir / "prefs.txt"), prefs);
        EXPECT_EQ(Slurp(dir / "Save.xml"), file);
        EXPECT_EQ(Temp_files(dir), 0u);
    }
    Run("next");
    EXPECT_EQ(Run("print notices"), "notice: save_works_again\n");
    const std::string week = Run("get week");
    {
        Injected full(ENOSPC);
        Run("close notices\nnext");
        EXPECT_NE(Run("print notices").find("notice: save_failed ("), std::string::npos)
            << "and again when it fails after working";
    }
    // A new process finds the last week that was saved.
    Boot();
    Run("continue\nwait 1.2");
    EXPECT_EQ(Run("get week"), week);
    EXPECT_NE(app->prefs.Get_string("Saved"), good);
}

TEST_F(Write_failure, AReadOnlyFolderAndADataPathThatIsAFile) {
    // A read-only folder, as the game sees it (root writes through the
    // permission bits, so the refusal is injected; the real mount is below).
    {
        Run("new 0 0 Ann\nnext");
        Injected read_only(EROFS);
        Run("next");
        EXPECT_NE(Run("print notices").find(": Read-only file system)"), std::string::npos);
    }
    // The data directory's path names a file.
    const auto data_file = dir / "not-a-folder";
    std::ofstream(data_file) << "x";
    dir = data_file;
    Boot();
    Run("new 0 0 Ann\nnext");
    const std::string n = Run("print notices");
    EXPECT_NE(n.find("notice: save_failed (" + data_file.string() + ": "), std::string::npos) << n;
    EXPECT_EQ(Slurp(data_file), "x");
    dir = data_file.parent_path();
}

TEST_F(Write_failure, TheMenuButtonStaysWhileItsFailedSaveIsNews) {
    Run("new 0 0 Ann\nnext");
    Injected full(ENOSPC);
    Run("menu");
    EXPECT_EQ(app->Scene_index(), App::kGame) << "the player reads why first";
    EXPECT_NE(Run("print notices").find("save_failed"), std::string::npos);
    Run("menu");
    EXPECT_EQ(app->Scene_index(), App::kMenu) << "pressed again, the button leaves";
}

TEST_F(Write_failure, ANewGameThatCannotDeleteTheOldSaveSaysSo) {
    Run("new 0 0 Ann\nnext\nmenu");
    const std::string saved = app->prefs.Get_string("Saved");
    {
        Injected read_only(EROFS);
        Run("new 1 2 Bob");
        EXPECT_EQ(app->Scene_index(), App::kMenu) << "no new game over a save that stays";
        EXPECT_EQ(Run("print panel delete_failed"),
                  "message: delete_failed (" + (dir / "Save.xml").string() +
                      ": Read-only file system)\nclose_btn: close\n");
        EXPECT_TRUE(files::Exists(dir / "Save.xml"));
        EXPECT_EQ(app->prefs.Get_string("Saved"), saved);
    }
    // The removal works but the preference file cannot be rewritten: the key
    // stays in memory as on disk, so the old game is still the one to continue.
    files::Remove(dir / "Save.xml");
    {
        Injected read_only(EROFS);
        EXPECT_FALSE(app->prefs.Delete_key("Saved"));
        EXPECT_TRUE(app->prefs.Has_key("Saved"));
    }
    Boot();
    Run("continue\nwait 1.2");
    EXPECT_EQ(Run("get player_name"), "player_name = Ann\n");
}

TEST(Pref_store_writes, AStoreTheReaderWouldRefuseIsNotWritten) {
    auto d = Fresh_dir("prefs-limit");
    Pref_store s(d / "prefs.txt");
    ASSERT_TRUE(s.Set_string("small", "x"));
    const std::string before = Slurp(d / "prefs.txt");
    EXPECT_FALSE(s.Set_string("huge", std::string(Pref_store::max_file_bytes, 'h')));
    EXPECT_NE(s.Last_error().find("larger than"), std::string::npos) << s.Last_error();
    EXPECT_EQ(Slurp(d / "prefs.txt"), before);
    std::filesystem::remove_all(d);
}

// The real thing, where the machine allows it: the game on a small memory
// file system that fills up, and on one mounted read-only, in a mount
// namespace of its own so that nothing outside sees the mounts.
class Real_disk : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("unshare -m --propagation private true >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "no private mount namespace here (needs root)";
        work = Fresh_dir("real-disk");
    }
    void TearDown() override {
        if (!work.empty()) std::filesystem::remove_all(work);
    }
    // Runs a shell script in a private mount namespace with a tmpfs mounted
    // at $D; the game is $G, its texts the identity resource at $R. Returns
    // what it printed.
    std::string Shell(const std::string& body) {
        std::filesystem::create_directories(work / "d");
        std::ofstream(work / "run.sh")
            << "set -u\nD=" << (work / "d").string() << "\nG=" << WF_BINARY
            << "\nR=" << WF_TEST_DATA
            << "/identity\nmount -t tmpfs -o size=1m tmpfs \"$D\" || exit 3\n"
            << body;
        const std::string cmd = "unshare -m --propagation private sh " +
                                (work / "run.sh").string() + " >" + (work / "out").string() +
                                " 2>/dev/null";
        int rc = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(rc)) << rc;
        return Slurp(work / "out");
    }
    std::filesystem::path work;
};

TEST_F(Real_disk, AFullDiskAndAReadOnlyFolderLoseNoSavedWeek) {
    const std::string out = Shell(
        "game() { printf \"$1\" | \"$G\" --headless --data-dir \"$D\" --resources \"$R\" --seed 5; "
        "}\n"
        "game 'new 0 0 Ann\\nnext\\nget week\\n'\n"
        "cat /dev/zero > \"$D/filler\" 2>/dev/null\n"
        "echo full\n"
        "game 'continue\\nwait 1.2\\nnext\\nprint notices\\n'\n"
        "rm \"$D/filler\"\n"
        "echo freed\n"
        "game 'continue\\nwait 1.2\\nget week\\nnext\\nmenu\\n'\n"
        "mount -o remount,ro \"$D\"\n"
        "echo read-only\n"
        "game 'continue\\nwait 1.2\\nget week\\nnext\\nprint notices\\nmenu\\nnew 1 1 Bob\\n"
        "print panel delete_failed\\ncontinue\\nwait 1.2\\nget player_name\\n'\n");
    auto after = [&](const std::string& mark) { return out.substr(out.find(mark + "\n")); };
    ASSERT_NE(out.find("read-only\n"), std::string::npos) << out;
    EXPECT_NE(out.find("week = 1\nfull\n"), std::string::npos) << out;
    EXPECT_NE(after("full").find(": No space left on device)"), std::string::npos) << out;
    // The week the full disk refused was lost, told; the one before was not.
    EXPECT_EQ(after("freed").find("week = 1\n"), after("freed").find("week")) << out;
    const std::string ro = after("read-only");
    EXPECT_NE(ro.find("week = 2\n"), std::string::npos) << out;
    EXPECT_NE(ro.find(": Read-only file system)"), std::string::npos) << out;
    EXPECT_NE(ro.find("message: delete_failed ("), std::string::npos) << out;
    EXPECT_NE(ro.find("player_name = Ann\n"), std::string::npos) << out;
}

TEST_F(Write_failure, ACopyThatCannotBeWrittenIsToldApartFromTheSave) {
    Run("new 0 0 Ann\nnext");
    // Something in the way of the copy: a folder with a file in it.
    std::filesystem::remove(dir / "Save.xml");
    std::filesystem::create_directories(dir / "Save.xml");
    std::ofstream(dir / "Save.xml" / "notes.txt") << "mine";
    Run("set player_name Zed\nnext");
    const std::string n = Run("print notices");
    EXPECT_EQ(n.rfind("notice: save_copy_failed (" + (dir / "Save.xml").string() + ": ", 0), 0u)
        << n;
    EXPECT_EQ(n.find("save_failed"), std::string::npos) << "the week itself is saved: " << n;
    EXPECT_NE(app->prefs.Get_string("Saved").find("<player_name value=\"Zed\"/>"), std::string::npos)
        << "the copy a continue reads holds the week";
    Run("close notices\nnext");
    EXPECT_EQ(Run("print notices"), "") << "told once";
    Run("menu");
    EXPECT_EQ(app->Scene_index(), App::kMenu) << "a saved game does not keep the player back";

    // A new game moves the folder aside, with what is in it, and starts.
    Run("new 1 2 Bob");
    ASSERT_EQ(app->Scene_index(), App::kGame) << Run("print panel delete_failed");
    EXPECT_EQ(Slurp(dir / "Save.xml-moved-aside" / "notes.txt"), "mine");
    Run("next");
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "Save.xml"));
    EXPECT_EQ(Run("print notices"), "");

    // The same again: the first folder moved aside is not replaced.
    std::filesystem::remove(dir / "Save.xml");
    std::filesystem::create_directories(dir / "Save.xml" / "sub");
    Run("menu\nnew 1 2 Bob");
    ASSERT_EQ(app->Scene_index(), App::kGame);
    EXPECT_EQ(Slurp(dir / "Save.xml-moved-aside" / "notes.txt"), "mine");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Save.xml-moved-aside-2" / "sub"));

    // The copy written again after it failed is told too.
    std::filesystem::remove(dir / "Save.xml");
    std::filesystem::create_directories(dir / "Save.xml" / "sub");
    Run("next\nclose notices");
    std::filesystem::remove_all(dir / "Save.xml");
    Run("next");
    EXPECT_EQ(Run("print notices"), "notice: save_copy_works_again\n");
}
