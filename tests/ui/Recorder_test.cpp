// The recording's own rules: words and numbers that read back as they were,
// waits in whole frames, one line for a control's run of values, the files
// it leaves in the data folder, and a disk that stops taking it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/Console.h"
#include "platform/Commands.h"
#include "ui/Recorder.h"

namespace {

TEST(Recorder, WordsAndNumbersReadBackAsTheyWere) {
    const std::string words[] = {"Ann",   "Ann Lee",  "Ann \"Quick\" Lee", "\"Quoted\"", "",
                                 "Bo\"b", "  edge  ", "Ünïcødé Łódź",      "tab\there"};
    for (const std::string& w : words) {
        SCOPED_TRACE(w);
        bool ok = false;
        auto back = Console::Split("put x.y " + ui::Recorder::Word(w), ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(back.size(), 3u);
        // A control character would end or split the line: it becomes a space.
        std::string want = w;
        for (char& ch : want)
            if (static_cast<unsigned char>(ch) < 0x20) ch = ' ';
        EXPECT_EQ(back[2], want);
    }
    EXPECT_EQ(ui::Recorder::Word("line\nbreak"), "\"line break\"");
    for (float v : {0.0f, 12.0f, 0.1f, 0.7345679f, 123456.78f, 3e-8f, 16777216.0f}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(Commands::To_float(ui::Recorder::Number(v)), v);
    }
    EXPECT_EQ(ui::Recorder::Number(12.0f), "12");
}

TEST(Recorder, WaitsInWholeFramesAndOneLineForARunOfValues) {
    ui::Recorder r;
    r.Open_in_memory(42);
    int a = 0, b = 0;  // two controls
    r.Line(0.0, "press A.go");
    r.Value(1.0, &a, "put A.slider 1");
    r.Value(1.5, &a, "put A.slider 2");
    r.Value(1.6, &a, "put A.slider 3");
    r.Value(2.0, &b, "put A.name Bo");
    r.Line(2.0 + 1.0 / 60.0 * 0.4, "next");  // less than half a frame later
    r.Line(40000.0, "menu");                 // past the console's longest wait
    r.Flush();
    const std::vector<std::string> want = {"# seed 42", "press A.go",    "wait 1", "put A.slider 3",
                                           "wait 1",    "put A.name Bo", "next",   "wait 36000",
                                           "wait 3998", "menu"};
    EXPECT_EQ(r.lines, want);
    // Waits add up to the clock: "wait 0.017" is one frame, read back as one.
    ui::Recorder s;
    s.Open_in_memory(1);
    for (int i = 1; i <= 3; ++i) s.Line(i / 60.0, "next");
    EXPECT_EQ(s.lines, (std::vector<std::string>{"# seed 1", "wait 0.017", "next", "wait 0.017",
                                                 "next", "wait 0.017", "next"}));
}

TEST(Recorder, FilesInTheDataFolderAndADiskThatFails) {
    auto dir = std::filesystem::temp_directory_path() / ("wf-rec-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (int i = 0; i < 25; ++i)
        std::ofstream(dir / ("recording-2020-01-01-0000" + std::to_string(10 + i) + ".txt")) << "x";
    std::ofstream(dir / "Save.xml") << "keep";
    auto f = ui::Recorder::Next_file(dir, 20);
    EXPECT_EQ(f.parent_path(), dir);
    EXPECT_EQ(f.filename().string().rfind("recording-", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(f));
    int kept = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        kept += e.path().filename().string().rfind("recording-", 0) == 0;
    EXPECT_EQ(kept, 19) << "the newest are kept, with room for the next";
    EXPECT_TRUE(std::filesystem::exists(dir / "Save.xml"));
    EXPECT_TRUE(std::filesystem::exists(dir / "recording-2020-01-01-000034.txt"));

    ui::Recorder r;
    std::string why;
    ASSERT_TRUE(r.Open(f, 7, false, "EN", why)) << why;
    r.Line(0, "press Menu.quit_btn");
    r.Close();
    std::ifstream in(f);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("--seed 7 "), std::string::npos) << all;
    EXPECT_NE(all.find("\npress Menu.quit_btn\n"), std::string::npos) << all;
    EXPECT_EQ(all.find(dir.string()), std::string::npos) << "no path of this machine";

    EXPECT_FALSE(r.Open(dir / "no" / "such" / "folder.txt", 7, false, "", why));
    EXPECT_FALSE(why.empty());
    // A full disk: the recording stops, says so once, and the game goes on.
    if (std::filesystem::exists("/dev/full") && r.Open("/dev/full", 7, true, "", why)) {
        for (int i = 0; i < 2000 && r.Active(); ++i) r.Line(i, "next");
        r.Flush();
        EXPECT_FALSE(r.Active());
        EXPECT_TRUE(r.Take_failure());
        EXPECT_FALSE(r.Take_failure());
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
