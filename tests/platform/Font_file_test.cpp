// The font check in front of the window's font atlas, which aborts on a file
// that is not a font.
#include "platform/Font_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "platform/Files.h"
#include "support/Game_fixture.h"

namespace {

// Where this path does not exist, the test that reads it is skipped.
const char* kDejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Writes v with its highest byte first, the order font files use: 0x01020304 becomes 01 02 03 04.
// It overwrites in place, so d must already reach at + 4 bytes.
void Put_u32(std::string& d, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) d[at + size_t(i)] = char(v >> (24 - 8 * i));
}

}  // namespace

TEST(Font_file, RefusesWhatIsNotAFontAndSaysWhy) {
    // The fixed seed gives the same noise in every run, so it cannot by chance begin like a font
    // in one of them.
    std::mt19937 rnd(7);
    std::string noise(5000, '\0');
    for (char& c : noise) c = char(rnd());
    // Binary cases state their length because they hold NULs. The fifth announces 64 tables; at 16
    // bytes each after a 12-byte header they would need 1036 bytes, and the data has 12.
    const struct {
        std::string data;
        const char* why;
    } cases[] = {
        {"", "too short"},
        {noise, "not a TrueType or OpenType file"},
        {"<?xml version=\"1.0\"?><Lang/>", "not a TrueType or OpenType file"},
        {std::string("\0\1\0\0\0\0\0\0\0\0\0\0", 12), "without tables"},
        {std::string("\0\1\0\0\0\x40\0\0\0\0\0\0", 12), "table directory runs past its end"},
        {std::string("ttcf\0\1\0\0\0\0\0\1\x7f\0\0\0", 16), "first font lies past its end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NE(font_file::Check_data(c.data).find(c.why), std::string::npos)
            << font_file::Check_data(c.data);
    }
    // The kind of file is told before its content: /dev/null would read as empty, yet the answer
    // is not "too short".
    EXPECT_EQ(font_file::Check("/dev/null"), "it is not a regular file");
    EXPECT_EQ(font_file::Check("/"), "it is a folder");
    EXPECT_EQ(font_file::Check("/no/such/font.ttf"), "there is no such file");
}

TEST(Font_file, TakesARealFontAndRefusesItDamaged) {
    auto font = files::Read_all(kDejavu, 64u << 20);
    if (!font) GTEST_SKIP() << "DejaVu Sans is not installed";
    EXPECT_EQ(font_file::Check_data(*font), "");
    EXPECT_NE(font_file::Check_data(font->substr(0, 2000)), "") << "cut short";
    // A table pointing past the end of the file.
    std::string d = *font;
    // The first table record follows the 12-byte header and keeps its offset 8 bytes in, at byte
    // 20. An offset equal to the file size leaves no byte for the table.
    Put_u32(d, 12 + 8, uint32_t(d.size()));
    EXPECT_NE(font_file::Check_data(d).find("lies past its end"), std::string::npos);
}

TEST(Font_file, TheWindowDrawsWithTheDefaultFontInstead) {
    auto d = Fresh_dir("font");
    for (const std::string& font : {std::string("/dev/null"), (d / "noise.ttf").string()}) {
        SCOPED_TRACE(font);
        std::ofstream(d / "noise.ttf") << std::string(4000, '\x5a');
        const std::string shot = (d / "shot.png").string();
        // Without this the picture from the first pass would satisfy the check in the second.
        std::filesystem::remove(shot);
        // The libraries SDL loads for its drivers keep allocations past
        // SDL_Quit, which a leak check would take for the game's.
        const std::string cmd =
            "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" "
            "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
            std::string(WF_BINARY) + " --data-dir " + (d / "data").string() + " --screenshot " +
            shot + " --font " + font + " 2>" + (d / "err").string();
        // An unusable font is a warning on the error stream, not a failed start: the status is
        // still 0 and the picture is made.
        EXPECT_EQ(std::system(cmd.c_str()), 0);
        EXPECT_TRUE(files::Exists(shot));
        EXPECT_NE(files::Read_all(d / "err").value_or("").find("is not a usable font"),
                  std::string::npos);
    }
    std::filesystem::remove_all(d);
}
