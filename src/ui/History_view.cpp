// The history charts, the History tab, the week's card and the hall of fame.
#include "ui/History_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/History_chart.h"
#include "core/History_show.h"
#include "menu/Fame_show.h"
#include "platform/Number_format.h"
#include "scenes/Game_scene.h"
#include "ui/Draw.h"
#include "ui/Panel_view.h"
#include "ui/Play_on_view.h"
#include "ui/Theme.h"

namespace ui {

namespace {

ImU32 With_alpha(ImU32 c, int alpha) {
    // Only the low eight bits of alpha are kept, so the argument should stay within 0 to 255: 256
    // would come out as 0, fully transparent.
    return (c & ~IM_COL32_A_MASK) | (ImU32(alpha & 0xFF) << IM_COL32_A_SHIFT);
}

ImU32 Series_color(History_chart::Color k, int alpha = 255) {
    switch (k) {
        // The series drawn as lines (and the single series' edge) read
        // against the chart's ground; the stacked areas are told apart by
        // the legend beside them.
        case History_chart::Cash:
        case History_chart::Worth:
            return With_alpha(col::accent, alpha);
        case History_chart::Deposit:
            return col::Rgb(125, 175, 238, alpha);
        case History_chart::Bonds:
            return col::Rgb(96, 92, 176, alpha);
        case History_chart::Stocks:
            return col::Rgb(46, 158, 91, alpha);
        case History_chart::Crypto:
            return col::Rgb(242, 160, 40, alpha);
        case History_chart::Commod:
            return col::Rgb(176, 128, 72, alpha);
        case History_chart::Estate:
            return col::Rgb(156, 92, 196, alpha);
        case History_chart::Companies:
            return col::Rgb(22, 150, 160, alpha);
        case History_chart::Loan:
            return With_alpha(col::bad, alpha);
        case History_chart::Total:
            return With_alpha(col::navy, alpha);
        // Money in and out in the palette's good and bad, which the
        // colour-blind palette keeps apart.
        case History_chart::Income:
            return With_alpha(col::good, alpha);
        case History_chart::Spending:
            return With_alpha(col::bad, alpha);
        case History_chart::Health:
            return With_alpha(col::line_health, alpha);
        case History_chart::Happiness:
            return With_alpha(col::line_happy, alpha);
    }
    return col::Rgb(100, 110, 128, alpha);
}

// Through the number module, so the axis follows the language's marks.
std::string Axis_text(double v) {
    std::string s = num::Group(v);
    // An empty text would leave a grid line without its figure, so it is shown as 0.
    return s.empty() ? std::string("0") : s;
}

double Finite(double v) {
    // NaN and infinity count as zero, so that one such value cannot spoil the range or the
    // positions of the whole chart.
    return std::isfinite(v) ? v : 0.0;
}

// 1, 2, 2.5 or 5 times a power of ten, so that about `parts` steps span
// `range`: round figures on the axis, and little room lost past the data.
double Nice_step(double range, int parts) {
    double raw = range / double(parts);
    // Written as a negated test so that NaN is caught too; without it a zero range would go into
    // the logarithm.
    if (!(raw > 0) || !std::isfinite(raw)) return 1;
    // The power of ten at or below the raw step leaves f between 1 and 10. A range of 930 in 5
    // parts gives raw 186, mag 100 and f 1.86, which rounds up to a step of 200.
    double mag = std::pow(10.0, std::floor(std::log10(raw)));
    double f = raw / mag;
    return (f <= 1 ? 1 : f <= 2 ? 2 : f <= 2.5 ? 2.5 : f <= 5 ? 5 : 10) * mag;
}

// One entry of the legend, measured once so that breaking the rows and drawing them agree. The
// pointer refers into the chart's own series, which must not change until the legend is drawn.
struct Legend_item {
    const History_chart::Series* s;
    float w;
};

}  // namespace

void Draw_history_chart(History_chart& ch, View_ctx& c, ImVec2 size) {
    ImGui::PushID(&ch);
    ImDrawList* d = ImGui::GetWindowDrawList();
    const ImVec2 a = ImGui::GetCursorScreenPos();
    size.x = std::max(size.x, c.U(160));
    size.y = std::max(size.y, c.U(120));
    ImGui::InvisibleButton("##history_chart", size);
    const bool hovered = ImGui::IsItemHovered();
    const ImVec2 b(a.x + size.x, a.y + size.y);
    const float r = c.U(8), pad = c.U(8);
    d->AddRectFilled(a, b, col::chart_bg, r);
    d->AddRect(a, b, col::chart_edge, r);

    // Title, then the legend along the bottom. The fonts' sizes are taken
    // here: the chart's texts are written with them later, maybe into a
    // list of their own.
    ImGui::PushFont(c.st.fonts.bold);
    float title_h = ImGui::GetTextLineHeight();
    ImFont* const title_font = ImGui::GetFont();
    const float title_size = ImGui::GetFontSize();
    const ImVec2 title_at(a.x + pad + c.U(2), a.y + pad);
    ImGui::PopFont();
    ImGui::PushFont(c.st.fonts.small);
    ImFont* const small_font = ImGui::GetFont();
    const float small_size = ImGui::GetFontSize();
    auto text = [&](ImDrawList* d, ImVec2 at, ImU32 color, const char* t) {
        d->AddText(small_font, small_size, at, color, t);
    };
    const float sh = ImGui::GetTextLineHeight(), sw = c.U(9), gap = c.U(12);
    std::vector<std::vector<Legend_item>> legend(1);
    float row_w = 0, max_row = size.x - 2 * pad;
    for (const auto& s : ch.series) {
        float w = sw + c.U(4) + ImGui::CalcTextSize(s.name.c_str()).x;
        if (row_w > 0 && row_w + gap + w > max_row) {
            legend.emplace_back();
            row_w = 0;
        }
        row_w += (row_w > 0 ? gap : 0) + w;
        legend.back().push_back({&s, w});
    }
    if (ch.series.size() <= 1) legend.clear();  // the title names a single series
    const float legend_h = float(legend.size()) * (sh + c.U(2));
    const float axis_h = 2 * sh + c.U(4);

    // The value axis from the data: stacked areas add up from zero outwards.
    const size_t n = ch.Points();
    double lo = 0, hi = 0;
    if (ch.fixed_range) {
        lo = ch.min;
        hi = ch.max;
    } else {
        for (size_t i = 0; i < n; ++i) {
            double pos = 0, neg = 0;
            for (const auto& s : ch.series) {
                if (i >= s.values.size()) continue;
                double v = Finite(s.values[i]);
                if (s.area)
                    (v >= 0 ? pos : neg) += v;
                else
                    lo = std::min(lo, v), hi = std::max(hi, v);
            }
            lo = std::min(lo, neg);
            hi = std::max(hi, pos);
        }
    }
    if (!(hi > lo)) hi = lo + 1;
    // Money counts whole units: a flat or tiny curve gets steps of one, not
    // marks that all round to the same figure.
    // As many marks as the plot's height holds apart, five at most.
    const float plot_h = (b.y - pad - legend_h - axis_h) - (a.y + pad + title_h + c.U(8));
    const int parts = std::clamp(int(plot_h / (sh * 1.5f)), 1, 5);
    double step = ch.fixed_range ? (hi - lo) / 4 : std::max(1.0, Nice_step(hi - lo, parts));
    if (!ch.fixed_range) {
        lo = std::floor(lo / step) * step;
        hi = std::ceil(hi / step) * step;
        if (!(hi > lo)) hi = lo + step;
    }
    std::vector<double> marks;
    for (double v = lo; v <= hi + step * 0.5 && marks.size() < 12; v += step) marks.push_back(v);
    float label_w = std::max(ImGui::CalcTextSize(ch.year_caption.c_str()).x,
                             ImGui::CalcTextSize(ch.age_caption.c_str()).x);
    for (double v : marks) label_w = std::max(label_w, ImGui::CalcTextSize(Axis_text(v).c_str()).x);

    const ImVec2 pa(a.x + pad + label_w + c.U(6), a.y + pad + title_h + c.U(8));
    const ImVec2 pb(b.x - pad - c.U(4), b.y - pad - legend_h - axis_h);
    if (pb.x - pa.x < c.U(40) || pb.y - pa.y < c.U(30)) {
        d->AddText(title_font, title_size, title_at, col::navy, ch.title.c_str());
        ImGui::PopFont();
        ImGui::PopID();
        return;
    }
    auto X = [&](double at) {
        return n <= 1 ? (pa.x + pb.x) * 0.5f : pa.x + (pb.x - pa.x) * float(at / double(n - 1));
    };
    auto Y = [&](double v) {
        double t = (Finite(v) - lo) / (hi - lo);
        return pb.y - (pb.y - pa.y) * float(std::clamp(t, -0.05, 1.05));
    };

    // The chart's texts, grid, areas, lines and legend: thousands of
    // triangles that change only with the history, kept as a picture from
    // frame to frame. They lie on the chart's ground: clear of its edge
    // and between its rounded corners.
    auto content = [&](ImDrawList* d) {
        d->AddText(title_font, title_size, title_at, col::navy, ch.title.c_str());
        // Grid and value axis.
        for (double v : marks) {
            float y = Y(v);
            d->AddLine(ImVec2(pa.x, y), ImVec2(pb.x, y),
                       v == 0 && lo < 0 ? col::Rgb(170, 178, 192) : col::Rgb(230, 234, 240), 1.0f);
            std::string t = Axis_text(v);
            float tw = ImGui::CalcTextSize(t.c_str()).x;
            text(d, ImVec2(pa.x - c.U(6) - tw, y - sh * 0.5f), col::muted, t.c_str());
        }
        // Time axis: the calendar year, and the age under it.
        float right = -1e9f;
        for (const auto& k : ch.ticks) {
            float x = X(k.at);
            d->AddLine(ImVec2(x, pa.y), ImVec2(x, pb.y), col::Rgb(236, 239, 244), 1.0f);
            std::string yt = std::to_string(k.year), at = std::to_string(k.age);
            float w = std::max(ImGui::CalcTextSize(yt.c_str()).x, ImGui::CalcTextSize(at.c_str()).x);
            float x0 = std::max(pa.x + c.U(1), std::min(x - w * 0.5f, pb.x - w));
            if (x0 < right + c.U(6)) continue;  // no labels over each other
            right = x0 + w;
            text(d, ImVec2(x0, pb.y + c.U(3)), col::text, yt.c_str());
            text(d, ImVec2(x0, pb.y + c.U(3) + sh), col::muted, at.c_str());
        }
        if (!ch.ticks.empty()) {
            float cx = pa.x - c.U(6);
            text(d, ImVec2(cx - ImGui::CalcTextSize(ch.year_caption.c_str()).x, pb.y + c.U(3)),
                 col::muted, ch.year_caption.c_str());
            text(d, ImVec2(cx - ImGui::CalcTextSize(ch.age_caption.c_str()).x, pb.y + c.U(3) + sh),
                 col::muted, ch.age_caption.c_str());
        }

        // Stacked areas, each band as triangles so that a band that crosses
        // zero still fills cleanly; without the fill's soft edges, which would
        // show every seam between them.
        const ImDrawListFlags flags = d->Flags;
        d->Flags &= ~ImDrawListFlags_AntiAliasedFill;
        std::vector<double> pos(n, 0), neg(n, 0);
        for (const auto& s : ch.series) {
            if (!s.area || s.values.size() < n) continue;
            std::vector<ImVec2> top(n), bot(n);
            for (size_t i = 0; i < n; ++i) {
                double v = Finite(s.values[i]);
                double& base = v >= 0 ? pos[i] : neg[i];
                bot[i] = ImVec2(X(double(i)), Y(base));
                base += v;
                top[i] = ImVec2(X(double(i)), Y(base));
            }
            ImU32 fill = Series_color(s.color, ch.series.size() == 1 ? 60 : 200);
            if (n == 1) {
                d->AddRectFilled(ImVec2(top[0].x - c.U(4), std::min(top[0].y, bot[0].y)),
                                 ImVec2(top[0].x + c.U(4), std::max(top[0].y, bot[0].y)), fill);
                continue;
            }
            for (size_t i = 0; i + 1 < n; ++i) {
                d->AddTriangleFilled(top[i], top[i + 1], bot[i + 1], fill);
                d->AddTriangleFilled(top[i], bot[i + 1], bot[i], fill);
            }
            if (ch.series.size() == 1) {
                d->Flags = flags;
                d->AddPolyline(top.data(), int(n), Series_color(s.color), 0, 2.0f * c.st.scale);
                d->Flags &= ~ImDrawListFlags_AntiAliasedFill;
            }
        }
        d->Flags = flags;
        for (const auto& s : ch.series) {
            if (s.area || s.values.size() < n || n == 0) continue;
            std::vector<ImVec2> pts(n);
            for (size_t i = 0; i < n; ++i) pts[i] = ImVec2(X(double(i)), Y(s.values[i]));
            if (n == 1)
                d->AddCircleFilled(pts[0], c.U(3), Series_color(s.color), 12);
            else
                d->AddPolyline(pts.data(), int(n), Series_color(s.color), 0, 2.0f * c.st.scale);
        }

        // Legend.
        float ly = pb.y + axis_h + c.U(2);
        for (const auto& row : legend) {
            float lx = a.x + pad + c.U(2);
            for (const auto& it : row) {
                ImVec2 q(lx, ly + (sh - sw) * 0.5f);
                if (it.s->area)
                    d->AddRectFilled(q, ImVec2(q.x + sw, q.y + sw), Series_color(it.s->color, 220),
                                     c.U(2));
                else
                    d->AddLine(ImVec2(q.x, q.y + sw * 0.5f), ImVec2(q.x + sw, q.y + sw * 0.5f),
                               Series_color(it.s->color), 2.5f * c.st.scale);
                text(d, ImVec2(lx + sw + c.U(4), ly), col::text, it.s->name.c_str());
                lx += it.w + gap;
            }
            ly += sh + c.U(2);
        }
    };
    const float edge = 2;  // the edge's line and soft rim
    Kept_picture(&ch, ImVec2(a.x + edge, a.y + edge), ImVec2(b.x - edge, b.y - edge), r - edge,
                 col::chart_bg, content);
    ImGui::PopFont();

    // The week under the pointer: a guide line and its figures.
    if (hovered && n > 0 && ch.hover) {
        float mx = ImGui::GetIO().MousePos.x;
        float t = n > 1 ? std::clamp((mx - pa.x) / (pb.x - pa.x), 0.0f, 1.0f) : 0.0f;
        size_t i = size_t(std::lround(double(t) * double(n - 1)));
        float x = X(double(i));
        d->AddLine(ImVec2(x, pa.y), ImVec2(x, pb.y), col::Rgb(27, 38, 64, 120), 1.0f);
        double stack = 0;
        for (const auto& s : ch.series) {
            if (i >= s.values.size()) continue;
            double v = Finite(s.values[i]);
            double at = s.area && v >= 0 ? (stack += v) : v;
            if (s.area && v < 0) continue;
            d->AddCircleFilled(ImVec2(x, Y(at)), c.U(3.5f), Series_color(s.color), 12);
        }
        std::vector<std::string> lines = ch.hover(i);
        if (!lines.empty()) {
            ImGui::BeginTooltip();
            ImGui::PushFont(c.st.fonts.bold);
            ImGui::TextUnformatted(lines[0].c_str());
            ImGui::PopFont();
            for (size_t k = 1; k < lines.size(); ++k) ImGui::TextUnformatted(lines[k].c_str());
            ImGui::EndTooltip();
        }
    }
    ImGui::PopID();
}

// The History tab: the title and the three ranges on one row, then the four
// charts two by two (one above the other when the room is narrow).
void Draw_history_panel(History_panel& h, View_ctx& c, float chart_height) {
    ImGui::PushFont(c.st.fonts.bold);
    ImGui::PushStyleColor(ImGuiCol_Text, col::navy);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(h.header.text.c_str());
    ImGui::PopStyleColor();
    ImGui::PopFont();
    Button* ranges[] = {&h.year_btn, &h.five_btn, &h.life_btn};
    float bw = 0, sp = ImGui::GetStyle().ItemSpacing.x;
    for (Button* r : ranges) bw += Button_width(r->caption) + sp;
    ImGui::SameLine(
        std::max(ImGui::GetCursorPosX() + sp, ImGui::GetWindowContentRegionMax().x - bw + sp));
    for (Button* r : ranges) {
        ImGui::PushID(r);
        if (Push_button("##range", r->caption, ImVec2(0, 0), Button_kind(*r))) c.Click(*r);
        Note(c, *r);
        ImGui::PopID();
        if (r != ranges[2]) ImGui::SameLine();
    }
    ImGui::Dummy(ImVec2(0, c.U(2)));
    if (h.empty.visible) {
        ImGui::PushStyleColor(ImGuiCol_Text, col::muted);
        Text_wrapped(h.empty.text);
        ImGui::PopStyleColor();
        return;
    }
    History_chart* charts[] = {&h.worth, &h.cash, &h.flow, &h.body};
    ImVec2 avail = ImGui::GetContentRegionAvail();
    float g = c.U(10);
    int cols = avail.x >= c.U(480) ? 2 : 1;
    int rows = 4 / cols;
    float w = (avail.x - g * float(cols - 1)) / float(cols);
    // Between rows: the item spacing, a gap, the spacing again.
    float sy = ImGui::GetStyle().ItemSpacing.y;
    float ht =
        chart_height > 0
            ? chart_height
            : std::max(c.U(170), (avail.y - (g + sy) * float(rows - 1)) / float(rows) - 1.0f);
    for (int k = 0; k < 4; ++k) {
        if (k % cols)
            ImGui::SameLine(0, g);
        else if (k)
            ImGui::Dummy(ImVec2(0, g - sy));
        Draw_history_chart(*charts[k], c, ImVec2(std::floor(w), std::floor(ht)));
    }
}

namespace {

void History_tab_view(Panel& p, View_ctx& c) {
    Draw_history_panel(static_cast<History_panel&>(p), c);
}

// The narrowest width at which a column's name takes two lines at most.
float Two_line_width(const std::string& text) {
    float lo = Least_width(text), hi = ImGui::CalcTextSize(text.c_str()).x;
    for (int it = 0; it < 12 && hi - lo > 0.5f; ++it) {
        const float mid = (lo + hi) * 0.5f;
        const std::string lines = Wrap_words(text, mid);
        (std::count(lines.begin(), lines.end(), '\n') < 2 ? hi : lo) = mid;
    }
    return std::max(lo, hi);
}

// The hall of fame: a table of the best lives, the one just ended marked.
void Fame_view(Panel& p, View_ctx& c) {
    auto& f = static_cast<Fame_show::Fame_panel&>(p);
    ImGui::PushFont(c.st.fonts.bold);
    ImGui::PushStyleColor(ImGuiCol_Text, col::navy);
    ImGui::TextUnformatted(f.header.text.c_str());
    ImGui::PopStyleColor();
    ImGui::PopFont();
    // Every life, or a week of the weekly challenge.
    if (f.table.visible) Draw_widget(f.table, c);
    ImGui::Spacing();
    if (f.empty.visible) {
        Text_wrapped(f.empty.text);
    } else if (ImGui::BeginTable("##fame", 7,
                                 ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerH |
                                     ImGuiTableFlags_SizingStretchProp |
                                     ImGuiTableFlags_PadOuterX)) {
        // Figures and dates keep one line in a column of their width; the
        // name and the ending take the rest and wrap.
        float fig[4] = {c.U(40), 0, 0, ImGui::CalcTextSize("0000-00-00").x};
        for (size_t i = 0; i < f.lines.Size(); ++i) {
            Fame_line& l = f.lines[i];
            fig[0] = std::max(fig[0], ImGui::CalcTextSize(l.age.text.c_str()).x);
            fig[1] = std::max(fig[1], ImGui::CalcTextSize(l.peak.text.c_str()).x);
            fig[2] = std::max(fig[2], ImGui::CalcTextSize(l.score.text.c_str()).x);
            fig[3] = std::max(fig[3], ImGui::CalcTextSize(l.date.text.c_str()).x);
        }
        // A figure's column is also wide enough for its name in two lines
        // ("Age at the" / "end", not one word a line).
        ImGui::PushFont(c.st.fonts.small);
        const Label* fig_heads[] = {&f.age_head, &f.peak_head, &f.score_head, &f.date_head};
        for (int k = 0; k < 4; ++k) fig[k] = std::max(fig[k], Two_line_width(fig_heads[k]->text));
        ImGui::PopFont();
        ImGui::TableSetupColumn("##rank", ImGuiTableColumnFlags_WidthFixed, c.U(20));
        ImGui::TableSetupColumn("##name", ImGuiTableColumnFlags_WidthStretch, 2.0f);
        ImGui::TableSetupColumn("##age", ImGuiTableColumnFlags_WidthFixed, fig[0]);
        ImGui::TableSetupColumn("##end", ImGuiTableColumnFlags_WidthStretch, 1.0f);
        ImGui::TableSetupColumn("##peak", ImGuiTableColumnFlags_WidthFixed,
                                std::max(fig[1], c.U(70)));
        ImGui::TableSetupColumn("##score", ImGuiTableColumnFlags_WidthFixed,
                                std::max(fig[2], c.U(50)));
        ImGui::TableSetupColumn("##date", ImGuiTableColumnFlags_WidthFixed, fig[3]);
        Label* heads[] = {&f.name_head, &f.age_head,   &f.end_head,
                          &f.peak_head, &f.score_head, &f.date_head};
        ImGui::TableNextRow(ImGuiTableRowFlags_Headers);
        ImGui::PushFont(c.st.fonts.small);
        ImGui::PushStyleColor(ImGuiCol_Text, col::muted);
        for (int k = 0; k < 6; ++k) {
            ImGui::TableSetColumnIndex(k + 1);
            Text_wrapped(heads[k]->text);
            Note(c, *heads[k]);
        }
        ImGui::PopStyleColor();
        ImGui::PopFont();
        for (size_t i = 0; i < f.lines.Size(); ++i) {
            Fame_line& l = f.lines[i];
            ImGui::TableNextRow();
            if (l.latest)
                ImGui::TableSetBgColor(ImGuiTableBgTarget_RowBg0, col::highlight_row);
            ImGui::TableSetColumnIndex(0);
            ImGui::PushFont(c.st.fonts.bold);
            ImGui::TextUnformatted(l.rank.text.c_str());
            ImGui::PopFont();
            const std::string at = "[" + std::to_string(i) + "]";
            ImGui::TableSetColumnIndex(1);
            Text_wrapped(l.name.text);
            Note(c, l.name, at);
            if (l.ribbon.visible) {
                ImGui::SameLine();
                ImGui::PushFont(c.st.fonts.small);
                ImGui::PushStyleColor(ImGuiCol_Text, col::gold_dark);
                ImGui::TextUnformatted(l.ribbon.text.c_str());
                ImGui::PopStyleColor();
                ImGui::PopFont();
            }
            if (!l.about.text.empty()) {
                ImGui::PushFont(c.st.fonts.small);
                ImGui::PushStyleColor(ImGuiCol_Text, col::muted);
                Text_wrapped(l.about.text);
                ImGui::PopStyleColor();
                ImGui::PopFont();
            }
            Label* cells[] = {&l.age, &l.ending, &l.peak, &l.score, &l.date};
            for (int k = 0; k < 5; ++k) {
                ImGui::TableSetColumnIndex(k + 2);
                if (cells[k]->color < 0) ImGui::PushStyleColor(ImGuiCol_Text, col::bad);
                if (k == 1)
                    Text_wrapped(cells[k]->text);
                else
                    ImGui::TextUnformatted(cells[k]->text.c_str());
                Note(c, *cells[k], at);
                if (cells[k]->color < 0) ImGui::PopStyleColor();
            }
        }
        ImGui::EndTable();
    }
    ImGui::Dummy(ImVec2(0, c.U(4)));
    if (Push_button("##close", f.close_btn.caption, ImVec2(0, 0), Btn::Neutral))
        c.Click(f.close_btn);
    Note(c, f.close_btn);
}

}  // namespace

// A finished life in numbers: its chart, then its figures in two columns,
// the rules it was played by, then its ribbon and its milestones.
void Draw_life_end(Life_end_widgets& l, View_ctx& c) {
    if (!l.peak.visible) return;  // no life has ended yet
    ImGui::Dummy(ImVec2(0, c.U(4)));
    if (l.chart.visible) {
        Draw_history_chart(l.chart, c, ImVec2(ImGui::GetContentRegionAvail().x, c.U(150)));
        Note(c, l.chart);
    }
    Label* figures[] = {&l.peak, &l.score, &l.goals, &l.founded, &l.rank};
    if (ImGui::BeginTable("##life_figures", 2, ImGuiTableFlags_SizingStretchSame)) {
        int k = 0;
        for (Label* f : figures) {
            if (!f->visible) continue;
            if (k % 2 == 0) ImGui::TableNextRow();
            ImGui::TableSetColumnIndex(k % 2);
            Text_wrapped(f->text);
            Note(c, *f);
            ++k;
        }
        ImGui::EndTable();
    }
    // The rules it was played by, when they were not the standard game's.
    for (size_t i = 0; i < l.rules.Size(); ++i) {
        ImGui::PushStyleColor(ImGuiCol_Text, col::accent_dark);
        Text_wrapped(l.rules[i].text.text);
        ImGui::PopStyleColor();
    }
    for (Label* f : {&l.ribbon, &l.milestones}) {
        if (!f->visible) continue;
        ImGui::PushStyleColor(ImGuiCol_Text, f == &l.ribbon ? col::navy : col::text);
        if (f == &l.ribbon) ImGui::PushFont(c.st.fonts.bold);
        Text_wrapped(f->text);
        if (f == &l.ribbon) ImGui::PopFont();
        ImGui::PopStyleColor();
    }
    ImGui::Dummy(ImVec2(0, c.U(4)));
}

namespace {

void Buttons(View_ctx& c, std::initializer_list<Button*> buttons) {
    bool first = true;
    for (Button* b : buttons) {
        if (!b->visible) continue;
        if (!first) ImGui::SameLine();
        first = false;
        ImGui::PushID(b);
        if (Push_button("##btn", b->caption, ImVec2(0, 0), Button_kind(*b))) c.Click(*b);
        Note(c, *b);
        ImGui::PopID();
    }
}

// The end-of-game panel: the stars the life earned, the message, the life,
// the buttons.
void Win_view(Panel& p, View_ctx& c) {
    auto& w = static_cast<Win_panel&>(p);
    float s = c.U(30), gap = c.U(6);
    ImVec2 a = ImGui::GetCursorScreenPos();
    float x = a.x + (ImGui::GetContentRegionAvail().x - 3 * s - 2 * gap) * 0.5f;
    for (int i = 0; i < 3; ++i)
        Draw_star(ImGui::GetWindowDrawList(), ImVec2(x + float(i) * (s + gap), a.y),
                  ImVec2(x + float(i) * (s + gap) + s, a.y + s), i < w.stars);
    ImGui::Dummy(ImVec2(0, s + c.U(6)));
    Text_wrapped(w.message.text);
    Note(c, w.message);
    Draw_life_end(w.life, c);
    Buttons(c, {&w.card_btn, &w.rate_btn, &w.end_btn});
}

// The menu after a bankruptcy: the life that has just ended.
void Life_end_view(Panel& p, View_ctx& c) {
    auto& l = static_cast<Fame_show::Life_panel&>(p);
    ImGui::PushFont(c.st.fonts.bold);
    ImGui::PushStyleColor(ImGuiCol_Text, col::navy);
    Text_wrapped(l.message.text);
    Note(c, l.message);
    ImGui::PopStyleColor();
    ImGui::PopFont();
    Draw_life_end(l.life, c);
    Buttons(c, {&l.card_btn, &l.fame_btn, &l.close_btn});
}

}  // namespace

void Draw_week_card(Game_scene& g, View_ctx& c) {
    const Week_card& k = g.history_show.card;
    if (!k.filled) return;
    ImDrawList* d = ImGui::GetWindowDrawList();
    const ImVec2 a = ImGui::GetCursorScreenPos();
    const float w = ImGui::GetContentRegionAvail().x, pad = c.U(8);
    // The card's background goes under its texts once their height is known.
    d->ChannelsSplit(2);
    d->ChannelsSetCurrent(1);
    ImGui::SetCursorScreenPos(ImVec2(a.x + pad, a.y + pad));
    ImGui::PushFont(c.st.fonts.bold);
    ImGui::PushStyleColor(ImGuiCol_Text, col::navy);
    ImGui::TextUnformatted(k.header.text.c_str());
    ImGui::PopStyleColor();
    ImGui::PopFont();
    std::vector<const Label*> figures;
    for (const Label* l : {&k.income, &k.spending, &k.borrowed, &k.deposited, &k.cash, &k.worth})
        if (!l->text.empty()) figures.push_back(l);
    const float gap = c.U(8), room = w - 2 * pad;
    const size_t n = figures.size();
    std::vector<float> least, full;
    float total = 0;
    for (const Label* l : figures) {
        const std::string t = Cued_text(l->color, l->text);
        least.push_back(Least_width(t) + gap);
        full.push_back(ImGui::CalcTextSize(t.c_str()).x + gap);
        total += least.back();
    }
    // One row of even columns, or two when the figures do not fit on one.
    const size_t per_row = total > room && n > 4 ? (n + 1) / 2 : n;
    float low = ImGui::GetCursorScreenPos().y;
    for (size_t first = 0; first < n; first += per_row) {
        const size_t last = std::min(n, first + per_row), cols = per_row;
        const float top = low, even = room / float(cols);
        // A column whose label and figure need more room takes it from the
        // others: its whole line when all the row's lines fit so, else as
        // little as keeps a figure from breaking off or spilling over.
        float whole = 0;
        for (size_t i = first; i < last; ++i) whole += std::max(even, full[i]);
        std::vector<float> need(n);
        float wide = 0;
        int narrow = 0;
        for (size_t i = first; i < last; ++i) {
            need[i] = whole <= room ? full[i] : least[i];
            if (need[i] > even)
                wide += need[i];
            else
                ++narrow;
        }
        narrow += int(cols - (last - first));  // the row's empty places
        float x = a.x + pad;
        for (size_t i = first; i < last; ++i) {
            const Label& l = *figures[i];
            const float share = (room - wide) / float(std::max(1, narrow));
            const float col_w = need[i] > even ? need[i] : std::max(need[i], share);
            ImGui::SetCursorScreenPos(ImVec2(x, top));
            ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + col_w - gap);
            x += col_w;
            ImGui::PushStyleColor(ImGuiCol_Text, l.color < 0   ? col::bad
                                                 : l.color > 0 ? col::good
                                                               : col::text);
            Text_wrapped(Cued_text(l.color, l.text));
            ImGui::PopStyleColor();
            ImGui::PopTextWrapPos();
            if (c.st.record_items)
                c.st.items.push_back({&l, "week_card." + l.name, ImVec2(x - col_w, top),
                                      ImVec2(x - gap, ImGui::GetCursorScreenPos().y), l.text,
                                      false});
            low = std::max(low, ImGui::GetCursorScreenPos().y);
        }
    }
    ImGui::SetCursorScreenPos(ImVec2(a.x + pad, low));
    ImGui::PushTextWrapPos(a.x + w - pad - ImGui::GetWindowPos().x);
    Draw_play_on_card(g, c);
    ImGui::PopTextWrapPos();
    ImGui::SetCursorScreenPos(ImVec2(a.x, std::max(low, ImGui::GetItemRectMax().y)));
    if (!g.play_on.card.filled) ImGui::SetCursorScreenPos(ImVec2(a.x, low));
    float bottom = ImGui::GetCursorScreenPos().y + pad * 0.5f;
    d->ChannelsSetCurrent(0);
    d->AddRectFilled(a, ImVec2(a.x + w, bottom), col::soft_card, c.U(8));
    d->AddRect(a, ImVec2(a.x + w, bottom), col::soft_edge, c.U(8));
    d->ChannelsMerge();
    // Named as a whole for the probe and the coach, which points at it.
    if (c.st.record_items)
        c.st.items.push_back(
            {&k.header, "week_card.header", a, ImVec2(a.x + w, bottom), {}, false});
    ImGui::SetCursorScreenPos(ImVec2(a.x, bottom + c.U(8)));
    ImGui::Dummy(ImVec2(0, 0));
}

void Register_history_views() {
    // Each name must belong to a panel of the type its view casts to, as nothing checks it later.
    // The views are found only once this has run.
    Register_view("History_show", History_tab_view);
    Register_view("Fame_tbl", Fame_view);
    Register_view("win_msg", Win_view);
    Register_view("life_end_tbl", Life_end_view);
}

}  // namespace ui
