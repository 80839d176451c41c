#include "ui/Panel_view.h"

#include <algorithm>
#include <cfloat>
#include <map>

#include <imgui_internal.h>
#include <vector>

#include "platform/Number_format.h"
#include "scenes/App.h"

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

void Draw_label(Label& l, View_ctx& c) {
    if (l.text.empty()) {
        ImGui::Dummy(ImVec2(0, 0));
        return;
    }
    if (l.heading) {
        ImGui::PushFont(c.st.fonts.bold);
        ImGui::PushStyleColor(ImGuiCol_Text, l.color < 0   ? col::bad
                                             : l.color > 0 ? col::good
                                                           : col::navy);
        ImGui::TextWrapped("%s", l.text.c_str());
        ImGui::PopStyleColor();
        ImGui::PopFont();
    } else if (l.color != 0) {
        ImGui::PushStyleColor(ImGuiCol_Text, l.color < 0 ? col::bad : col::good);
        ImGui::TextWrapped("%s", l.text.c_str());
        ImGui::PopStyleColor();
    } else {
        ImGui::TextWrapped("%s", l.text.c_str());
    }
    Tooltip(l);
}

void Draw_toggle(Toggle& t, View_ctx& c) {
    ImVec2 size(c.U(40), c.U(22));
    ImVec2 p = ImGui::GetCursorScreenPos();
    ImGuiID id = ImGui::GetID("##toggle");
    ImRect bb(p, ImVec2(p.x + size.x, p.y + size.y));
    ImGui::ItemSize(size, std::max(0.0f, (size.y - ImGui::GetTextLineHeight()) * 0.5f));
    if (!ImGui::ItemAdd(bb, id)) return;
    bool hovered = false, held = false;
    if (ImGui::ButtonBehavior(bb, id, &hovered, &held)) {
        bool v = !t.on;
        Toggle* tp = &t;
        c.Defer([tp, v] { tp->Set_on(v); });
    }
    ImDrawList* d = ImGui::GetWindowDrawList();
    float r = size.y * 0.5f;
    ImU32 track = t.on ? (hovered ? col::Rgb(66, 130, 230) : col::accent)
                       : (hovered ? col::Rgb(190, 198, 210) : col::Rgb(205, 211, 221));
    d->AddRectFilled(p, ImVec2(p.x + size.x, p.y + size.y), track, r);
    float kx = t.on ? p.x + size.x - r : p.x + r;
    d->AddCircleFilled(ImVec2(kx, p.y + r), r - c.U(3), IM_COL32_WHITE, 20);
    Tooltip(t);
}

}  // namespace

void View_ctx::Click(Button& b) {
    app.audio.Play(Sound::Button);
    Button* bp = &b;
    Defer([bp] { bp->Click(); });
}

void View_ctx::Click(std::function<void()> f) {
    app.audio.Play(Sound::Button);
    Defer(std::move(f));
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

void Draw_widget(Widget& w, View_ctx& c, float width) {
    ImGui::PushID(&w);
    bool disabled = !w.interactable;
    if (disabled) ImGui::BeginDisabled();
    float full = width > 0 ? width : -FLT_MIN;
    if (auto* l = dynamic_cast<Label*>(&w)) {
        Draw_label(*l, c);
    } else if (auto* b = dynamic_cast<Button*>(&w)) {
        if (Push_button("##btn", b->caption, ImVec2(width, 0), Button_kind(*b))) c.Click(*b);
        Tooltip(*b);
    } else if (auto* s = dynamic_cast<Slider*>(&w)) {
        float v = s->value;
        // The value stands beside the knob rather than under it. Amounts read
        // as whole numbers, fractions (volumes, shares) with two decimals.
        bool whole = (s->max - s->min) > 20.0f;
        auto text = [whole](float x) {
            return whole ? num::Group0(num::To_long(x)) : num::Fixed2(x);
        };
        float vw = std::max(ImGui::CalcTextSize(text(s->max).c_str()).x,
                            ImGui::CalcTextSize(text(s->min).c_str()).x);
        float total = width > 0 ? width : ImGui::GetContentRegionAvail().x;
        ImGui::SetNextItemWidth(std::max(c.U(60), total - vw - ImGui::GetStyle().ItemSpacing.x));
        if (ImGui::SliderFloat("##slider", &v, s->min, std::max(s->min, s->max), "")) {
            c.Defer([s, v] { s->Set_value(v); });
        }
        Tooltip(*s);
        ImGui::SameLine();
        ImGui::TextUnformatted(text(v).c_str());
    } else if (auto* d = dynamic_cast<Dropdown*>(&w)) {
        std::string preview = d->value >= 0 && size_t(d->value) < d->options.size()
                                  ? d->options[size_t(d->value)]
                                  : d->caption;
        ImGui::SetNextItemWidth(full);
        if (ImGui::BeginCombo("##combo", preview.c_str())) {
            for (size_t i = 0; i < d->options.size(); ++i) {
                ImGui::PushID(int(i));
                bool sel = int(i) == d->value;
                if (ImGui::Selectable(d->options[i].empty() ? " " : d->options[i].c_str(), sel)) {
                    int v = int(i);
                    c.Defer([d, v] { d->Set_value(v); });
                }
                if (sel) ImGui::SetItemDefaultFocus();
                ImGui::PopID();
            }
            ImGui::EndCombo();
        }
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
            std::string v(buf.data());
            c.Defer([f, v] { f->Set_text(v); });
        }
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
        Line_chart("##chart", ch->data.points, ImVec2(std::max(cw, c.U(120)), c.U(170)),
                   c.st.scale);
        Tooltip(*ch);
    }
    if (disabled) ImGui::EndDisabled();
    ImGui::PopID();
}

