// The hall of fame's file: one element per life, every attribute checked.
#include "persistence/Hall_of_fame.h"

#include <algorithm>
#include <pugixml.hpp>
#include <utility>

#include "core/Life_rules.h"
#include "core/Scenario.h"
#include "platform/Files.h"
#include "platform/Number_format.h"
#include "platform/Ui_model.h"
#include "platform/Xml.h"

namespace {

// Names are typed by players and files are shared: keep them to the length
// the new-game panel allows.
constexpr size_t kNameBytes = 64;

// An identity as lives are given them: a few letters and digits, no more.
bool Life_id_form(const std::string& id) {
    // Capital letters do not pass: "a1b2" is an identity, "A1b2" is not. The callers clear an
    // identity that fails here and keep the life.
    if (id.empty() || id.size() > 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

// A key of the game's data: letters, digits and '_' only.
bool Key_form(std::string_view k) {
    // An empty key fails, so callers that allow a missing key have to treat that case themselves.
    if (k.empty() || k.size() > kNameBytes) return false;
    for (char c : k)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
              c == '_'))
            return false;
    return true;
}

// An ISO week, "2025-W07".
bool Week_form(std::string_view w) {
    // The length is tested first, which makes the fixed positions below valid to read. This checks
    // the shape of the text and not whether the year has such a week.
    if (w.size() != 8 || w[4] != '-' || w[5] != 'W') return false;
    for (size_t i : {0, 1, 2, 3, 6, 7})
        if (w[i] < '0' || w[i] > '9') return false;
    return true;
}

}  // namespace

// Fills e from one element and returns false when the life must be left out; e may then be half
// filled, and Parse discards it. There are two grades of damage: a bad identity, date or ribbon is
// cleared and the life kept, while a bad ending, rule list, scenario name, weekly part or figure
// rejects it.
bool Hall_of_fame::Read_entry(const pugi::xml_node& n, Fame_entry& e) {
    auto i32 = [&](const char* a, int32_t& v) { return num::Parse_int(n.attribute(a).value(), v); };
    auto i64 = [&](const char* a, int64_t& v) {
        return num::Parse_long(n.attribute(a).value(), v);
    };
    auto flag = [&](const char* a, bool& v) { return num::Parse_bool(n.attribute(a).value(), v); };
    e.name = Text_field::Cut(n.attribute("name").value(), kNameBytes);
    if (!Ending_of(n.attribute("ending").value(), e.ending)) return false;
    e.date = n.attribute("date").value();
    e.id = n.attribute("id").value();
    // A life without an identity can still be listed, but it is no longer recognised as a
    // duplicate, since Rank_of finds nothing for an empty one.
    if (!Life_id_form(e.id)) e.id.clear();
    if (!Hall_of_fame::Is_date(e.date)) e.date.clear();
    // The rules of the life, when it had any; older files have none.
    if (!Life_rules::Parse_words(n.attribute("challenges").value(), e.challenges)) return false;
    e.scenario = n.attribute("scenario").value();
    // No scenario is fine; a name that is present but not valid rejects the life.
    if (!e.scenario.empty() && !Scenario::Valid_name(e.scenario)) return false;
    e.scenario_title = Text_field::Cut(n.attribute("scenario_title").value(), kNameBytes);
    e.ribbon = n.attribute("ribbon").value();
    if (!Key_form(e.ribbon)) e.ribbon.clear();
    // A weekly challenge's: its week, its goal and its result, all or none.
    e.week = n.attribute("week").value();
    e.goal = n.attribute("goal").value();
    if (!e.week.empty() || n.attribute("result")) {
        // A result without a week comes here as well and is rejected, because Week_form refuses
        // the empty text.
        if (!Week_form(e.week) || !Key_form(e.goal) ||
            !num::Parse_long(n.attribute("result").value(), e.result))
            return false;
    }
    // One figure that does not parse rejects the life. Ages, years and amounts are not bounded
    // here; Kept does that when the life is added.
    return i32("country", e.country) && i32("biography", e.biography) && i32("age", e.age) &&
           i64("peak", e.peak) && i32("peak_age", e.peak_age) && i32("peak_year", e.peak_year) &&
           i64("score", e.score) && i32("founded", e.founded) && flag("warming", e.warm_stopped) &&
           flag("peace", e.peace_achieved);
}

