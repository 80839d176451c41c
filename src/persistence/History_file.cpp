// The history file: little-endian fields, a checksum per row and on the header.
#include "persistence/History_file.h"

#include <fcntl.h>
#include <unistd.h>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/Crc32.h"
#include "platform/Files.h"

namespace {

// Turns a life's weeks into sealed blocks of bytes and back. Encoding goes through Out, which
// appends fields and ends a block with its checksum; reading goes through In and Load, which move
// along bytes whose length was checked beforehand. Decode checks the header, then each row's
// checksum and week, and hands the still encoded rows to History_rows, which shares the buffer and
// decodes rows when they are asked for. Append adds one block to an existing file, while Rewrite
// replaces it whole. The field order in the two Encode functions must match what Decode and
// Decode_row read.
constexpr char kMagic[8] = {'W', 'F', 'H', 'I', 'S', 'T', '0', '1'};

uint32_t Crc32(std::string_view s) {
    return crc32::Of(s);
}

// Little-endian fields at a place already checked to lie inside the bytes.
template <class T>
T Load(const char* p) {
    using U = std::make_unsigned_t<T>;
    U v = 0;
    // Copied rather than read through a cast pointer, because fields need not be aligned: the
    // first amount of the first row lies at byte 60 + 16 = 76, which is no multiple of 8.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, p, sizeof v);
    } else {
        // Going through uint8_t keeps a byte above 0x7F from being sign-extended over the higher
        // ones. Bytes 0x10 0x27 give 16 + 39 * 256 = 10000.
        for (size_t i = 0; i < sizeof v; ++i) v |= U(uint8_t(p[i])) << (8 * i);
    }
    return T(v);
}

class Out {
public:
    explicit Out(size_t reserve) { s_.reserve(reserve); }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) s_ += char((v >> (8 * i)) & 0xFF);
    }
    void U64(uint64_t v) {
        for (int i = 0; i < 8; ++i) s_ += char((v >> (8 * i)) & 0xFF);
    }
    void I32(int32_t v) { U32(uint32_t(v)); }
    void I64(int64_t v) { U64(uint64_t(v)); }
    void F32(float v) {
        uint32_t u;
        // The float's bits are stored as they are, so the value comes back exactly.
        std::memcpy(&u, &v, 4);
        U32(u);
    }
    void Raw(const char* p, size_t n) { s_.append(p, n); }
    // Closes the block with the checksum of everything written so far.
    std::string Sealed() {
        // The sum is computed before U32 appends it, so it covers every byte but its own four. The
        // buffer is then moved out, so a block is sealed once and last.
        U32(Crc32(s_));
        return std::move(s_);
    }

private:
    std::string s_;
};

// A reading position over a block. It checks no bounds: the caller makes sure that the view holds
// every field it asks for.
class In {
public:
    explicit In(std::string_view s) : s_(s) {}
    uint32_t U32() {
        uint32_t v = Load<uint32_t>(s_.data() + at_);
        at_ += 4;
        return v;
    }
    uint64_t U64() {
        uint64_t v = Load<uint64_t>(s_.data() + at_);
        at_ += 8;
        return v;
    }
    int32_t I32() { return int32_t(U32()); }
    int64_t I64() { return int64_t(U64()); }
    float F32() {
        uint32_t u = U32();
        float v;
        std::memcpy(&v, &u, 4);
        // Not a number, or endless: nothing a chart can draw.
        return std::isfinite(v) ? v : 0.0f;
    }
    // The block's own checksum matches its content.
    bool Sealed() const {
        // Works on the whole view, wherever the reading position is, and needs at least four
        // bytes.
        In tail(s_.substr(s_.size() - 4));
        return tail.U32() == Crc32(s_.substr(0, s_.size() - 4));
    }

private:
    std::string_view s_;
    size_t at_ = 0;
};

}  // namespace

