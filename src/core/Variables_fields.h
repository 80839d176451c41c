#pragma once
// The one description of every field of the game-state record and of a
// company record: name, shape, kind and how to read and write it as text.
// The save writer and reader and the console's get/set all walk this table,
// in the order the save document lists the fields.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/Variables.h"

enum class Field_kind { Int, Long, Float, Bool, String };
enum class Field_shape {
    Scalar,     // one value element named like the field
    List,       // container + one entry per element, entries all named `entry`
    Array,      // container + entries named `entry` + index
    Graph,      // container + entries named `entry` + asset + "a" + point
    Companies,  // "bus_data_count" then "bus_data_node" with each company's elements
};

// What bounds the length of a list in a save: a fixed length per asset, or a
// limit of the rules (most companies, bonds, properties, news lines, share
// prices kept). The save writer and reader take the same limits, so the game
// never writes a save it would not read back whole.
enum class List_bound { Fixed, Bonds, Properties, News_lines, Price_hist };
// The property size classes, each with its market price in estate_prices.
constexpr size_t kProperty_kinds = 5;

template <class R>
struct Field_desc {
    std::string name;       // the field's own name (console, and the element of a scalar)
    std::string container;  // element name of the container ("" for a scalar)
    std::string entry;      // element name (prefix) of the entries
    Field_shape shape = Field_shape::Scalar;
    Field_kind kind = Field_kind::Int;
    bool saved = true;          // written to the save
    bool read = true;           // read back from the save ("diamonds" is not)
    size_t rows = 1, cols = 1;  // fixed shape of arrays (rows) and graphs (rows x cols)
    // Whole numbers the rules allow (the calendar's); a text outside is
    // refused like one that does not convert.
    int64_t lo = std::numeric_limits<int64_t>::min(), hi = std::numeric_limits<int64_t>::max();
    // Lists only: what bounds their length, and the length when it is fixed.
    List_bound bound = List_bound::Fixed;
    size_t fixed_len = 0;

    // Number of entries: lists their length, arrays rows, graphs rows * cols.
    std::function<size_t(const R&)> size;
    // Text of entry (i, j) in the save's text form. Scalars use (0, 0).
    std::function<std::string(const R&, size_t, size_t)> get;
    // Numbers and switches only: the same text written into `out` (room for
    // kChars bytes), its length returned; the save writes a couple of
    // thousand of them a week without a string apiece. Empty for texts.
    static constexpr size_t kChars = 32;
    std::function<size_t(const R&, size_t, size_t, char* out)> chars;
    // Sets entry (i, j) from text; false when the text does not convert.
    std::function<bool(R&, size_t, size_t, std::string_view)> set;
    // Lists only: clear, and append one converted value.
    std::function<void(R&)> clear;
    std::function<bool(R&, std::string_view)> append;
    // Lists only: resize (console "set name.size N").
    std::function<void(R&, size_t)> resize;
};

using Field = Field_desc<Variables>;
using Bus_field = Field_desc<Bus_data>;

// Every field of Variables, in save order, then the fields the save leaves out.
const std::vector<Field>& Variables_fields();
// The company fields in save order ("price_hist" a list; "his_count" is
// written by the saver from price_hist's length and appears here as an
// unread Int field).
const std::vector<Bus_field>& Bus_fields();

const Field* Find_field(std::string_view name);

// Why `text` does not fit a field of this kind and range, as the end of a
// sentence: "\"12a\" is not a whole number." Floats must be finite.
std::string Field_refusal(Field_kind kind, int64_t lo, int64_t hi, std::string_view text);
template <class R>
std::string Field_refusal(const Field_desc<R>& f, std::string_view text) {
    return Field_refusal(f.kind, f.lo, f.hi, text);
}

// A text cut to at most max bytes without splitting a UTF-8 character.
std::string_view Cut_text(std::string_view s, size_t max);
const Bus_field* Find_bus_field(std::string_view name);