// These words are the file's format: Write_entry stores them and Ending_of reads them back, so
// changing one makes older files lose the lives that use it.
const char* Hall_of_fame::Ending_name(Life_end e) {
    switch (e) {
        case Life_end::Won:
            return "won";
        case Life_end::Early:
            return "early";
        case Life_end::Bankrupt:
            return "bankrupt";
        case Life_end::Given_up:
            return "given_up";
        case Life_end::Challenge:
            return "challenge";
    }
    return "won";
}

// Finds the ending by comparing with Ending_name, so the words are spelled in one place. A new
// ending must join this list too, or its lives are written but not read back. On failure e is
// unchanged.
bool Hall_of_fame::Ending_of(std::string_view name, Life_end& e) {
    for (Life_end x : {Life_end::Won, Life_end::Early, Life_end::Bankrupt, Life_end::Given_up,
                       Life_end::Challenge})
        if (name == Ending_name(x)) {
            e = x;
            return true;
        }
    return false;
}

bool Hall_of_fame::Is_date(std::string_view d) {
    // The length test comes first, so the positions read below exist.
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (d[i] < '0' || d[i] > '9') return false;
    // Reads n digits from position i as a number; the digits were checked above. For "2025-02-07",
    // at(5, 2) gives 2.
    auto at = [&](size_t i, size_t n) {
        int v = 0;
        for (size_t k = i; k < i + n; ++k) v = v * 10 + (d[k] - '0');
        return v;
    };
    const int year = at(0, 4), month = at(5, 2), day = at(8, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // By this rule 2024 and 2000 are leap years and 1900 is not, as it divides by 100 but not by
    // 400.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month is known to be 1 to 12 here, which keeps the index in the table. In February a
    // leap year adds one day: 2024-02-29 passes and 2025-02-29 does not.
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// A higher score wins, and the peak decides between equal scores. When both are equal the answer
// is false either way round, which Add relies on to put a newcomer behind its equals.
bool Hall_of_fame::Better(const Fame_entry& a, const Fame_entry& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.peak > b.peak;
}

// A missing file is an empty hall and leaves *why untouched; an unreadable or oversized one is
// also empty, but with the reason given.
Hall_of_fame Hall_of_fame::Read(const std::filesystem::path& file, std::string* why) {
    if (!files::Exists(file)) return {};
    auto text = files::Read_all(file, max_bytes);
    if (!text) {
        if (why) *why = "it cannot be read or is too large";
        return {};
    }
    return Parse(*text, why);
}

Hall_of_fame Hall_of_fame::Parse(std::string_view text, std::string* why) {
    Hall_of_fame h;
    pugi::xml_document doc;
    if (!xml::Parse(doc, text)) {
        if (why) *why = "it is not a well-formed document";
        return h;
    }
    // Counts lives that fail to read or do not fit their week. A life that reads well but ranks
    // too low for a table is dropped without being counted.
    size_t bad = 0;
    // Lives go through Add_any instead of being appended, so ranking, limits and duplicates hold
    // whatever order the file has them in. The file's order still decides between equals.
    for (pugi::xml_node n : doc.document_element().children("life")) {
        Fame_entry e;
        if (Read_entry(n, e))
            h.Add_any(e);
        else
            ++bad;
    }
    for (pugi::xml_node w : doc.document_element().children("week")) {
        // A life inside a week repeats that week and goal in its own attributes, and both must
        // agree with the enclosing element, or the life counts as bad.
        const std::string week = w.attribute("key").value(), goal = w.attribute("goal").value();
        for (pugi::xml_node n : w.children("life")) {
            Fame_entry e;
            if (Read_entry(n, e) && e.week == week && e.goal == goal)
                h.Add_weekly(e);
            else
                ++bad;
        }
    }
    if (bad > 0 && why) *why = std::to_string(bad) + " of its lives cannot be read";
    return h;
}

bool Hall_of_fame::Write(const std::filesystem::path& file) const {
    return files::Write_atomic(file, Text());
}

// Lives are written in table order, best first, so that reading them back through Add keeps the
// order of ties.
std::string Hall_of_fame::Text() const {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Hall_of_fame");
    for (const Fame_entry& e : entries) {
        pugi::xml_node n = root.append_child("life");
        Write_entry(n, e);
    }
    for (const Weekly_table& w : weeks) {
        pugi::xml_node t = root.append_child("week");
        t.append_attribute("key").set_value(w.week.c_str());
        t.append_attribute("goal").set_value(w.goal.c_str());
        for (const Fame_entry& e : w.entries) {
            pugi::xml_node n = t.append_child("life");
            Write_entry(n, e);
        }
    }
    return xml::To_string_pretty(doc);
}

// The counterpart of Read_entry: the attribute names must match. Optional parts are left out when
// empty.
void Hall_of_fame::Write_entry(pugi::xml_node& n, const Fame_entry& e) {
    n.append_attribute("name").set_value(e.name.c_str());
    n.append_attribute("country").set_value(num::Int(e.country).c_str());
    n.append_attribute("biography").set_value(num::Int(e.biography).c_str());
    n.append_attribute("age").set_value(num::Int(e.age).c_str());
    n.append_attribute("ending").set_value(Ending_name(e.ending));
    n.append_attribute("peak").set_value(num::Int(e.peak).c_str());
    n.append_attribute("peak_age").set_value(num::Int(e.peak_age).c_str());
    n.append_attribute("peak_year").set_value(num::Int(e.peak_year).c_str());
    n.append_attribute("score").set_value(num::Int(e.score).c_str());
    n.append_attribute("founded").set_value(num::Int(e.founded).c_str());
    n.append_attribute("warming").set_value(num::Bool(e.warm_stopped).c_str());
    n.append_attribute("peace").set_value(num::Bool(e.peace_achieved).c_str());
    n.append_attribute("date").set_value(e.date.c_str());
    if (!e.id.empty()) n.append_attribute("id").set_value(e.id.c_str());
    // The flags are stored as words, which Read_entry turns back with Parse_words. A temporary
    // Life_rules is made just to get them.
    if (e.challenges != 0) {
        Life_rules r;
        r.challenges = e.challenges;
        n.append_attribute("challenges").set_value(r.Words().c_str());
    }
    if (!e.scenario.empty()) {
        n.append_attribute("scenario").set_value(e.scenario.c_str());
        n.append_attribute("scenario_title").set_value(e.scenario_title.c_str());
    }
    if (!e.ribbon.empty()) n.append_attribute("ribbon").set_value(e.ribbon.c_str());
    // The three weekly attributes go together. A result written without a week would make
    // Read_entry refuse the life.
    if (!e.week.empty()) {
        n.append_attribute("week").set_value(e.week.c_str());
        n.append_attribute("goal").set_value(e.goal.c_str());
        n.append_attribute("result").set_value(num::Int(e.result).c_str());
    }
}

// Gives the position counted from 0, or -1. Several lives may lack an identity, so an empty one
// matches none of them.
int Hall_of_fame::Rank_of(const std::string& id) const {
    if (id.empty()) return -1;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].id == id) return int(i);
    return -1;
}