std::string History_file::Encode(const History_header& h) {
    // The fields add up to header_bytes: 8 of magic, four of 4 bytes, four of 8 bytes and the 4 of
    // the checksum make 60. A field added here changes that constant and the reading in Decode.
    Out o(header_bytes);
    o.Raw(kMagic, sizeof kMagic);
    o.U32(uint32_t(row_bytes));
    o.I32(h.biography);
    o.I32(h.country);
    o.U32(h.life);
    o.U64(h.identity);
    o.I64(h.start_week);
    o.I64(h.start_cash);
    o.I64(h.start_worth);
    return o.Sealed();
}

std::string History_file::Encode(const History_row& r) {
    Out o(row_bytes);
    // Year, month and week have to stay the first three fields: Decode reads them straight from
    // offsets 0, 4 and 8 to check the order of weeks without decoding the row.
    for (int32_t v : {r.year, r.month, r.week, r.age}) o.I32(v);
    const Net_worth& w = r.worth;
    for (int64_t v : {w.cash, w.crypto, w.commod, w.stocks, w.bonds, w.deposit, w.estate,
                      w.companies, w.loan, w.total})
        o.I64(v);
    for (int64_t v : r.income) o.I64(v);
    for (int64_t v : r.spending) o.I64(v);
    o.I64(r.borrowed);
    o.I64(r.deposited);
    o.F32(r.health);
    o.F32(r.happines);
    for (int32_t v : {r.renown, r.in_points, r.act_points, r.companies, r.founded}) o.I32(v);
    o.I64(r.score);
    o.U32(r.flags);
    return o.Sealed();
}

// Reads exactly row_bytes from the pointer and leaves the checksum at the end unread, since Decode
// has compared it by then.
History_row History_file::Decode_row(const char* bytes) {
    In in(std::string_view(bytes, row_bytes));
    History_row r;
    r.year = in.I32();
    r.month = in.I32();
    r.week = in.I32();
    r.age = in.I32();
    Net_worth& w = r.worth;
    for (int64_t* v : {&w.cash, &w.crypto, &w.commod, &w.stocks, &w.bonds, &w.deposit, &w.estate,
                       &w.companies, &w.loan, &w.total})
        *v = in.I64();
    for (int64_t& v : r.income) v = in.I64();
    for (int64_t& v : r.spending) v = in.I64();
    r.borrowed = in.I64();
    r.deposited = in.I64();
    r.health = in.F32();
    r.happines = in.F32();
    for (int32_t* v : {&r.renown, &r.in_points, &r.act_points, &r.companies, &r.founded})
        *v = in.I32();
    r.score = in.I64();
    r.flags = in.U32();
    return r;
}

namespace {

// Starts from fresh contents, so a damaged file yields no rows and no header fields, even when the
// damage is found late.
History_file::Contents Damaged(std::string why) {
    History_file::Contents c;
    c.status = History_file::Status::Damaged;
    c.why = std::move(why);
    return c;
}

}  // namespace

