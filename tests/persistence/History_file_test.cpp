// The history file: what is written reads back exactly; whatever damage a
// kill, a full disk or a hand can do is either left out (a torn last row) or
// reported (everything else), never trusted.
#include "persistence/History_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "support/Game_fixture.h"

namespace {

// Splits a week counted from the start of 2025 into a calendar of 44 weeks a year and 4 a month,
// so months run from 0 to 10. Week 49 becomes year 2026, month 1, week 1. Because 44 is a multiple
// of 4, the plain remainder by 4 is also the week within the month.
History_row Row(int64_t week, int64_t cash) {
    History_row r;
    r.year = int32_t(2025 + week / 44);
    r.month = int32_t(week % 44 / 4);
    r.week = int32_t(week % 4);
    // Age advances every 52 weeks, not every 44 like the year: week 44 is already 2026 while the
    // age is still 18.
    r.age = 18 + int32_t(week / 52);
    r.worth.cash = cash;
    r.worth.total = cash;
    return r;
}

// Gives the same values on every call, so files built apart can be compared byte for byte. The
// identity is made from the same country number the header holds.
History_header Header() {
    History_header h;
    h.biography = 4;
    h.country = 2;
    h.identity = History_file::Identity("Ann Lee", 2);
    h.start_week = History_row::Week_index(2025, 0, 0);
    h.start_cash = 55000;
    h.start_worth = 55000;
    return h;
}

// Rows begin one week after the header's start week and follow without a gap. Each row's cash is
// its number, so a row that is lost or out of place shows in the values.
std::string File_of(int rows) {
    std::string s = History_file::Encode(Header());
    for (int i = 1; i <= rows; ++i)
        s += History_file::Encode(Row(History_row::Week_index(2025, 0, 0) + i, i));
    return s;
}

}  // namespace

TEST(History_file, EveryFieldReadsBackExactly) {
    History_row r = Row(History_row::Week_index(2031, 10, 3), INT64_MIN);
    r.worth = {INT64_MAX, 1, 2, 3, 4, 5, 6, 7, 8, -9};
    // Each slot gets a value of its own (income 1, 1001, 2001; spending -7, -8, -9), so a shifted
    // or swapped column cannot pass as equal.
    for (size_t i = 0; i < r.income.size(); ++i) r.income[i] = int64_t(i) * 1000 + 1;
    for (size_t i = 0; i < r.spending.size(); ++i) r.spending[i] = -int64_t(i) - 7;
    r.borrowed = -20000;
    r.deposited = 123456789012;
    r.health = 99.5f;
    r.happines = 0.125f;
    r.renown = 77;
    r.in_points = -3;
    r.act_points = -12;
    r.companies = 6;
    r.founded = 2;
    r.score = 1670;
    r.flags = History_row::kRebuilt;
    const std::string head = History_file::Encode(Header()), row = History_file::Encode(r);
    ASSERT_EQ(head.size(), History_file::header_bytes);
    ASSERT_EQ(row.size(), History_file::row_bytes);

    auto c = History_file::Decode(head + row);
    ASSERT_EQ(c.status, History_file::Status::Ok) << c.why;
    EXPECT_FALSE(c.torn);
    EXPECT_EQ(c.header.biography, 4);
    EXPECT_EQ(c.header.country, 2);
    EXPECT_EQ(c.header.identity, Header().identity);
    EXPECT_EQ(c.header.start_cash, 55000);
    ASSERT_EQ(c.rows.size(), 1u);
    const History_row& b = c.rows[0];
    EXPECT_EQ(b.Values(), r.Values());  // every printed field
    EXPECT_EQ(b.flags, History_row::kRebuilt);
    EXPECT_EQ(b.Week_index(), r.Week_index());
}

TEST(History_file, AWholeLongLifeStaysUnderAMegabyte) {
    // 65 - 18 years of 52 weeks, with room to spare, every sum at its widest.
    std::vector<History_row> rows;
    // 47 years of 52 weeks make 2444 rows; 2600 leaves 156 to spare.
    for (int i = 1; i <= 2600; ++i) {
        History_row r = Row(History_row::Week_index(2025, 0, 0) + i, INT64_MIN);
        r.income.fill(INT64_MAX);
        r.spending.fill(INT64_MIN);
        rows.push_back(r);
    }
    auto dir = Fresh_dir("history-size");
    ASSERT_TRUE(History_file::Rewrite(dir / "History.bin", Header(), rows));
    // With 2600 rows, this bound allows at most 384 bytes a row.
    EXPECT_LT(std::filesystem::file_size(dir / "History.bin"), 1000000u);
    auto c = History_file::Read(dir / "History.bin");
    ASSERT_EQ(c.status, History_file::Status::Ok) << c.why;
    EXPECT_EQ(c.rows.size(), 2600u);
    std::filesystem::remove_all(dir);
}

