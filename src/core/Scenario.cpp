// Scenario files: read, checked and laid over the configuration.
#include "core/Scenario.h"

#include <algorithm>
#include <mutex>
#include <pugixml.hpp>
#include <system_error>

#include "core/Game_config.h"
#include "platform/Files.h"
#include "platform/Number_format.h"
#include "platform/Ui_model.h"
#include "platform/Xml.h"

namespace fs = std::filesystem;

namespace {

// Sections a scenario may not touch: the web addresses the game opens, the
// advert service's identifier and the diamonds a finished life earns belong
// to the game, not to a start.
constexpr const char* kClosed_sections[] = {"scene", "ads"};
// Lay tests this limit first for any value; where the configuration holds a text, the tighter
// kText_bytes applies as well.
constexpr size_t kValue_bytes = 200;
constexpr size_t kText_bytes = 40;  // a name the game shows, as a company's
constexpr size_t kTitle_bytes = 64, kAbout_bytes = 300;
constexpr size_t kMax_entries = 2000;
// The attribute that picks which of several entries of one name changes.
constexpr const char* kAt = "at";

// Callers rely on this never returning: the lines after a failed check use the value as good. With
// origin "hard.xml" and path "config/bank[0]" the message begins "hard.xml: config/bank[0]: ".
[[noreturn]] void Refuse(const std::string& origin, const std::string& path,
                         const std::string& what) {
    throw Config_error(origin + ": " + (path.empty() ? "" : path + ": ") + what);
}

enum class Kind { Number, Flag, Text };

// The number test comes first, so a value that would read as both counts as a number.
Kind Kind_of(std::string_view v) {
    float f;
    bool b;
    if (num::Parse_float(v, f)) return Kind::Number;
    if (num::Parse_bool(v, b)) return Kind::Flag;
    return Kind::Text;
}

// One Layer serves one whole merge: `entries` runs on through the recursion, so the limit covers
// nested entries too. `origin` is only a reference and must outlive the Layer.
struct Layer {
    const std::string& origin;
    size_t entries = 0;

    // The changes of `from` laid over `to`, entry by entry. The recursion
    // follows the configuration's own entries, which nest a few levels only:
    // a change that goes deeper has no entry to land on and is refused there.
    void Lay(pugi::xml_node to, pugi::xml_node from, const std::string& path, bool top) {
        for (pugi::xml_node c = from.first_child(); c; c = c.next_sibling()) {
            if (c.type() == pugi::node_comment || c.type() == pugi::node_pi) continue;
            if (c.type() != pugi::node_element) Refuse(origin, path, "text is no change");
            if (++entries > kMax_entries) Refuse(origin, path, "too many changes");
            std::string name = c.name();
            // Which entry of the name: `at`, else the place among the
            // scenario's own entries of that name.
            int64_t at = 0;
            if (pugi::xml_attribute a = c.attribute(kAt)) {
                // The upper bound also limits how far the sibling walk below can be asked to go.
                if (!num::Parse_long(a.value(), at) || at < 0 || at > 100000)
                    Refuse(origin, path + "/" + name, "at must be a whole number from 0");
            } else {
                // Siblings that carry their own `at` are counted too: after one entry with at="5",
                // a second of that name without `at` gets 1.
                for (auto s = c.previous_sibling(c.name()); s; s = s.previous_sibling(c.name()))
                    ++at;
            }
            std::string here = path + "/" + name + "[" + std::to_string(at) + "]";
            // Only the outermost sections are compared; a deeper entry that happens to be called
            // "scene" or "ads" is not closed by this.
            if (top)
                for (const char* closed : kClosed_sections)
                    if (name == closed)
                        Refuse(origin, here, "a scenario cannot change this part of the game");
            pugi::xml_node target = to.child(c.name());
            // Places count from 0, so at = 2 takes two steps to the third entry. Running out of
            // siblings leaves a null node, which is refused next: a scenario can change entries
            // but not add them.
            for (int64_t i = 0; target && i < at; ++i) target = target.next_sibling(c.name());
            if (!target) Refuse(origin, here, "the configuration has no such entry");
            for (pugi::xml_attribute a = c.first_attribute(); a; a = a.next_attribute()) {
                std::string_view an = a.name();
                if (an == kAt) continue;
                pugi::xml_attribute was = target.attribute(a.name());
                if (!was)
                    Refuse(origin, here,
                           "the configuration has no value " + std::string(an) + " here");
                std::string_view v = a.value();
                if (v.empty() || v.size() > kValue_bytes)
                    Refuse(origin, here,
                           std::string(an) + " must hold a value of a few characters");
                // The value being replaced sets the rule, so the configuration serves as its own
                // schema: "0.25" cannot become "abc", while a text may become anything short
                // enough, digits included.
                Kind k = Kind_of(was.value());
                if (k == Kind::Number && Kind_of(v) != Kind::Number)
                    Refuse(origin, here, std::string(an) + " must be a number");
                if (k == Kind::Flag && Kind_of(v) != Kind::Flag)
                    Refuse(origin, here, std::string(an) + " must be True or False");
                if (k == Kind::Text && v.size() > kText_bytes)
                    Refuse(origin, here,
                           std::string(an) + " is longer than " + std::to_string(kText_bytes) +
                               " bytes");
                // This writes into Config's private merged copy, so a refusal further on discards
                // the changes already made. If two entries reach the same value, the later one
                // wins.
                was.set_value(a.value());
            }
            Lay(target, c, here, false);
        }
    }
};

// Shared by file names and text keys. Capitals, spaces, dots and bytes outside ASCII all fail.
bool Key_chars(std::string_view s) {
    if (s.empty() || s.size() > 40) return false;
    for (char ch : s)
        if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_' || ch == '-'))
            return false;
    return true;
}

}  // namespace

