#include "ui/Trade_view.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "markets/Asset_class.h"
#include "markets/Asset_manager.h"
#include "markets/Buy_scr.h"
#include "markets/Price_alerts.h"
#include "markets/Sell_scr.h"
#include "markets/Trade_table_manager.h"
#include "platform/Number_format.h"
#include "scenes/Game_scene.h"
#include "ui/Draw.h"
#include "ui/Game_calls.h"
#include "ui/Panel_view.h"
#include "ui/Theme.h"

namespace ui {

namespace {

template <class T>
bool In(const std::vector<T*>& v, const Widget* w) {
    for (const T* x : v)
        if (x == w) return true;
    return false;
}

// The width of a text's longest word: a narrower column would cut it.
float Longest_word(const std::string& t) {
    float w = 0;
    size_t a = 0;
    while (a <= t.size()) {
        size_t b = t.find(' ', a);
        if (b == std::string::npos) b = t.size();
        w = std::max(w, ImGui::CalcTextSize(t.data() + a, t.data() + b).x);
        a = b + 1;
    }
    return w;
}

// Text flush right in its table cell.
void Right_text(const std::string& t, ImU32 color) {
    float w = ImGui::CalcTextSize(t.c_str()).x;
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0f, ImGui::GetContentRegionAvail().x - w));
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    ImGui::TextUnformatted(t.c_str());
    ImGui::PopStyleColor();
}

