// The archive of past lives: a life kept reads back whole, the folder stays
// within its bounds, one life is never held twice, and whatever else lies in
// the folder is left out with one line, never trusted and never a failure.
#include "persistence/Lives_archive.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/Life_rules.h"
#include "support/Game_fixture.h"

namespace fs = std::filesystem;

namespace {

// The number names the life's files and sets its place in the list, while the identity decides
// whether two entries are the same life, so they are passed separately. The values strain the text
// form: a name with quotes and angle brackets that need escaping, a peak too large for 32 bits and
// a negative final worth.
Past_life Life(int64_t number, const std::string& identity) {
    Past_life p;
    p.number = number;
    p.identity = identity;
    p.life.name = "Ann \"Quick\" <Lee>";
    p.life.country = 2;
    p.life.biography = 4;
    p.life.age = 65;
    p.life.ending = Life_end::Challenge;
    p.life.peak = 9000000000;
    p.life.peak_age = 50;
    p.life.peak_year = 2057;
    p.life.score = 123456;
    p.life.ribbon = "tycoon";
    p.life.date = "2025-02-12";
    p.final_worth = -42;
    p.weeks = 2;
    p.milestones = {"first_job", "millionaire"};
    return p;
}

// Rows run on week by week with 44 to a year, 11 months of 4 weeks. Row 43 is year 2025, month 10,
// week 3, and row 45 is year 2026, month 0, week 1.
std::vector<History_row> Rows(size_t n) {
    std::vector<History_row> rows(n);
    for (size_t i = 0; i < n; ++i) {
        rows[i].year = 2025 + int32_t(i / 44);
        rows[i].month = int32_t(i % 44 / 4);
        rows[i].week = int32_t(i % 4);
        rows[i].age = 18;
        rows[i].worth.total = int64_t(i) * 100;
    }
    return rows;
}

History_header Header(uint32_t life) {
    History_header h;
    h.life = life;
    // One week before the first row that Rows() makes, which is week 0 of month 0 in 2025.
    h.start_week = History_row::Week_index(2025, 0, 0) - 1;
    return h;
}

// Keeps the order List() gives, so a comparison with {5, 4, 3} checks newest first as well as
// which lives remain.
std::vector<int64_t> Numbers(const fs::path& dir) {
    std::vector<int64_t> n;
    for (const Past_life& p : Lives_archive::List(dir)) n.push_back(p.number);
    return n;
}

// Number and identity agree here, so a case built from this text is wrong only in the part it
// replaces.
std::string Text_of(int64_t number) {
    return Lives_archive::Text(Life(number, std::to_string(number)));
}

// Changes the first match only, in a copy. The searched text must occur: otherwise find() gives
// npos and replace() throws std::out_of_range.
std::string Replaced(std::string s, const std::string& what, const std::string& by) {
    s.replace(s.find(what), what.size(), by);
    return s;
}

// The stream is a temporary, closed at the end of its statement, so the file is complete before
// the archive reads it.
void Write(const fs::path& f, const std::string& text) {
    fs::create_directories(f.parent_path());
    std::ofstream(f, std::ios::binary) << text;
}

}  // namespace

TEST(Lives_archive, ALifeKeptReadsBackWholeWithItsWeeksAndItsRecording) {
    const fs::path dir = Fresh_dir("lives");
    Past_life p = Life(7, "7");
    p.weekly = {"2025-W07", "worth_at_30",     17988476604372954319ull, true,
                120500,     "x-recording.txt", "0123456789abcdef",      12};
    p.life.challenges = Life_rules::Thin_markets | Life_rules::Hard_start;
    p.life.scenario = "late_starter";
    p.life.scenario_title = "Late starter";
    ASSERT_TRUE(Lives_archive::Add(dir, p, Header(7), Rows(2), "new challenge \"Ann\"\nnext\n"));
    auto l = Lives_archive::Load(dir, 7);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->why, "");
    // Equal texts cover only what Text() writes; the checks below look at single fields directly.
    EXPECT_EQ(Lives_archive::Text(l->life), Lives_archive::Text(p));
    EXPECT_EQ(l->life.life.challenges, p.life.challenges);
    EXPECT_EQ(l->life.life.scenario_title, "Late starter");
    // This seed is above the largest signed 64-bit number, so it must be read as unsigned.
    EXPECT_EQ(l->life.weekly.seed, 17988476604372954319ull);
    EXPECT_EQ(l->rows.size(), 2u);
    EXPECT_EQ(l->rows[1].worth.total, 100);
    EXPECT_EQ(l->recording, "new challenge \"Ann\"\nnext\n");
    // A number never kept gives no result at all, unlike a kept life whose weeks are gone.
    EXPECT_FALSE(Lives_archive::Load(dir, 8));
    // A failed ASSERT returns from the test before this, leaving the folder in place.
    fs::remove_all(dir);
}

