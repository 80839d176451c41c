// The balance report's arithmetic: percentiles, the short money form, the
// line a worker hands back, and how lives are grouped into the table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "balance/Net_worth_chart.h"
#include "balance/Report.h"
#include "support/Game_fixture.h"

TEST(Balance_report, Percentiles_interpolate_between_ranks) {
    EXPECT_DOUBLE_EQ(Report::Percentile({}, 50), 0);
    EXPECT_DOUBLE_EQ(Report::Percentile({7}, 90), 7);
    // These values fit a rank of p/100 x (n - 1) into the sorted values: 0.5 x 3 = 1.5 falls
    // halfway between the second and third value, so the answer is 2.5. An empty list gives 0
    // rather than failing, and a single value is every percentile of itself.
    EXPECT_DOUBLE_EQ(Report::Percentile({1, 2, 3, 4}, 50), 2.5);
    // Order does not matter; p10 of 0..10 is 1.
    EXPECT_DOUBLE_EQ(Report::Percentile({10, 0, 5, 3, 2, 1, 4, 6, 7, 8, 9}, 10), 1);
    EXPECT_DOUBLE_EQ(Report::Percentile({10, 0, 5, 3, 2, 1, 4, 6, 7, 8, 9}, 90), 9);
}

TEST(Balance_report, Short_money) {
    // The sign is kept while the size of the number picks the unit: -1500 becomes "-1.5 K". T is
    // the largest unit used here, so 2.741e15 is shown as grouped thousands of T.
    const struct {
        double v;
        const char* text;
    } cases[] = {{0, "0"},         {999, "999"},          {6.8e6, "6.8 M"},  {31e6, "31 M"},
                 {707e9, "707 B"}, {2.741e15, "2,741 T"}, {-1500, "-1.5 K"}, {9.96e5, "996 K"}};
    for (const auto& c : cases) EXPECT_EQ(Report::Short_money(c.v), c.text) << c.v;
}

TEST(Balance_report, A_result_survives_its_line) {
    Life_result r;
    r.strategy = "founder";
    r.seed = 42;
    r.country = 2;
    r.biogr = 5;
    r.end = Life_result::Bankrupt;
    r.end_age = 31;
    r.weeks = 700;
    r.score = -1;
    r.goals_age = 29;
    r.health = 88.5f;
    r.happiness = 12.25f;
    r.top_bonus = 123456789;
    r.top_ip = 4200;
    r.net_worth[0] = 5000;
    // A negative amount and the largest 64-bit value: the second would lose digits if the line
    // went through a double.
    r.net_worth[12] = -42;
    r.net_worth[13] = INT64_MAX;
    // A result must stay on one line, so the line end inside the note comes back as a space.
    r.note = "a note\nwith a line end";
    Life_result back;
    ASSERT_TRUE(Life_result::From_line(r.Line(), back));
    EXPECT_EQ(back.Line(), r.Line());
    EXPECT_EQ(back.end, Life_result::Bankrupt);
    EXPECT_EQ(back.net_worth[13], INT64_MAX);
    // An age that was never filled in must come back as "no value", not as 0.
    EXPECT_EQ(back.net_worth[14], Life_result::kNone);
    EXPECT_EQ(back.note, "a note with a line end");
    // A line with too few fields and an empty line are refused, so a truncated result is not
    // counted as a life.
    EXPECT_FALSE(Life_result::From_line("founder 1 2", back));
    EXPECT_FALSE(Life_result::From_line("", back));
}

TEST(Balance_report, Lives_group_by_strategy_and_count_only_the_living) {
    auto life = [](const char* s, Life_result::End e, int end_age) {
        Life_result r;
        r.strategy = s;
        r.end = e;
        r.end_age = end_age;
        // Ending at 20 gives 2 x 52 + 10 = 114 weeks and ending at 40 gives 1154; the 634 expected
        // below is midway between them.
        r.weeks = (end_age - 18) * 52 + 10;
        for (int a = Life_result::kFirstAge; a <= std::min(end_age, Life_result::kLastAge); ++a)
            r.net_worth[size_t(a - Life_result::kFirstAge)] = int64_t(a) * 1000;
        return r;
    };
    // "b" comes first in the data but second in the list of names, so the order of the rows must
    // follow the names.
    std::vector<Life_result> lives{
        life("b", Life_result::Won, 65), life("a", Life_result::Bankrupt, 20),
        life("a", Life_result::Bankrupt, 40), life("a", Life_result::Won, 65),
        life("c", Life_result::Crashed, 0)};
    lives.back().net_worth.fill(Life_result::kNone);
    auto s = Report::Summarise(lives, {"a", "b"});
    ASSERT_EQ(s.size(), 3u);  // the unknown name comes last
    EXPECT_EQ(s[0].name, "a");
    EXPECT_EQ(s[0].lives, 3);
    EXPECT_EQ(s[0].won, 1);
    EXPECT_EQ(s[0].bankrupt, 2);
    EXPECT_DOUBLE_EQ(s[0].bankrupt_age, 30);
    EXPECT_DOUBLE_EQ(s[0].bankrupt_weeks, 634);
    EXPECT_EQ(s[0].bankrupt_first, 114);
    EXPECT_EQ(s[0].net_worth[0].n, 2);  // at 30: the one bankrupt at 20 is gone
    EXPECT_EQ(s[0].net_worth[2].n, 1);  // at 64
    EXPECT_DOUBLE_EQ(s[0].net_worth[2].p50, 64000);
    EXPECT_EQ(s[2].name, "c");
    EXPECT_EQ(s[2].crashed, 1);
    std::string text = Report::Text(s);
    EXPECT_NE(text.find("67 %"), std::string::npos) << text;  // a's bankrupt share
    std::string csv = Report::Csv(s);
    // One header line and three groups.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4);
    // Every row of both tables has as many columns as the header.
    for (const std::string& t : {csv, Report::Lives_csv(lives)}) {
        std::istringstream in(t);
        std::string header, row;
        std::getline(in, header);
        while (std::getline(in, row))
            EXPECT_EQ(std::count(row.begin(), row.end(), ','),
                      std::count(header.begin(), header.end(), ','))
                << row;
    }

    auto file = Fresh_dir("chart") / "chart.png";
    ASSERT_TRUE(Net_worth_chart::Write(s, file));
    std::ifstream in(file, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    // A PNG file starts with a non-text byte followed by these three letters. The buffer starts
    // zeroed, so a failed read does not match.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    std::filesystem::remove_all(file.parent_path());
}
