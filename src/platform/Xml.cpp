#include "platform/Xml.h"


namespace xml {
namespace {

struct String_writer : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override {
        out.append(static_cast<const char*>(data), size);
    }
};

}  // namespace

bool Parse(pugi::xml_document& doc, std::string_view text) {
    pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), pugi::parse_default);
    // pugixml takes several top-level elements; a well-formed document has one.
    int roots = 0;
    if (r)
        for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
            roots += n.type() == pugi::node_element;
    if (!r || roots != 1) {
        // Don't leave half a document behind for a caller that ignores the result.
        doc.reset();
        return false;
    }
    return true;
}

std::string To_string_raw(const pugi::xml_document& doc) {
    String_writer w;
    doc.save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return w.out;
}

std::string To_string_pretty(const pugi::xml_document& doc) {
    String_writer w;
    doc.save(w, "  ", pugi::format_default, pugi::encoding_utf8);
    return w.out;
}

void Walk(const pugi::xml_node& root, const std::function<void(const pugi::xml_node&)>& f) {
    // Pre-order through the sibling and parent links, without recursion or a
    // stack: a save from someone else may nest a hundred thousand levels deep.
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

}  // namespace xml