TEST(Lives_archive, KeepsTheNewestWithinItsBoundsAndEachLifeOnce) {
    const fs::path dir = Fresh_dir("lives");
    // Three lives and 1 GiB: with lives this small, only the count takes effect.
    const Archive_bounds three{3, 1u << 30};
    for (int64_t n = 1; n <= 5; ++n)
        ASSERT_TRUE(Lives_archive::Add(dir, Life(n, std::to_string(n)), Header(uint32_t(n)),
                                       Rows(3), {}, nullptr, three));
    EXPECT_EQ(Numbers(dir), (std::vector<int64_t>{5, 4, 3}));
    // The same life ended again (a stop in the middle of its end) under a
    // new number replaces the one kept.
    ASSERT_TRUE(Lives_archive::Add(dir, Life(6, "4"), Header(6), Rows(3), {}, nullptr, three));
    // Life 4 went because life 6 has its identity. That leaves three lives, so 3 stays; counted as
    // a separate life, 6 would have pushed 3 out and left {6, 5, 4}.
    EXPECT_EQ(Numbers(dir), (std::vector<int64_t>{6, 5, 3}));
    // A byte cap drops the oldest first, and always leaves the newest.
    const uintmax_t one_life = fs::file_size(dir / "lives" / "life-000006.bin") +
                               fs::file_size(dir / "lives" / "life-000006.xml");
    // Room for two lives and 10 bytes more, so 7 and 6 fit and 5 does not. The count of 100 plays
    // no part.
    ASSERT_TRUE(Lives_archive::Add(dir, Life(7, "7"), Header(7), Rows(3), {}, nullptr,
                                   Archive_bounds{100, one_life * 2 + 10}));
    EXPECT_EQ(Numbers(dir), (std::vector<int64_t>{7, 6}));
    ASSERT_TRUE(Lives_archive::Add(dir, Life(8, "8"), Header(8), Rows(3), {}, nullptr,
                                   Archive_bounds{100, 1}));
    EXPECT_EQ(Numbers(dir), (std::vector<int64_t>{8}));
    EXPECT_EQ(Lives_archive::Newest_number(dir), 8);
    fs::remove_all(dir);
}

TEST(Lives_archive, ADamagedOrForeignFileIsLeftOutWithOneLine) {
    const fs::path dir = Fresh_dir("lives");
    ASSERT_TRUE(Lives_archive::Add(dir, Life(1, "1"), Header(1), Rows(2)));
    const fs::path f = dir / "lives";
    std::string good = Lives_archive::Text(Life(2, "2"));
    struct Case {
        const char* file;
        std::string text;
    };
    const Case cases[] = {
        {"life-000002.xml", "<Past_life number=\"2\" identity=\"2\""},  // cut short
        {"life-000003.xml", "<Hall_of_fame/>"},                         // another file's kind
        {"life-000004.xml", good},                                      // another life's number
        {"life-000005.xml", "<Past_life number=\"5\" identity=\"5\" weeks=\"x\"/>"},
        {"life-000006.xml", std::string(Lives_archive::max_summary_bytes + 1, ' ')},
        // Rules no game has, or a scenario by a name no file can have.
        {"life-000008.xml", Replaced(Text_of(8), "ending=", "challenges=\"free_money\" ending=")},
        {"life-000009.xml", Replaced(Text_of(9), "ending=", "scenario=\"../x\" ending=")},
    };
    for (const Case& c : cases) Write(f / c.file, c.text);
    Write(f / "notes.txt", "not a life");
    Write(f / "life-7.xml", good);  // not a name the archive writes
    std::vector<std::string> said;
    auto lives = Lives_archive::List(dir, [&](const std::string& s) { said.push_back(s); });
    ASSERT_EQ(lives.size(), 1u);
    EXPECT_EQ(lives[0].number, 1);
    // One line for each of the seven cases. The count is exact, so notes.txt and life-7.xml must
    // be passed over without a line.
    EXPECT_EQ(said.size(), std::size(cases)) << (said.empty() ? "" : said[0]);
    // Its weeks lost, a life is still there, with the reason.
    fs::remove(f / "life-000001.bin");
    auto l = Lives_archive::Load(dir, 1);
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->rows.empty());
    EXPECT_NE(l->why, "");
    fs::remove_all(dir);
}

// The text is spelled out because one taken from Text() would change along with the writer. It has
// no challenges or scenario attributes, and their absence must read as 0 and an empty name, not as
// damage.
TEST(Lives_archive, ALifeKeptBeforeLivesHadRulesReadsAsAStandardOne) {
    const fs::path dir = Fresh_dir("lives");
    Write(dir / "lives" / "life-000003.xml",
          "<?xml version=\"1.0\"?>\n"
          "<Past_life number=\"3\" identity=\"3\" final_worth=\"10\" weeks=\"2\" name=\"Old\" "
          "country=\"0\" biography=\"1\" age=\"30\" ending=\"won\" peak=\"20\" peak_age=\"29\" "
          "peak_year=\"2036\" score=\"5\" founded=\"0\" warming=\"False\" peace=\"False\" "
          "date=\"2025-02-12\" ribbon=\"saver\">\n  <milestone key=\"first_job\" />\n"
          "</Past_life>\n");
    auto lives = Lives_archive::List(dir);
    ASSERT_EQ(lives.size(), 1u);
    EXPECT_EQ(lives[0].life.name, "Old");
    EXPECT_EQ(lives[0].life.challenges, 0u);
    EXPECT_EQ(lives[0].life.scenario, "");
    fs::remove_all(dir);
}
