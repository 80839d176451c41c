// The milestones' data file: every entry checked, every condition parsed.
#include "core/Milestone_book.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <pugixml.hpp>

#include "core/Life_facts.h"
#include "platform/Files.h"
#include "platform/Game_data.h"
#include "platform/Xml.h"

namespace {

// Accepts 1 to 48 characters. The casts matter: islower and isdigit are undefined for a negative
// char, which a byte above 127 can be.
bool Key_form(std::string_view k) {
    if (k.empty() || k.size() > 48) return false;
    for (char c : k)
        if (!(std::islower(static_cast<unsigned char>(c)) ||
              std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

}  // namespace

// Parse refuses a milestone whose icon is not in this list, so a new icon must be added here
// before the data file can use it.
const std::vector<std::string>& Milestone_book::Icons() {
    static const std::vector<std::string> icons = {
        "briefcase", "ladder",   "clock",     "coin",   "coins", "gem",   "crown",
        "factory",   "building", "scroll",    "shield", "globe", "dove",  "medal",
        "heart",     "skull",    "key",       "house",  "chart", "flame", "car",
        "book",      "star",     "handshake", "flag"};
    return icons;
}

const Condition_names& Milestone_book::Names() {
    static const Condition_names names = [] {
        Condition_names n;
        n.fact = [](std::string_view f) { return Life_facts::Known(f); };
        // Each fact is bound to its place in the table when the book is read.
        n.fact_id = [](std::string_view f) { return Life_facts::Id(f); };
        // A milestone is no matter of the screen: no panel or tab is known.
        n.panel = n.tab = [](std::string_view) { return false; };
        return n;
    }();
    return names;
}

// Throws Book_error when the file cannot be read or exceeds max_bytes, and passes on those of
// Parse, which begin with the same file path.
Milestone_book Milestone_book::Read(const std::filesystem::path& file) {
    auto text = files::Read_all(file, max_bytes);
    if (!text) throw Book_error(file.string() + ": cannot be read or is too large");
    return Parse(*text, file.string());
}

// Stops at the first fault with a Book_error that names the file and the entry, so a caller never
// receives a half-filled book. Milestones and ribbons keep the order of the file.
Milestone_book Milestone_book::Parse(std::string_view text, const std::string& file) {
    // Always throws, and the checks below rely on that: none of them returns after calling it.
    auto fail = [&](const std::string& why) -> void { throw Book_error(file + ": " + why); };
    pugi::xml_document doc;
    if (!xml::Parse(doc, text)) fail("is not a well-formed document");
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "Milestones")
        fail("is not a milestones file (its root is not Milestones)");
    Milestone_book b;
    // Turns a Condition_error into a Book_error that also says which entry held the bad condition.
    auto condition = [&](const std::string& where, const char* text_of) {
        try {
            return Record_condition::Parse(text_of, Names());
        } catch (const Condition_error& e) {
            fail(where + ": " + e.what());
        }
        // Not reached, because either the parse returns or fail throws. It only gives the lambda a
        // value on this path.
        return Record_condition{};
    };
    int k = 0;
    for (pugi::xml_node n : root.children("milestone")) {
        ++k;
        Milestone_def m;
        m.key = n.attribute("key").value();
        m.icon = n.attribute("icon").value();
        const std::string at = "milestone " + std::to_string(k) + " (" + m.key + ")";
        if (!Key_form(m.key)) fail(at + ": its key is small letters, digits and '_'");
        // Searches the milestones already added, so the second of two equal keys is the one
        // reported.
        if (b.Milestone(m.key)) fail(at + ": its key is used twice");
        const auto& icons = Icons();
        if (std::find(icons.begin(), icons.end(), m.icon) == icons.end())
            fail(at + ": no icon '" + m.icon + "'");
        // A milestone must state its condition. A ribbon may leave it out, which is how the last
        // one catches every remaining life.
        if (std::string_view(n.attribute("when").value()).empty())
            fail(at + ": it says nothing of when");
        m.when = condition(at, n.attribute("when").value());
        // The size before push_back is the place this entry is about to take: 0 for the first, 1
        // for the second. Swapping the two lines would shift every index by one.
        b.index_.emplace(m.key, b.milestones.size());
        b.milestones.push_back(std::move(m));
    }
    k = 0;
    for (pugi::xml_node n : root.children("ribbon")) {
        ++k;
        Ribbon_def r;
        r.key = n.attribute("key").value();
        const std::string at = "ribbon " + std::to_string(k) + " (" + r.key + ")";
        if (!Key_form(r.key)) fail(at + ": its key is small letters, digits and '_'");
        for (const Ribbon_def& o : b.ribbons)
            if (o.key == r.key) fail(at + ": its key is used twice");
        // With the check after the loop this allows an empty condition on the last ribbon only,
        // and requires it there. For ribbons a, b, c with b empty, the reading stops at c. A file
        // with no ribbons passes both checks.
        if (!b.ribbons.empty() && b.ribbons.back().when.Empty())
            fail(at + ": it comes after a ribbon without a condition, which always holds");
        r.when = condition(at, n.attribute("when").value());
        b.ribbons.push_back(std::move(r));
    }
    if (!b.ribbons.empty() && !b.ribbons.back().when.Empty())
        fail("the last ribbon has a condition: a life could end without one");
    return b;
}

// Reads once per resources path and keeps the outcome, failure included: a bad file gives an empty
// book and the same error on each call. Map entries stay in place when others are added and none
// is erased here, so the returned reference remains valid.
const Milestone_book& Milestone_book::Shipped(const std::filesystem::path& resources,
                                              std::string* error) {
    struct Kept {
        Milestone_book book;
        std::string error;
    };
    static std::map<std::filesystem::path, Kept> kept;
    auto it = kept.find(resources);
    if (it == kept.end()) {
        Kept k;
        std::filesystem::path file = resources / "milestones.xml";
        if (!files::Exists(file)) file = game_data::Find("milestones.xml").dir / "milestones.xml";
        try {
            k.book = Read(file);
        } catch (const Book_error& e) {
            k.error = e.what();
        }
        it = kept.emplace(resources, std::move(k)).first;
    }
    // Set on success too, to an empty string, so the caller need not clear it first.
    if (error) *error = it->second.error;
    return it->second.book;
}

// Gives the position in milestones, or npos for an unknown key. The positions are fixed by Parse,
// so reordering milestones afterwards would make them wrong.
size_t Milestone_book::Index(const std::string& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? std::string::npos : it->second;
}

// A linear search that does not use index_. The pointer leads into the milestones vector and must
// not be kept across a change to it.
const Milestone_def* Milestone_book::Milestone(std::string_view key) const {
    for (const Milestone_def& m : milestones)
        if (m.key == key) return &m;
    return nullptr;
}

// An unknown key gives an empty string, not an error.
std::string Milestone_book::Icon_of(std::string_view key) const {
    const Milestone_def* m = Milestone(key);
    return m ? m->icon : std::string();
}
