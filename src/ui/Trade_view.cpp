#include "ui/Trade_view.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "markets/Asset_manager.h"
#include "markets/Trade_table_manager.h"
#include "ui/Panel_view.h"
#include "ui/Theme.h"

namespace ui {

namespace {

// Lets the generic view draw only some widgets of a group for a moment; the
// others get their own layout here.
class Only_shown {
public:
    template <class Keep>
    Only_shown(Widget_group& g, Keep keep) {
        for (Widget* w : g.Widgets()) {
            saved_.emplace_back(w, w->visible);
            if (!keep(w)) w->visible = false;
        }
    }
    ~Only_shown() {
        for (auto& [w, v] : saved_) w->visible = v;
    }
    Only_shown(const Only_shown&) = delete;
    Only_shown& operator=(const Only_shown&) = delete;

private:
    std::vector<std::pair<Widget*, bool>> saved_;
};

template <class T>
bool In(const std::vector<T*>& v, const Widget* w) {
    for (const T* x : v)
        if (x == w) return true;
    return false;
}

// The asset list: its column names head the columns of the lines' table.
void Asset_list_view(Panel& p, View_ctx& c) {
    auto& a = static_cast<Asset_manager::Asset_panel&>(p);
    const std::vector<Label*> heads = {&a.asset_name_txt, &a.curr_price_txt, &a.bought_price_txt,
                                       &a.quantity_txt, &a.earned_txt};
    {
        Only_shown top(a, [&](Widget* w) { return !In(heads, w); });
        std::vector<std::unique_ptr<Asset_pref>> lines;
        std::swap(lines, a.lines.lines);  // the lines get the table below
        Draw_widgets(a, c);
        std::swap(lines, a.lines.lines);
    }
    if (a.lines.Size() == 0) return;
    ImGui::Dummy(ImVec2(0, c.U(6)));
    const ImGuiTableFlags flags = ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerH |
                                  ImGuiTableFlags_SizingStretchProp | ImGuiTableFlags_PadOuterX;
    // Each figure column gets room in proportion to its widest cell, its
    // name included, so neither a header nor a company name is cut.
    float widths[5] = {};
    ImGui::PushFont(c.st.fonts.bold);
    for (size_t i = 0; i < heads.size(); ++i)
        widths[i] = ImGui::CalcTextSize(heads[i]->text.c_str()).x;
    ImGui::PopFont();
    for (size_t i = 0; i < a.lines.Size(); ++i) {
        Asset_pref& line = a.lines[i];
        const Label* cells[] = {&line.asset_name, &line.asset_price, &line.bought_price,
                                &line.asset_quant, &line.earned};
        for (int k = 0; k < 5; ++k)
            widths[k] = std::max(widths[k], ImGui::CalcTextSize(cells[k]->text.c_str()).x);
    }
    // Arrow, the five figures, the trade button.
    if (!ImGui::BeginTable("##assets", 7, flags)) return;
    ImGui::TableSetupColumn("##arrow", ImGuiTableColumnFlags_WidthFixed, c.U(26));
    for (int k = 0; k < 5; ++k)
        ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthStretch, widths[k] + c.U(16));
    ImGui::TableSetupColumn("##trade", ImGuiTableColumnFlags_WidthFixed);
    ImGui::TableNextRow();
    ImGui::PushFont(c.st.fonts.bold);
    ImGui::PushStyleColor(ImGuiCol_Text, col::muted);
    for (size_t i = 0; i < heads.size(); ++i) {
        ImGui::TableSetColumnIndex(int(i) + 1);
        ImGui::TextUnformatted(heads[i]->text.c_str());
    }
    ImGui::PopStyleColor();
    ImGui::PopFont();
    for (size_t i = 0; i < a.lines.Size(); ++i) {
        Asset_pref& line = a.lines[i];
        ImGui::TableNextRow();
        ImGui::PushID(int(i));
        ImGui::TableSetColumnIndex(0);
        // The arrow sits on the text line of its row.
        ImGui::SetCursorPosY(ImGui::GetCursorPosY() + ImGui::GetStyle().FramePadding.y);
        Draw_widget(line.low_arrow.visible ? static_cast<Widget&>(line.low_arrow) : line.up_arrow,
                    c);
        Label* cells[] = {&line.asset_name, &line.asset_price, &line.bought_price,
                          &line.asset_quant, &line.earned};
        for (int k = 0; k < 5; ++k) {
            ImGui::TableSetColumnIndex(k + 1);
            ImGui::AlignTextToFramePadding();
            // One line each: the column is sized to hold it.
            ImGui::TextUnformatted(cells[k]->text.c_str());
        }
        ImGui::TableSetColumnIndex(6);
        if (line.trade_btn.visible) Draw_widget(line.trade_btn, c);
        ImGui::PopID();
    }
    ImGui::EndTable();
}

// The trading panel: the actions on the header row, name and chart, then
// the asset's figures in two columns and the analyses left.
void Trade_panel_view(Panel& p, View_ctx& c) {
    auto& t = static_cast<Trade_table_manager::Trade_panel&>(p);
    const std::vector<Widget*> head = {&t.table_header, &t.buy_btn,     &t.sell_btn, &t.analyse_btn,
                                       &t.assets_btn,   &t.close_m_tbl, &t.help_btn};
    const std::vector<Widget*> about = {&t.crypto_name,    &t.commod_name,          &t.stock_name,
                                        &t.commod_ind_txt, &t.stock_ind_branch_txt, &t.graph};
    const std::vector<Label*> figures = {
        &t.crypto_curr_price_txt, &t.commod_curr_price_txt, &t.stock_cur_price_txt,
        &t.crypto_you_have_txt,   &t.commod_you_have_txt,   &t.stock_you_have_txt,
        &t.crypto_offer_txt,      &t.stock_offer_txt,       &t.crypto_demand_txt,
        &t.stock_demand_txt,      &t.stock_divid_txt,       &t.stock_div_pay_in_txt};
    {
        Only_shown only(t, [&](Widget* w) { return In(head, w); });
        // The buttons share the header's line.
        bool was = t.buy_btn.same_line;
        t.buy_btn.same_line = true;
        Draw_widgets(t, c);
        t.buy_btn.same_line = was;
    }
    {
        Only_shown only(t, [&](Widget* w) { return In(about, w); });
        Draw_widgets(t, c);
    }
    std::vector<Label*> shown;
    for (Label* l : figures)
        if (l->visible && !l->text.empty()) shown.push_back(l);
    if (!shown.empty()) {
        ImGui::Dummy(ImVec2(0, c.U(4)));
        if (ImGui::BeginTable("##figures", 2, ImGuiTableFlags_SizingStretchSame)) {
            for (size_t i = 0; i < shown.size(); ++i) {
                if (i % 2 == 0) ImGui::TableNextRow();
                ImGui::TableSetColumnIndex(int(i % 2));
                Draw_widget(*shown[i], c);
            }
            ImGui::EndTable();
        }
    }
    ImGui::Dummy(ImVec2(0, c.U(2)));
    Only_shown rest(t, [&](Widget* w) { return !In(head, w) && !In(about, w) && !In(figures, w); });
    Draw_widgets(t, c);
}

}  // namespace

void Register_trade_views() {
    Register_view("asset_tbl", Asset_list_view);
    Register_view("trade_tbl", Trade_panel_view);
}

}  // namespace ui
