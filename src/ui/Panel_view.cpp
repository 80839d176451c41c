#include "ui/Panel_view.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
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
    if (!w.tooltip.empty() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        ImGui::SetTooltip("%s", w.tooltip.c_str());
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
    ImGui::PushStyleColor(ImGuiCol_Text, Text_color(l.color, l.text, l.heading ? col::navy : col::text));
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

int Amount_sign(const std::string& t) {
    for (size_t i = 0; i < t.size(); ++i) {
        // A sign opens an amount only at the start of a word: after a
        // digit it joins a range ("0-4").
        bool word_start = i == 0 || t[i - 1] == ' ' || t[i - 1] == ':' || t[i - 1] == '(';
        if (!word_start) continue;
        size_t n = 0;
        int sign = 0;
        if (t[i] == '-') {
            n = 1;
            sign = -1;
        } else if (t.compare(i, 3, "\xE2\x88\x92") == 0) {  // the minus sign
            n = 3;
            sign = -1;
        } else if (t[i] == '+') {
            n = 1;
            sign = 1;
        }
        if (sign != 0 && i + n < t.size() && t[i + n] >= '0' && t[i + n] <= '9') {
            // A zero change is no gain nor loss.
            bool zero = true;
            for (size_t j = i + n; j < t.size() && zero; ++j) {
                char ch = t[j];
                if (ch >= '1' && ch <= '9') zero = false;
                else if (!(ch == '0' || ch == '.' || ch == ',' || ch == ' ')) break;
            }
            return zero ? 0 : sign;
        }
    }
    return 0;
}

ImU32 Text_color(int color, const std::string& text, ImU32 plain) {
    int sign = color != 0 ? color : Amount_sign(text);
    return sign < 0 ? col::bad : sign > 0 ? col::good : plain;
}

std::string Cued_text(int color, const std::string& text) {
    int own = Amount_sign(text);
    int sign = color != 0 ? color : own;
    if (sign == 0 || own == sign || text.empty()) return text;
    return (sign > 0 ? kGood_cue : kBad_cue) + text;
}

bool Is_help(const Label& l) {
    return l.name.find("help") != std::string::npos && l.text.size() > 160;
}

void Note(View_ctx& c, const Widget& w, const std::string& suffix) {
    Note(c, w, suffix, ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    Note_focus(c, w, suffix);
}

void Note_focus(View_ctx& c, const Widget& w, const std::string& suffix) {
    if (c.st.record_items && Item_nav_focused()) c.st.focused = c.st.panel_name + "." + w.name + suffix;
}

void Note(View_ctx& c, const Widget& w, const std::string& suffix, ImVec2 min, ImVec2 max) {
    if (!c.st.record_items) return;
    c.st.items.push_back({&w, c.st.panel_name + "." + w.name + suffix, min, max});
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
    bool disabled = !w.interactable;
    if (disabled) ImGui::BeginDisabled();
    float full = width > 0 ? width : -FLT_MIN;
    if (auto* l = dynamic_cast<Label*>(&w)) {
        Draw_label(*l, c);
    } else if (auto* b = dynamic_cast<Button*>(&w)) {
        if (Push_button("##btn", One_line(b->caption), ImVec2(width, 0), Button_kind(*b)))
            c.Click(*b);
        Tooltip(*b);
    } else if (auto* s = dynamic_cast<Slider*>(&w)) {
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
        return {want, at_least(word), at_least(words), at_least(loose)};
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

// A figure reads best flush right in its column: money, counts, percents.
bool Is_figure(const Widget& w) {
    auto* l = dynamic_cast<const Label*>(&w);
    if (!l || l->text.empty() || l->text.size() > 24) return false;
    bool digit = false;
    for (char ch : l->text) {
        if (ch >= '0' && ch <= '9')
            digit = true;
        else if (!std::strchr("+-,.% /", ch))
            return false;
    }
    return digit;
}

}  // namespace

namespace {

// A list laid out as a table: which of its lines' widgets fill which
// column, where the column names start, how wide each column is, and which
// columns hold figures (flush right, on one line).
struct List_layout {
    std::vector<std::vector<Widget*>> rows;
    size_t cols = 1;
    size_t head_at = 0;
    std::vector<float> width;
    std::vector<bool> figure, any;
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
    size_t n = l.Size();
    // The lines' visible widgets fill the columns in order.
    t.rows.resize(n);
    t.cols = heads.size();
    for (size_t i = 0; i < n; ++i) {
        auto& line = const_cast<Widget_group&>(l.Line(i));
        for (Widget* w : line.Widgets())
            if (w->visible) t.rows[i].push_back(w);
        t.cols = std::max(t.cols, t.rows[i].size());
    }
    t.cols = std::clamp<size_t>(t.cols, 1, 64);
    // Column names start over the first column that is not a picture: an
    // arrow or a car before a name needs no title.
    if (!heads.empty() && !t.rows[0].empty())
        while (t.head_at + heads.size() < t.cols && t.head_at < t.rows[0].size() &&
               dynamic_cast<Image*>(t.rows[0][t.head_at]))
            ++t.head_at;
    std::vector<Cell_size> size(t.cols);
    t.figure.assign(t.cols, true);
    t.any.assign(t.cols, false);
    auto fit = [&](size_t k, Cell_size s) {
        size[k].want = std::max(size[k].want, s.want);
        size[k].least = std::max(size[k].least, s.least);
        size[k].words = std::max(size[k].words, s.words);
        size[k].loose = std::max(size[k].loose, s.loose);
    };
    for (const auto& r : t.rows)
        for (size_t k = 0; k < r.size() && k < t.cols; ++k) {
            fit(k, Natural_size(*r[k], c));
            if (auto* lb = dynamic_cast<Label*>(r[k]); lb && lb->text.empty()) continue;
            t.any[k] = true;
            t.figure[k] = t.figure[k] && Is_figure(*r[k]);
        }
    // A column is at least as wide as its name's longest word.
    for (size_t h = 0; h < heads.size() && t.head_at + h < t.cols; ++h)
        fit(t.head_at + h, Natural_size(*heads[h], c));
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
    if (t.figure[k] && t.any[k])
        ImGui::SetCursorPosX(ImGui::GetCursorPosX() +
                             std::max(0.0f, ImGui::GetContentRegionAvail().x - w));
}

// The column names; a name wider than its column wraps between its words.
void Draw_list_head(const List_layout& t, const std::vector<Label*>& heads) {
    ImGui::TableNextRow(ImGuiTableRowFlags_Headers);
    ImGui::PushStyleColor(ImGuiCol_Text, col::muted);
    for (size_t h = 0; h < heads.size() && t.head_at + h < t.cols; ++h) {
        size_t k = t.head_at + h;
        ImGui::TableSetColumnIndex(int(k));
        const std::string& text = heads[h]->text;
        float w = ImGui::CalcTextSize(text.c_str()).x;
        if (w <= t.width[k]) {
            Flush_right(t, k, w);
            ImGui::TextUnformatted(text.c_str());
        } else {
            Text_wrapped(text);
        }
        Tooltip(*heads[h]);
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
        if (t.figure[k] && t.any[k]) {
            // A figure stays on one line, flush right.
            auto& lb = static_cast<Label&>(w);
            const std::string shown = Cued_text(lb.color, lb.text);
            Flush_right(t, k, ImGui::CalcTextSize(shown.c_str()).x);
            ImGui::PushStyleColor(ImGuiCol_Text, Text_color(lb.color, lb.text, col::text));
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

void Draw_folded_help(Label& h, View_ctx& c, bool first) {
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

void Draw_widgets(Widget_group& g, View_ctx& c) {
    const auto& ws = g.Widgets();
    const auto& ls = g.Lists();
    // A row of plain labels right above a list names its columns: it is drawn
    // as the table's head so that each name stands over its column.
    std::vector<std::vector<Label*>> heads(ls.size());
    std::vector<bool> in_head(ws.size(), false);
    for (size_t k = 0; k < ls.size(); ++k) {
        size_t end = std::min(ls[k]->position, ws.size());
        std::vector<size_t> run;
        for (size_t j = end; j-- > 0;) {
            if (!ws[j]->visible) continue;
            auto* lb = dynamic_cast<Label*>(ws[j]);
            if (!lb || lb->heading || lb->text.empty()) break;
            run.push_back(j);
            if (!lb->same_line) break;
        }
        if (run.size() < 2 || ws[run.back()]->same_line) continue;
        // A list with no lines shows no column names over nothing: its
        // panel's count ("Bonds held: 0/5") already says it is empty.
        if (ls[k]->Size() == 0) {
            for (size_t r : run) in_head[r] = true;
            continue;
        }
        size_t cols = 0;
        for (size_t i = 0; i < ls[k]->Size(); ++i) {
            size_t v = 0;
            for (const Widget* w : ls[k]->Line(i).Widgets()) v += w->visible ? 1 : 0;
            cols = std::max(cols, v);
        }
        if (run.size() > cols) continue;
        for (size_t r = run.size(); r-- > 0;) {
            heads[k].push_back(static_cast<Label*>(ws[run[r]]));
            in_head[run[r]] = true;
        }
    }
    // Every slider of the game has a label that tells what it is set to
    // ("Sum: 12,000"); the slider's own number would only repeat it.
    bool amount_label = false;
    for (const Widget* w : ws)
        if (auto* lb = dynamic_cast<const Label*>(w); lb && !lb->heading) amount_label = true;
    // Long explanations come after what the panel is for, folded behind a
    // "?", when there is anything else to show.
    std::vector<Label*> helps;
    size_t others = 0;
    for (Widget* w : ws) {
        if (!w->visible) continue;
        auto* lb = dynamic_cast<Label*>(w);
        if (lb && Is_help(*lb))
            helps.push_back(lb);
        else if (!(lb && lb->text.empty()))
            ++others;
    }
    for (const List_base* l : ls) others += l->Size();
    if (others < 3) helps.clear();
    // Rows of a short label and a drop-down, one under the other ("Industry",
    // "Size"), start their drop-downs at one edge: the widest label's.
    std::vector<float> label_col(ws.size(), 0);
    {
        auto next_visible = [&](size_t from) {
            while (from < ws.size() && !ws[from]->visible) ++from;
            return from;
        };
        const float most = ImGui::GetContentRegionAvail().x * 0.4f;
        std::vector<size_t> rows;  // indices of the rows' labels
        auto close_run = [&] {
            if (rows.size() >= 2) {
                float w = 0;
                for (size_t r : rows)
                    w = std::max(w, ImGui::CalcTextSize(static_cast<Label*>(ws[r])->text.c_str()).x);
                if (w <= most)
                    for (size_t r : rows) label_col[r] = w;
            }
            rows.clear();
        };
        for (size_t i = next_visible(0); i < ws.size(); i = next_visible(i + 1)) {
            size_t j = next_visible(i + 1), k = j < ws.size() ? next_visible(j + 1) : j;
            bool row = dynamic_cast<Label*>(ws[i]) && !ws[i]->same_line && !in_head[i] &&
                       j < ws.size() && dynamic_cast<Dropdown*>(ws[j]) && ws[j]->same_line &&
                       (k >= ws.size() || !ws[k]->same_line);
            if (!row) {
                close_run();
                continue;
            }
            rows.push_back(i);
            i = j;
        }
        close_run();
    }
    float row_x = 0, row_col = 0;
    size_t li = 0;
    bool first = true;
    const Widget* prev = nullptr;
    for (size_t i = 0; i <= ws.size(); ++i) {
        for (; li < ls.size() && ls[li]->position <= i; ++li) {
            if (ls[li]->Size() == 0) continue;
            if (!first) ImGui::Spacing();
            Draw_list(*ls[li], c, heads[li]);
            first = false;
            prev = nullptr;
        }
        if (i == ws.size()) break;
        Widget& w = *ws[i];
        if (!w.visible || in_head[i]) continue;
        if (std::find(helps.begin(), helps.end(), ws[i]) != helps.end()) continue;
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
        bool is_button = button != nullptr;
        float line_end = ImGui::GetWindowPos().x + ImGui::GetContentRegionMax().x;
        float room =
            first ? 0 : line_end - ImGui::GetItemRectMax().x - ImGui::GetStyle().ItemSpacing.x;
        auto* label = dynamic_cast<Label*>(&w);
        // A text may wrap, but never inside a word.
        float known = button ? Button_width(One_line(button->caption))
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
            if (same && row_col > 0 && dynamic_cast<Dropdown*>(&w))
                ImGui::SameLine(row_x + row_col + ImGui::GetStyle().ItemSpacing.x);
            else
                ImGui::SameLine();
            row_col = 0;
        } else if (!first && (w.heading || (is_button && !dynamic_cast<const Button*>(prev)))) {
            // A new block, or the row of buttons that ends a dialog.
            ImGui::Dummy(ImVec2(0, c.U(w.heading ? 6 : 2)));
        }
        // A label that opens a row of buttons or fields sits on their text line.
        if (!(same || flows) || first) {
            bool framed_row = false;
            for (size_t j = i + 1; j < ws.size(); ++j) {
                if (!ws[j]->visible) continue;
                if (!ws[j]->same_line) break;
                framed_row |= dynamic_cast<Label*>(ws[j]) == nullptr &&
                              dynamic_cast<Image*>(ws[j]) == nullptr;
            }
            if (framed_row && dynamic_cast<Label*>(&w)) ImGui::AlignTextToFramePadding();
        }
        if (label_col[i] > 0) {
            row_x = ImGui::GetCursorPosX();
            row_col = label_col[i];
        }
        float width = 0;
        bool value_widget = dynamic_cast<Slider*>(&w) || dynamic_cast<Dropdown*>(&w) ||
                            dynamic_cast<Text_field*>(&w) || dynamic_cast<Progress_bar*>(&w);
        if (value_widget && next_same) width = ImGui::GetContentRegionAvail().x * 0.55f;
        Draw_widget(w, c, width, !amount_label);
        first = false;
        prev = &w;
    }
    for (Label* h : helps) Draw_folded_help(*h, c, first);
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
