#include "persistence/Loader.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "persistence/Saver.h"
#include "platform/Number_format.h"
#include "platform/Xml.h"
#include "scenes/Game_scene.h"

namespace {

enum class How : uint8_t { Set, Append, Count };

struct Handler {
    const Field* field;
    How how;
    uint32_t i, j;
};

struct Bus_handler {
    const Bus_field* field;
    How how;
};

struct Name_hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept {
        return std::hash<std::string_view>{}(s);
    }
};

template <class H>
using Name_table = std::unordered_map<std::string, H, Name_hash, std::equal_to<>>;

template <class H>
void Add(Name_table<H>& t, const std::string& name, H h) {
    // Two fields answering to one element name would make the save ambiguous.
    if (!t.emplace(name, h).second) throw std::logic_error("two fields read the element " + name);
}

// Every element name the record reader knows, built once from the field
// table: scalars, list entries, array entries with their index, graph points
// with asset and point, and the company count.
const Name_table<Handler>& Record_names() {
    static const Name_table<Handler> table = [] {
        Name_table<Handler> t;
        for (const Field& f : Variables_fields()) {
            if (!f.saved || !f.read) continue;
            switch (f.shape) {
                case Field_shape::Scalar:
                    Add(t, f.entry, Handler{&f, How::Set, 0, 0});
                    break;
                case Field_shape::List:
                    Add(t, f.entry, Handler{&f, How::Append, 0, 0});
                    break;
                case Field_shape::Array:
                    for (uint32_t i = 0; i < f.rows; ++i)
                        Add(t, f.entry + std::to_string(i), Handler{&f, How::Set, i, 0});
                    break;
                case Field_shape::Graph:
                    for (uint32_t j = 0; j < f.rows; ++j)
                        for (uint32_t k = 0; k < f.cols; ++k)
                            Add(t, f.entry + std::to_string(j) + "a" + std::to_string(k),
                                Handler{&f, How::Set, j, k});
                    break;
                case Field_shape::Companies:
                    Add(t, f.entry, Handler{&f, How::Count, 0, 0});
                    break;
            }
        }
        return t;
    }();
    return table;
}

// The suffixes of a company's elements ("his_count" is written, not read).
const Name_table<Bus_handler>& Company_suffixes() {
    static const Name_table<Bus_handler> table = [] {
        Name_table<Bus_handler> t;
        for (const Bus_field& f : Bus_fields())
            if (f.read)
                Add(t, f.entry,
                    Bus_handler{&f, f.shape == Field_shape::List ? How::Append : How::Set});
        return t;
    }();
    return table;
}

// "bus_data" + company number + a known suffix. The number is compared as
// the writer writes it (no sign, no leading zero), so "bus_data1" + "0bus_name"
// can never be read as company 1, and company 1 never takes company 10's.
bool Company_element(std::string_view name, int& set, const Bus_handler*& h) {
    constexpr std::string_view prefix = "bus_data";
    if (name.substr(0, prefix.size()) != prefix) return false;
    name.remove_prefix(prefix.size());
    size_t digits = 0;
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') ++digits;
    if (digits == 0 || digits > 10 || (digits > 1 && name[0] == '0')) return false;
    int64_t n = 0;
    std::from_chars(name.data(), name.data() + digits, n);
    if (n > INT32_MAX) return false;
    auto it = Company_suffixes().find(name.substr(digits));
    if (it == Company_suffixes().end()) return false;
    set = int(n);
    h = &it->second;
    return true;
}

// Cuts a text to at most max bytes without splitting a UTF-8 character.
std::string_view Cut(std::string_view s, size_t max) {
    if (s.size() <= max) return s;
    size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

std::string Shown(std::string_view v) {
    std::string_view c = Cut(v, 40);
    std::string out;
    out.reserve(c.size() + 5);
    out += '"';
    out.append(c.data(), c.size());
    if (c.size() < v.size()) out += "...";
    out += '"';
    return out;
}

bool Number_form(std::string_view s, bool fraction) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    size_t start = i;
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') ||
                            (fraction && (s[i] == '.' || s[i] == 'e' || s[i] == 'E' ||
                                          s[i] == '-' || s[i] == '+'))))
        ++i;
    while (i < s.size() && s[i] == ' ') ++i;
    return i > start && i == s.size();
}

// The notice text for a value that does not convert.
std::string Why(Field_kind kind, std::string_view element, std::string_view text) {
    std::string head = "The saved game's \"" + std::string(element) + "\" cannot be read: ";
    switch (kind) {
        case Field_kind::Int:
        case Field_kind::Long:
            return head + Shown(text) +
                   (Number_form(text, false) ? " is too large or too small for this value."
                                             : " is not a whole number.");
        case Field_kind::Float:
            return head + Shown(text) +
                   (Number_form(text, true) ? " is too large or not a number."
                                            : " is not a number.");
        case Field_kind::Bool:
            return head + Shown(text) + " is neither True nor False.";
        case Field_kind::String:
            break;
    }
    return head + Shown(text) + " is not a valid text.";
}

