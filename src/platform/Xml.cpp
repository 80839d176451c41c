#include "platform/Xml.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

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

namespace {

// What pugixml escapes in an attribute written between double quotes: the
// quote, '&', '<' and every control character (as "&#NN;"); '>' and bytes
// past ASCII stay as they are.
bool Special(unsigned char c) {
    return c < 32 || c == '"' || c == '&' || c == '<';
}

void Append_escaped(std::string& out, std::string_view v) {
    const char* p = v.data();
    const char* end = p + v.size();
    while (p < end) {
        const char* run = p;
        while (p < end && !Special(static_cast<unsigned char>(*p))) ++p;
        out.append(run, size_t(p - run));
        if (p == end) break;
        const unsigned char c = static_cast<unsigned char>(*p++);
        switch (c) {
            case '"': out.append("&quot;"); break;
            case '&': out.append("&amp;"); break;
            case '<': out.append("&lt;"); break;
            default: {
                const char code[] = {'&', '#', char('0' + c / 10), char('0' + c % 10), ';'};
                out.append(code, sizeof code);
            }
        }
    }
}

}  // namespace

void Text_writer::Clear() {
    raw_.clear();
    pretty_.clear();
    depth_ = 0;
    if (pretty_on_) pretty_.append("<?xml version=\"1.0\"?>\n");
}

void Text_writer::Indent() {
    pretty_.append(2 * depth_, ' ');
}

void Text_writer::Parent_opens() {
    Open_element& parent = open_[depth_ - 1];
    parent.children = true;
    raw_.push_back('>');
    if (pretty_on_) pretty_.append(">\n");
}

void Text_writer::Open(std::string_view name) {
    Child_follows();
    raw_.push_back('<');
    raw_.append(name);
    if (pretty_on_) {
        Indent();
        pretty_.push_back('<');
        pretty_.append(name);
    }
    if (open_.size() <= depth_) open_.emplace_back();
    open_[depth_].name.assign(name);
    open_[depth_].children = false;
    ++depth_;
}

void Text_writer::Close() {
    if (depth_ == 0) return;
    --depth_;
    const Open_element& e = open_[depth_];
    if (!e.children) {
        raw_.append("/>");
        if (pretty_on_) pretty_.append(" />\n");
        return;
    }
    raw_.append("</");
    raw_.append(e.name);
    raw_.push_back('>');
    if (pretty_on_) {
        Indent();
        pretty_.append("</");
        pretty_.append(e.name);
        pretty_.append(">\n");
    }
}

void Text_writer::Value(std::string_view name, std::string_view value) {
    Child_follows();
    if (const void* nul = std::memchr(value.data(), 0, value.size()))
        value = value.substr(0, size_t(static_cast<const char*>(nul) - value.data()));
    // Most elements are a short name and a number: the indented line is put
    // together on the stack and both forms take their part of it at once.
    char line[512];
    const size_t indent = pretty_on_ ? 2 * depth_ : 0;
    if (indent + name.size() + 6 * value.size() + 16 > sizeof line) {
        const size_t start = raw_.size();
        raw_.push_back('<');
        raw_.append(name);
        raw_.append(" value=\"");
        Append_escaped(raw_, value);
        raw_.push_back('"');
        if (pretty_on_) {
            Indent();
            pretty_.append(raw_, start, raw_.size() - start);
            pretty_.append(" />\n");
        }
        raw_.append("/>");
        return;
    }
    char* p = std::fill_n(line, indent, ' ');
    char* body = p;
    *p++ = '<';
    p = std::copy(name.begin(), name.end(), p);
    p = std::copy_n(" value=\"", 8, p);
    for (char ch : value) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (!Special(c)) {
            *p++ = ch;
            continue;
        }
        const char* code;
        switch (c) {
            case '"': code = "&quot;"; break;
            case '&': code = "&amp;"; break;
            case '<': code = "&lt;"; break;
            default:
                p = std::copy_n("&#", 2, p);
                *p++ = char('0' + c / 10);
                *p++ = char('0' + c % 10);
                code = ";";
        }
        p = std::copy(code, code + std::strlen(code), p);
    }
    *p++ = '"';
    raw_.append(body, size_t(p - body));
    raw_.append("/>", 2);
    if (pretty_on_) {
        p = std::copy_n(" />\n", 4, p);
        pretty_.append(line, size_t(p - line));
    }
}

void Text_writer::Number(std::string_view name, std::string_view value) {
    Child_follows();
    char line[160];
    const size_t indent = pretty_on_ ? 2 * depth_ : 0;
    if (indent + name.size() + value.size() + 16 > sizeof line) return Value(name, value);
    char* p = line;
    for (size_t i = 0; i < indent; ++i) *p++ = ' ';
    char* body = p;
    *p++ = '<';
    std::memcpy(p, name.data(), name.size());
    p += name.size();
    std::memcpy(p, " value=\"", 8);
    p += 8;
    std::memcpy(p, value.data(), value.size());
    p += value.size();
    *p++ = '"';
    // The raw form ends the element at once; the indented one after a space.
    std::memcpy(p, "/>", 2);
    raw_.append(body, size_t(p + 2 - body));
    if (pretty_on_) {
        std::memcpy(p, " />\n", 4);
        pretty_.append(line, size_t(p + 4 - line));
    }
}

