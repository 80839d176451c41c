#include "ui/Panel_view.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <map>

#include <vector>

#include "core/History_chart.h"
#include "platform/Number_format.h"
#include "scenes/App.h"
#include "scenes/Game_scene.h"
#include "ui/Game_calls.h"
#include "ui/History_view.h"

namespace ui {

namespace {

std::map<std::string, View_fn>& Views() {
    static std::map<std::string, View_fn> views;
    return views;
}

bool Has(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

void Tooltip(const Widget& w) {
    if (!w.tooltip.empty() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) {
        // A control that takes no click says why in full colour, not faded
        // with it.
        ImGui::PushStyleVar(ImGuiStyleVar_Alpha, 1.0f);
        ImGui::SetTooltip("%s", w.tooltip.c_str());
        ImGui::PopStyleVar();
        Shown_tooltip() = w.tooltip;
    }
}

// A caption keeps the lines it is written in ("Magazine interview" above its
// terms), except a first line that is only a sign: "+" above "Found a
// company" reads as one line on a button.
std::string One_line(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    size_t a = 0;
    for (size_t b = s.find('\n'); b != std::string::npos; b = s.find('\n', a)) {
        std::string line = s.substr(a, b - a);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        bool sign = !line.empty() && line.find_first_not_of("+-*") == std::string::npos;
        out += line;
        out += sign ? ' ' : '\n';
        a = b + 1;
    }
    out += s.substr(a);
    return out;
}

void Draw_label(Label& l, View_ctx& c) {
    if (l.text.empty()) {
        ImGui::Dummy(ImVec2(0, 0));
        return;
    }
    if (l.heading) ImGui::PushFont(c.st.fonts.bold);
    ImGui::PushStyleColor(ImGuiCol_Text, Text_color(l.color, l.heading ? col::navy : col::text));
    Text_wrapped(Cued_text(l.color, l.text));
    ImGui::PopStyleColor();
    if (l.heading) ImGui::PopFont();
    Tooltip(l);
}

void Draw_toggle(Toggle& t, View_ctx& c) {
    if (Toggle_switch("##toggle", t.on, ImVec2(c.U(40), c.U(22)))) {
        bool v = !t.on;
        c.Put(t, v);
    }
    Tooltip(t);
}

}  // namespace

void View_ctx::Click(Button& b) {
    app.audio.Play(Sound::Button);
    App* a = &app;
    Ui_state* s = &st;
    Button* bp = &b;
    Defer([a, s, bp] { Press(*a, *s, *bp); });
}

void View_ctx::Click(std::function<void()> f) {
    app.audio.Play(Sound::Button);
    Defer(std::move(f));
}

ImU32 Text_color(int color, ImU32 plain) {
    return color < 0 ? col::bad : color > 0 ? col::good : plain;
}

std::string Cued_text(int color, const std::string& text) {
    // What the text shows already needs no arrow: the controller's colour
    // says the sign, the text only whether it is written out.
    if (color == 0 || text.empty() || num::Amount_sign(text) == color) return text;
    return (color > 0 ? kGood_cue : kBad_cue) + text;
}

void Note(View_ctx& c, const Widget& w, const std::string& suffix) {
    Note(c, w, suffix, ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    Note_focus(c, w, suffix);
}

void Note_focus(View_ctx& c, const Widget& w, const std::string& suffix) {
    if (c.st.record_items && Item_nav_focused()) c.st.focused = c.st.panel_name + "." + w.name + suffix;
}

std::string& Shown_tooltip() {
    static std::string shown;
    return shown;
}

void Note(View_ctx& c, const Widget& w, const std::string& suffix, ImVec2 min, ImVec2 max) {
    if (!c.st.record_items) return;
    std::string says;
    if (auto* l = dynamic_cast<const Label*>(&w)) says = l->text;
    else if (auto* b = dynamic_cast<const Button*>(&w)) says = b->caption;
    else if (auto* f = dynamic_cast<const Text_field*>(&w)) says = f->text;
    else if (auto* ch = dynamic_cast<const Chart*>(&w); ch && !ch->data.points.empty())
        says = num::Price(ch->data.points.back());  // the latest price, at its end
    c.st.items.push_back({&w, c.st.panel_name + "." + w.name + suffix, min, max, std::move(says),
                          !w.interactable});
    // The coach's control, out of sight in a page that scrolls: brought in.
    Ui_state& st = c.st;
    if (!st.coach_scrolled && !st.coach_target.empty() && st.items.back().name == st.coach_target) {
        st.coach_scrolled = true;
        const float top = ImGui::GetWindowPos().y, bottom = top + ImGui::GetWindowHeight();
        if (min.y < top || max.y > bottom) ImGui::SetScrollHereY(0.5f);
    }
}

void Register_view(const std::string& panel_name, View_fn fn) {
    Views()[panel_name] = std::move(fn);
}

const View_fn* Find_view(const std::string& panel_name) {
    auto it = Views().find(panel_name);
    return it == Views().end() ? nullptr : &it->second;
}

Btn Button_kind(const Button& b) {
    if (b.side == Button::Side::chosen) return Btn::Chosen;
    if (b.side == Button::Side::offered) return Btn::Neutral;
    const std::string& n = b.name;
    if (Has(n, "bankr")) return Btn::Danger;
    if (Has(n, "close") || Has(n, "never") || Has(n, "cancel") || Has(n, "back") || Has(n, "menu"))
        return Btn::Neutral;
    return Btn::Primary;
}

Button* Find_close_button(Panel& p) {
    for (Widget* w : p.Widgets())
        if (auto* b = dynamic_cast<Button*>(w);
            b && b->visible && b->interactable && Has(b->name, "close"))
            return b;
    return nullptr;
}

void Draw_widget(Widget& w, View_ctx& c, float width, bool slider_value) {
    ImGui::PushID(&w);
    const size_t cuts = Cut_texts().size();
    auto* as_button = dynamic_cast<Button*>(&w);
    // The chosen side of a switch is drawn as chosen, not as disabled.
    bool disabled = !w.interactable && !(as_button && as_button->side == Button::Side::chosen);
    if (disabled) ImGui::BeginDisabled();
    float full = width > 0 ? width : -FLT_MIN;
    if (auto* l = dynamic_cast<Label*>(&w)) {
        Draw_label(*l, c);
    } else if (auto* b = dynamic_cast<Button*>(&w)) {
        if (Push_button("##btn", One_line(b->caption), ImVec2(width, 0), Button_kind(*b)))
            c.Click(*b);
        Tooltip(*b);
    } else if (auto* s = dynamic_cast<Slider*>(&w)) {
        // A label that tells the amount ("Sum: 12,000") makes the slider's
        // own number a repetition.
        slider_value = slider_value && !s->amount_label;
        float v = s->value;
        // A slider between whole ends counts whole units (money, shares,
        // diamonds) and moves by them; one from 0 to 1 is a fraction.
        auto integral = [](float x) { return std::fabs(x - std::round(x)) < 1e-4f; };
        bool whole = integral(s->min) && integral(s->max) && !(s->min == 0 && s->max == 1);
        auto text = [whole](float x) {
            return whole ? num::Group0(num::To_long(std::round(x))) : num::Fixed2(x);
        };
        float total = width > 0 ? width : ImGui::GetContentRegionAvail().x;
        float vw = 0;
        if (slider_value)
            vw = std::max(ImGui::CalcTextSize(text(s->max).c_str()).x,
                          ImGui::CalcTextSize(text(s->min).c_str()).x) +
                 ImGui::GetStyle().ItemSpacing.x;
        ImGui::SetNextItemWidth(std::max(c.U(60), total - vw));
        if (ImGui::SliderFloat("##slider", &v, s->min, std::max(s->min, s->max), "")) {
            float raw = v;
            if (whole) v = std::round(v);
            // A step of the keys or the pad is a hundredth of the range:
            // on a short one it must still move by a whole unit.
            if (whole && v == s->value && raw != s->value && Active_by_nav())
                v = std::clamp(s->value + (raw > s->value ? 1.0f : -1.0f), s->min, std::max(s->min, s->max));
            if (v != s->value) c.Put(*s, v);
        }
        Note(c, *s);
        Focus_ring_last_item(ImGui::GetStyle().FrameRounding);
        Tooltip(*s);
        if (slider_value) {
            ImGui::SameLine();
            ImGui::TextUnformatted(text(v).c_str());
        }
    } else if (auto* d = dynamic_cast<Dropdown*>(&w)) {
        std::string preview = d->value >= 0 && size_t(d->value) < d->options.size()
                                  ? d->options[size_t(d->value)]
                                  : d->caption;
        ImGui::SetNextItemWidth(full);
        // The box's place, noted before the list may open over it.
        ImVec2 box = ImGui::GetCursorScreenPos();
        if (ImGui::CalcTextSize(preview.c_str()).x >
            ImGui::CalcItemWidth() - ImGui::GetFrameHeight() - ImGui::GetStyle().FramePadding.x * 2)
            Cut_texts().push_back(preview);
        Note(c, *d, {}, box,
             ImVec2(box.x + ImGui::CalcItemWidth(), box.y + ImGui::GetFrameHeight()));
        if (ImGui::BeginCombo("##combo", preview.c_str())) {
            for (size_t i = 0; i < d->options.size(); ++i) {
                ImGui::PushID(int(i));
                bool sel = int(i) == d->value;
                if (ImGui::Selectable(d->options[i].empty() ? " " : d->options[i].c_str(), sel)) {
                    c.Put(*d, int(i));
                }
                Note(c, *d, "[" + std::to_string(i) + "]");
                if (sel) ImGui::SetItemDefaultFocus();
                ImGui::PopID();
            }
            ImGui::EndCombo();
        }
        Focus_ring_last_item(ImGui::GetStyle().FrameRounding);
        Note_focus(c, *d);
        Tooltip(*d);
    } else if (auto* t = dynamic_cast<Toggle*>(&w)) {
        Draw_toggle(*t, c);
    } else if (auto* f = dynamic_cast<Text_field*>(&w)) {
        // The buffer holds max_length bytes; ImGui refuses a character that
        // would not fit whole, so a name is never cut inside a letter.
        std::vector<char> buf(f->max_length + 1, '\0');
        std::copy_n(f->text.begin(), std::min(f->text.size(), f->max_length), buf.begin());
        ImGui::SetNextItemWidth(full);
        if (ImGui::InputTextWithHint("##text", f->placeholder.c_str(), buf.data(), buf.size())) {
            c.Put(*f, std::string(buf.data()));
        }
        Focus_ring_last_item(ImGui::GetStyle().FrameRounding);
        Tooltip(*f);
    } else if (auto* p = dynamic_cast<Progress_bar*>(&w)) {
        ImGui::PushStyleColor(ImGuiCol_PlotHistogram, col::success);
        ImGui::ProgressBar(std::clamp(p->fill, 0.0f, 1.0f),
                           ImVec2(width > 0 ? width : -FLT_MIN, c.U(16)), "");
        ImGui::PopStyleColor();
        Tooltip(*p);
    } else if (auto* im = dynamic_cast<Image*>(&w)) {
        ImVec2 ps = Picture_size(im->kind);
        ImVec2 size(c.U(ps.x), c.U(ps.y));
        if (ps.x < 30) size = ImVec2(ImGui::GetTextLineHeight(), ImGui::GetTextLineHeight());
        ImVec2 a = ImGui::GetCursorScreenPos();
        ImGui::Dummy(size);
        ImVec2 b(a.x + size.x, a.y + size.y);
        if (!Draw_picture(ImGui::GetWindowDrawList(), a, b, im->kind, im->index))
            ImGui::GetWindowDrawList()->AddRect(a, b, col::border, c.U(4));
        Tooltip(*im);
    } else if (auto* ch = dynamic_cast<Chart*>(&w)) {
        float cw = width > 0 ? width : ImGui::GetContentRegionAvail().x;
        auto* g = dynamic_cast<Game_scene*>(&c.app.Current());
        Line_chart("##chart", ch->data.points, ImVec2(std::max(cw, c.U(120)), c.U(170)),
                   c.st.scale, g ? g->text.weeks : std::string());
        Tooltip(*ch);
    } else if (auto* hc = dynamic_cast<History_chart*>(&w)) {
        float cw = width > 0 ? width : ImGui::GetContentRegionAvail().x;
        Draw_history_chart(*hc, c, ImVec2(cw, c.U(180)));
    }
    if (disabled) ImGui::EndDisabled();
    if (!dynamic_cast<Dropdown*>(&w) && !dynamic_cast<Slider*>(&w)) Note(c, w);
    // What had to be cut is told by the widget's name.
    for (size_t i = cuts; i < Cut_texts().size(); ++i)
        Cut_texts()[i] = c.st.panel_name + "." + w.name + ": " + Cut_texts()[i];
    ImGui::PopID();
}

namespace {

// The width a widget takes on one line, and whether a narrower column can
// still hold it (text wraps, value widgets shrink; buttons and pictures not).
struct Cell_size {
    float want = 0;
    float least = 0;
    float words = 0;  // the least when a label may part from a word of its value
    float loose = 0;  // the least when a label may part from its value
    bool text = false;  // a column of texts or figures, whose width may grow
};

Cell_size Natural_size(const Widget& w, View_ctx& c) {
    if (auto* l = dynamic_cast<const Label*>(&w)) {
        if (l->text.empty()) return {};
        if (l->heading) ImGui::PushFont(c.st.fonts.bold);
        const std::string shown = Cued_text(l->color, l->text);
        float want = ImGui::CalcTextSize(shown.c_str()).x;
        // Wrapping stops at the widest piece it cannot break.
        // A heading over a row's figures ("Company: Acme Holdings") may set
        // its name under its label before any figure parts from its label.
        const float loose = Least_width(shown, Keep::none);
        const float words = l->heading ? loose : Least_width(shown, Keep::figures);
        const float word = l->heading ? loose : Least_width(shown);
        if (l->heading) ImGui::PopFont();
        auto at_least = [&](float x) { return std::min(want, std::max(x, c.U(40))); };
        return {want, at_least(word), at_least(words), at_least(loose), true};
    }
    if (auto* b = dynamic_cast<const Button*>(&w)) {
        float bw = Button_width(One_line(b->caption));
        return {bw, bw, bw, bw};
    }
    if (auto* im = dynamic_cast<const Image*>(&w)) {
        ImVec2 ps = Picture_size(im->kind);
        float iw = ps.x < 30 ? ImGui::GetTextLineHeight() : c.U(ps.x);
        return {iw, iw, iw, iw};
    }
    if (dynamic_cast<const Toggle*>(&w)) return {c.U(40), c.U(40), c.U(40), c.U(40)};
    if (dynamic_cast<const Chart*>(&w)) return {c.U(240), c.U(120), c.U(120), c.U(120)};
    return {c.U(180), c.U(90), c.U(90), c.U(90)};  // sliders, drop-downs, fields, bars
}

}  // namespace

namespace {

// A list's table as drawn: its plan and how wide each column is.
struct List_layout : List_plan {
    std::vector<float> width;
    float cell_pad = 0;  // the cells' padding on each side
};

// Every column gets its widest cell while the line has room, and the room
// left spreads over them so that the table spans the card; when there is
// not enough, the widest texts wrap first (never inside a word) and the
// short ones stay whole.
std::vector<float> Column_widths(std::vector<Cell_size> size, float avail) {
    std::vector<float> width(size.size());
    float want = 0, least = 0, words = 0;
    for (const auto& s : size) want += s.want, least += s.least, words += s.words;
    // A row too narrow for every label and the first word of its value lets
    // them part rather than run past its card: a word first, in every
    // column; a figure only then, in as few columns as will do, the one
    // that frees just enough first.
    if (least > avail) {
        least = words;
        for (auto& s : size) s.least = s.words;
    }
    for (float deficit = least - avail; deficit > 0;) {
        size_t pick = size.size();
        for (size_t k = 0; k < size.size(); ++k) {
            const float saves = size[k].least - size[k].loose;
            if (saves <= 0) continue;
            if (pick == size.size()) {
                pick = k;
                continue;
            }
            const float best = size[pick].least - size[pick].loose;
            const bool covers = saves >= deficit, best_covers = best >= deficit;
            if (covers ? !best_covers || saves < best : !best_covers && saves > best) pick = k;
        }
        if (pick == size.size()) break;
        deficit -= size[pick].least - size[pick].loose;
        size[pick].least = size[pick].loose;
    }
    // The room goes to the columns of texts and figures evenly, as far as
    // their texts allow (each whole while the line has room, else down to
    // its widest word): where a column stands then hangs on the columns the
    // table has, not on what its cells say this week (a hire's salary, a
    // price with one more digit move nothing).
    const bool whole = want <= avail;
    auto floor = [whole](const Cell_size& s) { return whole ? s.want : s.least; };
    float fixed = 0;
    size_t texts = 0;
    for (const auto& s : size) {
        if (s.text)
            ++texts;
        else
            fixed += floor(s);
    }
    if (texts > 0) {
        // The level that the text columns below it are raised to.
        float lo = 0, hi = std::max(0.0f, avail - fixed);
        for (int it = 0; it < 30; ++it) {
            float level = (lo + hi) * 0.5f, sum = fixed;
            for (const auto& s : size)
                if (s.text) sum += std::max(floor(s), level);
            (sum > avail ? hi : lo) = level;
        }
        for (size_t k = 0; k < size.size(); ++k)
            width[k] = size[k].text ? std::max(floor(size[k]), lo) : floor(size[k]);
        return width;
    }
    if (want <= avail) {
        float extra = (avail - want) / float(size.size());
        for (size_t k = 0; k < size.size(); ++k) width[k] = size[k].want + extra;
        return width;
    }
    float lo = 0, hi = 0;
    for (const auto& s : size) hi = std::max(hi, s.want);
    for (int it = 0; it < 30; ++it) {
        float cap = (lo + hi) * 0.5f, sum = 0;
        for (const auto& s : size) sum += std::max(s.least, std::min(s.want, cap));
        (sum > avail ? hi : lo) = cap;
    }
    for (size_t k = 0; k < size.size(); ++k)
        width[k] = std::max(size[k].least, std::min(size[k].want, lo));
    return width;
}

List_layout Lay_out_list(List_base& l, View_ctx& c, const std::vector<Label*>& heads) {
    List_layout t;
    static_cast<List_plan&>(t) = Plan(l, heads.size());
    std::vector<Cell_size> size(t.cols);
    auto fit = [&](size_t k, Cell_size s) {
        size[k].want = std::max(size[k].want, s.want);
        size[k].least = std::max(size[k].least, s.least);
        size[k].words = std::max(size[k].words, s.words);
        size[k].loose = std::max(size[k].loose, s.loose);
        size[k].text = size[k].text || s.text;
    };
    for (const auto& r : t.rows)
        for (size_t k = 0; k < r.size() && k < t.cols; ++k) fit(k, Natural_size(*r[k], c));
    // A column is at least as wide as its name's longest word.
    for (size_t h = 0; h < heads.size() && h < t.cols; ++h) {
        if (!heads[h]) continue;
        Cell_size s = Natural_size(*heads[h], c);
        s.text = false;  // a name over buttons leaves them a column of buttons
        fit(h, s);
    }
    // Each cell is padded on both sides, and the table on its outer edges.
    // A table too narrow for its labels and the first words of their
    // values draws its cells closer together before any of them part.
    auto room = [&](float cell_pad) {
        return ImGui::GetContentRegionAvail().x - 2 * cell_pad * float(t.cols + 1) - 1;
    };
    float least = 0;
    for (const auto& s : size) least += s.least;
    t.cell_pad = ImGui::GetStyle().CellPadding.x;
    if (least > room(t.cell_pad)) t.cell_pad = std::floor(t.cell_pad * 0.5f);
    t.width = Column_widths(size, room(t.cell_pad));
    return t;
}

// A figure stands flush right in its column.
void Flush_right(const List_layout& t, size_t k, float w) {
    if (t.figure[k])
        ImGui::SetCursorPosX(ImGui::GetCursorPosX() +
                             std::max(0.0f, ImGui::GetContentRegionAvail().x - w));
}

// The column names; a name wider than its column wraps between its words.
void Draw_list_head(const List_layout& t, const std::vector<Label*>& heads) {
    ImGui::TableNextRow(ImGuiTableRowFlags_Headers);
    ImGui::PushStyleColor(ImGuiCol_Text, col::muted);
    for (size_t k = 0; k < heads.size() && k < t.cols; ++k) {
        if (!heads[k]) continue;
        ImGui::TableSetColumnIndex(int(k));
        const std::string& text = heads[k]->text;
        float w = ImGui::CalcTextSize(text.c_str()).x;
        if (w <= t.width[k]) {
            Flush_right(t, k, w);
            ImGui::TextUnformatted(text.c_str());
        } else {
            Text_wrapped(text);
        }
        Tooltip(*heads[k]);
    }
    ImGui::PopStyleColor();
}

void Draw_list_row(const List_layout& t, size_t i, View_ctx& c) {
    const auto& row = t.rows[i];
    ImGui::TableNextRow();
    ImGui::PushID(int(i));
    // Texts sit on the buttons' line when the row has any; a row of texts
    // alone stays compact. ImGui lowers a whole row to the buttons' text line
    // without counting that in the row's height: a row with a text that
    // wraps keeps its texts at the top, so no line falls outside it.
    bool framed = std::any_of(row.begin(), row.end(), [](const Widget* w) {
        return !dynamic_cast<const Label*>(w) && !dynamic_cast<const Image*>(w);
    });
    for (size_t k = 0; framed && k < row.size() && k < t.cols; ++k)
        if (auto* lw = dynamic_cast<const Label*>(row[k]);
            lw && ImGui::CalcTextSize(lw->text.c_str()).x > t.width[k])
            framed = false;
    for (size_t k = 0; k < row.size() && k < t.cols; ++k) {
        Widget& w = *row[k];
        ImGui::TableSetColumnIndex(int(k));
        if (framed) ImGui::AlignTextToFramePadding();
        if (t.figure[k]) {
            // A figure stays on one line, flush right.
            auto& lb = static_cast<Label&>(w);
            const std::string shown = Cued_text(lb.color, lb.text);
            Flush_right(t, k, ImGui::CalcTextSize(shown.c_str()).x);
            ImGui::PushStyleColor(ImGuiCol_Text, Text_color(lb.color, col::text));
            ImGui::TextUnformatted(shown.c_str());
            ImGui::PopStyleColor();
            Tooltip(lb);
        } else {
            Draw_widget(w, c);
        }
    }
    ImGui::PopID();
}

}  // namespace

List_plan Plan(const List_base& l, size_t heads) {
    List_plan t;
    size_t n = l.Size();
    t.rows.resize(n);
    t.cols = heads;
    for (size_t i = 0; i < n; ++i) {
        auto& line = const_cast<Widget_group&>(l.Line(i));
        for (Widget* w : line.Widgets())
            if (w->visible) t.rows[i].push_back(w);
        t.cols = std::max(t.cols, t.rows[i].size());
    }
    t.cols = std::clamp<size_t>(t.cols, 1, 64);
    // A column of figures has one at least, and nothing else with a text.
    t.figure.assign(t.cols, true);
    std::vector<bool> any(t.cols, false);
    for (const auto& r : t.rows)
        for (size_t k = 0; k < r.size() && k < t.cols; ++k) {
            auto* lb = dynamic_cast<const Label*>(r[k]);
            if (lb && lb->text.empty()) continue;
            any[k] = true;
            t.figure[k] = t.figure[k] && lb && lb->role == Role::figure;
        }
    for (size_t k = 0; k < t.cols; ++k) t.figure[k] = t.figure[k] && any[k];
    return t;
}

void Draw_list(List_base& l, View_ctx& c, const std::vector<Label*>& heads) {
    if (l.Size() == 0) return;
    List_layout t = Lay_out_list(l, c, heads);
    ImGui::PushID(&l);
    ImGuiTableFlags flags = ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerH |
                            ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_PadOuterX;
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding,
                        ImVec2(t.cell_pad, ImGui::GetStyle().CellPadding.y));
    if (ImGui::BeginTable("##list", int(t.cols), flags)) {
        for (size_t k = 0; k < t.cols; ++k)
            ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed,
                                    std::max(1.0f, t.width[k]));
        if (!heads.empty()) Draw_list_head(t, heads);
        for (size_t i = 0; i < t.rows.size(); ++i) Draw_list_row(t, i, c);
        ImGui::EndTable();
    }
    ImGui::PopStyleVar();
    ImGui::PopID();
}

void Draw_list(List_base& l, View_ctx& c) {
    Draw_list(l, c, {});
}

namespace {

void Draw_folded_help(const Label& h, View_ctx& c, bool first) {
    if (!first) ImGui::Dummy(ImVec2(0, c.U(4)));
    ImGui::PushID(&h);
    bool open = c.st.help_open.count(&h) != 0;
    if (Push_button("##help", "?", ImVec2(c.U(34), 0), open ? Btn::Primary : Btn::Neutral)) {
        Ui_state* sp = &c.st;
        const Label* hp = &h;
        c.Click([sp, hp, open] {
            if (open)
                sp->help_open.erase(hp);
            else
                sp->help_open.insert(hp);
        });
    }
    Note(c, h);
    if (open) {
        ImGui::PushStyleColor(ImGuiCol_Text, col::muted);
        Text_wrapped(h.text);
        ImGui::PopStyleColor();
    }
    ImGui::PopID();
}

}  // namespace

Group_plan Plan(const Widget_group& g) {
    const auto& ws = g.Widgets();
    const auto& ls = g.Lists();
    Group_plan p;
    p.with_list.assign(ws.size(), false);
    p.heads.resize(ls.size());
    for (size_t k = 0; k < ls.size(); ++k)
        for (Label* h : ls[k]->heads) {
            auto at = std::find(ws.begin(), ws.end(), static_cast<Widget*>(h));
            if (at != ws.end()) p.with_list[size_t(at - ws.begin())] = true;
            // A list with no lines shows no column names over nothing: its
            // panel's count ("Bonds held: 0/5") already says it is empty.
            if (ls[k]->Size() > 0 && (!h || h->visible)) p.heads[k].push_back(h);
        }
    // Long explanations come after what the panel is for, folded behind a
    // "?", when there is anything else to show.
    size_t others = 0;
    for (const Widget* w : ws) {
        if (!w->visible) continue;
        auto* lb = dynamic_cast<const Label*>(w);
        if (lb && lb->role == Role::help && !lb->text.empty())
            p.folded.push_back(lb);
        else if (!(lb && lb->text.empty()))
            ++others;
    }
    for (const List_base* l : ls) others += l->Size();
    if (others < 3) p.folded.clear();
    // Rows of a label and its control, one under the other.
    auto next_visible = [&](size_t from) {
        while (from < ws.size() && !ws[from]->visible) ++from;
        return from;
    };
    std::vector<size_t> run;
    auto close_run = [&] {
        if (run.size() >= 2) p.row_runs.push_back(run);
        run.clear();
    };
    for (size_t i = next_visible(0); i < ws.size(); i = next_visible(i + 1)) {
        size_t j = next_visible(i + 1);
        if (j < ws.size() && !p.with_list[i] && ws[j]->row_label &&
            static_cast<const Widget*>(ws[j]->row_label) == ws[i]) {
            run.push_back(i);
            i = j;
        } else {
            close_run();
        }
    }
    close_run();
    return p;
}

void Draw_widgets(Widget_group& g, View_ctx& c) {
    const auto& ws = g.Widgets();
    const auto& ls = g.Lists();
    const Group_plan plan = Plan(g);
    // Rows one under the other start their controls at one edge: the widest
    // label's, unless that would squeeze the controls.
    std::vector<float> label_col(ws.size(), 0);
    const float most = ImGui::GetContentRegionAvail().x * 0.4f;
    for (const auto& run : plan.row_runs) {
        float w = 0;
        for (size_t r : run)
            w = std::max(w, ImGui::CalcTextSize(static_cast<Label*>(ws[r])->text.c_str()).x);
        if (w <= most)
            for (size_t r : run) label_col[r] = w;
    }
    // A button shown instead of another takes the room of the wider.
    std::map<const Widget*, float> place_w;
    for (const Widget* w : ws)
        if (auto* b = dynamic_cast<const Button*>(w); b && b->instead_of) {
            float pw = std::max(Button_width(One_line(b->caption)),
                                Button_width(One_line(b->instead_of->caption)));
            place_w[b] = place_w[b->instead_of] = pw;
        }
    float row_x = 0, row_col = 0;
    size_t li = 0;
    bool first = true;
    const Widget* prev = nullptr;
    for (size_t i = 0; i <= ws.size(); ++i) {
        for (; li < ls.size() && ls[li]->position <= i; ++li) {
            if (ls[li]->Size() == 0) continue;
            if (!first) ImGui::Spacing();
            Draw_list(*ls[li], c, plan.heads[li]);
            first = false;
            prev = nullptr;
        }
        if (i == ws.size()) break;
        Widget& w = *ws[i];
        if (!w.visible || plan.with_list[i]) continue;
        if (std::find(plan.folded.begin(), plan.folded.end(), ws[i]) != plan.folded.end()) continue;
        // Is the next visible widget on this line? Then a value widget leaves it room.
        bool next_same = false;
        for (size_t j = i + 1; j < ws.size(); ++j)
            if (ws[j]->visible) {
                bool list_between = li < ls.size() && ls[li]->position <= j && ls[li]->Size() > 0;
                next_same = ws[j]->same_line && !list_between;
                break;
            }
        auto* button = dynamic_cast<Button*>(&w);
        auto* image = dynamic_cast<Image*>(&w);
        auto* label = dynamic_cast<Label*>(&w);
        float line_end = ImGui::GetWindowPos().x + ImGui::GetContentRegionMax().x;
        float room =
            first ? 0 : line_end - ImGui::GetItemRectMax().x - ImGui::GetStyle().ItemSpacing.x;
        // A text may wrap, but never inside a word.
        const auto place = place_w.find(&w);
        float known = place != place_w.end() ? place->second
                      : button               ? Button_width(One_line(button->caption))
                      : image && Picture_size(image->kind).x >= 30
                          ? c.U(Picture_size(image->kind).x)
                      : label && !label->text.empty() ? Natural_size(*label, c).least
                      : dynamic_cast<Toggle*>(&w)     ? c.U(40)
                                                      : 0;
        // A caption keeps the switch it names on its line, whole.
        if (label && !label->text.empty())
            for (size_t j = i + 1; j < ws.size(); ++j)
                if (ws[j]->visible) {
                    if (ws[j]->same_line && dynamic_cast<Toggle*>(ws[j]))
                        known = Natural_size(*label, c).want + ImGui::GetStyle().ItemSpacing.x +
                                c.U(40);
                    break;
                }
        // Buttons in a row share a line while they fit: a dialog's answers
        // sit side by side without every panel asking for it.
        bool flows =
            button && dynamic_cast<const Button*>(prev) && !w.heading && !first && known <= room;
        // A widget asked onto a full line starts the next one instead of
        // running off the edge.
        bool same = w.same_line && !(known > 0 && known > room);
        if ((same || flows) && !first) {
            if (same && row_col > 0 && w.row_label)
                ImGui::SameLine(row_x + row_col + ImGui::GetStyle().ItemSpacing.x);
            else
                ImGui::SameLine();
            row_col = 0;
        } else if (!first && (w.heading || (button && !dynamic_cast<const Button*>(prev)))) {
            // A new block, or the row of buttons that ends a dialog.
            ImGui::Dummy(ImVec2(0, c.U(w.heading ? 6 : 2)));
        }
        // A label that opens a row of buttons or fields sits on their text line.
        if (label && (!(same || flows) || first)) {
            bool framed_row = false;
            for (size_t j = i + 1; j < ws.size(); ++j) {
                if (!ws[j]->visible) continue;
                if (!ws[j]->same_line) break;
                framed_row |= dynamic_cast<Label*>(ws[j]) == nullptr &&
                              dynamic_cast<Image*>(ws[j]) == nullptr;
            }
            if (framed_row) ImGui::AlignTextToFramePadding();
        }
        if (label_col[i] > 0) {
            row_x = ImGui::GetCursorPosX();
            row_col = label_col[i];
        }
        float width = 0;
        bool value_widget = dynamic_cast<Slider*>(&w) || dynamic_cast<Dropdown*>(&w) ||
                            dynamic_cast<Text_field*>(&w) || dynamic_cast<Progress_bar*>(&w);
        if (value_widget && next_same) width = ImGui::GetContentRegionAvail().x * 0.55f;
        if (place != place_w.end()) width = place->second;
        Draw_widget(w, c, width);
        first = false;
        prev = &w;
    }
    for (const Label* h : plan.folded) Draw_folded_help(*h, c, first);
}

void Draw_panel(Panel& p, View_ctx& c) {
    std::string outer = std::move(c.st.panel_name);
    c.st.panel_name = p.name;
    if (const View_fn* v = Find_view(p.name))
        (*v)(p, c);
    else
        Draw_widgets(p, c);
    c.st.panel_name = std::move(outer);
}

}  // namespace ui
