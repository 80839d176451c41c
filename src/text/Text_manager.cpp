#include "text/Text_manager.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <utility>

#include "persistence/Params.h"
#include "platform/Number_format.h"
#include "text/Lang_file.h"

namespace {

// One entry a key fills: how to reach it on a catalogue (`get` for filling,
// `find` for reading), and its index in an array or list (0 for a scalar).
struct Slot {
    std::string& (*get)(Text_manager&, std::size_t);
    const std::string* (*find)(const Text_manager&, std::size_t);
    std::size_t index;
};

template <std::string Text_manager::*M>
constexpr Slot Scalar() {
    return {[](Text_manager& t, std::size_t) -> std::string& { return t.*M; },
            [](const Text_manager& t, std::size_t) -> const std::string* { return &(t.*M); }, 0};
}

template <auto M>
constexpr Slot Element(std::size_t index) {
    return {[](Text_manager& t, std::size_t i) -> std::string& {
                auto& entries = t.*M;
                // A list the scene handed over too short still takes its entry.
                if constexpr (requires { entries.resize(i); }) {
                    if (entries.size() <= i) entries.resize(i + 1);
                }
                return entries[i];
            },
            [](const Text_manager& t, std::size_t i) -> const std::string* {
                const auto& entries = t.*M;
                return i < entries.size() ? &entries[i] : nullptr;
            },
            index};
}

// ---- The key table, worked out by the compiler ----
// Keys made of a prefix and a number ("month_0" ... "month_11"), written
// out into one constant text: a group's keys are its prefix followed by
// first, first + 1, ... in decimal.
struct Numbered {
    std::string_view prefix;
    std::size_t count;
    std::size_t first = 0;
};
constexpr Numbered kNumbered[] = {
    {"pers_exp_levels_", 5}, {"job_", 6},           {"t_slider_", 4},
    {"month_", 12},          {"commod_pos_news", 13}, {"commod_neg_news", 13},
    {"stocks_pos_news", 25}, {"stocks_neg_news", 25}, {"party1name", 3},
    {"party2name", 3},       {"bus_size", 7},       {"c_strat", 4},
    {"compet_names", 3},     {"help_msg", 5, 1},    {"com_names", 13},
    {"com_ind", 3},          {"stock", 5},
};
enum Group : std::size_t {
    pers_exp, jobs, slider, month, commod_pos, commod_neg, stocks_pos, stocks_neg, party1,
    party2, bus_size, strat, compet, help, com_names, com_ind, stock, kGroups
};
static_assert(std::size(kNumbered) == kGroups);

constexpr std::size_t Digits(std::size_t n) {
    std::size_t d = 1;
    for (; n >= 10; n /= 10) ++d;
    return d;
}
constexpr std::size_t Numbered_bytes() {
    std::size_t n = 0;
    for (const Numbered& g : kNumbered)
        for (std::size_t i = 0; i < g.count; ++i) n += g.prefix.size() + Digits(g.first + i);
    return n;
}
constexpr auto kNumbered_text = [] {
    std::array<char, Numbered_bytes()> a{};
    std::size_t at = 0;
    for (const Numbered& g : kNumbered)
        for (std::size_t i = 0; i < g.count; ++i) {
            for (char c : g.prefix) a[at++] = c;
            const std::size_t v = g.first + i, d = Digits(v);
            for (std::size_t k = 0, x = v; k < d; ++k, x /= 10) a[at + d - 1 - k] = char('0' + x % 10);
            at += d;
        }
    return a;
}();
// Key i of a group, a view into kNumbered_text.
constexpr std::string_view Numbered_key(Group group, std::size_t i) {
    std::size_t at = 0;
    for (std::size_t g = 0; g < kGroups; ++g)
        for (std::size_t k = 0; k < kNumbered[g].count; ++k) {
            const std::size_t len = kNumbered[g].prefix.size() + Digits(kNumbered[g].first + k);
            if (g == group && k == i) return std::string_view(kNumbered_text.data() + at, len);
            at += len;
        }
    return {};
}

struct Entry {
    std::string_view key;
    Slot slot;
};

// Every key with an entry it fills, in the order the loader tests them; a
// key that fills several entries comes once for each.
template <class Add>
constexpr void List_entries(Add add) {
    add("test_text", Scalar<&Text_manager::text>());
#define WF_TEXT_SLOT(name) add(#name, Scalar<&Text_manager::name>());
    WF_TEXT_SCALARS(WF_TEXT_SLOT)
    WF_TEXT_PATTERNS(WF_TEXT_SLOT)
#undef WF_TEXT_SLOT
    auto numbered = [&](Group g, Slot (*slot)(std::size_t)) {
        for (std::size_t i = 0; i < kNumbered[g].count; ++i) add(Numbered_key(g, i), slot(i));
    };
    const auto estate = &Element<&Text_manager::estate_names>;
    add("est_1_room", estate(0));
    add("est_3_room", estate(1));
    add("est_house", estate(2));
    add("est_villa", estate(3));
    add("est_mansion", estate(4));
    numbered(pers_exp, &Element<&Text_manager::pers_exp_levels>);
    const auto events = &Element<&Text_manager::ev_names>;
    add("ev_work", events(0));
    add("ev_conf", events(1));
    add("ev_golf", events(2));
    add("ev_party", events(3));
    add("ev_charity", events(4));
    add("ev_friends", events(5));
    numbered(jobs, &Element<&Text_manager::job_names>);
    numbered(slider, &Element<&Text_manager::trade_slider>);

    // The economy and the industry states share their middle names.
    const auto economy = &Element<&Text_manager::economy_names>;
    const auto subind = &Element<&Text_manager::subind_names>;
    add("crisis", economy(0));
    add("stagnation", economy(1));
    add("stagnation", subind(0));
    add("stable", economy(2));
    add("stable", subind(1));
    add("growth", economy(3));
    add("growth", subind(2));
    add("growth", Scalar<&Text_manager::growth>());
    add("exp_growth", economy(4));

    const auto trend = &Element<&Text_manager::trend_str_names>;
    add("weak", trend(0));
    add("strong", trend(1));
    add("w_strong", trend(2));
    numbered(month, &Element<&Text_manager::months>);
    numbered(commod_pos, &Element<&Text_manager::commod_pos_news>);
    numbered(commod_neg, &Element<&Text_manager::commod_neg_news>);
    numbered(stocks_pos, &Element<&Text_manager::stocks_pos_news>);
    numbered(stocks_neg, &Element<&Text_manager::stocks_neg_news>);
    numbered(party1, &Element<&Text_manager::party1_names>);
    numbered(party2, &Element<&Text_manager::party2_names>);
    numbered(bus_size, &Element<&Text_manager::bus_sizes>);
    numbered(strat, &Element<&Text_manager::c_strat>);
    numbered(compet, &Element<&Text_manager::compet_names>);
    // help_msgs[5] has no key on purpose.
    numbered(help, &Element<&Text_manager::help_msgs>);
    numbered(com_names, &Element<&Text_manager::commod_names>);
    numbered(com_ind, &Element<&Text_manager::commod_ind_names>);
    numbered(stock, &Element<&Text_manager::stock_ind_names>);
    // Business industries reuse the agriculture name and four stock industry
    // names; energy is no business industry. Type 3 follows the finance cycle
    // and type 4 the production cycle, so they take those names.
    add("com_ind2", Element<&Text_manager::bus_ind_names>(0));
    add("stock0", Element<&Text_manager::bus_ind_names>(1));
    add("stock1", Element<&Text_manager::bus_ind_names>(2));
    add("stock3", Element<&Text_manager::bus_ind_names>(3));
    add("stock2", Element<&Text_manager::bus_ind_names>(4));
}

constexpr std::size_t Count_entries() {
    std::size_t n = 0;
    List_entries([&n](std::string_view, Slot) { ++n; });
    return n;
}
constexpr std::size_t kEntries = Count_entries();

constexpr std::array<Entry, kEntries> Make_entries() {
    std::array<Entry, kEntries> a{};
    std::size_t n = 0;
    List_entries([&](std::string_view key, Slot slot) { a[n++] = Entry{key, slot}; });
    return a;
}
constexpr auto kAll = Make_entries();

// The entries by key, each key's entries together in the loader's order: a
// sort, so that working the table out stays within what every compiler
// allows a constant expression (comparing every pair does not).
constexpr auto kByKey = [] {
    std::array<std::uint16_t, kEntries> o{};
    for (std::size_t i = 0; i < kEntries; ++i) o[i] = std::uint16_t(i);
    std::sort(o.begin(), o.end(), [](std::uint16_t x, std::uint16_t y) {
        return kAll[x].key != kAll[y].key ? kAll[x].key < kAll[y].key : x < y;
    });
    return o;
}();
static_assert(kEntries < 0xFFFF);

// For each entry, where its key's run starts in kByKey.
constexpr auto kRunOf = [] {
    std::array<std::uint16_t, kEntries> r{};
    std::size_t start = 0;
    for (std::size_t p = 0; p < kEntries; ++p) {
        if (p > 0 && kAll[kByKey[p]].key != kAll[kByKey[p - 1]].key) start = p;
        r[kByKey[p]] = std::uint16_t(start);
    }
    return r;
}();

// An entry is its key's first when it starts its run.
constexpr bool First_of_key(std::size_t i) { return kByKey[kRunOf[i]] == i; }

constexpr std::size_t Count_keys() {
    std::size_t n = 0;
    for (std::size_t i = 0; i < kEntries; ++i) n += First_of_key(i);
    return n;
}
constexpr std::size_t kKeys = Count_keys();

// The keys once each, in the loader's order, and the entries of key k at
// kSlots[kFirst[k]] ... kSlots[kFirst[k + 1] - 1], in the loader's order.
struct Key_table {
    std::array<std::string_view, kKeys> keys{};
    std::array<Slot, kEntries> slots{};
    std::array<std::size_t, kKeys + 1> first{};
};
constexpr Key_table Make_keys() {
    Key_table t;
    std::size_t k = 0, s = 0;
    for (std::size_t i = 0; i < kEntries; ++i) {
        if (!First_of_key(i)) continue;
        t.keys[k] = kAll[i].key;
        t.first[k] = s;
        for (std::size_t p = kRunOf[i]; p < kEntries && kAll[kByKey[p]].key == kAll[i].key; ++p)
            t.slots[s++] = kAll[kByKey[p]].slot;
        ++k;
    }
    t.first[k] = s;
    return t;
}
constexpr Key_table kTable = Make_keys();

// The keys by a hash of their names: open addressing in a table at least
// twice the keys, so that a lookup is one hash and a compare or two.
// Eight bytes a step, each word read little-endian.
constexpr std::uint64_t Hash(std::string_view s) {
    auto word = [&s](std::size_t at, std::size_t n) {
        std::uint64_t w = 0;
        if (!std::is_constant_evaluated() && n == 8 && std::endian::native == std::endian::little) {
            std::memcpy(&w, s.data() + at, 8);
            return w;
        }
        for (std::size_t k = 0; k < n; ++k) w |= std::uint64_t(std::uint8_t(s[at + k])) << (8 * k);
        return w;
    };
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        h = (h ^ word(i, 8)) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    // The last bytes: the last eight of the key (again in part) when it has
    // eight, one word instead of a byte at a time.
    const std::uint64_t tail = s.size() >= 8 ? word(s.size() - 8, 8) : word(i, s.size() - i);
    h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 32);
}
constexpr std::size_t kBuckets = std::bit_ceil(kKeys * 2);
constexpr std::uint16_t kEmpty = 0xFFFF;
static_assert(kKeys < kEmpty);
constexpr auto kBucket = [] {
    std::array<std::uint16_t, kBuckets> b{};
    for (auto& x : b) x = kEmpty;
    for (std::size_t k = 0; k < kKeys; ++k) {
        std::size_t at = Hash(kTable.keys[k]) & (kBuckets - 1);
        while (b[at] != kEmpty) at = (at + 1) & (kBuckets - 1);
        b[at] = std::uint16_t(k);
    }
    return b;
}();

