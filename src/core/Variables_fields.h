#pragma once
// The one description of every field of the game-state record and of a
// company record: name, shape, kind and how to read and write it as text.
// The save writer and reader and the console's get/set all walk this table,
// in the order the save document lists the fields.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Variables.h"

enum class Field_kind { Int, Long, Float, Bool, String };
enum class Field_shape {
    Scalar,  // one value element named like the field
    List,    // container + one entry per element, entries all named `entry`
    Array,   // container + entries named `entry` + index
    Graph,   // container + entries named `entry` + asset + "a" + point
    Companies,  // "bus_data_count" then "bus_data_node" with each company's elements
};

template <class R>
struct Field_desc {
    std::string name;       // the field's own name (console, and the element of a scalar)
    std::string container;  // element name of the container ("" for a scalar)
    std::string entry;      // element name (prefix) of the entries
    Field_shape shape = Field_shape::Scalar;
    Field_kind kind = Field_kind::Int;
    bool saved = true;   // written to the save
    bool read = true;    // read back from the save ("diamonds" is not)
    size_t rows = 1, cols = 1;  // fixed shape of arrays (rows) and graphs (rows x cols)

    // Number of entries: lists their length, arrays rows, graphs rows * cols.
    std::function<size_t(const R&)> size;
    // Text of entry (i, j) in the save's text form. Scalars use (0, 0).
    std::function<std::string(const R&, size_t, size_t)> get;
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
const Bus_field* Find_bus_field(std::string_view name);

