// The hall of fame keeps the ten best lives in order, and reads its file as
// the outside input it is.
#include "persistence/Hall_of_fame.h"

#include <gtest/gtest.h>

#include "core/Life_rules.h"
#include "platform/Number_format.h"

namespace {

// Age and date are the same for each life, so a test's ranking can come only from the name, score
// and peak it passes.
Fame_entry Life(const std::string& name, int64_t score, int64_t peak) {
    Fame_entry e;
    e.name = name;
    e.score = score;
    e.peak = peak;
    e.age = 65;
    e.date = "2025-03-14";
    return e;
}

std::vector<std::string> Names(const Hall_of_fame& h) {
    std::vector<std::string> n;
    for (const auto& e : h.entries) n.push_back(e.name);
    return n;
}

}  // namespace

TEST(Hall_of_fame, TheBestScoreFirstThenThePeakThenWhoCameFirst) {
    Hall_of_fame h;
    struct Case {
        Fame_entry life;
        int rank;
    };
    // Each rank is the place at the moment of adding, not the final one. Life c enters at 1,
    // behind b's 300 and ahead of a because its peak of 9 beats 5; d then lands at 3, behind a.
    const Case cases[] = {
        {Life("a", 100, 5), 0},
        {Life("b", 300, 1), 0},
        {Life("c", 100, 9), 1},
        {Life("d", 100, 5), 3},  // a tie goes after the life finished first
    };
    for (const Case& c : cases) EXPECT_EQ(h.Add(c.life), c.rank) << c.life.name;
    EXPECT_EQ(Names(h), (std::vector<std::string>{"b", "c", "a", "d"}));
    // Six more lives bring the four above to the limit of ten. They tie on score and peak, so they
    // stay in the order added, low0 to low5.
    for (int i = 0; i < 6; ++i) h.Add(Life("low" + std::to_string(i), 10, 0));
    ASSERT_EQ(h.entries.size(), Hall_of_fame::max_entries);
    // An eleventh life below them all does not get in; a better one pushes
    // the last one out.
    EXPECT_EQ(h.Add(Life("worse", 1, 0)), -1);
    EXPECT_EQ(h.Add(Life("better", 200, 0)), 1);
    EXPECT_EQ(h.entries.size(), Hall_of_fame::max_entries);
    // The life scoring 200 goes in behind b's 300, which drops low5 and leaves low4 last.
    EXPECT_EQ(h.entries.back().name, "low4");
}

TEST(Hall_of_fame, ItsFileReadsBackAndBadLivesAreLeftOut) {
    Hall_of_fame h;
    Fame_entry e = Life("Ann \"the\" <Lee> & co", 1670, -5);
    e.country = 2;
    e.biography = 5;
    e.ending = Life_end::Early;
    e.peak_age = 52;
    e.peak_year = 2061;
    e.founded = 3;
    e.warm_stopped = true;
    e.challenges = Life_rules::Thin_markets | Life_rules::Wear_and_tear;
    e.scenario = "late_starter";
    e.scenario_title = "Late starter";
    h.Add(e);
    Hall_of_fame back = Hall_of_fame::Parse(h.Text());
    ASSERT_EQ(back.entries.size(), 1u);
    const Fame_entry& b = back.entries[0];
    EXPECT_EQ(b.name, e.name);
    EXPECT_EQ(b.ending, Life_end::Early);
    EXPECT_EQ(b.peak, -5);
    EXPECT_EQ(b.peak_year, 2061);
    EXPECT_TRUE(b.warm_stopped);
    EXPECT_FALSE(b.peace_achieved);
    EXPECT_EQ(b.challenges, e.challenges);
    EXPECT_EQ(b.scenario, "late_starter");
    EXPECT_EQ(b.scenario_title, "Late starter");
    EXPECT_EQ(back.Text(), h.Text());

    const std::string good =
        "country='0' biography='1' age='40' peak='9' peak_age='30' peak_year='2040' "
        "score='7' founded='0' warming='False' peace='True' date='2025-01-02'";
    std::string why;
    Hall_of_fame mixed = Hall_of_fame::Parse(
        "<Hall_of_fame>"
        "<life name='ok' ending='won' " +
            good +
            "/>"
            "<life name='unknown ending' ending='lost' " +
            good +
            "/>"
            "<life name='no score' ending='won' country='0' biography='1' age='40' peak='9'/>"
            "<life name='unknown rule' ending='won' challenges='free_money' " +
            good +
            "/>"
            "<life name='" +
            std::string(300, 'x') + "' ending='bankrupt' " + good +
            "/>"
            "</Hall_of_fame>",
        &why);
    ASSERT_EQ(mixed.entries.size(), 2u);
    EXPECT_EQ(mixed.entries[0].name, "ok");
    // A file written before lives had rules: a standard life.
    EXPECT_EQ(mixed.entries[0].challenges, 0u);
    EXPECT_EQ(mixed.entries[0].scenario, "");
    EXPECT_EQ(mixed.entries[1].name.size(), 64u);  // as long as a typed name may be
    EXPECT_EQ(why, "3 of its lives cannot be read");
    EXPECT_TRUE(Hall_of_fame::Parse("<Hall_of_fame><life", &why).entries.empty());
    EXPECT_EQ(why, "it is not a well-formed document");
    Fame_entry bad_date = Life("x", 1, 1);
    bad_date.date = "14.03.2025";
    Hall_of_fame d;
    d.Add(bad_date);
    EXPECT_EQ(Hall_of_fame::Parse(d.Text()).entries[0].date, "");
}

