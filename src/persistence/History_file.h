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
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/History_row.h"

struct History_header {
    int32_t biography = -1;  // the new game's biography; -1 when not known
    int32_t country = 0;
    uint32_t life = 0;        // the life's number in this data folder; 0 when not known
    uint64_t identity = 0;    // the life the rows belong to (Identity below)
    int64_t start_week = 0;   // week index before the first row
    int64_t start_cash = 0;   // cash and net worth before the first row, for
    int64_t start_worth = 0;  // the first week's changes
};

// The weeks of a history in order, as a list of rows. Rows read from a file
// stay in the file's form, already checked, until something reads them: a
// continue needs only the last week (the week's card) and the count, while
// the charts and the end of a life read them all and then have them all
// decoded. Adding and dropping weeks at the end never decodes the others.
class History_rows {
public:
    History_rows() = default;
    // Rows decoded already.
    History_rows(std::vector<History_row> rows) : rows_(std::move(rows)) {}
    History_rows(const History_rows& o) { *this = o; }
    History_rows(History_rows&& o) noexcept { *this = std::move(o); }
    History_rows& operator=(const History_rows& o);
    History_rows& operator=(History_rows&& o) noexcept;

    size_t size() const { return encoded_ + rows_.size(); }
    bool empty() const { return size() == 0; }
    // Reading a row by its place decodes every row first.
    const History_row& operator[](size_t i) const { return All()[i]; }
    History_row& operator[](size_t i) { return All()[i]; }
    const History_row& front() const { return All().front(); }
    // The last week, decoded alone when the rows are still in the file's form.
    const History_row& back() const;
    // Row i, a copy, decoded alone when the rows are still in the file's form.
    History_row At(size_t i) const;
    const History_row* begin() const { return All().data(); }
    const History_row* end() const { return All().data() + size(); }
    const History_row* data() const { return All().data(); }

    void push_back(const History_row& r) { rows_.push_back(r); }
    void pop_back();
    void clear();
    void resize(size_t n);
    void reserve(size_t n) { All().reserve(n); }

    // The rows become the n rows of History_file::row_bytes each at `at`,
    // inside `bytes`, checked already.
    void Assign_encoded(std::shared_ptr<const char[]> bytes, const char* at, size_t n);

private:
    // Every row decoded, in order.
    std::vector<History_row>& All() const;
    // Decoding changes how the rows are held, not which they are: a const
    // list may decode itself.
    mutable std::shared_ptr<const char[]> bytes_;  // holds the encoded rows
    mutable const char* first_ = nullptr;          // the first encoded row
    mutable size_t encoded_ = 0;                   // rows still encoded, before rows_
    // Every row once decoded; before, the rows that came after the encoded ones.
    mutable std::vector<History_row> rows_;
    mutable History_row last_;           // back() of the encoded rows
    mutable size_t last_at_ = SIZE_MAX;  // which row last_ is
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
        History_rows rows;
        bool torn = false;  // a partial last row was left out
        std::string why;    // what is wrong, for the debug log
    };

    static std::string Encode(const History_header& h);
    static std::string Encode(const History_row& r);
    // The whole file in bytes; checks everything, never trusts a field.
    static Contents Decode(std::string_view bytes);
    // The same on bytes that the rows may keep (no copy is made).
    static Contents Decode(std::shared_ptr<const char[]> bytes, size_t size);
    // One row in the file's form, checked already.
    static History_row Decode_row(const char* bytes);
    static Contents Read(const std::filesystem::path& file);
    // One row at the end of an existing file, flushed to disk (when writes
    // are durable). False when the file is not there or the write failed
    // (the row may then be torn).
    static bool Append(const std::filesystem::path& file, const History_row& r);
    // The whole file, replaced atomically.
    static bool Rewrite(const std::filesystem::path& file, const History_header& h,
                        const History_rows& rows);

    // Which life a history belongs to: the character's name and country, as
    // the save holds them.
    static uint64_t Identity(const std::string& name, int32_t country);
};
