// The milestones' file: one element per milestone earned, every attribute checked.
#include "persistence/Milestone_file.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <pugixml.hpp>

#include "platform/Files.h"
#include "platform/Number_format.h"
#include "platform/Ui_model.h"
#include "platform/Xml.h"

namespace {

// Keeps the milestones earned over all lives, and the progress of the current one, in a single XML
// file. Read passes a bounded text to Parse, which skips entries it cannot read and keeps the
// others; Text writes the same form back through Writer. Earn and Find work only on the record in
// memory, so a change is kept once Write is called. Take_life_number is different: it reads,
// changes and writes the file itself, so a record read before that call is out of date after it,
// and writing it would undo the new number.
constexpr size_t kNameBytes = 64, kKeyBytes = 64;

// The keys end up as attribute values and are compared byte by byte, so nothing but letters,
// digits and '_' is let in, 64 at most.
bool Key_form(std::string_view k) {
    if (k.empty() || k.size() > kKeyBytes) return false;
    for (char c : k)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// Form only, as in "2025-02-14": ten characters, with '-' at positions 4 and 7. The length is
// tested first, which keeps the indexes in range.
bool Date_form(const std::string& d) {
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (d[i] < '0' || d[i] > '9') return false;
    return true;
}

bool Read_earned(const pugi::xml_node& n, Milestone_earned& m) {
    auto i32 = [&](const char* a, int32_t& v) { return num::Parse_int(n.attribute(a).value(), v); };
    auto i64 = [&](const char* a, int64_t& v) {
        return num::Parse_long(n.attribute(a).value(), v);
    };
    m.key = n.attribute("key").value();
    m.date = n.attribute("date").value();
    // A malformed date is emptied and a long name is cut, and the milestone stays; a bad key or
    // number makes the entry fail.
    if (!Date_form(m.date)) m.date.clear();
    m.name = Text_field::Cut(n.attribute("name").value(), kNameBytes);
    return Key_form(m.key) && i64("life", m.life) && i32("age", m.age) && i32("year", m.year) &&
           i32("lives", m.lives) && i64("last_life", m.last_life) && m.lives >= 0;
}

}  // namespace

Milestone_file Milestone_file::Read(const std::filesystem::path& file, std::string* why) {
    // A missing file is the normal first start: an empty record, with *why left as it was. An
    // unreadable file gives an empty record too, but with a reason.
    if (!files::Exists(file)) return {};
    auto text = files::Read_all(file, max_bytes);
    if (!text) {
        if (why) *why = "it cannot be read or is too large";
        return {};
    }
    return Parse(*text, why);
}

Milestone_file Milestone_file::Parse(std::string_view text, std::string* why) {
    Milestone_file f;
    pugi::xml_document doc;
    if (!xml::Parse(doc, text) || std::string_view(doc.document_element().name()) != "Milestones") {
        if (why) *why = "it is not a milestones file of this game";
        return f;
    }
    pugi::xml_node root = doc.document_element();
    int64_t next = 1;
    // A number that cannot be read or is below 1 leaves next_life at its default and is not
    // counted as a bad entry.
    if (num::Parse_long(root.attribute("next_life").value(), next) && next > 0) f.next_life = next;
    size_t bad = 0;
    for (pugi::xml_node n : root.children("milestone")) {
        Milestone_earned m;
        // The first entry of a key wins. A later one with the same key counts as bad, as do those
        // past max_entries, so Find has one answer for a key.
        if (!Read_earned(n, m) || f.Find(m.key) || f.earned.size() >= max_entries) {
            ++bad;
            continue;
        }
        f.earned.push_back(std::move(m));
    }
    if (pugi::xml_node c = root.child("current")) {
        // Read into a value of its own and moved into f only when every part was good, so the
        // progress is never a mix of read and default figures.
        Life_progress p;
        bool ok = num::Parse_long(c.attribute("life").value(), p.life) &&
                  num::Parse_int(c.attribute("illnesses").value(), p.illnesses) &&
                  num::Parse_int(c.attribute("bonds_to_term").value(), p.bonds_to_term) &&
                  num::Parse_int(c.attribute("crises").value(), p.crises) &&
                  num::Parse_bool(c.attribute("in_crisis").value(), p.in_crisis) &&
                  num::Parse_long(c.attribute("crisis_worth").value(), p.crisis_worth);
        for (pugi::xml_node e : c.children("earned")) {
            std::string k = e.attribute("key").value();
            // Too many keys drop the whole progress, not just the surplus. Earn stops at the same
            // max_entries, so a file written from its list stays within this.
            if (!Key_form(k) || p.earned.size() >= max_entries) {
                ok = false;
                break;
            }
            if (std::find(p.earned.begin(), p.earned.end(), k) == p.earned.end())
                p.earned.push_back(k);
        }
        if (ok)
            f.current = std::move(p);
        else
            ++bad;
    }
    // A reason here does not mean that the result is empty: the good entries are returned along
    // with it.
    if (bad > 0 && why) *why = std::to_string(bad) + " of its entries cannot be read";
    return f;
}

namespace {

// Puts the file's text into a buffer made large enough first: an attribute
// as pugixml writes one, its name and '="' given together (` key="`), a
// text up to a NUL and escaped, or a whole number.
class Writer {
public:
    // No later write checks for room, so `most` must cover the whole text. Whoever adds output to
    // Text has to add its room to the sum there.
    explicit Writer(size_t most) : buf_(new char[most]), p_(buf_.get()) {}
    void Put(std::string_view s) { p_ = std::copy(s.begin(), s.end(), p_); }
    void Attribute(std::string_view name_eq, std::string_view value) {
        Put(name_eq);
        for (char ch : value) {
            const unsigned char c = static_cast<unsigned char>(ch);
            // pugixml takes a value as a C string, so a text ends at its first NUL here as well.
            if (c == 0) break;
            // The comparison is made on the unsigned byte: as a signed char, the bytes of UTF-8
            // letters would be negative and be taken for control characters.
            if (c >= 32 && c != '"' && c != '&' && c != '<') {
                *p_++ = ch;
                continue;
            }
            switch (c) {
                case '"':
                    Put("&quot;");
                    break;
                case '&':
                    Put("&amp;");
                    break;
                case '<':
                    Put("&lt;");
                    break;
                default: {
                    // Only values below 32 get here, so two digits are enough: a newline (10)
                    // becomes "&#10;" and a tab (9) becomes "&#09;".
                    const char code[] = {'&', '#', char('0' + c / 10), char('0' + c % 10), ';'};
                    Put(std::string_view(code, sizeof code));
                }
            }
        }
        *p_++ = '"';
    }
    void Attribute(std::string_view name_eq, int64_t value) {
        Put(name_eq);
        p_ += num::Int_chars(value, p_);
        *p_++ = '"';
    }
    // The buffer is sized for the worst case; only the part up to p_ is copied out.
    std::string Done() const { return std::string(buf_.get(), size_t(p_ - buf_.get())); }
    // The room a text takes at most: every byte escaped.
    static size_t Most(std::string_view text) { return 6 * text.size(); }

private:
    std::unique_ptr<char[]> buf_;  // left unset: only what is written is read
    char* p_;
};

// An element line's room beside its texts: its tag, its attributes' names
// and whole numbers (32 bytes each at most, as Int_chars writes them).
constexpr size_t kLine = 512;

}  // namespace

// Written straight into text, byte for byte as pugixml indents the same
// tree: the file is written again whenever the life's progress moves, most
// weeks, and building a document for it cost far more than the week's checks.
std::string Milestone_file::Text() const {
    // Three lines' room for what is there whatever the lists hold: the opening, the current
    // element and the closing tags. Each entry below adds a line and its texts at six bytes a
    // byte, the length of "&quot;"; a name of 64 bytes reserves 384.
    size_t most = 3 * kLine;
    for (const Milestone_earned& m : earned)
        most += kLine + Writer::Most(m.key) + Writer::Most(m.date) + Writer::Most(m.name);
    for (const std::string& k : current.earned) most += kLine + Writer::Most(k);
    Writer w(most);
    w.Put("<?xml version=\"1.0\"?>\n<Milestones");
    w.Attribute(" next_life=\"", next_life);
    w.Put(">\n");
    for (const Milestone_earned& m : earned) {
        w.Put("  <milestone");
        w.Attribute(" key=\"", m.key);
        w.Attribute(" date=\"", m.date);
        w.Attribute(" life=\"", m.life);
        w.Attribute(" name=\"", m.name);
        w.Attribute(" age=\"", m.age);
        w.Attribute(" year=\"", m.year);
        w.Attribute(" lives=\"", m.lives);
        w.Attribute(" last_life=\"", m.last_life);
        w.Put(" />\n");
    }
    const Life_progress& p = current;
    w.Put("  <current");
    w.Attribute(" life=\"", p.life);
    w.Attribute(" illnesses=\"", p.illnesses);
    w.Attribute(" bonds_to_term=\"", p.bonds_to_term);
    w.Attribute(" crises=\"", p.crises);
    // Written out ready-made, because a bool given to Attribute would turn into a whole number and
    // come out as 1 or 0.
    w.Put(p.in_crisis ? " in_crisis=\"True\"" : " in_crisis=\"False\"");
    w.Attribute(" crisis_worth=\"", p.crisis_worth);
    // An element without children closes itself, as pugixml writes it.
    if (p.earned.empty()) {
        w.Put(" />\n");
    } else {
        w.Put(">\n");
        for (const std::string& k : p.earned) {
            w.Put("    <earned");
            w.Attribute(" key=\"", k);
            w.Put(" />\n");
        }
        w.Put("  </current>\n");
    }
    w.Put("</Milestones>\n");
    return w.Done();
}

bool Milestone_file::Write(const std::filesystem::path& file, std::string* why) const {
    return files::Write_atomic(file, Text(), why);
}

// The pointer goes into `earned` and is good only until that list changes.
const Milestone_earned* Milestone_file::Find(std::string_view key) const {
    for (const Milestone_earned& m : earned)
        if (m.key == key) return &m;
    return nullptr;
}

// Works on two lists: the current life's keys, which decide the answer, and the record over all
// lives, which keeps the name, age, year and date of the first time. True means that this life did
// not have the key yet.
bool Milestone_file::Earn(std::string_view key, const std::string& name, int32_t age, int32_t year,
                          const std::string& date) {
    auto& mine = current.earned;
    if (std::find(mine.begin(), mine.end(), key) != mine.end()) return false;
    if (mine.size() >= max_entries) return false;
    mine.emplace_back(key);
    auto it = std::find_if(earned.begin(), earned.end(),
                           [&](const Milestone_earned& m) { return m.key == key; });
    if (it == earned.end()) {
        // With the overall record full, the life still has its milestone, so the answer stays
        // true; only the lasting entry is not made.
        if (earned.size() >= max_entries) return true;
        Milestone_earned m;
        m.key = std::string(key);
        m.date = date;
        m.life = current.life;
        m.name = Text_field::Cut(name, kNameBytes);
        m.age = age;
        m.year = year;
        earned.push_back(std::move(m));
        // push_back may move the list's storage, so the iterator is taken anew.
        it = earned.end() - 1;
    }
    // Counts a life once for each milestone, even if its progress was lost and the key is earned
    // again. First earned in life 3, lives becomes 1; life 5 makes it 2, and a repeat in life 5
    // finds last_life at 5 and adds nothing. A fresh entry has lives at 0 and is counted whatever
    // its last_life holds.
    if (it->last_life != current.life || it->lives == 0) {
        it->lives = it->lives < INT32_MAX ? it->lives + 1 : it->lives;
        it->last_life = current.life;
    }
    return true;
}

int64_t Milestone_file::Take_life_number(const std::filesystem::path& data_dir, int64_t at_least,
                                         std::string* why) {
    const auto file = data_dir / filename;
    Milestone_file f = Read(file);
    // at_least lets the caller keep the number clear of those in use elsewhere, even when this
    // file is gone or damaged. With next_life 7 and at_least 12 the life gets 12, and 13 is stored
    // for the next.
    int64_t n = std::max({f.next_life, at_least, int64_t(1)});
    f.next_life = n + 1;
    // The progress of the life before is dropped here, while the milestones earned over all lives
    // stay.
    f.current = Life_progress{};
    f.current.life = n;
    // A failed write shows only in *why; the number is returned either way.
    f.Write(file, why);
    return n;
}
