/*
 * Decides whether bytes can serve as a font by walking the header, the table directory and a few
 * tables, stopping at the first fault. The path version rules out missing and non-regular files,
 * loads the rest through files::Read_all and passes the bytes to the data version. There the order
 * matters: the directory's extent is checked before its records are read, and a table's length
 * before the fields inside it.
 */
#include "platform/Font_file.h"

#include <cstdint>
#include <initializer_list>

#include "platform/Files.h"

namespace font_file {
namespace {

// Big-endian reads at an offset already checked to lie inside the data.
uint32_t U16(std::string_view d, size_t at) {
    // Without the uint8_t casts a byte of 0x80 or more would sign-extend where char is signed and
    // spoil the result.
    return uint32_t(uint8_t(d[at])) << 8 | uint8_t(d[at + 1]);
}
uint32_t U32(std::string_view d, size_t at) {
    return U16(d, at) << 16 | U16(d, at + 2);
}

bool Tag_is(std::string_view d, size_t at, const char* tag) {
    return d.substr(at, 4) == tag;
}

struct Table {
    size_t offset = 0, length = 0;
    bool found = false;
};

}  // namespace

std::string Check_data(std::string_view d) {
    if (d.size() < 12) return "too short to be a font";
    size_t start = 0;
    if (Tag_is(d, 0, "ttcf")) {
        if (U32(d, 8) == 0) return "a font collection without fonts";
        start = U32(d, 12);
        // The size is at least 12 here, so the subtraction cannot wrap.
        if (start > d.size() - 12) return "a font collection whose first font lies past its end";
    }
    const uint32_t version = U32(d, start);
    if (version != 0x00010000 && !Tag_is(d, start, "true") && !Tag_is(d, start, "OTTO"))
        return "not a TrueType or OpenType file";
    const size_t tables = U16(d, start + 4);
    if (tables == 0) return "a font without tables";
    // Ten tables at start 0 need 12 + 160 = 172 bytes.
    if (start + 12 + tables * 16 > d.size()) return "its table directory runs past its end";

    const char* names[] = {"cmap", "head", "hhea", "hmtx", "loca", "glyf", "CFF ", "maxp"};
    Table t[8];
    for (size_t i = 0; i < tables; ++i) {
        const size_t rec = start + 12 + i * 16;
        // Offsets count from the start of the data, even inside a collection. In 64 bits the sum
        // of two 32-bit values cannot wrap.
        const uint64_t off = U32(d, rec + 8), len = U32(d, rec + 12);
        if (off + len > d.size())
            return "its table " + std::string(d.substr(rec, 4)) + " lies past its end";
        // If a tag is repeated, the last record wins.
        for (size_t k = 0; k < 8; ++k)
            if (Tag_is(d, rec, names[k])) t[k] = Table{size_t(off), size_t(len), true};
    }
    const Table &cmap = t[0], &head = t[1], &hhea = t[2], &hmtx = t[3], &loca = t[4], &glyf = t[5],
                &cff = t[6], &maxp = t[7];
    // The references alias t, so need - t is also the index into names.
    for (const Table* need : {&cmap, &head, &hhea, &hmtx})
        if (!need->found) return "it lacks the " + std::string(names[need - t]) + " table";
    // glyf outlines need loca to be found; without glyf, a CFF table must be there.
    if (glyf.found ? !loca.found : !cff.found) return "it has no glyph outlines";
    if (head.length < 54 || U32(d, head.offset + 12) != 0x5F0F3CF5)
        return "its head table is damaged";
    if (U16(d, head.offset + 50) > 1) return "its head table is damaged";
    if (hhea.length < 36 || (maxp.found && maxp.length < 6))
        return "its metrics tables are damaged";

    // The rasteriser maps characters through a Unicode subtable of cmap.
    if (cmap.length < 4) return "its character map is damaged";
    const size_t subtables = U16(d, cmap.offset + 2);
    if (4 + subtables * 8 > cmap.length) return "its character map is damaged";
    for (size_t i = 0; i < subtables; ++i) {
        const size_t rec = cmap.offset + 4 + i * 8;
        const uint32_t platform = U16(d, rec), encoding = U16(d, rec + 2);
        const uint64_t sub = cmap.offset + uint64_t(U32(d, rec + 4));
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        // A Unicode subtable starting too near the end of cmap is passed over, and a later one can
        // still do.
        if (unicode && sub + 4 <= cmap.offset + uint64_t(cmap.length)) return {};
    }
    return "it has no Unicode character map";
}

std::string Check(const std::filesystem::path& p) {
    std::error_code ec;
    const auto status = std::filesystem::status(p, ec);
    if (ec || !std::filesystem::exists(status)) return "there is no such file";
    if (std::filesystem::is_directory(status)) return "it is a folder";
    if (!std::filesystem::is_regular_file(status)) return "it is not a regular file";
    auto data = files::Read_all(p, 64u << 20);
    if (!data) return "it cannot be read, or is larger than 64 MB";
    return Check_data(*data);
}

}  // namespace font_file