// The index of a key in kTable.keys, or kKeys for a name that is no key.
std::size_t Key_of(std::string_view name) {
    for (std::size_t at = Hash(name) & (kBuckets - 1);; at = (at + 1) & (kBuckets - 1)) {
        const std::uint16_t k = kBucket[at];
        if (k == kEmpty) return kKeys;
        if (kTable.keys[k] == name) return k;
    }
}

// A language file as the catalogue takes it, worked out once per file read:
// the entries its keys fill, value by value in the file's order, and those
// no key of it fills, which are only cleared. Filling from it gives what
// clearing every entry and then looking each key up gave.
struct Filling {
    std::shared_ptr<const Lang_file> file;
    std::vector<const Slot*> cleared;
    std::vector<std::pair<const Slot*, const std::string*>> filled;
};

const Filling& Filling_of(const std::shared_ptr<const Lang_file>& file) {
    static Filling kept;
    if (kept.file == file) return kept;
    Filling f;
    f.file = file;
    f.filled.reserve(kEntries + 16);  // a file holds each key about once
    std::array<bool, kEntries> touched{};
    for (const Lang_file::Entry& e : file->entries) {
        const std::size_t k = Key_of(e.key);
        if (k == kKeys) continue;
        for (std::size_t s = kTable.first[k]; s < kTable.first[k + 1]; ++s) {
            f.filled.emplace_back(&kTable.slots[s], &e.value);
            touched[s] = true;
        }
    }
    for (std::size_t s = 0; s < kEntries; ++s)
        if (!touched[s]) f.cleared.push_back(&kTable.slots[s]);
    kept = std::move(f);
    return kept;
}

}  // namespace