namespace {

// A life's figures bounded to what a table shows.
Fame_entry Kept(const Fame_entry& e) {
    // Works on a copy, so the caller's entry is unchanged. Values out of range are pulled to the
    // nearest bound and not refused: a peak year of 12000 becomes 9999, and one of -5 becomes 0.
    Fame_entry kept = e;
    if (!Life_id_form(kept.id)) kept.id.clear();
    kept.name = Text_field::Cut(kept.name, kNameBytes);
    kept.age = std::clamp(kept.age, 0, Hall_of_fame::max_age);
    kept.peak_age = std::clamp(kept.peak_age, 0, Hall_of_fame::max_age);
    kept.peak_year = std::clamp(kept.peak_year, 0, 9999);
    kept.founded = std::clamp(kept.founded, 0, 9999);
    kept.peak = std::clamp(kept.peak, -Hall_of_fame::max_amount, Hall_of_fame::max_amount);
    kept.score = std::clamp(kept.score, -Hall_of_fame::max_amount, Hall_of_fame::max_amount);
    kept.result = std::clamp(kept.result, -Hall_of_fame::max_amount, Hall_of_fame::max_amount);
    if (!Hall_of_fame::Is_date(kept.date)) kept.date.clear();
    return kept;
}

}  // namespace

int Hall_of_fame::Add(const Fame_entry& e) {
    // Adding the same life twice changes nothing and returns the rank it already holds.
    if (int held = Rank_of(e.id); held >= 0) return held;
    // Bounding comes before ranking, so two scores above max_amount become equal and the peak
    // decides between them.
    Fame_entry kept = Kept(e);
    // After every life at least as good: a tie goes to the life finished first.
    auto at = std::find_if(entries.begin(), entries.end(),
                           [&](const Fame_entry& x) { return Better(kept, x); });
    // With scores 90, 70, 70, 50 and equal peaks, a new 70 stops at the 50 and gets rank 3. The
    // rank is taken now because the insertion may invalidate the iterator.
    size_t rank = size_t(at - entries.begin());
    // The newcomer would stand behind a full table. Otherwise it goes in, and the last life falls
    // out if the table has grown past its limit.
    if (rank >= max_entries) return -1;
    entries.insert(at, std::move(kept));
    if (entries.size() > max_entries) entries.resize(max_entries);
    return int(rank);
}

