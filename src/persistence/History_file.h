#pragma once
// The life's weekly history on disk, in its own file beside the save (never
// inside it): a small fixed header, then one fixed-size binary row per played
// week, each with its own checksum.
//
// Append-only: a week adds one row with one write and one flush, which costs
// far less than the save (two whole documents written, flushed and renamed)
// and stays that cheap however long the life. A whole rewrite, atomic, only
// happens when the file has to be repaired or shortened. A kill during an
// append leaves at most a torn last row, which the reader ignores. Rows are
// fixed-size so that a whole life of about 2,500 weeks stays well under a
// megabyte whatever the sums.
//
// The file is outside input: it is read bounded, checked row by row, and a
// damaged one is reported, never trusted.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/History_row.h"

struct History_header {
    int32_t biography = -1;  // the new game's biography; -1 when not known
    int32_t country = 0;
    uint64_t identity = 0;    // the life the rows belong to (Identity below)
    int64_t start_week = 0;   // week index before the first row
    int64_t start_cash = 0;   // cash and net worth before the first row, for
    int64_t start_worth = 0;  // the first week's changes
};

class History_file {
public:
    // In the data directory, beside the save.
    static constexpr const char* filename = "History.bin";
    static constexpr size_t header_bytes = 60;
    static constexpr size_t row_bytes = 268;
    // Far past a whole life; a longer file is no history of ours.
    static constexpr size_t max_rows = 6000;

    enum class Status { Ok, Missing, Damaged };
    struct Contents {
        Status status = Status::Missing;
        History_header header;
        std::vector<History_row> rows;
        bool torn = false;  // a partial last row was left out
        std::string why;    // what is wrong, for the debug log
    };

    static std::string Encode(const History_header& h);
    static std::string Encode(const History_row& r);
    // The whole file in bytes; checks everything, never trusts a field.
    static Contents Decode(std::string_view bytes);
    static Contents Read(const std::filesystem::path& file);
    // One row at the end of an existing file, flushed to disk. False when
    // the file is not there or the write failed (the row may then be torn).
    static bool Append(const std::filesystem::path& file, const History_row& r);
    // The whole file, replaced atomically.
    static bool Rewrite(const std::filesystem::path& file, const History_header& h,
                        const std::vector<History_row>& rows);

    // Which life a history belongs to: the character's name and country, as
    // the save holds them.
    static uint64_t Identity(const std::string& name, int32_t country);
};
