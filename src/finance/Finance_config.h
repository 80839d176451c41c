#pragma once
// Reading the <finance> section of the game configuration: one block per
// subsystem (<bank>, <bonds>, <estate>), rows counted and checked.
#include <string>
#include <vector>

#include "core/Game_config.h"

namespace finance_config {

// <finance><name …/></finance>, or a Config_error naming what is missing.
inline pugi::xml_node Block(const Game_config& c, const char* name) {
    auto b = c.Section("finance").child(name);
    if (!b) c.Fail(c.Section("finance"), std::string("missing <") + name + ">");
    return b;
}

// The children `child` of `parent`, checked to number exactly n.
inline std::vector<pugi::xml_node> Rows(const Game_config& c, const pugi::xml_node& parent,
                                        const char* child, size_t n) {
    std::vector<pugi::xml_node> rows;
    for (auto r = parent.child(child); r; r = r.next_sibling(child)) rows.push_back(r);
    if (rows.size() != n)
        c.Fail(parent, "expected " + std::to_string(n) + " <" + child + "> entries, found " +
                           std::to_string(rows.size()));
    return rows;
}

// A fraction in [0, 1].
inline float Fraction(const Game_config& c, const pugi::xml_node& n, const char* attr) {
    float v = c.Float(n, attr);
    if (!(v >= 0 && v <= 1)) c.Fail(n, std::string(attr) + " must be a fraction 0..1");
    return v;
}

}  // namespace finance_config