void Draw_list(List_base& l, View_ctx& c) {
    size_t n = l.Size();
    if (n == 0) return;
    int cols = 1;
    for (size_t i = 0; i < n; ++i) {
        int k = 0;
        for (const Widget* w : l.Line(i).Widgets()) k += w->visible ? 1 : 0;
        cols = std::max(cols, k);
    }
    ImGui::PushID(&l);
    ImGuiTableFlags flags = ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerH |
                            ImGuiTableFlags_SizingStretchProp | ImGuiTableFlags_PadOuterX;
    if (ImGui::BeginTable("##list", std::min(cols, 64), flags)) {
        for (size_t i = 0; i < n; ++i) {
            // Lines are owned by the list as mutable objects; the list hands
            // them out read-only for printing.
            auto& line = const_cast<Widget_group&>(l.Line(i));
            ImGui::TableNextRow();
            ImGui::PushID(int(i));
            int col_i = 0;
            for (Widget* w : line.Widgets()) {
                if (!w->visible) continue;
                ImGui::TableSetColumnIndex(col_i++);
                ImGui::AlignTextToFramePadding();
                Draw_widget(*w, c);
            }
            ImGui::PopID();
        }
        ImGui::EndTable();
    }
    ImGui::PopID();
}

void Draw_widgets(Widget_group& g, View_ctx& c) {
    const auto& ws = g.Widgets();
    const auto& ls = g.Lists();
    size_t li = 0;
    bool first = true;
    const Widget* prev = nullptr;
    for (size_t i = 0; i <= ws.size(); ++i) {
        for (; li < ls.size() && ls[li]->position <= i; ++li) {
            if (ls[li]->Size() == 0) continue;
            if (!first) ImGui::Spacing();
            Draw_list(*ls[li], c);
            first = false;
            prev = nullptr;
        }
        if (i == ws.size()) break;
        Widget& w = *ws[i];
        if (!w.visible) continue;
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
        float known = button ? Button_width(button->caption)
                      : image && Picture_size(image->kind).x >= 30
                          ? c.U(Picture_size(image->kind).x)
                          : 0;
        // Buttons in a row share a line while they fit: a dialog's answers
        // sit side by side without every panel asking for it.
        bool flows =
            button && dynamic_cast<const Button*>(prev) && !w.heading && !first && known <= room;
        // A widget asked onto a full line starts the next one instead of
        // running off the edge.
        bool same = w.same_line && !(known > 0 && known > room);
        if ((same || flows) && !first) {
            ImGui::SameLine();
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
        float width = 0;
        bool value_widget = dynamic_cast<Slider*>(&w) || dynamic_cast<Dropdown*>(&w) ||
                            dynamic_cast<Text_field*>(&w) || dynamic_cast<Progress_bar*>(&w);
        if (value_widget && next_same) width = ImGui::GetContentRegionAvail().x * 0.55f;
        Draw_widget(w, c, width);
        first = false;
        prev = &w;
    }
}

void Draw_panel(Panel& p, View_ctx& c) {
    if (const View_fn* v = Find_view(p.name))
        (*v)(p, c);
    else
        Draw_widgets(p, c);
}

}  // namespace ui