void Text_manager::LoadText() {
    const std::string& english = lang_codes[0];
    const bool known = Params::lang >= 0 && Params::lang < static_cast<int>(lang_codes.size());
    std::string code = known ? lang_codes[static_cast<std::size_t>(Params::lang)] : english;

    using Status = Lang_file::Status;
    auto file_of = [&](const std::string& c) { return resources / "Lang" / (c + ".xml"); };
    std::shared_ptr<const Lang_file> file = Lang_file::Read(file_of(code));
    Status result = file->status;
    if (result != Status::ok && code != english) {
        Log("Text resource " + file_of(code).string() +
            (result == Status::missing ? " is missing" : " is not readable") +
            "; using English");
        code = english;
        file = Lang_file::Read(file_of(code));
        result = file->status;
    }
    filename = "Lang/" + code;
    lang = 0;
    for (std::size_t i = 0; i < lang_codes.size(); ++i)
        if (lang_codes[i] == code) lang = static_cast<int>(i);
    // Numbers read the way the texts around them are written.
    num::Use_language(code);
    if (result != Status::ok) {
        for (const Slot& s : kTable.slots) s.get(*this, s.index).clear();
        filled_from_.reset();
        Log("Text resource " + file_of(code).string() +
            (result == Status::missing ? " is missing" : " is not readable"));
        return;
    }

    // A scene's catalogue filled from this very file before: the entries
    // hold what filling would write, since the scenes only read them.
    if (for_scene_ && filled_from_ == file) return;
    const Filling& fill = Filling_of(file);
    for (const Slot* s : fill.cleared) s->get(*this, s->index).clear();
    for (const auto& [s, value] : fill.filled) s->get(*this, s->index) = *value;
    filled_from_ = file;
}