// Ranks a life in its week's table, creating the table when the week is new. Returns the rank in
// that week, or -1 when the week or goal is malformed or there is no room.
int Hall_of_fame::Add_weekly(const Fame_entry& e) {
    if (!Week_form(e.week) || !Key_form(e.goal)) return -1;
    auto t = std::find_if(weeks.begin(), weeks.end(),
                          [&](const Weekly_table& w) { return w.week == e.week; });
    if (t == weeks.end()) {
        // The weeks stand newest first; ISO weeks sort as their text does.
        auto at = std::find_if(weeks.begin(), weeks.end(),
                               [&](const Weekly_table& w) { return w.week < e.week; });
        // Refuses a week older than those kept when the list is already full.
        if (size_t(at - weeks.begin()) >= max_weeks) return -1;
        t = weeks.insert(at, Weekly_table{e.week, e.goal, {}});
        // The cut removes the oldest week, at the end. The new table stands at an index below
        // max_weeks, so t stays valid.
        if (weeks.size() > max_weeks) weeks.resize(max_weeks);
    }
    auto& list = t->entries;
    // The identity is compared within this week alone; lives without one are not checked for
    // duplicates.
    if (!e.id.empty())
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].id == e.id) return int(i);
    Fame_entry kept = Kept(e);
    // The week's goal is set by the first life added to it. A later life takes over that goal,
    // since Parse drops lives whose goal differs from their week's.
    kept.goal = t->goal;
    // The result alone decides here, not score or peak. Among 500, 300, 300 a new 300 goes to rank
    // 3, behind its equals.
    auto at = std::find_if(list.begin(), list.end(),
                           [&](const Fame_entry& x) { return kept.result > x.result; });
    size_t rank = size_t(at - list.begin());
    if (rank >= max_entries) return -1;
    list.insert(at, std::move(kept));
    if (list.size() > max_entries) list.resize(max_entries);
    return int(rank);
}

// The pointer leads into weeks, so it holds until that list changes or the hall is gone. A week
// without a table gives null.
const Weekly_table* Hall_of_fame::Week(std::string_view week) const {
    for (const Weekly_table& w : weeks)
        if (w.week == week) return &w;
    return nullptr;
}

// Sends a life to the table it belongs in. The returned rank counts within that table, and the
// value does not say which one it was.
int Hall_of_fame::Add_any(const Fame_entry& e) {
    if (e.week.empty()) return Add(e);
    // A weekly challenge that never reached its goal has no result to rank.
    return e.ending == Life_end::Challenge ? Add_weekly(e) : -1;
}

// Looks through the main table and the weekly ones, where Rank_of knows just the main table.
bool Hall_of_fame::Holds(const std::string& id) const {
    if (id.empty()) return false;
    if (Rank_of(id) >= 0) return true;
    for (const Weekly_table& w : weeks)
        for (const Fame_entry& e : w.entries)
            if (e.id == id) return true;
    return false;
}

// Returns copies, the main table first and then the weeks from newest to oldest, so the result is
// not one overall ranking.
std::vector<Fame_entry> Hall_of_fame::All() const {
    std::vector<Fame_entry> all = entries;
    for (const Weekly_table& w : weeks) all.insert(all.end(), w.entries.begin(), w.entries.end());
    return all;
}
