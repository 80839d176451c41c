// A broken job table stops the game with a message naming the entry, rather
// than paying nonsense salaries.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/Game_config.h"
#include "platform/Files.h"
#include "support/Game_fixture.h"

namespace {
// Swaps the first match. A text that is gone from the shipped table is reported here, and s comes
// back unchanged, since replace at npos would throw.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}
}  // namespace

TEST(Career_config, BrokenJobTablesAreReportedByEntry) {
    auto shipped = files::Read_all(Game_config::Default_path(), 8u << 20);
    ASSERT_TRUE(shipped);
    struct Case {
        std::string from, to, says;
    };
    // Each row breaks one rule in the shipped table: 17 is one above the highest job_ap_price, and
    // dropping an entry leaves 5 of 6.
    const Case cases[] = {
        {"<position salary=\"1375\"/>", "<position salary=\"600\"/>",
         "career[0]/position[2]: salaries must rise"},
        {"<position salary=\"0\"/>", "<position salary=\"100\"/>",
         "position[0]: position 0 is no job"},
        {"<position salary=\"8750\"/>", "", "expected 6 <position> entries, found 5"},
        {"<freelance pay=\"224\"/>", "<freelance pay=\"0\"/>",
         "freelance[0]: pay must be positive"},
        {"job_ap_price=\"10\"", "job_ap_price=\"17\"", "job_ap_price must be 1..16"}};
    auto dir = Fresh_dir("career-config");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        auto cfg = dir / "game.xml";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the program reads it.
        std::ofstream(cfg) << Replace(*shipped, c.from, c.to);
        // Errors are merged into the output because popen passes back standard output alone.
        std::string cmd = std::string("echo 'new 0 0 A' | ") + WF_BINARY +
                          " --headless --seed 1 --data-dir " + (dir / "data").string() +
                          " --config " + cfg.string() + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_TRUE(p);
        std::string out;
        char buf[512];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        // Waits for the program and returns the status of the last command in the pipe, which is
        // the game and not echo.
        int rc = pclose(p);
        EXPECT_NE(rc, 0);
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
    }
    std::filesystem::remove_all(dir);
}