// The asset list: its column names head the columns of the lines' table.
// Every column is as wide as its widest cell and at least its name's
// longest word; a name that does not fit on one line wraps.
void Asset_list_lines(Panel& p, View_ctx& c) {
    auto& a = static_cast<Asset_manager::Asset_panel&>(p);
    const std::vector<Label*>& heads = a.lines.heads;  // name, price, bought at, quantity, gain
    {
        // The lines get the table below; with none, the heads stay out too.
        std::vector<std::unique_ptr<Asset_pref>> lines;
        std::swap(lines, a.lines.lines);
        Draw_widgets(a, c);
        std::swap(lines, a.lines.lines);
    }
    if (a.lines.Size() == 0) {
        // Nothing held yet: the way to buy is through one of the markets.
        const Dropdown& d = a.industry_select;
        if (d.value != 0 || d.options.size() < 2) return;
        ImGui::Dummy(ImVec2(0, c.U(4)));
        ImGui::PushStyleColor(ImGuiCol_Text, col::muted);
        Text_wrapped(c.st.texts.ui_no_assets);
        ImGui::PopStyleColor();
        ImGui::Dummy(ImVec2(0, c.U(2)));
        for (size_t i = 1; i < d.options.size(); ++i) {
            if (i > 1) ImGui::SameLine();
            ImGui::PushID(int(i));
            if (Push_button("##market", d.options[i], ImVec2(0, 0), Btn::Primary)) {
                Dropdown* dp = &a.industry_select;
                App* app = &c.app;
                Ui_state* sp = &c.st;
                int v = int(i);
                c.Click([app, sp, dp, v] { Put(*app, *sp, *dp, v); });
            }
            Note(c, a.industry_select, "[" + std::to_string(i) + "]");
            ImGui::PopID();
        }
        return;
    }
    ImGui::Dummy(ImVec2(0, c.U(6)));
    // Close cells: seven columns share a narrow window.
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding,
                        ImVec2(c.U(5), ImGui::GetStyle().CellPadding.y));
    const float cell_pad = ImGui::GetStyle().CellPadding.x * 2;
    if (heads.size() != 5) return;
    float cells[5] = {}, head_w[5] = {}, head_word[5] = {};
    ImGui::PushFont(c.st.fonts.bold);
    for (size_t k = 0; k < heads.size(); ++k) {
        head_w[k] = ImGui::CalcTextSize(heads[k]->text.c_str()).x;
        head_word[k] = Longest_word(heads[k]->text);
    }
    ImGui::PopFont();
    float trade_w = 0, name_word = 0;
    for (size_t i = 0; i < a.lines.Size(); ++i) {
        Asset_pref& line = a.lines[i];
        const Label* row[] = {&line.asset_name, &line.asset_price, &line.bought_price,
                              &line.asset_quant, &line.earned};
        for (int k = 0; k < 5; ++k)
            cells[k] = std::max(
                cells[k],
                ImGui::CalcTextSize(
                    (k == 4 ? Cued_text(row[k]->color, row[k]->text) : row[k]->text).c_str())
                    .x);
        name_word = std::max(name_word, Longest_word(line.asset_name.text));
        if (line.trade_btn.visible) trade_w = std::max(trade_w, Button_width(line.trade_btn.caption));
    }
    // The arrow stands before the name, in its cell.
    const float arrow_w = ImGui::GetTextLineHeight();
    const float gap = ImGui::GetStyle().ItemSpacing.x * 0.6f;
    // The figures' columns are as wide as they need; the name takes the
    // rest of the line (and wraps when that is too little).
    float avail = ImGui::GetContentRegionAvail().x - cell_pad * 7 - trade_w -
                  std::max(arrow_w + gap + name_word, head_word[0]);
    float width[5];
    float sum = 0;
    for (int k = 1; k < 5; ++k) sum += width[k] = std::max(cells[k], head_w[k]);
    if (sum > avail)  // column names wrap rather than cut
        for (int k = 1; k < 5; ++k) width[k] = std::max(cells[k], head_word[k]);
    width[0] = 0;
    const ImGuiTableFlags flags =
        ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerH | ImGuiTableFlags_SizingFixedFit |
        ImGuiTableFlags_PadOuterX;
    if (!ImGui::BeginTable("##assets", 6, flags)) {
        ImGui::PopStyleVar();
        return;
    }
    ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthStretch);
    for (int k = 1; k < 5; ++k)
        ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed, std::max(1.0f, width[k]));
    ImGui::TableSetupColumn("##trade", ImGuiTableColumnFlags_WidthFixed, std::max(1.0f, trade_w));
    ImGui::TableNextRow(ImGuiTableRowFlags_Headers);
    ImGui::PushFont(c.st.fonts.bold);
    for (size_t k = 0; k < heads.size(); ++k) {
        ImGui::TableSetColumnIndex(int(k));
        if (k == 0) ImGui::Indent(arrow_w + gap);
        const std::string& t = heads[k]->text;
        if (k > 0 && head_w[k] <= ImGui::GetContentRegionAvail().x) {
            Right_text(t, col::muted);
        } else {
            ImGui::PushStyleColor(ImGuiCol_Text, col::muted);
            Text_wrapped(t);
            ImGui::PopStyleColor();
        }
        if (k == 0) ImGui::Unindent(arrow_w + gap);
    }
    ImGui::PopFont();
    for (size_t i = 0; i < a.lines.Size(); ++i) {
        Asset_pref& line = a.lines[i];
        ImGui::TableNextRow();
        ImGui::PushID(int(i));
        ImGui::TableSetColumnIndex(0);
        // The arrow sits on the text line of its row, before the name.
        bool falling = line.low_arrow.visible;
        ImVec2 ap = ImGui::GetCursorScreenPos();
        ap.y += ImGui::GetStyle().FramePadding.y;
        Draw_arrow(ImGui::GetWindowDrawList(), ap, ImVec2(ap.x + arrow_w, ap.y + arrow_w), !falling);
        ImGui::Indent(arrow_w + gap);
        ImGui::AlignTextToFramePadding();
        Text_wrapped(line.asset_name.text);
        ImGui::Unindent(arrow_w + gap);
        // Falling prices in red, rising in green; gains and losses likewise.
        const std::pair<Label*, ImU32> figures[] = {
            {&line.asset_price, Text_color(line.asset_price.color, col::text)},
            {&line.bought_price, col::text},
            {&line.asset_quant, col::text},
            {&line.earned, Text_color(line.earned.color, col::text)}};
        for (int k = 0; k < 4; ++k) {
            ImGui::TableSetColumnIndex(k + 1);
            ImGui::AlignTextToFramePadding();
            // The price's arrow stands before the name; a gain that has no
            // sign of its own gets one.
            const std::string& t = figures[k].first->text;
            Right_text(k == 3 ? Cued_text(figures[k].first->color, t) : t, figures[k].second);
        }
        ImGui::TableSetColumnIndex(5);
        if (line.trade_btn.visible) Draw_widget(line.trade_btn, c);
        ImGui::PopID();
    }
    ImGui::EndTable();
    ImGui::PopStyleVar();
}

