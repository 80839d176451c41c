// Where the game finds its texts and configuration, and what it says when
// they are nowhere to be found.
#include "platform/Game_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/Game_fixture.h"

namespace fs = std::filesystem;

namespace {

struct Game_data_test : testing::Test {
    void SetUp() override {
        dir = Fresh_dir("game-data");
        fs::create_directories(dir / "with" / "Lang");
        std::ofstream(dir / "with" / "Lang" / "EN.xml") << "<resources/>";
        fs::create_directories(dir / "without" / "Lang");
        std::ofstream(dir / "without" / "Lang" / "DE.xml") << "<resources/>";
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(Game_data_test, ANamedFolderIsTheOnlyOneLookedIn) {
    // The shipped texts are findable from here, yet a named folder without
    // them is a failure, never a quiet fall back to the shipped ones.
    ASSERT_TRUE(game_data::Find(game_data::kTexts));
    struct Case {
        const char* folder;
        bool found;
    } cases[] = {{"with", true}, {"without", false}, {"missing", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        auto f = game_data::Find(game_data::kTexts, dir / c.folder);
        EXPECT_EQ(bool(f), c.found);
        EXPECT_EQ(f.tried, std::vector<fs::path>{dir / c.folder});
    }
}

TEST_F(Game_data_test, LocateSaysWhereItLookedAndChecksANamedConfiguration) {
    std::ostringstream err;
    EXPECT_FALSE(game_data::Locate(dir / "without", {}, err));
    EXPECT_NE(err.str().find("Lang/EN.xml"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find((dir / "without").string()), std::string::npos) << err.str();

    // A configuration that is not a file (missing, or a folder) stops the start.
    for (const fs::path& config : {dir / "none.xml", dir / "with"}) {
        std::ostringstream e;
        EXPECT_FALSE(game_data::Locate(dir / "with", config, e));
        EXPECT_NE(e.str().find(config.string()), std::string::npos) << e.str();
    }

    // Named texts with the shipped configuration: each is looked up by itself.
    std::ostringstream quiet;
    auto p = game_data::Locate(dir / "with", {}, quiet);
    ASSERT_TRUE(p) << quiet.str();
    EXPECT_EQ(p->resources, dir / "with");
    EXPECT_TRUE(fs::is_regular_file(p->config));
    EXPECT_EQ(p->config.filename(), "game.xml");
}

TEST_F(Game_data_test, TheGameExitsWithStatusOneWhenItHasNoTexts) {
    std::string cmd = std::string(WF_BINARY) + " --headless --seed 1 --data-dir " +
                      (dir / "data").string() + " --resources " + (dir / "without").string() +
                      " </dev/null 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int rc = pclose(p);
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 1) << rc << "\n" << out;
    EXPECT_NE(out.find((dir / "without").string()), std::string::npos) << out;
    // Nothing was played: the console never started.
    EXPECT_EQ(out.find("seed:"), std::string::npos) << out;
}

}  // namespace