void List_elements(const pugi::xml_node& root, std::vector<Element>& out) {
    out.clear();
    Walk(root, [&out](const pugi::xml_node& n) {
        Element e;
        e.name = n.name();
        pugi::xml_attribute a = n.first_attribute();
        if (a && std::strcmp(a.name(), "value") != 0) a = n.attribute("value");
        if (a) {
            e.has_value = true;
            e.value = a.value();
        }
        out.push_back(e);
    });
}

namespace {

// What a byte may be in the writer's raw form: the start of a name, the
// rest of one, or a byte that ends the plain run of a value ('"', '&', '<'
// and the control characters).
enum : uint8_t { kStart = 1, kName = 2, kStop = 4 };
constexpr std::array<uint8_t, 256> Byte_classes() {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        if (letter) t[size_t(c)] |= kStart | kName;
        if (c >= '0' && c <= '9') t[size_t(c)] |= kName;
        if (c < 32 || c == '"' || c == '&' || c == '<') t[size_t(c)] |= kStop;
    }
    return t;
}
constexpr auto kClass = Byte_classes();
inline uint8_t Class(char c) {
    return kClass[static_cast<unsigned char>(c)];
}

// The references the writer writes, and what pugixml makes of them: the five
// named ones and decimal character numbers of ASCII. Sets the character and
// the length of the reference, or false for anything else.
bool Reference(std::string_view s, char& c, size_t& len) {
    static constexpr struct {
        std::string_view text;
        char c;
    } named[] = {{"&quot;", '"'}, {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&apos;", '\''}};
    for (const auto& r : named)
        if (s.substr(0, r.text.size()) == r.text) {
            c = r.c;
            len = r.text.size();
            return true;
        }
    if (s.size() < 4 || s[1] != '#') return false;
    size_t i = 2;
    int v = 0;
    while (i < s.size() && i < 6 && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0');
    if (i == 2 || i >= s.size() || s[i] != ';' || v < 1 || v > 127) return false;
    c = char(v);
    len = i + 1;
    return true;
}

}  // namespace

Scan Scan_raw(std::string_view text, std::vector<Element>& out, size_t max_tags, size_t& tags) {
    out.clear();
    tags = 0;
    // A raw document ends with the '>' of its root, which no name holds:
    // the scans of names need not look for the end of the text.
    if (text.empty() || text.back() != '>') return Scan::Not_raw;
    // A save's elements take about twenty bytes each: room for them at once,
    // not a dozen regrowths of a list read afresh by every new scene.
    out.reserve(std::min(text.size() / 16, max_tags));
    // The names of the elements open, innermost last.
    std::vector<std::string_view> open;
    const char* p = text.data();
    const char* const end = p + text.size();
    auto fail = [&] {
        out.clear();
        return Scan::Not_raw;
    };
    do {
        if (p == end || *p != '<') return fail();
        if (++tags > max_tags) {
            out.clear();
            return Scan::Too_many;
        }
        ++p;
        if (p < end && *p == '/') {  // an end tag: the innermost open name, then '>'
            ++p;
            if (open.empty()) return fail();
            std::string_view name = open.back();
            if (size_t(end - p) < name.size() + 1 || std::string_view(p, name.size()) != name ||
                p[name.size()] != '>')
                return fail();
            p += name.size() + 1;
            open.pop_back();
            continue;
        }
        if (p == end || !(Class(*p) & kStart)) return fail();
        const char* name = p;
        // Four bytes a step while they last: a byte is looked at only when
        // the one before it is a name's, so never past the final '>'.
        while ((Class(p[0]) & kName) && (Class(p[1]) & kName) && (Class(p[2]) & kName) &&
               (Class(p[3]) & kName))
            p += 4;
        while (Class(*p) & kName) ++p;
        Element& e = out.emplace_back();
        e.name = std::string_view(name, size_t(p - name));
        constexpr std::string_view attr = " value=\"";
        if (size_t(end - p) >= attr.size() && std::string_view(p, attr.size()) == attr) {
            p += attr.size();
            const char* v = p;
            for (;;) {
                while (end - p >= 4 &&
                       !((Class(p[0]) | Class(p[1]) | Class(p[2]) | Class(p[3])) & kStop))
                    p += 4;
                while (p < end && !(Class(*p) & kStop)) ++p;
                if (p == end) return fail();
                if (*p == '"') break;
                if (*p != '&') return fail();  // '<' or a control character
                char r;
                size_t len;
                if (!Reference(std::string_view(p, size_t(end - p)), r, len)) return fail();
                e.escaped = true;
                p += len;
            }
            e.has_value = true;
            e.value = std::string_view(v, size_t(p - v));
            ++p;
            // An element with a value has no children.
            if (size_t(end - p) < 2 || p[0] != '/' || p[1] != '>') return fail();
            p += 2;
        } else if (p < end && *p == '/') {
            if (++p == end || *p != '>') return fail();
            ++p;
        } else if (p < end && *p == '>') {
            ++p;
            open.push_back(e.name);
        } else {
            return fail();
        }
    } while (!open.empty());
    if (p != end) return fail();  // one root, and nothing after it
    return Scan::Raw;
}

std::string_view Resolved(const Element& e, std::string& scratch) {
    scratch.clear();
    for (size_t i = 0; i < e.value.size();) {
        char c;
        size_t len;
        if (e.value[i] == '&' && Reference(e.value.substr(i), c, len)) {
            scratch.push_back(c);
            i += len;
        } else {
            scratch.push_back(e.value[i++]);
        }
    }
    return scratch;
}

}  // namespace xml
