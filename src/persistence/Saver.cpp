#include "persistence/Saver.h"

#include <algorithm>

#include "core/Variables_fields.h"
#include "platform/Files.h"
#include "platform/Number_format.h"
#include "platform/Xml.h"
#include "scenes/Game_scene.h"

namespace {

void Value(pugi::xml_node parent, const char* name, const std::string& text) {
    parent.append_child(name).append_attribute("value").set_value(text.c_str());
}

// A value as the reader will take it back: texts cut where it cuts them.
template <class R>
std::string Text(const Field_desc<R>& f, const R& r, size_t i, size_t j, const Save_limits& lim) {
    std::string t = f.get(r, i, j);
    if (f.kind == Field_kind::String) t.resize(Cut_text(t, lim.Text_of(f.name)).size());
    return t;
}

// One company: 26 kinds of element, each named "bus_data" + index + suffix,
// straight under the container.
void Company(pugi::xml_node parent, const Bus_data& b, size_t i, const Save_limits& lim) {
    const std::string prefix = "bus_data" + std::to_string(i);
    std::string name;
    for (const Bus_field& f : Bus_fields()) {
        name = prefix + f.entry;
        if (f.shape == Field_shape::List) {
            for (size_t k = 0, n = std::min(f.size(b), lim.Of(f)); k < n; ++k)
                Value(parent, name.c_str(), Text(f, b, k, 0, lim));
        } else if (f.entry == "his_count") {
            Value(parent, name.c_str(),
                  num::Int(int64_t(std::min(b.price_hist.size(), lim.price_hist))));
        } else {
            Value(parent, name.c_str(), Text(f, b, 0, 0, lim));
        }
    }
}

}  // namespace

Saver::Saver(Game_scene& s) : Controller(s), limits(Save_limits::Of_game(s.config)) {}

void Saver::Build(const Variables& v, pugi::xml_document& doc, const Save_limits& lim) {
    doc.reset();
    pugi::xml_node root = doc.append_child("GameSettings");
    std::string name;
    for (const Field& f : Variables_fields()) {
        if (!f.saved) continue;
        switch (f.shape) {
            case Field_shape::Scalar:
                Value(root, f.entry.c_str(), Text(f, v, 0, 0, lim));
                break;
            case Field_shape::List: {
                pugi::xml_node c = root.append_child(f.container.c_str());
                for (size_t i = 0, n = std::min(f.size(v), lim.Of(f)); i < n; ++i)
                    Value(c, f.entry.c_str(), Text(f, v, i, 0, lim));
                break;
            }
            case Field_shape::Array: {
                pugi::xml_node c = root.append_child(f.container.c_str());
                for (size_t i = 0; i < f.rows; ++i) {
                    name = f.entry + std::to_string(i);
                    Value(c, name.c_str(), f.get(v, i, 0));
                }
                break;
            }
            case Field_shape::Graph: {
                pugi::xml_node c = root.append_child(f.container.c_str());
                for (size_t j = 0; j < f.rows; ++j)
                    for (size_t k = 0; k < f.cols; ++k) {
                        name = f.entry + std::to_string(j) + "a" + std::to_string(k);
                        Value(c, name.c_str(), f.get(v, j, k));
                    }
                break;
            }
            case Field_shape::Companies: {
                const size_t n = std::min(v.bus_data.size(), lim.companies);
                Value(root, f.entry.c_str(), num::Int(int64_t(n)));
                pugi::xml_node c = root.append_child(f.container.c_str());
                for (size_t i = 0; i < n; ++i) Company(c, v.bus_data[i], i, lim);
                break;
            }
        }
    }
}

std::string Saver::Raw_text(const Variables& v, const Save_limits& lim) {
    pugi::xml_document doc;
    Build(v, doc, lim);
    return xml::To_string_raw(doc);
}

void Saver::Save() {
    pugi::xml_document doc;
    Build(V, doc, limits);
    // The preference copy is the one a continue reads, so it goes first.
    std::string why;
    bool ok = S.app.prefs.Set_string(key, xml::To_string_raw(doc));
    if (!ok) why = S.app.prefs.Last_error();
    // The file copy is never read back; indented, so a person can read it.
    auto file = S.app.opt.data_dir / (std::string(filename) + ".xml");
    std::string file_why;
    if (!files::Write_atomic(file, xml::To_string_pretty(doc), &file_why)) {
        if (ok) why = file_why;
        ok = false;
    }
    if (!ok) S.app.Debug_log("could not save: " + why);
    if (ok == !failing_) return;
    failing_ = !ok;
    msg.Standart_msg(ok ? text.save_works_again : text.save_failed + " (" + why + ")");
}

std::optional<std::string> Saver::Document() const {
    return Raw_text(V, limits);
}

void Saver::Register(Commands& c) {
    c.Add("Saver.Save", this, &Saver::Save);
}