// A panel of the price alerts under a trading page, a little apart.
void Alerts_part(Panel& alerts, View_ctx& c) {
    ImGui::Dummy(ImVec2(0, c.U(8)));
    ImGui::Separator();
    ImGui::Dummy(ImVec2(0, c.U(2)));
    Draw_panel(alerts, c);
}

// The list, then every price alert set.
void Asset_list_view(Panel& p, View_ctx& c) {
    Asset_list_lines(p, c);
    if (auto* g = dynamic_cast<Game_scene*>(&c.app.Current()))
        Alerts_part(g->price_alerts.alerts_list, c);
}

// A row of the trading dialogs' figures: a name, and a value that may show
// what it becomes ("49,999,650 → 49,437,150").
void Figure_row(const std::string& name, const std::string& now, const std::string& after,
                int change) {
    ImGui::TableNextRow();
    ImGui::TableSetColumnIndex(0);
    ImGui::PushStyleColor(ImGuiCol_Text, col::muted);
    ImGui::TextUnformatted(name.c_str());
    ImGui::PopStyleColor();
    ImGui::TableSetColumnIndex(1);
    std::string v = after.empty() || after == now ? now : now + "  \u2192  " + after;
    Right_text(v, change < 0 ? col::bad : change > 0 ? col::good : col::text);
}

// The buy and sell dialogs: beside the rules' own line, the price of one
// unit, what is held and the money before and after the trade, and the
// most that can be traded at the slider's end. A confirmed purchase is
// told in a short notice on the trading panel.
template <class Scr, class Tbl>
void Trade_dialog(Scr& scr, Tbl& t, Label& show_txt, Button& confirm, int64_t q, bool buying,
                  View_ctx& c) {
    auto* g = dynamic_cast<Game_scene*>(&c.app.Current());
    if (!g) return Draw_widgets(t, c);
    const auto& tx = g->text;
    c.st.panel_name = t.name;
    Draw_widget(t.asset_txt, c);
    assets::Class_lists l = assets::Lists(g->V, scr.ind_num);
    int64_t hold = assets::Get(l.hold, scr.asset_num, int64_t(0));
    int64_t money_after = g->V.money;
    if (buying) {
        money_after -= scr.price_quant;
    } else {
        float avg = assets::Get(l.avg, scr.asset_num, 0.0f);
        money_after += scr.price_quant - g->sell_scr.Tax_for(avg, q);
    }
    if (ImGui::BeginTable("##figures", 2, ImGuiTableFlags_SizingStretchProp)) {
        Figure_row(tx.price, num::Price(scr.price), {}, 0);  // as the panel shows it
        Figure_row(tx.you_have, num::Group0(hold), num::Group0(buying ? hold + q : hold - q), 0);
        Figure_row(tx.money, num::Group0(g->V.money), num::Group0(money_after),
                   money_after < g->V.money ? -1 : money_after > g->V.money ? 1 : 0);
        ImGui::EndTable();
    }
    ImGui::Dummy(ImVec2(0, c.U(4)));
    Draw_widget(t.slider, c, 0, false);
    // The ends of the slider: nothing, and the most this trade can take.
    ImGui::PushFont(c.st.fonts.small);
    ImGui::PushStyleColor(ImGuiCol_Text, col::muted);
    ImGui::TextUnformatted("0");
    ImGui::SameLine();
    std::string most = num::Group0(std::max<int64_t>(scr.asset_lim, 0));
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() +
                         std::max(0.0f, ImGui::GetContentRegionAvail().x - ImGui::CalcTextSize(most.c_str()).x));
    ImGui::TextUnformatted(most.c_str());
    ImGui::PopStyleColor();
    ImGui::PopFont();
    Button* steps[] = {&t.minus_big, &t.minus_btn, &t.plus_btn, &t.plus_big};
    const float step_of[] = {-Scr::kBigStep, -Scr::kSmallStep, Scr::kSmallStep, Scr::kBigStep};
    const int64_t most_q = std::max<int64_t>(scr.asset_lim, 0);
    for (int i = 0; i < 4; ++i) {
        if (i) ImGui::SameLine();
        Button& b = *steps[i];
        // A step past the most that can be traded stops there, and says so,
        // rather than being refused.
        if (step_of[i] <= 0 || q + int64_t(step_of[i]) <= most_q) {
            Draw_widget(b, c);
            continue;
        }
        ImGui::PushID(&b);  // the id Draw_widget gives it: the cursor stays on it
        if (Push_button("##btn", b.caption, ImVec2(0, 0), Button_kind(b))) {
            App* app = &c.app;
            Ui_state* sp = &c.st;
            Slider* slider = &t.slider;
            const std::string told = tx.Format(
                buying ? c.st.texts.ui_most_buy : c.st.texts.ui_most_sell, {num::Group0(most_q)});
            c.Click([app, sp, slider, most_q, told] {
                Put(*app, *sp, *slider, float(most_q));
                sp->Toast(told);
            });
        }
        Note(c, b);
        ImGui::PopID();
    }
    ImGui::Dummy(ImVec2(0, c.U(2)));
    Draw_widget(show_txt, c);
    ImGui::Dummy(ImVec2(0, c.U(2)));
    ImGui::PushID(&confirm);
    // Nothing chosen yet: the button waits, and its tooltip says for what.
    if (!confirm.interactable) ImGui::BeginDisabled();
    const bool pressed = Push_button("##confirm", confirm.caption, ImVec2(0, 0), Btn::Primary);
    if (!confirm.interactable) ImGui::EndDisabled();
    if (!confirm.tooltip.empty() && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) {
        ImGui::SetTooltip("%s", confirm.tooltip.c_str());
        Shown_tooltip() = confirm.tooltip;
    }
    if (pressed && confirm.interactable) {
        Tbl* tp = &t;
        Button* bp = &confirm;
        Ui_state* sp = &c.st;
        App* app = &c.app;
        // Told as done, not as the question the dialog asked.
        std::string what =
            buying ? tx.Format(c.st.texts.ui_bought,
                               {t.asset_txt.text, num::Group0(q), num::Group0(scr.price_quant)})
                   : std::string();
        c.Click([tp, bp, sp, app, what, buying] {
            Press(*app, *sp, *bp);
            // The dialog closes on a trade made; a sale shows its receipt.
            if (buying && !tp->shown) sp->Toast(what);
        });
    }
    Note(c, confirm);
    ImGui::PopID();
    ImGui::SameLine();
    Draw_widget(t.close_btn, c);
}

