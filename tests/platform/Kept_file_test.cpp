#include "platform/Kept_file.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct Made {
    std::string text;
};

// Reads through a Kept_file the way the configuration and the language
// files are read, counting the texts made.
struct Reader {
    explicit Reader(int64_t settle_ns) : kept(settle_ns) {}
    std::shared_ptr<const Made> Read(const fs::path& f) {
        return kept.Read(f, 1u << 20, [this](std::string_view t) {
            ++made;
            return std::make_shared<const Made>(Made{std::string(t)});
        });
    }
    Kept_file<Made> kept;
    int made = 0;
};

void Put(const fs::path& p, const std::string& s) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << s;
}

fs::path Scratch(const char* name) {
    fs::path p = fs::temp_directory_path() / ("wf_kept_" + std::to_string(::getpid()) + name);
    return p;
}

}  // namespace

// A file written a moment ago is read and compared every time: a change of
// the same size within one clock tick is still seen.
TEST(Kept_file, AFreshFileIsComparedEveryTime) {
    const fs::path f = Scratch("fresh");
    Reader r(2'000'000'000);
    Put(f, "aaaa");
    auto a = r.Read(f);
    EXPECT_EQ(r.Read(f), a);  // the same text: kept, not made again
    EXPECT_EQ(r.kept.Unchanged(f), nullptr);
    Put(f, "bbbb");
    EXPECT_EQ(r.Read(f)->text, "bbbb");
    EXPECT_EQ(r.made, 2);
    fs::remove(f);
}

// A file that stood unchanged before it was read is trusted by its stamp,
// until any change to it.
TEST(Kept_file, ASettledFileIsKeptByItsStampUntilItChanges) {
    const fs::path f = Scratch("settled");
    Reader r(0);
    Put(f, "one");
    ::usleep(20'000);
    auto a = r.Read(f);
    EXPECT_EQ(r.kept.Unchanged(f), a);
    EXPECT_EQ(r.Read(f), a);
    Put(f, "three");
    EXPECT_EQ(r.kept.Unchanged(f), nullptr);
    EXPECT_EQ(r.Read(f)->text, "three");
    // Replaced by another file of the same text: read again, not made again.
    const fs::path g = Scratch("settled.new");
    Put(g, "three");
    fs::rename(g, f);
    EXPECT_EQ(r.kept.Unchanged(f), nullptr);
    EXPECT_EQ(r.Read(f)->text, "three");
    EXPECT_EQ(r.made, 2);
    fs::remove(f);
    EXPECT_EQ(r.kept.Unchanged(f), nullptr);
    EXPECT_EQ(r.Read(f), nullptr);
}
