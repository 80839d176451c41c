#include "platform/Commands.h"

#include <algorithm>
#include <cstring>

namespace {

// Eight bytes a step, each mixed in by a multiplication: the names are a
// few words long and some three hundred are hashed at every scene start.
size_t Hash(std::string_view s) {
    uint64_t h = uint64_t(s.size()) * 0x9E3779B97F4A7C15ull;
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    uint64_t w = 0;
    // The last 0 to 7 bytes, padded with zeros: a name of 11 characters takes one full step and
    // leaves 3 here.
    std::memcpy(&w, s.data() + i, s.size() - i);
    h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
    // Slot_of uses the low bits alone, so the high ones are folded into them.
    return size_t(h ^ (h >> 29));
}

constexpr size_t kFirstSlots = 1024;  // room for a game scene's operations

}  // namespace

size_t Commands::Slot_of(std::string_view name) const {
    // Works as a mask only while the table size is a power of two, as 1024 and its doublings are.
    // The table must not be empty, and the search for an absent name ends only at an empty slot.
    const size_t mask = slots_.size() - 1;
    size_t i = Hash(name) & mask;
    while (slots_[i] != 0 && ops_[slots_[i] - 1].name != name) i = (i + 1) & mask;
    return i;
}

void Commands::Grow() {
    if (slots_.empty()) ops_.reserve(kFirstSlots / 2);
    std::vector<uint32_t> old = std::move(slots_);
    slots_.assign(old.empty() ? kFirstSlots : old.size() * 2, 0);
    // The mask has changed, so each entry is placed anew; ops_ itself keeps its order.
    for (uint32_t v : old)
        if (v != 0) slots_[Slot_of(ops_[v - 1].name)] = v;
}

void Commands::Put(std::string_view name, Op op) {
    // Kept at most half full, so that a search meets an empty slot soon.
    if ((ops_.size() + 1) * 2 > slots_.size()) Grow();
    // Looked up after Grow, which moves the slots. With 1024 slots the 513th operation is the
    // first to double them.
    size_t i = Slot_of(name);
    if (slots_[i] != 0) {  // a name registered again: the latest wins
        ops_[slots_[i] - 1].op = std::move(op);
        return;
    }
    ops_.push_back(Entry{name, std::move(op)});
    slots_[i] = static_cast<uint32_t>(ops_.size());
}

const Commands::Op* Commands::Find(std::string_view name) const {
    if (slots_.empty()) return nullptr;
    uint32_t v = slots_[Slot_of(name)];
    // Points into ops_, so a later registration that reallocates the vector, or Clear, makes it
    // invalid.
    return v == 0 ? nullptr : &ops_[v - 1].op;
}

std::vector<std::pair<std::string_view, const Commands::Op*>> Commands::Ops() const {
    std::vector<std::pair<std::string_view, const Op*>> all;
    all.reserve(ops_.size());
    for (const Entry& e : ops_) all.emplace_back(e.name, &e.op);
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return all;
}

void Commands::Add_panel(std::string name, Panel& p) {
    if (panels_.empty()) panels_.reserve(128);  // a game scene's hundred or so
    panels_.emplace_back(std::move(name), &p);
    panels_sorted_ = false;
}

const std::vector<Commands::Panel_entry>& Commands::Panels() const {
    if (!panels_sorted_) {
        // By name; of a name given twice, the latest registration stays.
        std::stable_sort(
            panels_.begin(), panels_.end(),
            [](const Panel_entry& a, const Panel_entry& b) { return a.first < b.first; });
        // Running backwards, unique keeps the last of equal names and gathers the survivors at the
        // back; the erase then drops the front. The stable sort matters here: it leaves equal
        // names in order of registration.
        auto last = std::unique(
            panels_.rbegin(), panels_.rend(),
            [](const Panel_entry& a, const Panel_entry& b) { return a.first == b.first; });
        panels_.erase(panels_.begin(), last.base());
        panels_sorted_ = true;
    }
    return panels_;
}

Panel* Commands::Find_panel(std::string_view name) const {
    // A scene asked for a panel or two (at its start) finds them without
    // sorting every panel's name; one asked for more sorts them once.
    if (!panels_sorted_ && ++unsorted_finds_ <= 8) {
        for (auto it = panels_.rbegin(); it != panels_.rend(); ++it)  // the latest of a name
            if (it->first == name) return it->second;
        return nullptr;
    }
    const auto& p = Panels();
    auto it =
        std::lower_bound(p.begin(), p.end(), name,
                         [](const Panel_entry& e, std::string_view n) { return e.first < n; });
    return it != p.end() && it->first == name ? it->second : nullptr;
}

void Commands::Clear() {
    ops_.clear();
    slots_.clear();
    panels_.clear();
    panels_sorted_ = true;
    unsorted_finds_ = 0;
}

int32_t Commands::To_int(const std::string& s) {
    int32_t v;
    if (!num::Parse_int(s, v)) throw Command_error("not an integer: " + s);
    return v;
}

int64_t Commands::To_long(const std::string& s) {
    int64_t v;
    if (!num::Parse_long(s, v)) throw Command_error("not an integer: " + s);
    return v;
}

float Commands::To_float(const std::string& s) {
    float v;
    if (!num::Parse_float(s, v)) throw Command_error("not a number: " + s);
    return v;
}

bool Commands::To_bool(const std::string& s) {
    bool v;
    if (!num::Parse_bool(s, v)) throw Command_error("not true or false: " + s);
    return v;
}