History_file::Contents History_file::Decode(std::string_view bytes) {
    // The rows keep pointing into the buffer after this returns, so a borrowed view has to be
    // copied into memory they can own.
    std::shared_ptr<char[]> copy(new char[bytes.size()]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    return Decode(std::move(copy), bytes.size());
}

History_file::Contents History_file::Decode(std::shared_ptr<const char[]> held, size_t size) {
    const std::string_view bytes(held.get(), size);
    if (bytes.size() < header_bytes) return Damaged("it is too short for its header");
    std::string_view head = bytes.substr(0, header_bytes);
    if (std::memcmp(head.data(), kMagic, sizeof kMagic) != 0)
        return Damaged("it is not a history file of this game");
    if (!In(head).Sealed()) return Damaged("its header is damaged");
    In in(head.substr(sizeof kMagic));
    // Checked before the body is split, since all the row offsets below rest on this size.
    if (in.U32() != row_bytes) return Damaged("its rows are of another size");
    Contents c;
    c.header.biography = in.I32();
    c.header.country = in.I32();
    c.header.life = in.U32();
    c.header.identity = in.U64();
    c.header.start_week = in.I64();
    c.header.start_cash = in.I64();
    c.header.start_worth = in.I64();

    std::string_view body = bytes.substr(header_bytes);
    // Whole rows only. A body of 904 bytes gives 904 / 268 = 3 rows and a rest of 100 bytes, which
    // sets torn and is otherwise ignored.
    size_t n = body.size() / row_bytes;
    if (n > max_rows) return Damaged("it holds more weeks than a life has");
    c.torn = body.size() % row_bytes != 0;
    // Every row is checked here, its sum and its place in time; what it
    // holds is decoded when it is read.
    size_t good = 0;
    // The first row must come after the header's start week, and each later row after the one
    // before it. Equal weeks are refused; a gap between weeks is not.
    int64_t last = c.header.start_week;
    // All the rows' sums at once first; a row by row look only when some
    // row is not sealed (a torn last row, damage), to find which.
    std::vector<uint32_t> sums;
    if (!crc32::All_sealed(body.data(), row_bytes, n)) {
        sums.resize(n);
        crc32::Of_each(body.data(), row_bytes, row_bytes - 4, n, sums.data());
    }
    for (size_t i = 0; i < n; ++i) {
        const char* row = body.data() + i * row_bytes;
        if (!sums.empty() && Load<uint32_t>(row + row_bytes - 4) != sums[i]) {
            // The last row may be half written by a kill or a lost write.
            if (i + 1 == n) {
                c.torn = true;
                break;
            }
            return Damaged("week " + std::to_string(i + 1) + " is damaged");
        }
        const int64_t week = History_row::Week_index(Load<int32_t>(row), Load<int32_t>(row + 4),
                                                     Load<int32_t>(row + 8));
        if (week <= last) return Damaged("week " + std::to_string(i + 1) + " is out of order");
        last = week;
        ++good;
    }
    // Moving held passes on the ownership but leaves the memory where it is, so body still points
    // at valid rows.
    c.rows.Assign_encoded(std::move(held), body.data(), good);
    c.status = Status::Ok;
    return c;
}

History_file::Contents History_file::Read(const std::filesystem::path& file) {
    // Default contents have the status Missing, which keeps a first start apart from damage.
    if (!files::Exists(file)) return {};
    // One row past the limit, so that a longer file is told apart from a full one.
    auto bytes = files::Read_bytes(file, header_bytes + (max_rows + 1) * row_bytes);
    if (!bytes) return Damaged("it cannot be read or is too large");
    return Decode(std::move(bytes->data), bytes->size);
}

bool History_file::Append(const std::filesystem::path& file, const History_row& r) {
    const std::string block = Encode(r);
    files::Before_change();
    // Without O_CREAT a missing file makes this fail, so a row never starts a file that has no
    // header.
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return false;
    const char* p = block.data();
    size_t left = block.size();
    bool ok = true;
    while (left > 0) {
        // A write may take only part of the row; the loop goes on from where it stopped and
        // repeats a call interrupted by a signal.
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= size_t(n);
    }
    if (ok && files::Durable() && ::fdatasync(fd) != 0) ok = false;
    // Closed whatever happened before, and a failed close also counts as a failed append.
    if (::close(fd) != 0) ok = false;
    return ok;
}

bool History_file::Rewrite(const std::filesystem::path& file, const History_header& h,
                           const History_rows& rows) {
    std::string all = Encode(h);
    all.reserve(header_bytes + rows.size() * row_bytes);
    // Walking the list decodes any rows still encoded and leaves them decoded, though the list is
    // const.
    for (const History_row& r : rows) all += Encode(r);
    return files::Write_atomic(file, all);
}


uint64_t History_file::Identity(const std::string& name, int32_t country) {
    // FNV-1a over the name, a separator and the country.
    uint64_t h = 14695981039346656037ull;
    auto mix = [&h](unsigned char c) {
        h ^= c;
        h *= 1099511628211ull;
    };
    for (unsigned char c : name) mix(c);
    // The zero byte marks where the name ends and the country's four bytes begin. Those go in
    // lowest first, so the result is the same on any byte order.
    mix(0);
    for (int i = 0; i < 4; ++i) mix(uint8_t(uint32_t(country) >> (8 * i)));
    return h;
}

History_rows& History_rows::operator=(const History_rows& o) {
    if (this == &o) return *this;
    // Both lists then share one buffer of encoded rows. It is only read, so decoding or shortening
    // one list leaves the other as it was.
    bytes_ = o.bytes_;
    first_ = o.first_;
    encoded_ = o.encoded_;
    rows_ = o.rows_;
    last_ = o.last_;
    last_at_ = o.last_at_;
    return *this;
}

History_rows& History_rows::operator=(History_rows&& o) noexcept {
    if (this == &o) return *this;
    bytes_ = std::move(o.bytes_);
    first_ = o.first_;
    encoded_ = o.encoded_;
    rows_ = std::move(o.rows_);
    last_ = o.last_;
    last_at_ = o.last_at_;
    // Leaves the source a valid empty list; otherwise its count and pointer would still refer to a
    // buffer it gave up.
    o.clear();
    return *this;
}

void History_rows::Assign_encoded(std::shared_ptr<const char[]> bytes, const char* at, size_t n) {
    rows_.clear();
    bytes_ = n > 0 ? std::move(bytes) : nullptr;
    first_ = n > 0 ? at : nullptr;
    encoded_ = n;
    // The cached last row belongs to the former buffer, and the same index may now be another
    // week.
    last_at_ = SIZE_MAX;
}

std::vector<History_row>& History_rows::All() const {
    if (encoded_ == 0) return rows_;
    std::vector<History_row> all;
    all.reserve(encoded_ + rows_.size());
    for (size_t i = 0; i < encoded_; ++i)
        all.push_back(History_file::Decode_row(first_ + i * History_file::row_bytes));
    all.insert(all.end(), rows_.begin(), rows_.end());
    // Swapped in only once complete, with the encoded weeks ahead of the added ones. References
    // into the former rows_ end here.
    rows_ = std::move(all);
    bytes_.reset();
    first_ = nullptr;
    encoded_ = 0;
    last_at_ = SIZE_MAX;
    return rows_;
}

// The list must not be empty. Rows added since reading come last, so they are looked at first.
const History_row& History_rows::back() const {
    if (!rows_.empty() || encoded_ == 0) return rows_.back();
    if (last_at_ != encoded_ - 1) {
        last_ = History_file::Decode_row(first_ + (encoded_ - 1) * History_file::row_bytes);
        last_at_ = encoded_ - 1;
    }
    return last_;
}

History_row History_rows::At(size_t i) const {
    if (i < encoded_) return History_file::Decode_row(first_ + i * History_file::row_bytes);
    // With 5 encoded rows and 2 added, row 6 is rows_[1].
    return rows_[i - encoded_];
}

void History_rows::pop_back() {
    if (!rows_.empty()) {
        rows_.pop_back();
        return;
    }
    if (encoded_ == 0) return;
    // Dropping an encoded row only lowers the count. The cache needs no reset: back() compares its
    // index with the new last one, and the bytes behind an index stay the same.
    if (--encoded_ == 0) {
        bytes_.reset();
        first_ = nullptr;
    }
}

void History_rows::clear() {
    bytes_.reset();
    first_ = nullptr;
    encoded_ = 0;
    rows_.clear();
    last_at_ = SIZE_MAX;
}

void History_rows::resize(size_t n) {
    // Decodes everything first, so that n counts the encoded weeks too.
    All().resize(n);
}
