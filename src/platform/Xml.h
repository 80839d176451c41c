#pragma once
// Small helpers over pugixml: parse a text, serialise a document, walk every
// node in document order.
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace xml {

// Parses text into doc; false when the text is not well-formed.
bool Parse(pugi::xml_document& doc, std::string_view text);
// Without XML declaration and without indentation.
std::string To_string_raw(const pugi::xml_document& doc);
// With declaration and indentation, for files a person may open.
std::string To_string_pretty(const pugi::xml_document& doc);
// Calls f for every element below (not including) root, in document order.
void Walk(const pugi::xml_node& root, const std::function<void(const pugi::xml_node&)>& f);

}  // namespace xml
