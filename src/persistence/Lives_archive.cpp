// The archive of past lives: a summary and a history file a life, bounded.
#include "persistence/Lives_archive.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <pugixml.hpp>
#include <system_error>

#include "platform/Files.h"
#include "platform/Number_format.h"
#include "platform/Xml.h"

namespace fs = std::filesystem;

namespace {

// Keeps ended lives as files, up to three a life under one numbered stem: the summary in .xml, the
// weeks in .bin and a recording in .rec. The summary decides whether a life exists: Add writes it
// last, Remove_life deletes it first, and Prune clears numbers that lack one. List, Newest_number
// and Prune work from Scan, whose map is ordered by number, so the oldest and the newest life are
// its two ends. Text and Parse are the two directions of the summary. No state is held between
// calls; the folder is all there is.
constexpr size_t kKeyBytes = 64;

// A key of the game's data (a milestone, a ribbon, a goal): letters, digits
// and '_' only, and short.
bool Key_form(std::string_view k) {
    if (k.empty() || k.size() > kKeyBytes) return false;
    // The cast is needed because isalnum is undefined for a negative char, which a byte above 127
    // is where char is signed.
    for (char c : k)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// "2025-W07"
bool Week_form(std::string_view w) {
    // The length is tested first, so that the fixed positions below are all within the text. Only
    // the form is looked at, not whether the year has such a week.
    if (w.size() != 8 || w[4] != '-' || w[5] != 'W') return false;
    for (size_t i : {0, 1, 2, 3, 6, 7})
        if (w[i] < '0' || w[i] > '9') return false;
    return true;
}

// An unsigned 64-bit number in decimal, as a seed is written.
bool Parse_u64(std::string_view s, uint64_t& out) {
    // 20 digits are the most a 64-bit number has. Signs and spaces are refused along with every
    // other character that is not a digit.
    if (s.empty() || s.size() > 20 || s.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    uint64_t v = 0;
    for (char c : s) {
        // Tests before multiplying, since unsigned arithmetic would wrap without a sign of it.
        // With v at 1844674407370955161 a last digit 5 passes and gives UINT64_MAX; a 6 lowers the
        // limit to 1844674407370955160 and is refused.
        if (v > (UINT64_MAX - uint64_t(c - '0')) / 10) return false;
        v = v * 10 + uint64_t(c - '0');
    }
    // Set only on success: a refused text leaves the caller's value as it was.
    out = v;
    return true;
}

// The number of a file named life-NNNNNN.xml or .bin; 0 for any other.
int64_t Number_of(const fs::path& p, std::string_view ext) {
    if (p.extension() != ext) return 0;
    std::string stem = p.stem().string();
    if (stem.rfind("life-", 0) != 0) return 0;
    int64_t n = 0;
    if (!num::Parse_long(std::string_view(stem).substr(5), n) || n <= 0) return 0;
    // The name must be exactly the one File_stem would give. "life-12.xml" reads as 12 but is not
    // "life-000012", so it counts as no life; otherwise two files could claim one number, and
    // Remove_life would miss the oddly named one.
    return Lives_archive::File_stem(n) == stem ? n : 0;
}

fs::path Dir(const fs::path& data_dir) {
    return data_dir / Lives_archive::folder;
}

// What one number has in the folder: the sizes of its files added up, and whether a summary is
// among them.
struct On_disk {
    uintmax_t bytes = 0;
    bool summary = false;
};

// Every life's files in the folder by number, with their sizes.
std::map<int64_t, On_disk> Scan(const fs::path& dir) {
    std::map<int64_t, On_disk> out;
    std::error_code ec;
    fs::directory_iterator it(dir, ec), end;
    // A folder that is missing or cannot be opened sets ec and gives an empty map, the same as a
    // folder without lives. An error on the way ends the walk with what was found so far.
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        int64_t n = Number_of(p, ".xml");
        bool summary = n > 0;
        if (!n) n = Number_of(p, ".bin");
        if (!n) n = Number_of(p, ".rec");
        if (!n) continue;
        std::error_code se;
        uintmax_t size = it->file_size(se);
        // The files of a life come in any order, so the first one met makes the entry and the
        // others add to it; a size that cannot be read counts as 0.
        On_disk& d = out[n];
        d.bytes += se ? 0 : size;
        d.summary |= summary;
    }
    return out;
}

void Remove_life(const fs::path& dir, int64_t n) {
    const std::string stem = Lives_archive::File_stem(n);
    // The summary first: without it the life is no longer listed.
    files::Remove(dir / (stem + ".xml"));
    files::Remove(dir / (stem + ".bin"));
    files::Remove(dir / (stem + ".rec"));
}

// The oldest lives go until the newest are left within the bounds (a count
// and their bytes together); the newest stays whatever its size.
void Prune(const fs::path& dir, const Archive_bounds& b) {
    auto lives = Scan(dir);
    // Weeks without a summary are a write that stopped half-way: not a life.
    for (auto it = lives.begin(); it != lives.end();)
        if (!it->second.summary) {
            Remove_life(dir, it->first);
            // erase hands back the next entry; the erased iterator must not be advanced.
            it = lives.erase(it);
        } else {
            ++it;
        }
    uintmax_t total = 0;
    for (const auto& [n, d] : lives) total += d.bytes;
    // Both bounds are looked at again after each removal. With room for 48 MB, three lives of 20
    // MB total 60, so the oldest goes and the loop stops at 40.
    while (lives.size() > 1 && (lives.size() > b.lives || total > b.bytes)) {
        auto oldest = lives.begin();
        total -= oldest->second.bytes;
        Remove_life(dir, oldest->first);
        lives.erase(oldest);
    }
}

}  // namespace

std::string Lives_archive::File_stem(int64_t number) {
    std::string d = std::to_string(number);
    // Pads to six digits and never cuts: 12 gives "life-000012", 1234567 gives "life-1234567".
    // Longer names are still in order, because Scan sorts by the number and not by the name.
    if (d.size() < 6) d.insert(0, 6 - d.size(), '0');
    return "life-" + d;
}

int64_t Lives_archive::Newest_number(const fs::path& data_dir) {
    auto lives = Scan(Dir(data_dir));
    // A number that has only weeks or a recording left counts too, so a new life numbered above
    // this one does not meet leftover files.
    return lives.empty() ? 0 : lives.rbegin()->first;
}

std::string Lives_archive::Text(const Past_life& p) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Past_life");
    root.append_attribute("number").set_value(num::Int(p.number).c_str());
    root.append_attribute("identity").set_value(p.identity.c_str());
    root.append_attribute("final_worth").set_value(num::Int(p.final_worth).c_str());
    root.append_attribute("weeks").set_value(num::Int(p.weeks).c_str());
    Hall_of_fame::Write_entry(root, p.life);
    for (const std::string& k : p.milestones)
        root.append_child("milestone").append_attribute("key").set_value(k.c_str());
    const Weekly_claim& w = p.weekly;
    // Without a week the element is left out altogether, and Parse then leaves the week empty,
    // which is how a life without a challenge is known.
    if (!w.week.empty()) {
        pugi::xml_node n = root.append_child("weekly");
        n.append_attribute("week").set_value(w.week.c_str());
        n.append_attribute("goal").set_value(w.goal.c_str());
        // The seed uses the whole unsigned range, so it is written as unsigned and read back by
        // Parse_u64.
        n.append_attribute("seed").set_value(std::to_string(w.seed).c_str());
        n.append_attribute("has_result").set_value(num::Bool(w.has_result).c_str());
        n.append_attribute("result").set_value(num::Int(w.result).c_str());
        n.append_attribute("diamonds").set_value(num::Int(w.diamonds).c_str());
        n.append_attribute("recording").set_value(w.recording.c_str());
        n.append_attribute("checksum").set_value(w.checksum.c_str());
    }
    return xml::To_string_pretty(doc);
}

