#pragma once
// Small helpers over pugixml: parse a text, serialise a document, walk every
// node in document order; and a writer that puts a document straight into
// text, for the save, which has no tree to keep.
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace xml {

// Parses text into doc; false when the text is not well-formed.
bool Parse(pugi::xml_document& doc, std::string_view text);
// Without XML declaration and without indentation.
std::string To_string_raw(const pugi::xml_document& doc);
// With declaration and indentation, for files a person may open.
std::string To_string_pretty(const pugi::xml_document& doc);
// Calls f for every element below (not including) root, in document order.
void Walk(const pugi::xml_node& root, const std::function<void(const pugi::xml_node&)>& f);

// Writes a document as text while it is built, byte for byte as pugixml
// serialises the same tree: the raw form of To_string_raw and, when asked,
// the indented one of To_string_pretty beside it. An element holds either
// children or the single attribute "value", as in the save. The buffers keep
// their memory from one document to the next.
class Text_writer {
public:
    explicit Text_writer(bool pretty = false) : pretty_on_(pretty) {}
    // Starts a new document.
    void Clear();
    // An element whose children follow, up to its Close.
    void Open(std::string_view name);
    void Close();
    // An element with the attribute value. pugixml takes texts up to their
    // first NUL character, and so does this.
    void Value(std::string_view name, std::string_view value);
    const std::string& Raw() const { return raw_; }
    const std::string& Pretty() const { return pretty_; }

private:
    // Before a child: its parent's start tag is closed the first time.
    void Child_follows() {
        if (depth_ > 0 && !open_[depth_ - 1].children) Parent_opens();
    }
    void Parent_opens();
    void Indent();
    struct Open_element {
        std::string name;
        bool children = false;
    };
    bool pretty_on_;
    std::string raw_, pretty_;
    std::vector<Open_element> open_;
    size_t depth_ = 0;
};

}  // namespace xml
