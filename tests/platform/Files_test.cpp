/*
 * Checks the file helpers against the real file system and the real process environment. Tests on
 * the fixture work in a scratch directory built before and deleted after each one; the
 * default-directory test changes environment variables under guards that put them back. Written
 * files are read back and the directory listed, so a test sees both the content and whatever a
 * write left beside it. Failures are provoked with real obstacles such as directories, a FIFO and
 * withdrawn permissions, the last of these only when not running as root.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The directory name holds the process id and the test name, so tests running at the same time in
// separate processes do not share files.
class Files_test : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("wf_files_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // A crashed run whose process id has come round again may have left this directory behind.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // The error_code overloads report instead of throwing. Permissions come first: a test that
        // stopped while the directory was write-protected would otherwise leave entries that
        // cannot be deleted.
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    // The temporary stream is destroyed at the end of the statement, so the bytes are written out
    // and the file closed before the caller goes on.
    static void Put(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
    // Names in the directory other than `keep`: leftovers of a temp file.
    std::vector<std::string> Others(const std::string& keep) const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir_))
            if (e.path().filename() != keep) out.push_back(e.path().filename().string());
        return out;
    }
    fs::path dir_;
};

// Sets an environment variable for one scope and puts the old value back.
class Env_guard {
public:
    // Only the pointer to the name is kept, so it must outlive the guard; string literals do. The
    // old value is copied, because later setenv calls may invalidate what getenv returned.
    explicit Env_guard(const char* name) : name_(name) {
        const char* v = std::getenv(name);
        had_ = v != nullptr;
        if (had_) old_ = v;
    }
    ~Env_guard() {
        if (had_) ::setenv(name_, old_.c_str(), 1);
        else ::unsetenv(name_);
    }
    // Null removes the variable while "" sets it to an empty value; the two are different cases
    // for the code under test.
    void Set(const char* v) { v ? ::setenv(name_, v, 1) : ::unsetenv(name_); }

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

TEST(Files, DefaultDataDirFollowsXdgThenHome) {
    Env_guard xdg("XDG_DATA_HOME"), home("HOME");
    xdg.Set("/data/xdg");
    home.Set("/home/p");
    EXPECT_EQ(files::Default_data_dir(), fs::path("/data/xdg/weekly-fortune"));
    // A relative or empty XDG_DATA_HOME is ignored.
    xdg.Set("relative/dir");
    EXPECT_EQ(files::Default_data_dir(), fs::path("/home/p/.local/share/weekly-fortune"));
    xdg.Set("");
    EXPECT_EQ(files::Default_data_dir(), fs::path("/home/p/.local/share/weekly-fortune"));
    xdg.Set(nullptr);
    home.Set(nullptr);
    EXPECT_EQ(files::Default_data_dir(), fs::path("weekly-fortune-data"));
}

TEST_F(Files_test, WriteAtomicCreatesDirectoriesAndReplacesWholly) {
    fs::path p = dir_ / "a" / "b" / "Save.xml";
    // The explicit length of 13 (3 + 1 + 3 + 1 + 5) carries the text past its zero byte; built
    // from the pointer alone, the string would end after "one".
    std::string binary("one\0two\nthree", 13);
    ASSERT_TRUE(files::Write_atomic(p, binary));
    EXPECT_EQ(files::Read_all(p), binary);
    ASSERT_TRUE(files::Write_atomic(p, "short"));
    EXPECT_EQ(files::Read_all(p), "short");
    ASSERT_TRUE(files::Write_atomic(p, ""));
    EXPECT_EQ(files::Read_all(p), "");
    EXPECT_TRUE(files::Exists(p));
    // No temporary file is left next to the target.
    size_t n = 0;
    // The comparison adds 1 for each entry that is not the target.
    for (auto& e : fs::directory_iterator(p.parent_path())) n += e.path() != p;
    EXPECT_EQ(n, 0u);
}

// Balance runs write without flushing: the same files, replaced as wholly,
// and the game's writes flush again once the run's guard is gone.
TEST_F(Files_test, WritesWithoutFlushesAreTheSameWrites) {
    EXPECT_TRUE(files::Durable());
    fs::path p = dir_ / "Save.xml";
    {
        files::Durability scratch(false);
        EXPECT_FALSE(files::Durable());
        {
            // Nested guards must restore the value they found: after this one ends the setting is
            // false again, not the initial true.
            files::Durability inner(true);
            EXPECT_TRUE(files::Durable());
        }
        EXPECT_FALSE(files::Durable());
        ASSERT_TRUE(files::Write_atomic(p, "first"));
        ASSERT_TRUE(files::Write_atomic(p, "second"));
        EXPECT_EQ(files::Read_all(p), "second");
        EXPECT_TRUE(Others("Save.xml").empty());
    }
    EXPECT_TRUE(files::Durable());
}

TEST_F(Files_test, FailedWriteLeavesOldContentAndNoTemp) {
    fs::path p = dir_ / "prefs";
    ASSERT_TRUE(files::Write_atomic(p, "old"));

    // Rename over a directory fails, for root too.
    fs::path as_dir = dir_ / "taken";
    // The inner directory keeps "taken" non-empty, since a rename cannot replace a directory that
    // has entries.
    fs::create_directories(as_dir / "inside");
    EXPECT_FALSE(files::Write_atomic(as_dir, "new"));
    EXPECT_TRUE(fs::is_directory(as_dir / "inside"));

    // A parent that is a file cannot be created.
    EXPECT_FALSE(files::Write_atomic(p / "child", "new"));
    EXPECT_EQ(files::Read_all(p), "old");
    // "taken" was made by this test, so it is the one other name allowed; a leftover temporary
    // would make the list longer.
    EXPECT_EQ(Others("prefs"), std::vector<std::string>{"taken"});

    // Root passes permission checks, so the refusal can only be seen as another user. Without
    // write permission on the directory no entry can be created or renamed in it, though an
    // existing file could still be overwritten in place.
    if (::geteuid() != 0) {
        fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_FALSE(files::Write_atomic(p, "new"));
        fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(files::Read_all(p), "old");
        EXPECT_EQ(Others("prefs"), std::vector<std::string>{"taken"});
    }
}

// Read_bytes reads what Read_all reads and refuses what it refuses.
TEST_F(Files_test, ReadAllRefusesWhatItCannotReadWhole) {
    auto bytes = [](const fs::path& p, size_t max) -> std::optional<std::string> {
        auto b = files::Read_bytes(p, max);
        if (!b) return std::nullopt;
        return std::string(b->data.get(), b->size);
    };
    // The unary plus turns each captureless lambda into a plain function pointer, giving both list
    // elements the same type. The body therefore runs twice in the same directory.
    for (auto read : {+[](const fs::path& p, size_t max) { return files::Read_all(p, max); },
                      +bytes}) {
        const size_t any = 64u << 20;
        EXPECT_EQ(read(dir_ / "missing", any), std::nullopt);
        EXPECT_EQ(read(dir_, any), std::nullopt);  // a directory

        Put(dir_ / "ten", "0123456789");
        // The limit is inclusive: ten bytes pass with a maximum of 10, and with 9 the result is
        // nothing rather than the first nine bytes.
        EXPECT_EQ(read(dir_ / "ten", 10), "0123456789");
        EXPECT_EQ(read(dir_ / "ten", 9), std::nullopt);
        Put(dir_ / "empty", "");
        EXPECT_EQ(read(dir_ / "empty", any), "");

        // A FIFO would block a plain open until a writer appears.
        fs::path fifo = dir_ / "fifo";
        // The second pass finds the FIFO made by the first, and mkfifo fails on an existing name.
        if (!fs::exists(fifo)) {
            ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        }
        EXPECT_EQ(read(fifo, any), std::nullopt);

        if (::geteuid() != 0) {
            fs::permissions(dir_ / "ten", fs::perms::all, fs::perm_options::remove);
            EXPECT_EQ(read(dir_ / "ten", any), std::nullopt);
            // The next pass writes "ten" again, which needs the owner's permission back.
            fs::permissions(dir_ / "ten", fs::perms::owner_all, fs::perm_options::add);
        }
    }
    std::string large(300000, 'x');
    // Every seventh byte takes the low eight bits of its index. As 7 and 256 share no factor,
    // these run through all 256 byte values, zero included.
    for (size_t i = 0; i < large.size(); i += 7) large[i] = char(i);
    Put(dir_ / "large", large);
    EXPECT_EQ(bytes(dir_ / "large", 64u << 20), large);
}

TEST_F(Files_test, RemoveSucceedsWhenNothingIsLeft) {
    fs::path p = dir_ / "Save.xml";
    Put(p, "x");
    EXPECT_TRUE(files::Remove(p));
    EXPECT_FALSE(files::Exists(p));
    EXPECT_TRUE(files::Remove(p));  // already gone
    fs::create_directories(dir_ / "full" / "x");
    // A directory with something in it is neither removed nor reported as gone.
    EXPECT_FALSE(files::Remove(dir_ / "full"));
}

}  // namespace

TEST(Files, StaleTemporariesOfDeadProcessesAreRemoved) {
    auto dir = std::filesystem::temp_directory_path() / ("wf-stale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // A pid that cannot be running: above the kernel's pid limit.
    ASSERT_TRUE(files::Write_atomic(dir / "Save.xml.tmp.99999999.3", "torn"));
    // This name carries the running test's own process id, so it stands for a write still in
    // progress and must survive the clean-up, as must the plain "Save.xml".
    std::string mine = "prefs.txt.tmp." + std::to_string(::getpid()) + ".0";
    ASSERT_TRUE(files::Write_atomic(dir / mine, "in flight"));
    ASSERT_TRUE(files::Write_atomic(dir / "Save.xml", "kept"));
    files::Remove_stale_temps(dir);
    EXPECT_FALSE(files::Exists(dir / "Save.xml.tmp.99999999.3"));
    EXPECT_TRUE(files::Exists(dir / mine));
    EXPECT_TRUE(files::Exists(dir / "Save.xml"));
    std::filesystem::remove_all(dir);
}