TEST(Hall_of_fame, ACraftedFileShowsOnlyDaysOfTheCalendarAndBoundedFigures) {
    // Every value in range for its type, none a game writes: the hall keeps
    // each to what its table can show without squeezing a column.
    const std::string top = "9223372036854775807", bottom = "-9223372036854775808";
    Hall_of_fame h = Hall_of_fame::Parse(
        "<Hall_of_fame>"
        "<life name='x' ending='won' country='0' biography='1' age='2147483647' peak='" +
        bottom + "' peak_age='-2147483648' peak_year='2147483647' score='" + top +
        "' founded='2147483647' warming='False' peace='True' date='9999-99-99'/>"
        "</Hall_of_fame>");
    ASSERT_EQ(h.entries.size(), 1u);
    const Fame_entry& e = h.entries[0];
    EXPECT_EQ(e.age, Hall_of_fame::max_age);
    EXPECT_EQ(e.peak, -Hall_of_fame::max_amount);
    EXPECT_EQ(e.score, Hall_of_fame::max_amount);
    EXPECT_EQ(e.peak_age, 0);
    EXPECT_EQ(e.peak_year, 9999);
    EXPECT_EQ(e.founded, 9999);
    EXPECT_EQ(e.date, "");
    EXPECT_LE(num::Group(e.peak).size(), 16u);

    const struct {
        const char* date;
        bool day;
    } dates[] = {{"2025-03-14", true}, {"2024-02-29", true}, {"2000-02-29", true},
                 {"1900-02-29", false}, {"2025-02-29", false}, {"2025-04-31", false},
                 {"2025-13-01", false}, {"2025-00-01", false}, {"2025-01-00", false},
                 {"0000-01-01", false}, {"2025-1-01", false}, {"2025-01-01 ", false}};
    for (const auto& d : dates) EXPECT_EQ(Hall_of_fame::Is_date(d.date), d.day) << d.date;
}

TEST(Hall_of_fame, ALifeIsKeptOnceByItsIdentity) {
    Hall_of_fame h;
    Fame_entry a = Life("Ann", 100, 5), b = Life("Ann", 100, 5);
    a.id = "00112233445566ff";
    EXPECT_EQ(h.Add(a), 0);
    EXPECT_EQ(h.Add(Life("Bo", 300, 0)), 0);
    // The same life again, even better told, keeps the one place it has.
    Fame_entry again = a;
    again.score = 900;
    EXPECT_EQ(h.Add(again), 1);
    // Two lives of the same name with no identity are two lives.
    EXPECT_EQ(h.Add(b), 2);
    EXPECT_EQ(h.Add(b), 3);
    EXPECT_EQ(h.entries.size(), 4u);

    Hall_of_fame back = Hall_of_fame::Parse(h.Text());
    EXPECT_EQ(back.Rank_of("00112233445566ff"), 1);
    EXPECT_EQ(back.Add(again), 1);
    EXPECT_EQ(back.Text(), h.Text());
    // A crafted file holding one life twice keeps it once; an identity
    // that is no identity is dropped.
    const std::string life =
        "ending='won' country='0' biography='1' age='40' peak='9' peak_age='30' "
        "peak_year='2040' score='7' founded='0' warming='False' peace='True' ";
    Hall_of_fame crafted = Hall_of_fame::Parse(
        "<Hall_of_fame><life name='x' " + life + "id='abc'/><life name='y' " + life +
        "id='abc'/><life name='z' " + life + "id='&lt;script&gt;'/></Hall_of_fame>");
    ASSERT_EQ(crafted.entries.size(), 2u);
    EXPECT_EQ(crafted.entries[0].name, "x");
    EXPECT_EQ(crafted.entries[1].id, "");
}

