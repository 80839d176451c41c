// The history file: little-endian fields, a checksum per row and on the header.
#include "persistence/History_file.h"

#include <fcntl.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/Files.h"

namespace {

constexpr char kMagic[8] = {'W', 'F', 'H', 'I', 'S', 'T', '0', '1'};

// CRC-32 (the IEEE polynomial), table built at compile time.
constexpr std::array<uint32_t, 256> Crc_table() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[i] = c;
    }
    return t;
}
constexpr auto kCrc = Crc_table();

uint32_t Crc32(std::string_view s) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char ch : s) c = kCrc[(c ^ ch) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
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
        std::memcpy(&u, &v, 4);
        U32(u);
    }
    void Raw(const char* p, size_t n) { s_.append(p, n); }
    // Closes the block with the checksum of everything written so far.
    std::string Sealed() {
        U32(Crc32(s_));
        return std::move(s_);
    }

private:
    std::string s_;
};

class In {
public:
    explicit In(std::string_view s) : s_(s) {}
    uint32_t U32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(s_[at_ + size_t(i)])) << (8 * i);
        at_ += 4;
        return v;
    }
    uint64_t U64() {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= uint64_t(uint8_t(s_[at_ + size_t(i)])) << (8 * i);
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
        In tail(s_.substr(s_.size() - 4));
        return tail.U32() == Crc32(s_.substr(0, s_.size() - 4));
    }

private:
    std::string_view s_;
    size_t at_ = 0;
};

}  // namespace

std::string History_file::Encode(const History_header& h) {
    Out o(header_bytes);
    o.Raw(kMagic, sizeof kMagic);
    o.U32(uint32_t(row_bytes));
    o.I32(h.biography);
    o.I32(h.country);
    o.U32(0);
    o.U64(h.identity);
    o.I64(h.start_week);
    o.I64(h.start_cash);
    o.I64(h.start_worth);
    return o.Sealed();
}

std::string History_file::Encode(const History_row& r) {
    Out o(row_bytes);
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

namespace {

History_row Decode_row(std::string_view s) {
    In in(s);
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

History_file::Contents Damaged(std::string why) {
    History_file::Contents c;
    c.status = History_file::Status::Damaged;
    c.why = std::move(why);
    return c;
}

}  // namespace

History_file::Contents History_file::Decode(std::string_view bytes) {
    if (bytes.size() < header_bytes) return Damaged("it is too short for its header");
    std::string_view head = bytes.substr(0, header_bytes);
    if (std::memcmp(head.data(), kMagic, sizeof kMagic) != 0)
        return Damaged("it is not a history file of this game");
    if (!In(head).Sealed()) return Damaged("its header is damaged");
    In in(head.substr(sizeof kMagic));
    if (in.U32() != row_bytes) return Damaged("its rows are of another size");
    Contents c;
    c.header.biography = in.I32();
    c.header.country = in.I32();
    in.U32();
    c.header.identity = in.U64();
    c.header.start_week = in.I64();
    c.header.start_cash = in.I64();
    c.header.start_worth = in.I64();

    std::string_view body = bytes.substr(header_bytes);
    size_t n = body.size() / row_bytes;
    if (n > max_rows) return Damaged("it holds more weeks than a life has");
    c.torn = body.size() % row_bytes != 0;
    c.rows.reserve(n);
    int64_t last = c.header.start_week;
    for (size_t i = 0; i < n; ++i) {
        std::string_view block = body.substr(i * row_bytes, row_bytes);
        if (!In(block).Sealed()) {
            // The last row may be half written by a kill or a lost write.
            if (i + 1 == n) {
                c.torn = true;
                break;
            }
            return Damaged("week " + std::to_string(i + 1) + " is damaged");
        }
        History_row r = Decode_row(block);
        if (r.Week_index() <= last)
            return Damaged("week " + std::to_string(i + 1) + " is out of order");
        last = r.Week_index();
        c.rows.push_back(r);
    }
    c.status = Status::Ok;
    return c;
}

History_file::Contents History_file::Read(const std::filesystem::path& file) {
    if (!files::Exists(file)) return {};
    // One row past the limit, so that a longer file is told apart from a full one.
    auto bytes = files::Read_all(file, header_bytes + (max_rows + 1) * row_bytes);
    if (!bytes) return Damaged("it cannot be read or is too large");
    return Decode(*bytes);
}

bool History_file::Append(const std::filesystem::path& file, const History_row& r) {
    const std::string block = Encode(r);
    files::Before_change();
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return false;
    const char* p = block.data();
    size_t left = block.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= size_t(n);
    }
    if (ok && ::fdatasync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    return ok;
}

bool History_file::Rewrite(const std::filesystem::path& file, const History_header& h,
                           const std::vector<History_row>& rows) {
    std::string all = Encode(h);
    all.reserve(header_bytes + rows.size() * row_bytes);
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
    mix(0);
    for (int i = 0; i < 4; ++i) mix(uint8_t(uint32_t(country) >> (8 * i)));
    return h;
}