// Each refusal sets the reason and returns false through the comma operator. p is reset first and
// filled as the reading goes, so after a false it may be half filled and should not be used.
bool Lives_archive::Parse(std::string_view text, Past_life& p, std::string& why) {
    pugi::xml_document doc;
    if (!xml::Parse(doc, text)) return why = "it is not a well-formed document", false;
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "Past_life")
        return why = "it is not a past life of this game", false;
    p = Past_life{};
    if (!num::Parse_long(root.attribute("number").value(), p.number) || p.number <= 0)
        return why = "its number cannot be read", false;
    p.identity = root.attribute("identity").value();
    if (p.identity.empty() || p.identity.size() > kKeyBytes)
        return why = "its identity cannot be read", false;
    if (!num::Parse_long(root.attribute("final_worth").value(), p.final_worth) ||
        !num::Parse_int(root.attribute("weeks").value(), p.weeks) || p.weeks < 0 ||
        !Hall_of_fame::Read_entry(root, p.life))
        return why = "its figures cannot be read", false;
    for (pugi::xml_node m : root.children("milestone")) {
        std::string k = m.attribute("key").value();
        if (!Key_form(k)) return why = "a milestone's key cannot be read", false;
        // A malformed key refuses the summary, but too many keys do not: once max_milestones are
        // held, the next well-formed key ends the loop and the rest are not looked at. Repeated
        // keys are dropped and the order is kept.
        if (p.milestones.size() >= max_milestones) break;
        if (std::find(p.milestones.begin(), p.milestones.end(), k) == p.milestones.end())
            p.milestones.push_back(k);
    }
    if (pugi::xml_node n = root.child("weekly")) {
        Weekly_claim& w = p.weekly;
        w.week = n.attribute("week").value();
        w.goal = n.attribute("goal").value();
        w.recording = n.attribute("recording").value();
        w.checksum = n.attribute("checksum").value();
        // All or nothing: one bad field refuses the whole summary, not just the challenge.
        // Week_form also rules out an empty week, so an element that is present always yields a
        // challenge.
        bool ok = Week_form(w.week) && Key_form(w.goal) &&
                  Parse_u64(n.attribute("seed").value(), w.seed) &&
                  num::Parse_bool(n.attribute("has_result").value(), w.has_result) &&
                  num::Parse_long(n.attribute("result").value(), w.result) &&
                  num::Parse_int(n.attribute("diamonds").value(), w.diamonds) &&
                  w.recording.size() <= 255 && w.checksum.size() <= kKeyBytes;
        if (!ok) return why = "its weekly challenge cannot be read", false;
    }
    return true;
}

