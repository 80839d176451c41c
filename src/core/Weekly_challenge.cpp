// The weekly challenge: a start from the calendar week, kept beside the save,
// and the recording of what is played in it.
#include "core/Weekly_challenge.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>

#include "core/Milestone_book.h"
#include "platform/Files.h"
#include "platform/Game_data.h"
#include "platform/Number_format.h"
#include "platform/Ui_model.h"
#include "platform/Xml.h"

namespace {

// Days since 1970-01-01 of a day of the proleptic Gregorian calendar.
int64_t Days_from_civil(int64_t y, int64_t m, int64_t d) {
    // January and February count as months 13 and 14 of the year before, so a leap day comes last
    // in the counted year and shifts no other month.
    y -= m <= 2;
    // Integer division cuts toward zero; taking 399 off a negative year first makes it round down,
    // which keeps yoe within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days since 1 March. For 2025-01-04 the counted year is 2024, (153 * 10 + 2) / 5 is 306, and
    // doy is 309.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 2025-01-04: 5 * 146097 + 9075 - 719468 = 20092.
    return era * 146097 + doe - 719468;
}

// The exact inverse of Days_from_civil, with the same years starting in March. Of_date relies on
// the two agreeing, so change them together.
void Civil_from_days(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The three corrections take out the leap days counted so far, so that dividing by 365 does
    // not move on to the next year too early.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y = yoe + era * 400 + (m <= 2);
}

// Monday 0 … Sunday 6; 1970-01-01 was a Thursday.
int64_t Weekday(int64_t days) {
    // The remainder of a negative day number is negative or zero, so 7 is added before the shift
    // by 3. Day 0 gives 3, Thursday; day 20092 gives 5, Saturday.
    return ((days % 7) + 7 + 3) % 7;
}

std::string Two(int64_t v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

// Each step can be undone, so two different inputs never give the same output. Changing a constant
// changes the challenge of the weeks, and Parse then refuses files written before.
uint64_t Mix(uint64_t x) {
    // splitmix64's finaliser: every bit of the week reaches every bit of the seed.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Accepts 1 to 64 characters. The cast matters: isalnum is undefined for a negative char, which a
// byte above 127 can be.
bool Key_form(std::string_view k) {
    if (k.empty() || k.size() > 64) return false;
    for (char c : k)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// `on` is kept apart from the stream being open: after a failed write the stream is still open,
// but nothing more is recorded. `file` tells which save folder the recording belongs to.
struct Log_state {
    std::filesystem::path file;
    std::ofstream out;
    bool on = false;
};

// One recording for the whole process, created at first use; the static methods below share it.
Log_state& State() {
    static Log_state s;
    return s;
}

void Write_line(Log_state& s, std::string_view line) {
    s.out << line << '\n';
    // Flushing each line hands it to the system at once, so a crash of the game does not lose it
    // and a failed write shows in the test below.
    s.out.flush();
    // A full disk: the recording stops, the game goes on (its card will not check).
    if (!s.out) s.on = false;
}

}  // namespace

// The year is not padded, while Parse wants exactly eight characters, so the text reads back only
// for years 1000 to 9999.
std::string Iso_week::Text() const {
    return std::to_string(year) + "-W" + Two(week);
}

std::optional<Iso_week> Iso_week::Parse(std::string_view t) {
    if (t.size() != 8 || t[4] != '-' || t[5] != 'W') return std::nullopt;
    int32_t y = 0, w = 0;
    if (!num::Parse_int(t.substr(0, 4), y) || !num::Parse_int(t.substr(6), w)) return std::nullopt;
    // "2025-W+7" has the right length too, so a sign in the place of a week digit is refused here.
    if (t[0] == '-' || t[6] == '-' || t[6] == '+' || w < 1 || w > 53 || y < 1) return std::nullopt;
    Iso_week iw{y, w};
    // Week 53 only in the years that have one.
    auto back = Of_date(iw.Monday());
    // 2025-W53 would start on 2025-12-29, but the Thursday of that week is 2026-01-01, so Of_date
    // answers 2026-W01 and the text is refused.
    if (!back || !(*back == iw)) return std::nullopt;
    return iw;
}

std::optional<Iso_week> Iso_week::Of_date(std::string_view d) {
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return std::nullopt;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (d[i] < '0' || d[i] > '9') return std::nullopt;
    int32_t y = 0, m = 0, day = 0;
    // The loop above let only digits through, so the results of these three calls are not tested.
    num::Parse_int(d.substr(0, 4), y);
    num::Parse_int(d.substr(5, 2), m);
    num::Parse_int(d.substr(8, 2), day);
    if (m < 1 || m > 12 || day < 1 || y < 1) return std::nullopt;
    const int64_t days = Days_from_civil(y, m, day);
    int64_t cy, cm, cd;
    // Going to a day number and back replaces a table of month lengths: 30 February 2025 comes
    // back as 2 March and no longer matches.
    Civil_from_days(days, cy, cm, cd);
    if (cy != y || cm != m || cd != day) return std::nullopt;  // 2025-02-30
    // The week is the ISO year's whose Thursday it holds.
    const int64_t thursday = days - Weekday(days) + 3;
    int64_t ty, tm, td;
    Civil_from_days(thursday, ty, tm, td);
    // 2024-12-30 is a Monday whose Thursday is 2025-01-02; that is 1 day after 1 January, 1 / 7 +
    // 1 is 1, and the answer is 2025-W01.
    const int64_t w = (thursday - Days_from_civil(ty, 1, 1)) / 7 + 1;
    return Iso_week{int32_t(ty), int32_t(w)};
}

std::string Iso_week::Monday() const {
    // 4 January always lies in ISO week 1, so its Monday starts the count. For 2025-W07: 20092 - 5
    // + 42 = 20129, which is 2025-02-10.
    const int64_t jan4 = Days_from_civil(year, 1, 4);
    const int64_t monday = jan4 - Weekday(jan4) + 7 * int64_t(week - 1);
    int64_t y, m, d;
    Civil_from_days(monday, y, m, d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld", static_cast<long long>(y),
                  static_cast<long long>(m), static_cast<long long>(d));
    return buf;
}

// Leaves name, starts and diamonds at their defaults; the caller fills them in. The rest follows
// from the week and the goals, which lets Parse rebuild a challenge and compare.
std::optional<Weekly_challenge> Weekly_challenge::For(Iso_week w,
                                                      const std::vector<Weekly_goal>& goals) {
    if (goals.empty()) return std::nullopt;
    Weekly_challenge c;
    c.week = w;
    // A week is at most 53, below 64, so no two weeks share a number: 2025-W07 gives 2025 * 64 + 7
    // = 129607.
    c.seed = Mix(uint64_t(w.year) * 64 + uint64_t(w.week));
    c.country = int32_t(c.seed % 3);
    c.biography = int32_t((c.seed >> 8) % 6);
    // The choice depends on both the number and the order of the goals. Adding or moving one can
    // change a week's goal, and a stored challenge of that week is then refused by Parse.
    c.goal = goals[size_t((c.seed >> 16) % goals.size())];
    return c;
}

// The first scene takes the plain seed. Later starts are mixed in, and two different later starts
// never get the same seed, while the same start always gets the same one again.
uint64_t Weekly_challenge::Seed_of_start(int32_t start) const {
    return start == 0 ? seed : Mix(seed ^ Mix(uint64_t(start)));
}

// Country and biography are written for the reader only: Parse works them out again from the week
// and does not look at them.
std::string Weekly_challenge::Text() const {
    pugi::xml_document doc;
    pugi::xml_node n = doc.append_child("Weekly");
    n.append_attribute("week").set_value(week.Text().c_str());
    n.append_attribute("seed").set_value(std::to_string(seed).c_str());
    n.append_attribute("country").set_value(num::Int(country).c_str());
    n.append_attribute("biography").set_value(num::Int(biography).c_str());
    n.append_attribute("goal").set_value(goal.key.c_str());
    n.append_attribute("name").set_value(name.c_str());
    n.append_attribute("starts").set_value(num::Int(starts).c_str());
    n.append_attribute("diamonds").set_value(num::Int(diamonds).c_str());
    return xml::To_string_pretty(doc);
}

// `out` is assigned only at the very end, so a refused text leaves it untouched; `why` is set on
// each refusal.
bool Weekly_challenge::Parse(std::string_view text, const std::vector<Weekly_goal>& goals,
                             Weekly_challenge& out, std::string& why) {
    pugi::xml_document doc;
    if (!xml::Parse(doc, text) || std::string_view(doc.document_element().name()) != "Weekly")
        return why = "it is not a weekly challenge of this game", false;
    pugi::xml_node n = doc.document_element();
    auto w = Iso_week::Parse(n.attribute("week").value());
    if (!w) return why = "its week cannot be read", false;
    // The start is the week's: only what the player chose is taken from the file.
    auto c = For(*w, goals);
    if (!c) return why = "there are no weekly goals", false;
    // The seed is compared as text, so it must stand exactly as Text writes it. A missing
    // attribute reads as empty and fails as well.
    if (n.attribute("seed").value() != std::to_string(c->seed) ||
        n.attribute("goal").value() != c->goal.key)
        return why = "it is not the challenge of its week", false;
    if (!num::Parse_int(n.attribute("starts").value(), c->starts) || c->starts < 0 ||
        !num::Parse_int(n.attribute("diamonds").value(), c->diamonds))
        return why = "its figures cannot be read", false;
    // A name that is too long is cut, not refused, so it does not cost the player the challenge.
    c->name = Text_field::Cut(n.attribute("name").value(), 64);
    out = *c;
    return true;
}

// Nothing comes back in two cases: with no file `why` stays as it was, with an unusable file it
// gets the reason. Weekly_run::Start tells a standard life from a damaged challenge by this.
std::optional<Weekly_challenge> Weekly_challenge::Read(const std::filesystem::path& dir,
                                                       const std::vector<Weekly_goal>& goals,
                                                       std::string* why) {
    const auto file = dir / filename;
    if (!files::Exists(file)) return std::nullopt;
    auto text = files::Read_all(file, 64 * 1024);
    std::string w;
    Weekly_challenge c;
    if (!text)
        w = "it cannot be read or is too large";
    else if (Parse(*text, goals, c, w))
        return c;
    if (why) *why = w;
    return std::nullopt;
}

bool Weekly_challenge::Write(const std::filesystem::path& dir, std::string* why) const {
    return files::Write_atomic(dir / filename, Text(), why);
}

void Weekly_challenge::Delete(const std::filesystem::path& dir) {
    files::Remove(dir / filename);
    Log_state& s = State();
    // The stream is closed before its file is removed, since Windows does not delete a file held
    // open this way. A recording in another folder goes on.
    if (s.on && s.file == dir / log_name) {
        s.out.close();
        s.on = false;
    }
    files::Remove(dir / log_name);
}

std::vector<Weekly_goal> Weekly_challenge::Read_goals(const std::filesystem::path& file) {
    // Always throws, and the code below counts on it: `*text` is read right after the check. One
    // bad goal therefore rejects the whole file.
    auto fail = [&](const std::string& why) {
        throw std::runtime_error(file.string() + ": " + why);
    };
    auto text = files::Read_all(file, 1u << 20);
    if (!text) fail("cannot be read");
    pugi::xml_document doc;
    if (!xml::Parse(doc, *text)) fail("is not a well-formed document");
    std::vector<Weekly_goal> goals;
    int k = 0;
    for (pugi::xml_node n : doc.document_element().children("goal")) {
        ++k;
        Weekly_goal g;
        g.key = n.attribute("key").value();
        g.measure = n.attribute("measure").value();
        const std::string at = "goal " + std::to_string(k) + " (" + g.key + "): ";
        if (!Key_form(g.key)) fail(at + "its key is letters, digits and '_'");
        // Parse compares a stored goal by its key, so a key must name one goal only.
        for (const Weekly_goal& o : goals)
            if (o.key == g.key) fail(at + "its key is used twice");
        if (!num::Parse_int(n.attribute("age").value(), g.age) || g.age < 19 || g.age > 64)
            fail(at + "its age is 19 to 64");
        if (g.measure.empty()) fail(at + "it measures nothing");
        try {
            // Parsing the measure on loading brings a mistake in it to light at once, with the
            // goal's position, and not when a life reaches the goal's age.
            g.value = Record_condition::Parse(g.measure, Milestone_book::Names());
        } catch (const Condition_error& e) {
            fail(at + e.what());
        }
        goals.push_back(std::move(g));
    }
    return goals;
}

const std::vector<Weekly_goal>& Weekly_challenge::Shipped_goals(
    const std::filesystem::path& resources) {
    // Inserting into a std::map does not move its other entries, so a reference handed out earlier
    // stays good. A failed reading is kept too, as an empty list, and not tried again in this run.
    static std::map<std::filesystem::path, std::vector<Weekly_goal>> kept;
    auto it = kept.find(resources);
    if (it != kept.end()) return it->second;
    std::filesystem::path file = resources / "milestones.xml";
    if (!files::Exists(file)) file = game_data::Find("milestones.xml").dir / "milestones.xml";
    std::vector<Weekly_goal> goals;
    try {
        goals = Read_goals(file);
    } catch (const std::exception&) {
        goals.clear();
    }
    return kept[resources] = std::move(goals);
}

// Returned by reference so that one side can set it and Weekly_run::Start can empty it, which
// keeps a choice from starting two lives.
std::optional<Weekly_challenge>& Weekly_challenge::Chosen() {
    static std::optional<Weekly_challenge> c;
    return c;
}

void Weekly_challenge::Begin_log(const std::filesystem::path& dir, const Weekly_challenge& c) {
    Log_state& s = State();
    // An ofstream that is already open refuses another open, so the earlier recording is closed
    // first.
    if (s.out.is_open()) s.out.close();
    s.file = dir / log_name;
    std::error_code ec;
    // The error is not looked at: if the folder cannot be made, opening the file fails and the
    // recording stays off.
    std::filesystem::create_directories(dir, ec);
    // Binary mode keeps each line end a single byte on every platform, so the same play gives the
    // same checksum. An older recording is cut to nothing.
    s.out.open(s.file, std::ios::out | std::ios::trunc | std::ios::binary);
    s.on = bool(s.out);
    if (!s.on) return;
    Write_line(s, "# Weekly Fortune " WF_VERSION ", the weekly challenge of " + c.week.Text() +
                      ", recorded as console commands.");
    Write_line(
        s, "# Replay it with: weekly-fortune --headless --today " + c.week.Monday() + " THIS_FILE");
    // One word as the console reads it: a double quote inside doubled.
    std::string name;
    // The name Al "Ace" is written as "Al ""Ace""".
    for (char ch : c.name) name += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    Write_line(s, "new challenge \"" + name + "\"");
}

void Weekly_challenge::Resume_log(const std::filesystem::path& dir, bool saved) {
    Log_state& s = State();
    if (!saved || !files::Exists(dir / filename) || !files::Exists(dir / log_name)) return;
    // Already recording to this file: no second "restart" line may go in, as the game was not
    // closed.
    if (s.on && s.file == dir / log_name) return;
    if (s.out.is_open()) s.out.close();
    s.file = dir / log_name;
    // Appends, so what was recorded before the game was closed stays in front of the "restart"
    // line.
    s.out.open(s.file, std::ios::out | std::ios::app | std::ios::binary);
    s.on = bool(s.out);
    if (s.on) Write_line(s, "restart");
}

// Does nothing when no recording is on, so a caller need not ask first.
void Weekly_challenge::Log(std::string_view line) {
    Log_state& s = State();
    if (s.on) Write_line(s, line);
}

bool Weekly_challenge::Logging() {
    return State().on;
}

// The file is closed before it is read, so the text holds every line written. An unreadable file,
// or one over 64 MiB, gives an empty text, which At_end takes as no recording.
std::string Weekly_challenge::End_log() {
    Log_state& s = State();
    if (s.out.is_open()) s.out.close();
    s.on = false;
    auto text = files::Read_all(s.file, 64u << 20);
    return text ? *text : std::string();
}

std::string Weekly_challenge::Checksum(std::string_view bytes) {
    uint64_t h = 14695981039346656037ull;
    // The bytes must be unsigned: a negative char would spread its sign over the upper bits of h
    // and give another checksum.
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // 16 digits and the closing zero. An empty input gives cbf29ce484222325, the starting value.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

std::optional<Weekly_challenge::Result>& Weekly_challenge::Last_result() {
    static std::optional<Result> r;
    return r;
}