// Converts one element's "value" and stores it. A missing attribute reads as
// zero or false for whole numbers and flags, as an empty text for texts, and
// is an error for a float.
template <class R>
bool Apply(const Field_desc<R>& f, How how, size_t i, size_t j, R& r, const pugi::xml_node& n,
           std::string& err) {
    pugi::xml_attribute a = n.attribute("value");
    std::string_view text;
    if (!a) {
        switch (f.kind) {
            case Field_kind::Float:
                err = "The saved game's \"" + std::string(n.name()) +
                      "\" cannot be read: it has no value.";
                return false;
            case Field_kind::String:
                text = "";
                break;
            case Field_kind::Bool:
                text = "False";
                break;
            default:
                text = "0";
                break;
        }
    } else {
        text = a.value();
    }
    if (f.kind == Field_kind::String)
        text = Cut(text, f.name == "news_cont" ? Loader::news_text_max : Loader::name_text_max);
    bool ok = how == How::Append ? f.append(r, text) : f.set(r, i, j, text);
    if (!ok) err = Why(f.kind, n.name(), text);
    return ok;
}

}  // namespace

Loader::Loader(Game_scene& s) : Controller(s) {}

void Loader::Start() {
    load_screen.red_bar.fill = 0;
    if (!S.app.prefs.Has_key(Saver::key)) {
        Remove_screen();
        return;
    }
    load_screen.load_msg.text = text.load_screen;
    load_screen.Show();
    bar_id_ = S.app.sched.Every_frame(
        [this] { load_screen.red_bar.fill = std::min(0.9f, load_screen.red_bar.fill + 0.025f); });
    S.app.sched.After(1.0, [this] { Test_load(); });
}

void Loader::Test_load() {
    Restore(S.app.prefs.Get_string(Saver::key));
    S.life_history.Continue();
    S.news_calc.Change_e_data();
    S.news_show.Change_text();
    Refresh_portfolio();
    Remove_screen();
}

void Loader::Restore(const std::string& text) {
    notices_ = suppressed_ = 0;
    // A save that cannot be read at all leaves the game as it stands,
    // without a word: the panels are refreshed and play goes on.
    try {
        text_holder = text;
        Load();
        for (int a : Companies_present()) Load_bus(a);
        S.app.Debug_log("game_loaded");
    } catch (...) {
    }
    Flush_notices();
    // The parsed tree can be several times the text's size; let it go.
    doc_.reset();
    companies_.clear();
    parsed_ = false;
}

void Loader::Parse() {
    parsed_ = false;
    companies_.clear();
    if (!xml::Parse(doc_, text_holder))
        throw std::runtime_error("the saved game is not a well-formed document");
    xml::Walk(doc_, [this](const pugi::xml_node& n) {
        int set;
        const Bus_handler* h;
        if (Company_element(n.name(), set, h)) companies_[set].push_back({h->field, n});
    });
    parsed_ = true;
}

void Loader::Load() {
    lim = 0;
    // Parse before touching the record: a damaged text must not leave the
    // market lists empty.
    Parse();
    for (const Field& f : Variables_fields())
        if (f.saved && f.read && f.shape == Field_shape::List) f.clear(V);
    const auto& names = Record_names();
    std::string err;
    xml::Walk(doc_, [&](const pugi::xml_node& n) {
        auto it = names.find(std::string_view(n.name()));
        if (it == names.end()) return;
        const Handler& h = it->second;
        if (h.how == How::Count) {
            pugi::xml_attribute a = n.attribute("value");
            int32_t v = 0;
            if (a && !num::Parse_int(a.value(), v))
                return Notice(Why(Field_kind::Int, n.name(), a.value()));
            lim = v;
            return;
        }
        if (!Apply(*h.field, h.how, h.i, h.j, V, n, err)) Notice(err);
    });
}

void Loader::Load_bus(int set) {
    try {
        if (!parsed_) Parse();
        Bus_data b;
        auto it = companies_.find(set);
        std::string err;
        if (it != companies_.end())
            for (const Company_entry& e : it->second) {
                How how = e.field->shape == Field_shape::List ? How::Append : How::Set;
                if (!Apply(*e.field, how, 0, 0, b, e.node, err)) throw std::runtime_error(err);
            }
        V.bus_data.push_back(std::move(b));
    } catch (const std::exception& e) {
        Notice(std::string(e.what()) + " The company is left out.");
    }
}

std::vector<int> Loader::Companies_present() const {
    std::vector<int> out;
    for (const auto& [set, entries] : companies_) {
        if (set >= lim) break;
        out.push_back(set);
    }
    return out;
}

void Loader::Notice(const std::string& t) {
    if (notices_ < max_notices) {
        ++notices_;
        msg.Standart_msg(t);
    } else {
        ++suppressed_;
    }
}

void Loader::Flush_notices() {
    if (suppressed_ > 0)
        msg.Standart_msg("...and " + std::to_string(suppressed_) +
                         " more problems in the saved game.");
    suppressed_ = 0;
}

void Loader::Refresh_portfolio() {
    S.asset_manager.Check_earns();
    S.asset_manager.Calculate_earns();
    S.asset_manager.Sort_assets();
    S.asset_manager.Change_text();
}

void Loader::Remove_screen() {
    if (bar_id_) S.app.sched.Cancel(bar_id_);
    bar_id_ = 0;
    load_screen.Hide();
}

void Loader::Register(Commands& c) {
    c.Add_panel("Loader", load_screen);
    c.Add_panel("Load_screen", load_screen);
}