bool Scenario::Valid_name(std::string_view name) {
    return Key_chars(name);
}

bool Scenario::Read(const fs::path& file, Scenario& out, std::string& why) {
    auto text = files::Read_all(file, max_bytes);
    if (!text) {
        why = file.filename().string() + ": it cannot be read or is larger than 64 KB";
        return false;
    }
    return Parse(file, *text, out, why);
}

// Everything is gathered in a local Scenario and moved to `out` at the very end, so a failure sets
// `why` and leaves `out` as it was.
bool Scenario::Parse(const fs::path& file, std::string_view text, Scenario& out,
                     std::string& why) {
    const std::string f = file.filename().string();
    auto fail = [&](const std::string& what) {
        why = f + ": " + what;
        return false;
    };
    Scenario s;
    s.file = file;
    // Only the last extension is dropped: "easy.v2.xml" gives "easy.v2", which is then refused for
    // its dot.
    s.name = file.stem().string();
    if (!Valid_name(s.name))
        return fail("a scenario's file name is letters a to z, digits, - and _ (at most 40)");
    // Read has already limited the size; this covers callers that hand over the text themselves.
    if (text.size() > max_bytes) return fail("it cannot be read or is larger than 64 KB");
    pugi::xml_document doc;
    if (!xml::Parse(doc, text)) return fail("not well-formed XML");
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "scenario") return fail("the document is no <scenario>");
    if (pugi::xml_attribute d = root.attribute("difficulty")) {
        int32_t v;
        if (!num::Parse_int(d.value(), v) || v < kEasy || v > kHard)
            return fail("scenario: difficulty must be 1 (easy), 2 or 3 (hard)");
        s.difficulty = v;
    }
    s.text_key = root.attribute("text").value();
    if (!s.text_key.empty() && !Key_chars(s.text_key))
        return fail("scenario: text is the name of the game's texts, letters a to z and _");
    s.title = Text_field::Cut(root.attribute("title").value(), kTitle_bytes);
    s.about = Text_field::Cut(root.attribute("about").value(), kAbout_bytes);
    // Line breaks, tabs and other control bytes become spaces. Without the cast, a signed char
    // would make the bytes of UTF-8 letters negative and blank them as well.
    for (std::string* t : {&s.title, &s.about})
        for (char& ch : *t)
            if (static_cast<unsigned char>(ch) < 0x20) ch = ' ';
    if (s.text_key.empty() && s.title.empty()) return fail("scenario: it needs a title");
    pugi::xml_document o;
    pugi::xml_node overlay = o.append_child(kOverlay);
    bool any = false;
    for (pugi::xml_node c : root.children()) {
        // Stray text directly under the root is dropped here, whereas text inside a section is
        // copied along and refused later by Lay.
        if (c.type() != pugi::node_element) continue;
        overlay.append_copy(c);
        any = true;
    }
    if (!any) return fail("scenario: it changes nothing");
    s.overlay = xml::To_string_raw(o);
    out = std::move(s);
    return true;
}

