// A weekly challenge card's claim, written and read back.
#include "core/Weekly_card.h"

#include <cctype>
#include <map>

#include "core/Weekly_challenge.h"
#include "platform/Number_format.h"

// Writes the nine keys Parse insists on, so a key added or renamed here must change there too.
// They have to follow the mark, since Parse ignores what comes before it.
std::string Weekly_card::Claim() const {
    // This line holds most of the mark but goes on with a dash where the mark has a 1, so Parse's
    // search passes over it.
    std::string s = "# Check this card: weekly-fortune --headless --verify THIS_FILE\n";
    s += std::string(mark) + "\n";
    s += "week: " + week + "\n";
    s += "goal: " + goal + "\n";
    s += "seed: " + std::to_string(seed) + "\n";
    s += "name: " + name + "\n";
    s += "has_result: " + num::Bool(has_result) + "\n";
    s += "result: " + num::Int(result) + "\n";
    s += "diamonds: " + num::Int(diamonds) + "\n";
    s += "recording: " + recording + "\n";
    s += "checksum: " + checksum + "\n";
    return s;
}

namespace {

bool Plain_file_name(std::string_view n) {
    if (n.empty() || n.size() > 255 || n == "." || n == ".." || n[0] == '-') return false;
    // Without the cast, bytes of 0x80 and up could be negative and count as control characters,
    // refusing UTF-8 names.
    for (char c : n)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

// Checks the form alone, not whether such a goal exists.
bool Key_form(std::string_view k) {
    if (k.empty() || k.size() > 64) return false;
    for (char c : k)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// A name as a player typed it: no control characters, no longer than the
// name field holds.
bool Name_form(std::string_view n) {
    if (n.size() > 64) return false;
    for (char c : n)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

bool Hex16(std::string_view h) {
    if (h.size() != 16) return false;
    for (char c : h)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

// Fills a local card and copies it to out after the last check, so on false out is untouched and
// why holds the first reason found.
bool Weekly_card::Parse(std::string_view text, Weekly_card& out, std::string& why) {
    if (text.size() > max_bytes) return why = "the card is too large", false;
    size_t at = text.find(mark);
    if (at == std::string_view::npos) return why = "it is no weekly challenge card", false;
    std::map<std::string, std::string> f;
    std::string_view rest = text.substr(at + std::string_view(mark).size());
    while (!rest.empty()) {
        size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        // After a last line without a newline, nl + 1 would wrap to 0 and the loop would not end.
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The first ": " splits the line, so name: A: B gives the value A: B.
        size_t colon = line.find(": ");
        if (line.empty() || colon == std::string_view::npos) continue;
        std::string key(line.substr(0, colon));
        if (f.count(key)) return why = "the card says " + key + " twice", false;
        f[key] = std::string(line.substr(colon + 2));
    }
    // From here on f[...] finds each key and never adds an empty one.
    for (const char* k : {"week", "goal", "seed", "name", "has_result", "result", "diamonds",
                          "recording", "checksum"})
        if (!f.count(k)) return why = std::string("the card does not say its ") + k, false;
    Weekly_card c;
    c.week = f["week"];
    c.goal = f["goal"];
    c.name = f["name"];
    c.recording = f["recording"];
    c.checksum = f["checksum"];
    // A seed is any unsigned 64-bit number, in decimal.
    const std::string& st = f["seed"];
    bool seed_ok =
        !st.empty() && st.size() <= 20 && st.find_first_not_of("0123456789") == std::string::npos;
    if (seed_ok) {
        uint64_t v = 0;
        for (char ch : st) {
            // Asks whether v * 10 plus the digit would pass UINT64_MAX before it can wrap. For
            // 18446744073709551615 the last step compares 1844674407370955161 with the same number
            // and goes on; with a final 6 the limit is one less, and the seed is refused.
            if (v > (UINT64_MAX - uint64_t(ch - '0')) / 10) {
                seed_ok = false;
                break;
            }
            v = v * 10 + uint64_t(ch - '0');
        }
        c.seed = v;
    }
    if (!seed_ok) return why = "the card's seed cannot be read", false;
    if (!num::Parse_bool(f["has_result"], c.has_result) ||
        !num::Parse_long(f["result"], c.result) || !num::Parse_int(f["diamonds"], c.diamonds) ||
        c.diamonds < 0)
        return why = "the card's figures cannot be read", false;
    if (!Iso_week::Parse(c.week) || !Key_form(c.goal))
        return why = "the card's week or goal cannot be read", false;
    if (!Name_form(c.name)) return why = "the card's name cannot be read", false;
    if (!Plain_file_name(c.recording))
        return why = "the card's recording is not a plain file name beside it", false;
    if (!Hex16(c.checksum)) return why = "the card's checksum cannot be read", false;
    out = c;
    return true;
}
