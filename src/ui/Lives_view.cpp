// The past lives, the milestones, a weekly challenge's end and the milestones' toast.
#include "ui/Lives_view.h"

#include <algorithm>
#include <string>

#include "core/Milestone_book.h"
#include "menu/Lives_show.h"
#include "menu/Milestones_show.h"
#include "scenes/Game_scene.h"
#include "ui/Draw.h"
#include "ui/History_view.h"
#include "ui/Life_card.h"
#include "ui/Panel_view.h"
#include "ui/Theme.h"

namespace ui {

namespace {

// The font and colour are pushed around the text and popped again, so what is drawn next keeps the
// window's own style.
void Heading(View_ctx& c, const std::string& s) {
    ImGui::PushFont(c.st.fonts.bold);
    ImGui::PushStyleColor(ImGuiCol_Text, col::navy);
    Text_wrapped(s);
    ImGui::PopStyleColor();
    ImGui::PopFont();
}

void Small(View_ctx& c, const std::string& s, ImU32 color) {
    ImGui::PushFont(c.st.fonts.small);
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    Text_wrapped(s);
    ImGui::PopStyleColor();
    ImGui::PopFont();
}

// A row of buttons, each noted for the probe.
void Buttons(View_ctx& c, std::initializer_list<Button*> buttons) {
    // Marks the first button actually drawn, not the first in the list: a hidden leading button
    // must not leave the next one joined to the text above by SameLine.
    bool first = true;
    for (Button* b : buttons) {
        if (!b->visible) continue;
        if (!first) ImGui::SameLine();
        first = false;
        // The buttons share the label "##btn", so the widget's address is what gives each its own
        // ImGui id.
        ImGui::PushID(b);
        if (!b->interactable) ImGui::BeginDisabled();
        if (Push_button("##btn", b->caption, ImVec2(0, 0), Button_kind(*b))) c.Click(*b);
        // Note reads the rectangle of the last ImGui item, so it must come straight after the
        // button.
        Note(c, *b);
        if (!b->interactable) ImGui::EndDisabled();
        ImGui::PopID();
    }
}

// Returns a reference, so the fallback for an index out of range is a static string that outlives
// the call.
const std::string& Icon_name(int index) {
    static const std::string none;
    const auto& icons = Milestone_book::Icons();
    return index >= 0 && size_t(index) < icons.size() ? icons[size_t(index)] : none;
}

// An icon in the line's height at the cursor.
void Icon_here(const std::string& icon, float size, ImU32 color) {
    ImVec2 a = ImGui::GetCursorScreenPos();
    Draw_milestone_icon(ImGui::GetWindowDrawList(), a, ImVec2(a.x + size, a.y + size), icon, color);
    // Drawing into the draw list neither moves the cursor nor makes an item. The Dummy does both:
    // it keeps the square free and gives a following Note its rectangle.
    ImGui::Dummy(ImVec2(size, size));
}

// The past lives: a table, newest first, each line with its button to open it.
void Lives_view(Panel& p, View_ctx& c) {
    // The cast is unchecked: it holds because Draw_panel picks the view by the panel's name, so
    // the name registered below must belong to this type. The other views here rest on the same
    // rule.
    auto& f = static_cast<Lives_show::Lives_panel&>(p);
    Heading(c, f.header.text);
    ImGui::Spacing();
    if (f.empty.visible) {
        Text_wrapped(f.empty.text);
        ImGui::Dummy(ImVec2(0, c.U(4)));
        return Buttons(c, {&f.close_btn});
    }
    // Each line's height as it is mostly drawn; a life played by other rules
    // says which under its name, a line or two more.
    float rows_h = c.U(52);
    // Three lives, one of them under other rules, ask for 52 + 3 * 52 + 30 = 238 units, the first
    // 52 being outside the lines.
    for (size_t i = 0; i < f.lines.Size(); ++i)
        rows_h += c.U(52) + (f.lines[i].other_rules ? c.U(30) : 0.0f);
    // The table is as high as its rows until it reaches 62% of the view or 160 units, whichever is
    // more, and scrolls beyond that. At one pixel a unit and a view 1000 high, 238 stays 238 and
    // 900 becomes 620.
    if (ImGui::BeginTable("##lives", 8,
                          ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerH |
                              ImGuiTableFlags_SizingStretchProp | ImGuiTableFlags_PadOuterX |
                              ImGuiTableFlags_ScrollY,
                          ImVec2(0, std::min(rows_h, std::max(c.U(160), c.st.view.y * 0.62f))))) {
        // Least widths for the peak, the score and the date. The first two grow to their widest
        // text in the loop below, because those cells are drawn without wrapping; the date is
        // sized by a sample of its format.
        float fig[3] = {c.U(60), c.U(50), ImGui::CalcTextSize("0000-00-00").x};
        // The first line's caption sets the button column for every line, so the captions should
        // be equally wide. With no lines an empty caption is measured rather than reading a line
        // that is not there.
        float num_w = c.U(40),
              open_w = Button_width(f.lines.Size() ? f.lines[0].open_btn.caption : "");
        for (size_t i = 0; i < f.lines.Size(); ++i) {
            Lives_line& l = f.lines[i];
            num_w = std::max(num_w, ImGui::CalcTextSize(l.number.text.c_str()).x);
            fig[0] = std::max(fig[0], ImGui::CalcTextSize(l.peak.text.c_str()).x);
            fig[1] = std::max(fig[1], ImGui::CalcTextSize(l.score.text.c_str()).x);
        }
        // Keeps the heading row in place while the lives scroll. ImGui wants this and the columns
        // set up before the first row begins.
        ImGui::TableSetupScrollFreeze(0, 1);
        ImGui::TableSetupColumn("##life", ImGuiTableColumnFlags_WidthFixed, num_w);
        // The name and the ending share what the fixed columns leave, 2.0 to 1.2: of 320 pixels
        // the name gets 200 and the ending 120.
        ImGui::TableSetupColumn("##name", ImGuiTableColumnFlags_WidthStretch, 2.0f);
        ImGui::TableSetupColumn("##end", ImGuiTableColumnFlags_WidthStretch, 1.2f);
        ImGui::TableSetupColumn(
            "##age", ImGuiTableColumnFlags_WidthFixed,
            std::max(c.U(30), ImGui::CalcTextSize(f.age_head.text.c_str()).x * 0.5f));
        ImGui::TableSetupColumn("##peak", ImGuiTableColumnFlags_WidthFixed, fig[0]);
        ImGui::TableSetupColumn("##score", ImGuiTableColumnFlags_WidthFixed, fig[1]);
        ImGui::TableSetupColumn("##date", ImGuiTableColumnFlags_WidthFixed, fig[2]);
        ImGui::TableSetupColumn("##open", ImGuiTableColumnFlags_WidthFixed, open_w);
        // In the order of columns 1 to 6. The number and the button have no heading, hence the k +
        // 1 below; a column moved above must move here and in the cells too.
        Label* heads[] = {&f.name_head, &f.end_head,   &f.age_head,
                          &f.peak_head, &f.score_head, &f.date_head};
        ImGui::TableNextRow(ImGuiTableRowFlags_Headers);
        ImGui::PushFont(c.st.fonts.small);
        ImGui::PushStyleColor(ImGuiCol_Text, col::muted);
        for (int k = 0; k < 6; ++k) {
            ImGui::TableSetColumnIndex(k + 1);
            Text_wrapped(heads[k]->text);
        }
        ImGui::PopStyleColor();
        ImGui::PopFont();
        for (size_t i = 0; i < f.lines.Size(); ++i) {
            Lives_line& l = f.lines[i];
            ImGui::TableNextRow();
            // Every row's button is called "##open"; the row's index keeps their ids apart.
            ImGui::PushID(int(i));
            ImGui::TableSetColumnIndex(0);
            ImGui::PushFont(c.st.fonts.bold);
            ImGui::TextUnformatted(l.number.text.c_str());
            ImGui::PopFont();
            ImGui::TableSetColumnIndex(1);
            Text_wrapped(l.name.text);
            // A lone dash counts as no ribbon, like an empty text.
            if (!l.ribbon.text.empty() && l.ribbon.text != "—") {
                ImGui::SameLine();
                Small(c, l.ribbon.text, col::accent_dark);
            }
            if (!l.about.text.empty()) Small(c, l.about.text, col::muted);
            ImGui::TableSetColumnIndex(2);
            // Only a negative colour is marked; the rest stay plain. The pop repeats the same
            // test, so the colour stack stays balanced.
            if (l.ending.color < 0) ImGui::PushStyleColor(ImGuiCol_Text, col::bad);
            Text_wrapped(l.ending.text);
            if (l.ending.color < 0) ImGui::PopStyleColor();
            Label* cells[] = {&l.age, &l.peak, &l.score, &l.date};
            for (int k = 0; k < 4; ++k) {
                ImGui::TableSetColumnIndex(k + 3);
                ImGui::TextUnformatted(cells[k]->text.c_str());
            }
            ImGui::TableSetColumnIndex(7);
            if (Push_button("##open", l.open_btn.caption, ImVec2(0, 0), Btn::Primary))
                c.Click(l.open_btn);
            // The index tells apart buttons of the same name: the third line's is noted with "[2]"
            // at its end.
            Note(c, l.open_btn, "[" + std::to_string(i) + "]");
            ImGui::PopID();
        }
        ImGui::EndTable();
    }
    ImGui::Dummy(ImVec2(0, c.U(4)));
    Buttons(c, {&f.close_btn});
}

// One past life: what it was, its summary as its end showed it, its charts.
void Life_view(Panel& p, View_ctx& c) {
    auto& l = static_cast<Lives_show::Life_panel&>(p);
    Heading(c, l.header.text);
    if (!l.about.text.empty()) Small(c, l.about.text, col::muted);
    if (ImGui::BeginTable("##life_about", 2, ImGuiTableFlags_SizingStretchSame)) {
        // Counts the labels shown, not those listed, so a hidden one leaves no hole: without the
        // age, the ending and the final worth share the first row and the weeks open the second.
        int k = 0;
        for (Label* f : {&l.ending, &l.age, &l.final_worth, &l.weeks}) {
            if (!f->visible) continue;
            if (k % 2 == 0) ImGui::TableNextRow();
            ImGui::TableSetColumnIndex(k % 2);
            Text_wrapped(f->text);
            ++k;
        }
        ImGui::EndTable();
    }
    if (l.challenge.visible) {
        ImGui::PushStyleColor(ImGuiCol_Text, col::accent_dark);
        Text_wrapped(l.challenge.text);
        ImGui::PopStyleColor();
    }
    Draw_life_end(l.life, c);
    if (l.weeks_lost.visible) Small(c, l.weeks_lost.text, col::bad);
    // The buttons before the charts, in reach without scrolling.
    Buttons(c, {&l.card_btn, &l.close_btn});
    ImGui::Dummy(ImVec2(0, c.U(4)));
    c.st.panel_name = l.charts.name;  // the charts' buttons by their own panel's name
    Draw_history_panel(l.charts, c, c.U(130));
    // Draw_panel had set this name before calling the view. Without putting it back, anything
    // noted later in this panel would carry the charts' name.
    c.st.panel_name = l.name;
}

// The end of a weekly challenge: the goal, the result, the place, the life.
void Weekly_end_view(Panel& p, View_ctx& c) {
    auto& w = static_cast<Weekly_end_panel&>(p);
    Heading(c, w.header.text);
    Text_wrapped(w.goal.text);
    ImGui::PushFont(c.st.fonts.bold);
    ImGui::PushStyleColor(ImGuiCol_Text, col::accent_dark);
    Text_wrapped(w.result.text);
    ImGui::PopStyleColor();
    ImGui::PopFont();
    if (w.rank.visible) Text_wrapped(w.rank.text);
    Draw_life_end(w.life, c);
    Buttons(c, {&w.card_btn, &w.end_btn});
}

// Every milestone: earned ones in colour with when and by whom, the others grey.
void Milestones_view(Panel& p, View_ctx& c) {
    auto& m = static_cast<Milestones_show::Milestones_panel&>(p);
    Heading(c, m.header.text);
    Small(c, m.count.text, col::muted);
    ImGui::Spacing();
    float icon = c.U(26);
    // Unlike the table of lives, this one takes its full height however few lines it has.
    if (ImGui::BeginTable("##milestones", 3,
                          ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerH |
                              ImGuiTableFlags_SizingStretchProp | ImGuiTableFlags_PadOuterX |
                              ImGuiTableFlags_ScrollY,
                          ImVec2(0, std::max(c.U(160), c.st.view.y * 0.62f)))) {
        ImGui::TableSetupColumn("##icon", ImGuiTableColumnFlags_WidthFixed, icon);
        ImGui::TableSetupColumn("##what", ImGuiTableColumnFlags_WidthStretch, 1.4f);
        ImGui::TableSetupColumn("##when", ImGuiTableColumnFlags_WidthStretch, 1.0f);
        for (size_t i = 0; i < m.lines.Size(); ++i) {
            Milestone_line& l = m.lines[i];
            ImGui::TableNextRow();
            ImGui::TableSetColumnIndex(0);
            Icon_here(Icon_name(l.icon.index), icon, l.earned ? col::gold_dark : col::disabled_ink);
            // Takes the rectangle of the Dummy that Icon_here has just left, so nothing may be
            // drawn between the two.
            Note(c, l.icon, "[" + std::to_string(i) + "]");
            ImGui::TableSetColumnIndex(1);
            ImGui::PushFont(c.st.fonts.bold);
            ImGui::PushStyleColor(ImGuiCol_Text, l.earned ? col::navy : col::muted);
            Text_wrapped(l.name.text);
            ImGui::PopStyleColor();
            ImGui::PopFont();
            Small(c, l.about.text, col::muted);
            ImGui::TableSetColumnIndex(2);
            Small(c, l.first.text, l.earned ? col::text : col::muted);
            if (l.lives.visible) Small(c, l.lives.text, col::muted);
        }
        ImGui::EndTable();
    }
    ImGui::Dummy(ImVec2(0, c.U(4)));
    Buttons(c, {&m.close_btn});
}

}  // namespace

// Paints straight into the foreground list in screen coordinates and makes no ImGui item, which is
// why it can take neither click nor focus. It only reads the toast's state; showing and hiding it
// is decided elsewhere.
void Draw_milestone_toast(Game_scene& g, View_ctx& c) {
    const Milestone_toast& t = g.milestones.toast;
    if (!t.shown || t.lines.Size() == 0) return;
    Ui_state& st = c.st;
    ImDrawList* d = ImGui::GetForegroundDrawList();
    ImFont* bold = st.fonts.bold;
    ImFont* reg = st.fonts.regular;
    const float pad = st.U(12), icon = st.U(24), gap = st.U(8);
    // On a narrow view the share wins: at one pixel a unit, a view 600 wide gives 270 instead of
    // 340.
    float w = std::min(st.U(340), st.view.x * 0.45f);
    float line_h = std::max(icon, reg->FontSize) + gap;
    // Room for at most five lines, the same limit as in the loop below; change both together. At
    // one pixel a unit with both fonts 18 high, three lines take 24 + 18 + 8 + 3 * 32 = 146.
    float h = pad * 2 + bold->FontSize + gap + line_h * float(std::min<size_t>(t.lines.Size(), 5));
    // Under the status bar, at the right: over the page's corner, never
    // over the tabs or the next-move button.
    ImVec2 a(st.view.x - st.U(12) - w, st.U(52)), b(a.x + w, a.y + h);
    // The draw list paints in the order of the calls: shadow, card, gold strip, then the letters
    // on top.
    Card_shadow(d, a, b, st.U(10), st.U(3), st.U(1), st.U(5), col::Rgb(10, 20, 40, 60));
    Fill_round(d, a, b, col::navy, st.U(10));
    d->AddRectFilled(a, ImVec2(b.x, a.y + st.U(4)), col::gold, st.U(10),
                     ImDrawFlags_RoundCornersTop);
    d->AddText(bold, bold->FontSize, ImVec2(a.x + pad, a.y + pad), col::gold,
               t.header.text.c_str());
    float y = a.y + pad + bold->FontSize + gap;
    for (size_t i = 0; i < t.lines.Size() && i < 5; ++i) {
        const std::string& name = t.lines.lines[i]->name.text;
        // The icons are a list of their own, matched to the lines by index. It may be the shorter
        // one, so the index is checked and a line beyond its end passes an empty name.
        Draw_milestone_icon(d, ImVec2(a.x + pad, y), ImVec2(a.x + pad + icon, y + icon),
                            i < t.icons.size() ? t.icons[i] : std::string(), col::gold);
        // Text added to a draw list here neither wraps nor stops at the card's edge, so it is
        // shortened first. The three pads are left of the icon, between icon and name, and at the
        // right: 340 - 36 - 24 leaves 280.
        std::string shown = Ellipsize(name, w - 3 * pad - icon);
        // Half the difference in height centres the name on its icon: a font of 18 beside an icon
        // of 24 starts 3 lower.
        d->AddText(reg, reg->FontSize,
                   ImVec2(a.x + pad * 2 + icon, y + (icon - reg->FontSize) * 0.5f), col::on_dark,
                   shown.c_str());
        y += line_h;
    }
}

// Must run before these panels are first drawn: Draw_panel looks the view up by the panel's name
// and, finding none, falls back to the plain list of widgets. Registering a name again replaces
// its view.
void Register_lives_views() {
    Register_view("Lives_tbl", Lives_view);
    Register_view("Life_tbl", Life_view);
    Register_view("weekly_end", Weekly_end_view);
    Register_view("Milestones_tbl", Milestones_view);
}

}  // namespace ui
