/*
 * Checks a store of integers and strings that keeps a tab-separated text file in step with its
 * values in memory. Tests that care about the disk open a second store on the same path, so that
 * what they compare has been through the file. Others write the file by hand or make the write
 * fail, to show what a load keeps and what a failed change leaves behind. The first test gives no
 * path and works in memory alone.
 */
#include "platform/Pref_store.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <unistd.h>

#include "platform/Files.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a directory named after the process id and the test, so runs side by side do not
// share a file. It is cleared before use too, since a killed run never reaches TearDown. The prefs
// file itself is not created: the test decides what stands there.
class Pref_store_test : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("wf_prefs_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = dir_ / "prefs";
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string File_text() const { return files::Read_all(file_).value_or("<missing>"); }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a store opens it.
    void Put(const std::string& s) const { std::ofstream(file_, std::ios::binary) << s; }
    fs::path dir_, file_;
};

TEST(Pref_store, TypedValuesInMemory) {
    Pref_store s;
    EXPECT_FALSE(s.Has_key("diamonds"));
    EXPECT_EQ(s.Get_int("diamonds", 5), 5);
    s.Set_int("diamonds", 12);
    s.Set_string("Saved", "<GameSettings />");
    s.Set_int("neg", std::numeric_limits<int32_t>::min());
    EXPECT_TRUE(s.Has_key("diamonds"));
    EXPECT_EQ(s.Get_int("diamonds"), 12);
    EXPECT_EQ(s.Get_string("Saved"), "<GameSettings />");
    // The other type gives the default, it is not converted.
    EXPECT_EQ(s.Get_string("diamonds", "def"), "def");
    EXPECT_EQ(s.Get_int("Saved", -1), -1);
    // A set of the other type replaces the value and its type.
    s.Set_string("diamonds", "12");
    EXPECT_EQ(s.Get_int("diamonds", -1), -1);
    using Entry = std::pair<std::string, std::string>;
    // Entries come sorted by key in byte order, capitals first, so Saved precedes diamonds
    // whatever the order of the sets. Integers are listed as decimal text.
    EXPECT_EQ(s.All(), (std::vector<Entry>{{"Saved", "<GameSettings />"}, {"diamonds", "12"},
                                           {"neg", "-2147483648"}}));
    s.Delete_key("Saved");
    s.Delete_key("never there");
    EXPECT_FALSE(s.Has_key("Saved"));
    EXPECT_TRUE(s.Path().empty());
}

TEST_F(Pref_store_test, EveryChangeIsOnDiskAndReopens) {
    {
        Pref_store s(file_);
        EXPECT_FALSE(fs::exists(file_));  // nothing written until a change
        s.Set_int("diamonds", 40);
        EXPECT_NE(File_text().find("i\tdiamonds\t40\n"), std::string::npos) << File_text();
        s.Set_string("Saved", "x");
        s.Set_int("diamonds", 41);
        s.Delete_key("Saved");
        EXPECT_EQ(File_text().find("Saved"), std::string::npos) << File_text();
    }
    {
        // A text handed over without a copy is on disk like any other, and
        // the caller gets back what the key held before (an integer: nothing).
        Pref_store s(file_);
        std::string doc = "<GameSettings/>";
        EXPECT_TRUE(s.Swap_string("Doc", doc));
        EXPECT_EQ(doc, "");
        doc = "<GameSettings><a value=\"1\"/></GameSettings>";
        EXPECT_TRUE(s.Swap_string("Doc", doc));
        EXPECT_EQ(doc, "<GameSettings/>");
        // The key holds the integer 41 here, so the swap hands back an empty text and turns the
        // key into a string. The Set_int below makes it an integer again for the reopened store.
        EXPECT_TRUE(s.Swap_string("diamonds", doc));
        EXPECT_EQ(doc, "");
        EXPECT_EQ(s.Get_string("diamonds"), "<GameSettings/>");
        s.Set_int("diamonds", 41);
    }
    Pref_store again(file_);
    EXPECT_EQ(again.Get_int("diamonds"), 41);
    EXPECT_EQ(again.Get_string("Doc"), "<GameSettings><a value=\"1\"/></GameSettings>");
    EXPECT_FALSE(again.Has_key("Saved"));
    // Reload sees what another store wrote.
    Pref_store other(file_);
    other.Set_string("player", "Ann");
    // This store read the file before the other one wrote, so it needs the reload to see the new
    // key.
    again.Reload();
    EXPECT_EQ(again.Get_string("player"), "Ann");
}

