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
// Pre-order through the sibling and parent links, without recursion or a
// stack: a save from someone else may nest a hundred thousand levels deep.
template <class F>
void Walk(const pugi::xml_node& root, F&& f) {
    pugi::xml_node n = root.first_child();
    while (n) {
        if (n.type() == pugi::node_element) f(n);
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n != root && !n.next_sibling()) n = n.parent();
        if (n == root) break;
        n = n.next_sibling();
    }
}

// One element as a reader by names takes it: its name and its attribute
// "value" (none for a container), as pugixml would give them.
struct Element {
    std::string_view name;
    std::string_view value;  // the text as written when `escaped`
    bool has_value = false;
    bool escaped = false;  // the value still holds references (&amp; …) to resolve
};

// The elements of a parsed document below root, in document order (Walk's),
// each with its first attribute named "value". They point into the document.
void List_elements(const pugi::xml_node& root, std::vector<Element>& out);

// Reads a text written in the raw form of Text_writer (elements, each with
// no attribute or the one attribute value="…", no text, no spaces, no
// declaration) without building a tree: the elements in document order,
// exactly as pugixml reads them, pointing into the text. Any other text,
// well-formed or not, is left to pugixml: Not_raw, with out left empty.
// More than max_tags tags stops the reading: Too_many.
enum class Scan { Raw, Not_raw, Too_many };
Scan Scan_raw(std::string_view text, std::vector<Element>& out, size_t max_tags, size_t& tags);
// The value of an element with its references resolved; the result may
// point into scratch.
std::string_view Resolved(const Element& e, std::string& scratch);
inline std::string_view Value_of(const Element& e, std::string& scratch) {
    return e.escaped ? Resolved(e, scratch) : e.value;
}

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
    // An element whose value is a number's text (digits, sign, point,
    // exponent, "NaN", "Infinity"): nothing in it to escape.
    void Number(std::string_view name, std::string_view value);
    const std::string& Raw() const { return raw_; }
    // The raw form, for a store that takes it without a copy: swapped with
    // `other`, whose memory the next document is built in.
    void Swap_raw(std::string& other) { raw_.swap(other); }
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
