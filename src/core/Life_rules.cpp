// The rules of a life beside its save, and the values of the challenges.
#include "core/Life_rules.h"

#include <pugixml.hpp>

#include "core/Game_config.h"
#include "core/Scenario.h"
#include "platform/Files.h"
#include "platform/Ui_model.h"
#include "platform/Xml.h"

namespace {

// Applied when a file is read, by Parse. Text writes the title at whatever length it has.
constexpr size_t kTitle_bytes = 64;

}  // namespace

// These words are written by Text and read back by Parse, so changing one makes files that hold
// the old word fail to parse. A value that is not exactly one listed bit, such as 3, gives "".
const char* Life_rules::Word(Challenge c) {
    switch (c) {
        case Thin_markets:
            return "thin_markets";
        case Costly_goals:
            return "costly_goals";
        case Wear_and_tear:
            return "wear_and_tear";
        case Hard_start:
            return "hard_start";
    }
    return "";
}

// Compares against Word for each entry of kChallenges, so a challenge missing from that array is
// not recognised even if Word knows it. On false c is left as it was.
bool Life_rules::From_word(std::string_view w, Challenge& c) {
    for (Challenge k : kChallenges)
        if (w == Word(k)) {
            c = k;
            return true;
        }
    return false;
}

// Follows the order of kChallenges, not the order of choosing: challenges = 9 (1 + 8) gives
// "thin_markets hard_start". Bits outside the array add nothing.
std::string Life_rules::Words() const {
    std::string out;
    for (Challenge c : kChallenges)
        if (Has(c)) out += (out.empty() ? "" : " ") + std::string(Word(c));
    return out;
}

// Splits at runs of spaces and commas and sets one bit per word, so a repeated word changes
// nothing and empty text gives 0 with true. On false, out holds the bits of the words before the
// unknown one.
bool Life_rules::Parse_words(std::string_view words, uint32_t& out) {
    out = 0;
    size_t i = 0;
    while (i < words.size()) {
        while (i < words.size() && (words[i] == ' ' || words[i] == ',')) ++i;
        size_t j = i;
        while (j < words.size() && words[j] != ' ' && words[j] != ',') ++j;
        // Nothing but separators was left, as in "hard_start, ": this is the normal end, not an
        // error.
        if (j == i) break;
        Challenge c;
        if (!From_word(words.substr(i, j - i), c)) return false;
        out |= c;
        i = j;
    }
    return true;
}

std::string Life_rules::Text() const {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Life_rules");
    root.append_attribute("challenges") = Words().c_str();
    root.append_attribute("scenario") = scenario.c_str();
    root.append_attribute("title") = scenario_title.c_str();
    // The overlay is held as text, so it is parsed in a document of its own and its root is copied
    // in as a child of Life_rules, where Parse looks for it.
    if (!overlay.empty()) {
        pugi::xml_document o;
        if (xml::Parse(o, overlay)) root.append_copy(o.document_element());
    }
    return xml::To_string_pretty(doc);
}

// Fills a local r and moves it to out only at the end, so a failure leaves out untouched and sets
// only why. The comma in the returns stores the reason and then yields false. A missing attribute
// reads as "", which means no challenges, no scenario or no title.
bool Life_rules::Parse(std::string_view text, Life_rules& out, std::string& why) {
    pugi::xml_document doc;
    if (!xml::Parse(doc, text)) return why = "it is not a well-formed document", false;
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "Life_rules")
        return why = "it holds no rules of a life", false;
    Life_rules r;
    if (!Parse_words(root.attribute("challenges").value(), r.challenges))
        return why = "it names a challenge the game does not know", false;
    r.scenario = root.attribute("scenario").value();
    if (!r.scenario.empty() && !Scenario::Valid_name(r.scenario))
        return why = "its scenario's name is not one a scenario can have", false;
    r.scenario_title = Text_field::Cut(root.attribute("title").value(), kTitle_bytes);
    if (pugi::xml_node o = root.child(Scenario::kOverlay)) {
        // An overlay belongs to a scenario, so one without a scenario name is refused rather than
        // applied to a life that would count as standard.
        if (r.scenario.empty()) return why = "it changes the game but names no scenario", false;
        // Copied into a separate document so that only this subtree, without the surrounding
        // Life_rules, becomes the overlay text.
        pugi::xml_document copy;
        copy.append_copy(o);
        r.overlay = xml::To_string_raw(copy);
    }
    out = std::move(r);
    return true;
}

// A missing file and a bad one both give standard rules. Only problem tells them apart: it stays
// empty for the first and holds the file name and the reason for the second.
Life_rules Life_rules::Read(const std::filesystem::path& dir) {
    const auto file = dir / filename;
    Life_rules r;
    if (!files::Exists(file)) return r;
    auto text = files::Read_all(file, max_bytes);
    std::string why;
    if (!text)
        why = "it cannot be read or is too large";
    else if (Parse(*text, r, why))
        return r;
    r = Life_rules{};
    r.problem = filename + std::string(": ") + why;
    return r;
}

bool Life_rules::Write(const std::filesystem::path& dir, std::string* why) const {
    return files::Write_atomic(dir / filename, Text(), why);
}

void Life_rules::Delete(const std::filesystem::path& dir) {
    files::Remove(dir / filename);
}

// One object for the whole process, handed out by reference so that what is set here is still
// there when For_scene copies it.
Life_rules& Life_rules::Chosen() {
    static Life_rules chosen;
    return chosen;
}

// A new game gets a copy, so later changes to Chosen do not reach the running life. A continued
// one ignores Chosen altogether.
Life_rules Life_rules::For_scene(const std::filesystem::path& dir, bool continued) {
    if (!continued) {
        Life_rules r = Chosen();
        r.problem.clear();
        return r;
    }
    return Read(dir);
}

const Challenge_values& Challenge_values::Of(const Game_config& cfg) {
    return Once_per_config<Challenge_values>(cfg, [](const Game_config& c) {
        Challenge_values v;
        auto entry = [&](const char* name) {
            pugi::xml_node n = c.Section("challenges").child(name);
            if (!n) c.Fail(c.Section("challenges"), std::string("missing entry <") + name + ">");
            return n;
        };
        auto thin = entry("thin_markets");
        v.commodity_limit = c.Long(thin, "commodity_limit");
        if (v.commodity_limit <= 0) c.Fail(thin, "commodity_limit must be positive");
        auto goals = entry("costly_goals");
        v.goals_factor = c.Long(goals, "factor");
        // The dearer project at its price times the factor must stay money.
        if (v.goals_factor < 1 || v.goals_factor > 1000) c.Fail(goals, "factor must be 1..1000");
        auto wear = entry("wear_and_tear");
        v.wear_from_age = c.Int(wear, "from_age");
        v.wear_weekly = c.Float(wear, "weekly");
        v.wear_poor_food = c.Float(wear, "poor_food");
        v.wear_poor_house = c.Float(wear, "poor_house");
        if (v.wear_from_age < 0 || v.wear_from_age > 64) c.Fail(wear, "from_age must be 0..64");
        // Written as a negated range test so that a NaN, which fails every comparison, is refused
        // too. The job search chance below is tested the same way.
        for (float f : {v.wear_weekly, v.wear_poor_food, v.wear_poor_house})
            if (!(f >= 0 && f <= 100)) c.Fail(wear, "health points a week must be 0..100");
        auto hard = entry("hard_start");
        v.hard_job_chance = c.Float(hard, "job_search_chance");
        if (!(v.hard_job_chance > 0 && v.hard_job_chance <= 1))
            c.Fail(hard, "job_search_chance must be above 0 and at most 1");
        return v;
    });
}