std::shared_ptr<Text_manager> Text_manager::For_scene() {
    // One scene at a time, as a rule; a few for tests that keep two games.
    static std::mutex m;
    static std::vector<std::shared_ptr<Text_manager>> kept;
    std::lock_guard<std::mutex> lock(m);
    for (const auto& t : kept)
        if (t.use_count() == 1) {
            t->debug_log = nullptr;
            return t;
        }
    auto t = std::make_shared<Text_manager>();
    t->for_scene_ = true;
    if (kept.size() < 4) kept.push_back(t);
    return t;
}

namespace {

enum Rule { one_other, zero_one_other, east_slavic, polish, no_forms };

// The plural rule of each language, in the order of lang_codes: for whole
// numbers, the established rules of these languages.
constexpr Rule kRules[] = {
    one_other,       // EN
    east_slavic,     // rus: 1, 21 | 2-4, 22-24 | 5-20, 25-30, 11-14
    one_other,       // DE
    one_other,       // ES
    zero_one_other,  // FR: 0 and 1 take the singular
    no_forms,        // ID
    one_other,       // IT
    polish,          // PL: 1 | 2-4, 22-24 | 5-21, 25-31, 12-14
    zero_one_other,  // PT (Brazilian): 0 and 1 take the singular
    no_forms,        // TR: a noun after a number stays singular
    east_slavic,     // UA
    no_forms,        // UZ: a noun after a number stays singular
};

Rule Rule_of(int lang) {
    return lang >= 0 && lang < static_cast<int>(std::size(kRules)) ? kRules[lang] : one_other;
}

// The no-break space French sets before a colon.
constexpr std::string_view nbsp = "\u00A0";
constexpr int french = 4;

}  // namespace

int Text_manager::Plural_forms(int l) {
    switch (Rule_of(l)) {
        case no_forms:
            return 1;
        case east_slavic:
        case polish:
            return 3;
        default:
            return 2;
    }
}

int Text_manager::Plural(int64_t n) const {
    // Through uint64_t so that the most negative count has a magnitude.
    const uint64_t a = n < 0 ? uint64_t(0) - uint64_t(n) : uint64_t(n);
    const uint64_t d = a % 10, h = a % 100;
    const bool few = d >= 2 && d <= 4 && (h < 12 || h > 14);
    switch (Rule_of(lang)) {
        case no_forms:
            return 0;
        case zero_one_other:
            return a <= 1 ? 0 : 1;
        case east_slavic:
            return d == 1 && h != 11 ? 0 : few ? 1 : 2;
        case polish:
            return a == 1 ? 0 : few ? 1 : 2;
        default:
            return a == 1 ? 0 : 1;
    }
}

std::string Text_manager::Colon(std::string_view label) const {
    std::string out(label);
    if (lang == french) out += nbsp;
    out += ':';
    return out;
}

