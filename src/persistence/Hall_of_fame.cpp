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
    if (id.empty() || id.size() > 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

bool Read_entry(const pugi::xml_node& n, Fame_entry& e) {
    auto i32 = [&](const char* a, int32_t& v) { return num::Parse_int(n.attribute(a).value(), v); };
    auto i64 = [&](const char* a, int64_t& v) {
        return num::Parse_long(n.attribute(a).value(), v);
    };
    auto flag = [&](const char* a, bool& v) { return num::Parse_bool(n.attribute(a).value(), v); };
    e.name = Text_field::Cut(n.attribute("name").value(), kNameBytes);
    std::string ending = n.attribute("ending").value();
    if (ending == "won")
        e.ending = Life_end::Won;
    else if (ending == "early")
        e.ending = Life_end::Early;
    else if (ending == "bankrupt")
        e.ending = Life_end::Bankrupt;
    else
        return false;
    e.date = n.attribute("date").value();
    e.id = n.attribute("id").value();
    if (!Life_id_form(e.id)) e.id.clear();
    if (!Hall_of_fame::Is_date(e.date)) e.date.clear();
    // The rules of the life, when it had any; older files have none.
    if (!Life_rules::Parse_words(n.attribute("challenges").value(), e.challenges)) return false;
    e.scenario = n.attribute("scenario").value();
    if (!e.scenario.empty() && !Scenario::Valid_name(e.scenario)) return false;
    e.scenario_title = Text_field::Cut(n.attribute("scenario_title").value(), kNameBytes);
    return i32("country", e.country) && i32("biography", e.biography) && i32("age", e.age) &&
           i64("peak", e.peak) && i32("peak_age", e.peak_age) && i32("peak_year", e.peak_year) &&
           i64("score", e.score) && i32("founded", e.founded) && flag("warming", e.warm_stopped) &&
           flag("peace", e.peace_achieved);
}

}  // namespace

const char* Hall_of_fame::Ending_name(Life_end e) {
    switch (e) {
        case Life_end::Won:
            return "won";
        case Life_end::Early:
            return "early";
        case Life_end::Bankrupt:
            return "bankrupt";
    }
    return "won";
}

bool Hall_of_fame::Is_date(std::string_view d) {
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (d[i] < '0' || d[i] > '9') return false;
    auto at = [&](size_t i, size_t n) {
        int v = 0;
        for (size_t k = i; k < i + n; ++k) v = v * 10 + (d[k] - '0');
        return v;
    };
    const int year = at(0, 4), month = at(5, 2), day = at(8, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool Hall_of_fame::Better(const Fame_entry& a, const Fame_entry& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.peak > b.peak;
}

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
    size_t bad = 0;
    for (pugi::xml_node n : doc.document_element().children("life")) {
        Fame_entry e;
        if (Read_entry(n, e))
            h.Add(e);
        else
            ++bad;
    }
    if (bad > 0 && why) *why = std::to_string(bad) + " of its lives cannot be read";
    return h;
}

bool Hall_of_fame::Write(const std::filesystem::path& file) const {
    return files::Write_atomic(file, Text());
}

std::string Hall_of_fame::Text() const {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Hall_of_fame");
    for (const Fame_entry& e : entries) {
        pugi::xml_node n = root.append_child("life");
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
        if (e.challenges != 0) {
            Life_rules r;
            r.challenges = e.challenges;
            n.append_attribute("challenges").set_value(r.Words().c_str());
        }
        if (!e.scenario.empty()) {
            n.append_attribute("scenario").set_value(e.scenario.c_str());
            n.append_attribute("scenario_title").set_value(e.scenario_title.c_str());
        }
    }
    return xml::To_string_pretty(doc);
}

int Hall_of_fame::Rank_of(const std::string& id) const {
    if (id.empty()) return -1;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].id == id) return int(i);
    return -1;
}

int Hall_of_fame::Add(const Fame_entry& e) {
    if (int held = Rank_of(e.id); held >= 0) return held;
    Fame_entry kept = e;
    if (!Life_id_form(kept.id)) kept.id.clear();
    kept.name = Text_field::Cut(kept.name, kNameBytes);
    kept.age = std::clamp(kept.age, 0, max_age);
    kept.peak_age = std::clamp(kept.peak_age, 0, max_age);
    kept.peak_year = std::clamp(kept.peak_year, 0, 9999);
    kept.founded = std::clamp(kept.founded, 0, 9999);
    kept.peak = std::clamp(kept.peak, -max_amount, max_amount);
    kept.score = std::clamp(kept.score, -max_amount, max_amount);
    if (!Is_date(kept.date)) kept.date.clear();
    // After every life at least as good: a tie goes to the life finished first.
    auto at = std::find_if(entries.begin(), entries.end(),
                           [&](const Fame_entry& x) { return Better(kept, x); });
    size_t rank = size_t(at - entries.begin());
    if (rank >= max_entries) return -1;
    entries.insert(at, std::move(kept));
    if (entries.size() > max_entries) entries.resize(max_entries);
    return int(rank);
}
