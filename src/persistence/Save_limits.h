#pragma once
// The most a save holds: what the rules let a game reach. The writer writes
// no more and the reader reads no more, so every save the game writes reads
// back whole, and a save made by hand to be huge loads as quickly and in as
// little memory as any other.
#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/Variables_fields.h"

class Game_config;

struct Save_limits {
    static constexpr size_t none = std::numeric_limits<size_t>::max();

    // Per-asset lists at their fixed lengths (7, 13 or 25 entries).
    bool fixed_lists = false;
    size_t companies = none;
    size_t bonds = none;
    size_t properties = none;
    size_t news_lines = none;
    size_t price_hist = none;
    // Texts, in bytes: the character's and the companies' names, news lines.
    size_t name_bytes = none;
    size_t news_bytes = none;
    // The whole document, in bytes and in elements.
    size_t text_bytes = none;
    size_t elements = none;

    // The game's own limits: the most companies the business skill allows
    // at its top level, the bond and property limits of the configuration,
    // the lines a week's news page can reach, the share prices a company
    // keeps, and the texts and document those allow.
    static Save_limits Of_game(const Game_config& c);

    // The most entries a list field of the record or of a company holds.
    template <class R>
    size_t Of(const Field_desc<R>& f) const {
        switch (f.bound) {
            case List_bound::Fixed:
                return fixed_lists ? f.fixed_len : none;
            case List_bound::Bonds:
                return bonds;
            case List_bound::Properties:
                return properties;
            case List_bound::News_lines:
                return news_lines;
            case List_bound::Price_hist:
                return price_hist;
        }
        return 0;
    }
    // The most bytes a text field keeps.
    size_t Text_of(const std::string& field) const {
        return field == "news_cont" ? news_bytes : name_bytes;
    }
};
