// Widgets by their place among the scene's panels.
#include "platform/Widget_path.h"

#include "platform/Commands.h"
#include "platform/Number_format.h"
#include "platform/Ui_model.h"

namespace {

// Where w is inside the group, after `prefix`; sub-panels only when asked.
bool Search(const Widget_group& g, const Widget& w, const std::string& prefix, bool children,
            std::string& out) {
    for (const Widget* x : g.Widgets())
        if (x == &w) {
            // A name shared with an earlier control would find that one.
            if (g.Find(w.name) != &w) return false;
            out = prefix + "." + w.name;
            return true;
        }
    for (const List_base* l : g.Lists())
        for (size_t i = 0; i < l->Size(); ++i)
            if (Search(l->Line(i), w, prefix + "." + l->name + "[" + std::to_string(i) + "]",
                       children, out))
                return true;
    if (!children) return false;
    if (auto* p = dynamic_cast<const Panel*>(&g))
        for (const Panel* ch : p->children)
            if (Search(*ch, w, prefix + "." + ch->name, true, out)) return true;
    return false;
}

}  // namespace

std::string Widget_path(const Commands& c, const Widget& w) {
    std::string out;
    // A panel registered under its own name first, then under any; a
    // sub-panel's control through its parent last.
    for (int pass = 0; pass < 3; ++pass)
        for (const auto& [name, p] : c.Panels()) {
            if (pass == 0 && name != p->name) continue;
            if (Search(*p, w, name, pass == 2, out)) return out;
        }
    return {};
}

std::string Panel_name(const Commands& c, const Panel& p) {
    for (const auto& [name, q] : c.Panels())
        if (q == &p && name == p.name) return name;
    for (const auto& [name, q] : c.Panels())
        if (q == &p) return name;
    return {};
}

Widget* Find_widget(const Commands& c, const std::string& path) {
    size_t dot = path.find('.');
    if (dot == std::string::npos) return nullptr;
    const Widget_group* g = c.Find_panel(path.substr(0, dot));
    size_t at = dot + 1;
    while (g && at <= path.size()) {
        size_t end = path.find('.', at);
        bool last = end == std::string::npos;
        std::string part = path.substr(at, last ? std::string::npos : end - at);
        if (last) return part.find('[') == std::string::npos ? g->Find(part) : nullptr;
        size_t open = part.find('[');
        if (open != std::string::npos) {
            // A line of a list: "lines[2]".
            if (part.back() != ']') return nullptr;
            int64_t i = -1;
            if (!num::Parse_long(part.substr(open + 1, part.size() - open - 2), i) || i < 0)
                return nullptr;
            const List_base* list = nullptr;
            for (const List_base* l : g->Lists())
                if (!list && l->name == part.substr(0, open)) list = l;
            if (!list || size_t(i) >= list->Size()) return nullptr;
            g = &list->Line(size_t(i));
        } else {
            // A sub-panel by its own name.
            auto* p = dynamic_cast<const Panel*>(g);
            const Widget_group* next = nullptr;
            if (p)
                for (const Panel* ch : p->children)
                    if (ch->name == part) next = ch;
            g = next;
        }
        at = end + 1;
    }
    return nullptr;
}