std::vector<Past_life> Lives_archive::List(const fs::path& data_dir, const Log& log) {
    std::vector<Past_life> out;
    const fs::path dir = Dir(data_dir);
    for (const auto& [n, d] : Scan(dir)) {
        if (!d.summary) continue;
        const fs::path f = dir / (File_stem(n) + ".xml");
        // The size limit is applied here, before Parse sees the text.
        auto text = files::Read_all(f, max_summary_bytes);
        Past_life p;
        std::string why;
        if (!text)
            why = "it cannot be read or is too large";
        else if (Parse(*text, p, why) && p.number != n)
            why = "it holds the number of another life";
        // An empty reason stands for success: Parse sets one whenever it returns false, and the
        // number is compared only after it returned true. A summary copied under another number is
        // left out this way.
        if (!why.empty()) {
            if (log) log("past lives: " + f.filename().string() + " is left out: " + why);
            continue;
        }
        out.push_back(std::move(p));
    }
    // Scan runs from the lowest number up; the callers get the newest first.
    std::reverse(out.begin(), out.end());
    return out;
}

std::optional<Lives_archive::Loaded> Lives_archive::Load(const fs::path& data_dir, int64_t number,
                                                         const Log& log) {
    if (number <= 0) return std::nullopt;
    const fs::path dir = Dir(data_dir);
    const std::string stem = File_stem(number);
    auto text = files::Read_all(dir / (stem + ".xml"), max_summary_bytes);
    if (!text) return std::nullopt;
    Loaded l;
    std::string why;
    if (!Parse(*text, l.life, why) || l.life.number != number) {
        if (log)
            log("past lives: " + stem +
                ".xml is left out: " + (why.empty() ? "its number is another's" : why));
        return std::nullopt;
    }
    // From here on nothing makes the load fail: a life whose weeks are missing or damaged still
    // comes back with its summary, empty rows and the reason in l.why.
    History_file::Contents c = History_file::Read(dir / (stem + ".bin"));
    if (c.status == History_file::Status::Ok) {
        l.header = c.header;
        l.rows = std::move(c.rows);
    } else {
        l.why = c.status == History_file::Status::Missing ? "its weeks are not there" : c.why;
        if (log) log("past lives: the weeks of " + stem + " cannot be read: " + l.why);
    }
    // The recording is looked for only when the summary names a week; one that cannot be read
    // leaves the field empty.
    if (!l.life.weekly.week.empty())
        if (auto rec = files::Read_all(dir / (stem + ".rec"), max_recording_bytes))
            l.recording = *rec;
    return l;
}

// p needs a number from 1 up and an identity of 1 to 64 bytes: Parse refuses others, so such a
// life would be written but not listed.
bool Lives_archive::Add(const fs::path& data_dir, const Past_life& p, const History_header& h,
                        const History_rows& rows, const std::string& recording,
                        std::string* why, const Archive_bounds& bounds) {
    const fs::path dir = Dir(data_dir);
    const std::string stem = File_stem(p.number);
    // The same life under another number (a life ended twice by a stop in
    // the middle of its end) goes: the archive holds each life once.
    for (const Past_life& old : List(data_dir))
        if (old.identity == p.identity && old.number != p.number) Remove_life(dir, old.number);
    if (!History_file::Rewrite(dir / (stem + ".bin"), h, rows)) {
        if (why) *why = "cannot write " + (dir / (stem + ".bin")).string();
        return false;
    }
    if (!recording.empty() && !files::Write_atomic(dir / (stem + ".rec"), recording, why))
        return false;
    // Last of the writes, because List shows a life as soon as its summary is there. A stop before
    // this line leaves a new life's files without a summary, and a later Prune removes them.
    if (!files::Write_atomic(dir / (stem + ".xml"), Text(p), why)) return false;
    Prune(dir, bounds);
    return true;
}