TEST(Hall_of_fame, EachWeekOfTheWeeklyChallengeHasItsOwnTableHighestResultFirst) {
    auto weekly = [](const std::string& name, const std::string& week, int64_t result) {
        Fame_entry e = Life(name, 1, 1);
        e.ending = Life_end::Challenge;
        e.week = week;
        e.goal = "worth_at_30";
        e.result = result;
        return e;
    };
    Hall_of_fame h;
    EXPECT_EQ(h.Add_any(weekly("a", "2025-W07", 500)), 0);
    EXPECT_EQ(h.Add_any(weekly("b", "2025-W07", 900)), 0);
    EXPECT_EQ(h.Add_any(weekly("c", "2025-W07", 500)), 2);  // a tie goes after
    EXPECT_EQ(h.Add_any(weekly("d", "2025-W09", -3)), 0);
    EXPECT_EQ(h.Add_any(weekly("e", "2024-W50", 7)), 0);
    // A challenge that did not reach its goal goes into no table.
    Fame_entry failed = weekly("f", "2025-W07", 99999);
    failed.ending = Life_end::Bankrupt;
    EXPECT_EQ(h.Add_any(failed), -1);
    EXPECT_TRUE(h.entries.empty());  // the table of all lives is apart
    ASSERT_EQ(h.weeks.size(), 3u);
    EXPECT_EQ(h.weeks[0].week, "2025-W09");  // the newest week first
    EXPECT_EQ(h.weeks[2].week, "2024-W50");
    std::vector<std::string> names;
    for (const auto& x : h.Week("2025-W07")->entries) names.push_back(x.name);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "c"}));
    for (int i = 0; i < 12; ++i) h.Add_any(weekly("x", "2025-W07", 1000 + i));
    EXPECT_EQ(h.Week("2025-W07")->entries.size(), Hall_of_fame::max_entries);
    EXPECT_EQ(h.Add_any(weekly("low", "2025-W07", 0)), -1);
    for (int i = 1; i <= 30; ++i)
        h.Add_any(weekly("y", "2030-W" + std::string(i < 10 ? "0" : "") + std::to_string(i), 1));
    EXPECT_EQ(h.weeks.size(), Hall_of_fame::max_weeks);
    EXPECT_EQ(h.Add_any(weekly("old", "2020-W01", 1)), -1);
    // One life once, by its identity, and kept with its ribbon.
    Fame_entry mine = weekly("me", "2030-W30", 5);
    mine.id = "00112233445566ff";
    mine.ribbon = "tycoon";
    const int at = h.Add_any(mine);
    EXPECT_EQ(h.Add_any(mine), at);
    EXPECT_TRUE(h.Holds(mine.id));
    // Read back as written; a life whose week, goal or result cannot be
    // read, or that sits in another week's table, is not taken.
    Hall_of_fame back = Hall_of_fame::Parse(h.Text());
    EXPECT_EQ(back.Text(), h.Text());
    const std::string life =
        "name='n' ending='challenge' country='0' biography='1' age='30' peak='9' peak_age='30' "
        "peak_year='2040' score='7' founded='0' warming='False' peace='True' date='' ";
    std::string why;
    Hall_of_fame bad = Hall_of_fame::Parse(
        "<Hall_of_fame><week key='2025-W07' goal='g'>"
        "<life " +
            life +
            "week='2025-W07' goal='g' result='many'/>"
            "<life " +
            life +
            "week='2025-W08' goal='g' result='1'/>"
            "<life " +
            life +
            "week='last week' goal='g' result='1'/>"
            "<life " +
            life + "week='2025-W07' goal='g' result='3'/></week></Hall_of_fame>",
        &why);
    ASSERT_EQ(bad.weeks.size(), 1u);
    EXPECT_EQ(bad.weeks[0].entries.size(), 1u);
    EXPECT_EQ(why, "3 of its lives cannot be read");
}