std::string Text_manager::Labelled(std::string_view label, std::string_view value) const {
    std::string out = Colon(label);
    out += ' ';
    out += value;
    return out;
}

std::string Text_manager::Join(std::string_view a, std::string_view b) {
    while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
    while (!b.empty() && b.front() == ' ') b.remove_prefix(1);
    std::string out(a);
    out += ' ';
    out += b;
    return out;
}

std::string Text_manager::Company_name(const std::string& bus_name) const {
    // The names a company has before the player names it: the one it is
    // founded with, and the one the name field starts with.
    if ((bus_name == "Default business" || bus_name == "Default company") &&
        !default_company.empty())
        return default_company;
    return bus_name;
}

std::string Text_manager::At_least(std::string_view label, std::string_view value) const {
    // A condition reads whole: no line ends beside the sign. English keeps
    // the plain spaces its texts have always had.
    const std::string_view gap = lang == 0 ? std::string_view(" ") : nbsp;
    std::string out(label);
    out += gap;
    out += "\u2265";
    out += gap;
    out += value;
    return out;
}

namespace {

// The patterns' filling, for a list of figures of any kind of string.
template <class Args>
std::string Fill_pattern(std::string_view pattern, const Args& args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    bool named = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (k < args.size()) out += *(args.begin() + k);
            named = true;
            i += 2;
            continue;
        }
        out.push_back(c);
    }
    if (!named && args.size() > 0) {
        out.push_back('(');
        bool first = true;
        for (std::string_view a : args) {
            if (!first) out += "; ";
            out += a;
            first = false;
        }
        out.push_back(')');
    }
    return out;
}

}  // namespace

std::string Text_manager::Format(std::string_view pattern,
                                 std::initializer_list<std::string_view> args) const {
    return Fill_pattern(pattern, args);
}

std::string Text_manager::Format(std::string_view pattern,
                                 std::span<const std::string> args) const {
    return Fill_pattern(pattern, args);
}

std::string Text_manager::Count(std::string_view forms, int64_t n) const {
    // The forms stand in the order of the rule; a text with fewer forms
    // than the rule has uses its last one for the rest.
    std::size_t want = static_cast<std::size_t>(Plural(n));
    std::size_t begin = 0;
    for (std::size_t i = 0; i < want; ++i) {
        std::size_t bar = forms.find('|', begin);
        if (bar == std::string_view::npos) break;
        begin = bar + 1;
    }
    std::size_t end = forms.find('|', begin);
    std::string_view form =
        forms.substr(begin, end == std::string_view::npos ? forms.npos : end - begin);
    const std::string figure = num::Group(n);
    return Format(form, {figure});
}

std::string Text_manager::Date(int week, int month, int year) const {
    const std::string& name = months[static_cast<std::size_t>(std::clamp(month, 0, 11))];
    // Calendar figures are never grouped: the year 2025 is no amount.
    return Format(date_txt, {num::Int(week), name, num::Int(year)});
}

const std::string* Text_manager::Find(std::string_view key) const {
    const std::size_t k = Key_of(key);
    if (k == kKeys) return nullptr;
    const Slot& first = kTable.slots[kTable.first[k]];
    return first.find(*this, first.index);
}

const std::vector<std::string>& Text_manager::Keys() {
    static const std::vector<std::string> keys(kTable.keys.begin(), kTable.keys.end());
    return keys;
}

const std::vector<std::string>& Text_manager::Menu_keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k = {"new_game",        "continue",       "tutorial",
                                      "settings",        "more_games",     "quit",
                                      "loading",         "no_saves",       "close",
                                      "s_vol",           "m_vol",          "rate_game",
                                      "credits",         "language",       "start_warn",
                                      "country",         "biogr",          "country_t1",
                                      "country_t2",      "country_t3",     "countr_t1_descr",
                                      "countr_t2_descr", "countr_t3_descr"};
        for (int i = 0; i < 6; ++i) k.push_back("biorg_" + std::to_string(i));
        for (int i = 0; i < 6; ++i) k.push_back("biogr_" + std::to_string(i) + "_decsr");
        for (const char* s : {"warn_head", "wanr_txt", "prog_des", "cars_houses", "auth_music",
                              "auth_btn_snd", "auth_icons", "auth_graphs", "char_name",
                              "delete_failed", "coach_tour", "coach_setting", "coach_again",
                              "save_damaged", "save_damaged_stays"})
            k.emplace_back(s);
        return k;
    }();
    return keys;
}

void Text_manager::Log(const std::string& s) const {
    if (debug_log)
        debug_log(s);
    else
        std::fprintf(stderr, "%s\n", s.c_str());
}