std::shared_ptr<const Game_config> Scenario::Config(const fs::path& base,
                                                    const std::string& overlay,
                                                    const std::string& origin) {
    std::shared_ptr<const Game_config> b = Game_config::Shared(base);
    if (overlay.empty()) return b;
    // The last one laid is kept: a scenario checked on the new-game panel
    // is the one the game scene then starts on.
    static std::mutex m;
    // A single slot, keyed by base, overlay and origin. Holding kept_base keeps that object alive,
    // so comparing pointers cannot mistake a new configuration at a reused address for the old
    // one.
    static std::shared_ptr<const Game_config> kept_base, kept;
    static std::string kept_overlay, kept_origin;
    // Held through the whole merge, so a second thread asking for the same scenario waits and then
    // gets the kept one.
    std::lock_guard<std::mutex> lock(m);
    if (kept && kept_base == b && kept_overlay == overlay && kept_origin == origin) return kept;

    pugi::xml_document changes;
    if (!xml::Parse(changes, overlay)) Refuse(origin, "", "its changes are not well-formed XML");
    pugi::xml_node from = changes.document_element();
    if (std::string_view(from.name()) != kOverlay) Refuse(origin, "", "it holds no changes");
    pugi::xml_document merged;
    // A deep copy: the base is shared with others and must not change.
    merged.reset(b->doc);
    Layer layer{origin};
    // Entries are named as in the configuration, whose root is <config>.
    layer.Lay(merged.document_element(), from, merged.document_element().name(), true);
    // Anything thrown up to this point leaves the previously kept configuration and its key in
    // place, since the four are replaced only afterwards.
    auto made = std::make_shared<const Game_config>(origin, xml::To_string_raw(merged));
    kept_base = b;
    kept = made;
    kept_overlay = overlay;
    kept_origin = origin;
    return made;
}

fs::path Scenario::Shipped_dir(const fs::path& config_file) {
    // Two steps up: "assets/config/game.xml" gives "assets/scenarios".
    return config_file.parent_path().parent_path() / "scenarios";
}

fs::path Scenario::Own_dir(const fs::path& data_dir) {
    return data_dir / "scenarios";
}

Scenario::Listing Scenario::Find(const std::vector<fs::path>& dirs, const fs::path& base) {
    Listing out;
    for (const fs::path& dir : dirs) {
        std::error_code ec;
        // A folder that does not exist is passed over without a line in `refused`.
        if (!fs::is_directory(dir, ec)) continue;
        std::vector<fs::path> files;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            if (it->path().extension() != ".xml") continue;
            if (!it->is_regular_file(ec)) continue;
            files.push_back(it->path());
        }
        // Directory order is unspecified; sorting first makes the cut repeatable. Of 70 files the
        // first 64 by path are read and one line reports the rest.
        std::sort(files.begin(), files.end());
        if (files.size() > max_files) {
            out.refused.push_back(dir.filename().string() + ": only the first " +
                                  std::to_string(max_files) + " scenarios are read");
            files.resize(max_files);
        }
        std::vector<Scenario> here;
        for (const fs::path& f : files) {
            Scenario s;
            std::string why;
            if (!Read(f, s, why)) {
                out.refused.push_back(why);
                continue;
            }
            // This sees earlier folders only, because the current folder's scenarios wait in
            // `here` until the end of the pass.
            bool taken = std::any_of(out.found.begin(), out.found.end(),
                                     [&](const Scenario& x) { return x.name == s.name; });
            if (taken) {
                out.refused.push_back(f.filename().string() +
                                      ": a scenario of the game has this name");
                continue;
            }
            try {
                // The result is not needed, only the exception for a change that does not fit; one
                // bad file then costs its own entry and not the listing.
                Config(base, s.overlay, f.filename().string());
            } catch (const Config_error& e) {
                out.refused.push_back(e.what());
                continue;
            }
            here.push_back(std::move(s));
        }
        // Easy ones first, then by name.
        std::stable_sort(here.begin(), here.end(), [](const Scenario& a, const Scenario& b) {
            return a.difficulty < b.difficulty;
        });
        // Appending folder by folder keeps an earlier folder's hard scenarios ahead of a later
        // folder's easy ones.
        for (Scenario& s : here) out.found.push_back(std::move(s));
    }
    return out;
}
