#include "persistence/Saver.h"

#include <algorithm>

#include "core/Bus_data.h"
#include "core/Game_config.h"
#include "core/Messages.h"
#include "core/Variables.h"
#include "core/Variables_fields.h"
#include "platform/App_services.h"
#include "platform/Files.h"
#include "platform/Number_format.h"
#include "platform/Xml.h"
#include "text/Text_manager.h"

namespace {

// A value as the reader will take it back: texts cut where it cuts them.
template <class R>
std::string Text(const Field_desc<R>& f, const R& r, size_t i, size_t j, const Save_limits& lim) {
    std::string t = f.get(r, i, j);
    // Only the length of Cut_text's result counts: resize keeps that many leading characters of t.
    if (f.kind == Field_kind::String) t.resize(Cut_text(t, lim.Text_of(f.name)).size());
    return t;
}

// Entry (i, j) of a field as an element: a number written straight into
// the line, a text as the reader takes it back (cut to its limit where the
// field has one: the scalars and lists).
template <class R>
void Put(xml::Text_writer& w, std::string_view name, const Field_desc<R>& f, const R& r, size_t i,
         size_t j, const Save_limits* lim) {
    if (f.chars) {
        char buf[Field_desc<R>::kChars];
        w.Number(name, std::string_view(buf, f.chars(r, i, j, buf)));
    } else {
        w.Value(name, lim ? Text(f, r, i, j, *lim) : f.get(r, i, j));
    }
}

// An element name: a prefix and decimal numbers, built in a reused buffer.
void Number_name(std::string& name, std::string_view prefix, size_t a) {
    name.assign(prefix);
    char buf[24];
    name.append(buf, num::Int_chars(int64_t(a), buf));
}

// One company: 26 kinds of element, each named "bus_data" + index + suffix,
// straight under the container.
void Company(xml::Text_writer& w, const Bus_data& b, size_t i, const Save_limits& lim,
             std::string& name) {
    Number_name(name, "bus_data", i);
    const size_t prefix = name.size();
    for (const Bus_field& f : Bus_fields()) {
        name.resize(prefix);
        name.append(f.entry);
        if (f.shape == Field_shape::List) {
            for (size_t k = 0, n = std::min(f.size(b), lim.Of(f)); k < n; ++k)
                Put(w, name, f, b, k, 0, &lim);
        } else if (f.entry == "his_count") {
            w.Value(name, num::Int(int64_t(std::min(b.price_hist.size(), lim.price_hist))));
        } else {
            Put(w, name, f, b, 0, 0, &lim);
        }
    }
}

}  // namespace

// A balance run keeps no file copy, so its indented form is not built.
Saver::Saver(Game_context& g)
    : Controller(g),
      limits(Save_limits::Of_game(ctx.config)),
      writer_(!ctx.app.opt.save_file_in_memory) {}

void Saver::Write(const Variables& v, xml::Text_writer& w, const Save_limits& lim) {
    w.Clear();
    w.Open("GameSettings");
    std::string name;
    for (const Field& f : Variables_fields()) {
        if (!f.saved) continue;
        switch (f.shape) {
            case Field_shape::Scalar:
                Put(w, f.entry, f, v, 0, 0, &lim);
                break;
            case Field_shape::List:
                w.Open(f.container);
                for (size_t i = 0, n = std::min(f.size(v), lim.Of(f)); i < n; ++i)
                    Put(w, f.entry, f, v, i, 0, &lim);
                w.Close();
                break;
            case Field_shape::Array:
                w.Open(f.container);
                for (size_t i = 0; i < f.rows; ++i) {
                    Number_name(name, f.entry, i);
                    Put(w, name, f, v, i, 0, nullptr);
                }
                w.Close();
                break;
            case Field_shape::Graph:
                w.Open(f.container);
                for (size_t j = 0; j < f.rows; ++j) {
                    Number_name(name, f.entry, j);
                    name.push_back('a');
                    const size_t prefix = name.size();
                    for (size_t k = 0; k < f.cols; ++k) {
                        name.resize(prefix);
                        char buf[24];
                        name.append(buf, num::Int_chars(int64_t(k), buf));
                        Put(w, name, f, v, j, k, nullptr);
                    }
                }
                w.Close();
                break;
            case Field_shape::Companies: {
                const size_t n = std::min(v.bus_data.size(), lim.companies);
                w.Value(f.entry, num::Int(int64_t(n)));
                w.Open(f.container);
                for (size_t i = 0; i < n; ++i) Company(w, v.bus_data[i], i, lim, name);
                w.Close();
                break;
            }
        }
    }
    w.Close();
}

std::string Saver::Raw_text(const Variables& v, const Save_limits& lim) {
    xml::Text_writer w;
    Write(v, w, lim);
    return w.Raw();
}

void Saver::Save() {
    Write(V, writer_, limits);
    // The preference copy is the one a continue reads, so it goes first.
    writer_.Swap_raw(spare_);
    const bool kept = ctx.app.prefs.Swap_string(key, spare_);
    const std::string why = kept ? std::string() : ctx.app.prefs.Last_error();
    // The file copy is never read back; indented, so a person can read it.
    // (A balance run writes none.)
    auto file = ctx.app.opt.data_dir / (std::string(filename) + ".xml");
    std::string file_why;
    const bool copied = ctx.app.opt.save_file_in_memory ||
                        files::Write_atomic(file, writer_.Pretty(), &file_why);
    if (!kept) ctx.app.Debug_log("could not save: " + why);
    if (!copied) ctx.app.Debug_log("could not write the save's copy: " + file_why);
    const State now = !kept ? State::Failed : !copied ? State::Copy_failed : State::Saved;
    if (now == state_) return;
    const State was = state_;
    state_ = now;
    // Said exactly: the week is saved or not, and its copy apart.
    switch (now) {
        case State::Failed:
            msg.Standart_msg(text.save_failed + " (" + (why.empty() ? file_why : why) + ")");
            break;
        case State::Copy_failed:
            msg.Standart_msg(text.save_copy_failed + " (" + file_why + ")");
            break;
        case State::Saved:
            msg.Standart_msg(was == State::Failed ? text.save_works_again
                                                  : text.save_copy_works_again);
            break;
    }
}

std::optional<std::string> Saver::Document() const {
    return Raw_text(V, limits);
}

void Saver::Register(Commands& c) {
    c.Add("Saver.Save", this, &Saver::Save);
}