TEST(History_file, TornTailsAreLeftOutAndOtherDamageIsReported) {
    // Row k, counted from 0, starts at H + k * R. The offsets below rest on that: H + R + 40 lies
    // in the second of three rows, H + 2 * R + 40 in the last.
    const size_t H = History_file::header_bytes, R = History_file::row_bytes;
    struct Case {
        const char* what;
        std::string bytes;
        History_file::Status status;
        size_t rows;
        bool torn;
    };
    // Changes a single bit of its own copy, so the text passed in stays whole for the other cases.
    auto flip = [](std::string s, size_t at) {
        s[at] = char(s[at] ^ 0x40);
        return s;
    };
    std::string ok = File_of(3);
    // Each row here is sound by itself; only their order, week 2 before week 1, is wrong.
    std::string swapped = History_file::Encode(Header()) +
                          History_file::Encode(Row(History_row::Week_index(2025, 0, 2), 2)) +
                          History_file::Encode(Row(History_row::Week_index(2025, 0, 1), 1));
    // Damage confined to the last row costs that row alone: the status stays Ok, with two rows and
    // torn set. Damage anywhere earlier rejects the file and yields no rows at all, not even the
    // good ones before it.
    const Case cases[] = {
        {"whole", ok, History_file::Status::Ok, 3, false},
        {"header alone", ok.substr(0, H), History_file::Status::Ok, 0, false},
        {"a kill inside the last row", ok.substr(0, H + 2 * R + 100), History_file::Status::Ok, 2,
         true},
        {"a last row written wrong", flip(ok, H + 2 * R + 40), History_file::Status::Ok, 2, true},
        {"a row in the middle", flip(ok, H + R + 40), History_file::Status::Damaged, 0, false},
        {"the header", flip(ok, 20), History_file::Status::Damaged, 0, false},
        {"not ours", "<GameSettings/>" + ok, History_file::Status::Damaged, 0, false},
        {"too short", ok.substr(0, H - 1), History_file::Status::Damaged, 0, false},
        {"weeks out of order", swapped, History_file::Status::Damaged, 0, false},
        {"more weeks than a life", File_of(int(History_file::max_rows) + 1),
         History_file::Status::Damaged, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto got = History_file::Decode(c.bytes);
        EXPECT_EQ(got.status, c.status) << got.why;
        EXPECT_EQ(got.rows.size(), c.rows);
        EXPECT_EQ(got.torn, c.torn);
        // A reason is given exactly when the file is rejected; a torn tail is told by its flag
        // alone.
        EXPECT_EQ(got.why.empty(), c.status != History_file::Status::Damaged);
    }
}

TEST(History_file, AppendsGoOnlyToAFileThatIsThere) {
    auto dir = Fresh_dir("history-append");
    auto f = dir / "History.bin";
    EXPECT_EQ(History_file::Read(f).status, History_file::Status::Missing);
    // A failed append must not create the file, since a row without a header before it could not
    // be read back.
    EXPECT_FALSE(History_file::Append(f, Row(History_row::Week_index(2025, 0, 1), 1)));
    EXPECT_FALSE(std::filesystem::exists(f));
    // An empty list of rows writes the header alone, which is what the appends need to find.
    ASSERT_TRUE(History_file::Rewrite(f, Header(), {}));
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(History_file::Append(f, Row(History_row::Week_index(2025, 0, 0) + i, i)));
    std::ifstream in(f, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Comparing raw bytes shows that appending row by row gives the same file as encoding it in
    // one go.
    EXPECT_EQ(bytes, File_of(3));
    std::filesystem::remove_all(dir);
}

// Both the name and the country count: changing either one, or dropping a single letter, must give
// another identity.
TEST(History_file, IdentityTellsLivesApart) {
    EXPECT_EQ(History_file::Identity("Ann Lee", 0), History_file::Identity("Ann Lee", 0));
    EXPECT_NE(History_file::Identity("Ann Lee", 0), History_file::Identity("Ann Lee", 1));
    EXPECT_NE(History_file::Identity("Ann Lee", 0), History_file::Identity("Ann Le", 0));
    EXPECT_NE(History_file::Identity("", 0), History_file::Identity("a", 0));
}

// Rows read from a file stay encoded until read; whatever is done to them
// (the last week and the one before read alone, weeks dropped and added at
// the end, a copy, a move) they are the rows a plain list would hold.
TEST(History_file, RowsReadLaterAreTheRowsOfTheFile) {
    const int64_t w0 = History_row::Week_index(2025, 0, 0);
    auto c = History_file::Decode(File_of(6));
    ASSERT_EQ(c.status, History_file::Status::Ok) << c.why;
    std::vector<History_row> want;
    for (int i = 1; i <= 6; ++i) want.push_back(Row(w0 + i, i));
    History_rows& rows = c.rows;
    // Compares with want as it stands at each call, so every change to the rows must be made to
    // want as well. The last row is read before the loop reaches the others, and an empty list
    // returns early because back() needs a row.
    auto same = [&](const History_rows& got, const char* step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(got.size(), want.size());
        if (want.empty()) return;
        EXPECT_EQ(got.back().Values(), want.back().Values());
        for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got.At(i).Values(), want[i].Values());
    };
    same(rows, "as read");
    rows.pop_back();
    want.pop_back();
    same(rows, "the last week dropped");
    // Week 9 follows week 5 here: adding a row does not require the weeks to be consecutive.
    rows.push_back(Row(w0 + 9, 9));
    want.push_back(Row(w0 + 9, 9));
    same(rows, "a week added");
    History_rows copy = rows;
    same(copy, "a copy");
    History_rows moved = std::move(copy);
    same(moved, "moved");
    // The rows moved from must be empty, not merely valid.
    EXPECT_TRUE(copy.empty());
    // Read by place: every row decoded, in order.
    ASSERT_EQ(rows[0].Values(), want[0].Values());
    size_t i = 0;
    for (const History_row& r : rows) EXPECT_EQ(r.Values(), want[i++].Values());
    // The loop must also visit every row, not just stop early on matching ones.
    EXPECT_EQ(i, want.size());
    same(rows, "decoded");
    same(moved, "the moved one still as it was");
    while (!moved.empty()) moved.pop_back();
    want.clear();
    same(moved, "every week dropped");
}
