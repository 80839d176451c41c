// The lives' texts: the language over English, with English for what it
// lacks or leaves empty, the data file's keys beside the fixed ones; and
// what one load made is shared with the next only while the files and the
// keys are the same.
#include "text/Lives_text.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/Game_fixture.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& entries) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "<?xml version=\"1.0\"?>\n<Lang>\n" << entries << "</Lang>\n";
}

}  // namespace

TEST(Lives_text, TheLanguageOverEnglishAndNothingKeptPastAChange) {
    const auto dir = Fresh_dir("lives-text");
    Write(dir / "Lang" / "EN.xml",
          "<lives_btn name=\"Past lives\" /><ms_header name=\"Milestones\" />"
          "<ms_a name=\"First\" /><ms_b name=\"Second\" /><biorg_0 name=\"Orphan\" />");
    Write(dir / "Lang" / "DE.xml",
          "<lives_btn name=\"Fruehere Leben\" /><ms_header name=\"\" /><ms_a name=\"Erste\" />");
    const std::vector<std::string> keys = {"ms_a", "ms_b"};
    Lives_text de;
    de.Load(dir, 2, keys);
    EXPECT_EQ(de.lang, 2);
    EXPECT_EQ(de.lives_btn, "Fruehere Leben");
    EXPECT_EQ(de.ms_header, "Milestones");  // empty in the language: English
    EXPECT_EQ(de.Get("ms_a"), "Erste");
    EXPECT_EQ(de.Get("ms_b"), "Second");
    EXPECT_EQ(de.Biography(0), "Orphan");
    EXPECT_EQ(de.Get("ms_c"), "ms_c");  // no such key: the key shows

    // English alone, and keys the data file does not name stay out.
    Lives_text en;
    en.Load(dir, 0, {"ms_b"});
    EXPECT_EQ(en.lives_btn, "Past lives");
    EXPECT_EQ(en.Get("ms_a"), "ms_a");
    EXPECT_EQ(en.Get("ms_b"), "Second");

    // The same load again gives the same texts; a copy outlives the next.
    Lives_text again;
    again.Load(dir, 2, keys);
    EXPECT_EQ(again.Get("ms_a"), "Erste");
    const Lives_text copy = again;

    // A language file changed on disk is read again.
    Write(dir / "Lang" / "DE.xml", "<lives_btn name=\"Leben\" /><ms_b name=\"Zweite\" />");
    Lives_text changed;
    changed.Load(dir, 2, keys);
    EXPECT_EQ(changed.lives_btn, "Leben");
    EXPECT_EQ(changed.Get("ms_a"), "First");
    EXPECT_EQ(changed.Get("ms_b"), "Zweite");
    EXPECT_EQ(copy.Get("ms_a"), "Erste");
    std::filesystem::remove_all(dir);
}