TEST_F(Pref_store_test, AwkwardKeysAndValuesRoundTrip) {
    // Tabs and line ends divide the file into fields and entries, and a backslash starts an
    // escape, so all of them need escaping in keys as well as in values. The text with a NUL is
    // given its length, as the plain literal would end there.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"", "empty key"},
        {"tab\tkey", "line\nbreak\r\nand\ttab"},
        {"back\\slash", "\\n is not a newline\\"},
        {"nul", std::string("a\0b", 3)},
        {"utf8", "Gr\xc3\xbc\xc3\x9f" "e \xe2\x82\xac"},
        {"#comment-like", "# weekly-fortune preferences 1"},
        {"i", "i\t1\t2"},
    };
    std::string big(1 << 20, 'x');
    // 997 leaves 1 when divided by 6, so successive steps take the six special characters in turn.
    for (size_t i = 0; i < big.size(); i += 997) big[i] = "\n\t\\\r<&"[i % 6];
    {
        Pref_store s(file_);
        for (const auto& [k, v] : entries) s.Set_string(k, v);
        s.Set_string("Saved", big);
    }
    Pref_store back(file_);
    for (const auto& [k, v] : entries) EXPECT_EQ(back.Get_string(k, "<none>"), v) << k;
    EXPECT_EQ(back.Get_string("Saved"), big);
    EXPECT_EQ(back.All().size(), entries.size() + 1);
}

TEST_F(Pref_store_test, DamagedLinesAreSkippedTheRestLoads) {
    // A number that does not parse or passes 32 bits, an unknown escape or kind, a dangling
    // backslash and a missing tab each cost only their own line. So does a last line without its
    // newline, which may be cut short. A carriage return before the newline is dropped, and the
    // later of two equal keys wins, so dup is 2.
    Put("# weekly-fortune preferences 1\n"
        "i\tgood_int\t7\n"
        "garbage without tabs\n"
        "i\tbad_int\tseven\n"
        "i\ttoo_big\t99999999999\n"
        "s\tbad_escape\tx\\qy\n"
        "s\tdangling\tx\\\n"
        "x\tunknown_kind\t1\n"
        "s\tno_value_tab\n"
        "\n"
        "s\tgood_str\thello\\tworld\r\n"
        "i\tdup\t1\n"
        "i\tdup\t2\n"
        "s\tcut_short\tthis line has no newline");
    Pref_store s(file_);
    using Entry = std::pair<std::string, std::string>;
    EXPECT_EQ(s.All(), (std::vector<Entry>{{"dup", "2"}, {"good_int", "7"}, {"good_str", "hello\tworld"}}));
    // The next change writes a clean file.
    s.Set_int("new", 1);
    Pref_store again(file_);
    EXPECT_EQ(again.All().size(), 4u);
}

TEST_F(Pref_store_test, GarbageFilesAndLeftoverTempsDoNotHurt) {
    std::mt19937 gen(99);
    for (int round = 0; round < 50; ++round) {
        std::string junk(size_t(gen() % 4000), '\0');
        // The literal has ten characters, and index 10 picks its closing NUL. With i, s, tab and
        // newline among them, some lines come close to the real form.
        for (char& c : junk) c = "\t\n\\is \xff\x01" "ab"[gen() % 11];
        Put(junk);
        Pref_store s(file_);  // must not crash or throw
        for (const auto& [k, v] : s.All()) EXPECT_TRUE(s.Has_key(k));
    }
    // A temp file left by a killed write sits beside the store and is ignored.
    std::ofstream(dir_ / "prefs.tmp.12345.0") << "i\tdiamonds\t999\n";
    Put("i\tdiamonds\t3\n");
    Pref_store s(file_);
    EXPECT_EQ(s.Get_int("diamonds"), 3);
    s.Set_int("diamonds", 4);
    EXPECT_EQ(Pref_store(file_).Get_int("diamonds"), 4);
}

TEST_F(Pref_store_test, UnwritableFileKeepsValuesInMemory) {
    // The store's path is taken by a directory: every write fails.
    fs::create_directories(file_);
    Pref_store s(file_);
    s.Set_int("diamonds", 5);
    EXPECT_EQ(s.Get_int("diamonds"), 5);
    EXPECT_TRUE(fs::is_directory(file_));
}

TEST_F(Pref_store_test, ChangesTogetherReachTheFileAllOrNone) {
    Pref_store s(file_);
    s.Set_string("Saved", "<GameSettings/>");
    s.Set_int("diamonds", 5);
    // In order: integers to set, strings to set, keys to delete.
    const Pref_store::Changes end{{{"diamonds", 55}}, {{"Ended", "a life"}}, {"Saved"}};
    files::Inject_write_failure(ENOSPC);
    EXPECT_FALSE(s.Apply(end));
    files::Inject_write_failure(0);
    // None of them, on disk or in memory.
    EXPECT_TRUE(s.Has_key("Saved"));
    EXPECT_EQ(s.Get_int("diamonds"), 5);
    EXPECT_FALSE(s.Has_key("Ended"));
    // A fresh store reads the file, so equality shows that disk and memory kept the same old
    // state.
    EXPECT_EQ(Pref_store(file_).All(), s.All());
    ASSERT_TRUE(s.Apply(end));
    Pref_store back(file_);
    EXPECT_FALSE(back.Has_key("Saved"));
    EXPECT_EQ(back.Get_int("diamonds"), 55);
    EXPECT_EQ(back.Get_string("Ended"), "a life");
}

}  // namespace