void Buy_view(Panel& p, View_ctx& c) {
    auto* g = dynamic_cast<Game_scene*>(&c.app.Current());
    if (!g) return Draw_widgets(p, c);
    auto& t = static_cast<Buy_scr::Buy_tbl&>(p);
    Trade_dialog(g->buy_scr, t, t.buy_show_txt, t.buy_btn, g->buy_scr.buy_quant, true, c);
}

void Sell_view(Panel& p, View_ctx& c) {
    auto* g = dynamic_cast<Game_scene*>(&c.app.Current());
    if (!g) return Draw_widgets(p, c);
    auto& t = static_cast<Sell_scr::Sell_tbl&>(p);
    Trade_dialog(g->sell_scr, t, t.sell_show_txt, t.sell_btn, g->sell_scr.sell_quant, false, c);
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
        // The chart ends at the price beside it. The history a game starts
        // with is drawn up to end a little above the price, and stays so
        // until the first week writes the price in.
        std::vector<float> kept;
        if (auto* g = dynamic_cast<Game_scene*>(&c.app.Current())) {
            const auto& m = g->trade_table_manager;
            const auto l = assets::Lists(g->V, m.indusrty);
            const float now = assets::Get(l.prices, m.asset_num, -1.0f);
            auto& pts = t.graph.data.points;
            if (!pts.empty() && now >= 0 && pts.back() != now) {
                kept = pts;
                pts.back() = now;
            }
        }
        Draw_widgets(t, c);
        if (!kept.empty()) t.graph.data.points = std::move(kept);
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
    {
        Only_shown rest(
            t, [&](Widget* w) { return !In(head, w) && !In(about, w) && !In(figures, w); });
        Draw_widgets(t, c);
    }
    // Under the asset's figures: its alerts, and a new one.
    if (auto* g = dynamic_cast<Game_scene*>(&c.app.Current()))
        Alerts_part(g->price_alerts.alert_tbl, c);
}

}  // namespace

void Register_trade_views() {
    Register_view("asset_tbl", Asset_list_view);
    Register_view("trade_tbl", Trade_panel_view);
    Register_view("buy_tbl", Buy_view);
    Register_view("sell_tbl", Sell_view);
}

}  // namespace ui
