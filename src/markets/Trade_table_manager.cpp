/*
 * Shows one asset, named by class code and index, and leads to what can be done with it. Set_vars
 * picks the asset and Change_text redraws labels and chart from the game's variables, so it has to
 * run again whenever those change. Buying and selling are passed on to their own dialogs with the
 * same pair of numbers, while the analysis is paid for and shown here. Dialogs belong to the asset
 * they were opened on and are closed when it changes or the panel hides.
 */
#include "markets/Trade_table_manager.h"

#include "core/Messages.h"
#include "core/Variables.h"
#include "markets/Asset_class.h"
#include "markets/Asset_manager.h"
#include "markets/Buy_scr.h"
#include "markets/Sell_scr.h"
#include "platform/Number_format.h"
#include "text/Help_texts.h"
#include "text/Tab_names.h"
#include "text/Tables_closer.h"
#include "text/Text_manager.h"

namespace {
// "#,#" that shows "0" for nothing held or offered.
std::string Pos0(int64_t v) {
    // Negative amounts read as "0" too.
    return v > 0 ? num::Group(v) : std::string("0");
}
}  // namespace

Trade_table_manager::Trade_table_manager(Game_context& g, Asset_manager& asset_manager_,
                                         Buy_scr& buy_scr_, Sell_scr& sell_scr_)
    : Controller(g), asset_manager(asset_manager_), buy_scr(buy_scr_), sell_scr(sell_scr_) {
    panel.buy_btn.on_click = [this] { Buy_tbl(); };
    panel.sell_btn.on_click = [this] { Sell_tbl(); };
    panel.analyse_btn.on_click = [this] { Analyse(); };
    panel.assets_btn.on_click = [this] { Assets_btn(); };
    panel.close_m_tbl.on_click = [this] { Assets_btn(); };
    panel.help_btn.on_click = [this] { Open_help(); };
    panel.analys_tbl.close_btn.on_click = [this] { Close_analys(); };
    panel.help_tbl.close_btn.on_click = [this] { Close_help(); };
    // The asset list gives way to this panel, which also becomes the one kept for the Trade tab.
    // The texts are redrawn on each showing, since the figures may have changed while it was
    // hidden.
    panel.on_show = [this] {
        asset_manager.panel.Hide();
        ctx.tab_panels[Tab_names::Trade] = &panel;
        Change_text();
    };
    // Dialogs of one asset never outlive the panel they were opened on.
    panel.on_hide = [this] { Close_dialogs(); };

    auto& p = panel;
    p.table_header.heading = true;
    p.crypto_name.heading = p.commod_name.heading = p.stock_name.heading = true;
    p.graph.heading = true;
    p.sell_btn.same_line = p.analyse_btn.same_line = p.assets_btn.same_line = true;
    p.help_btn.same_line = true;
    // The assets button leads back to the list; a second way out is one too many.
    p.close_m_tbl.visible = false;
    p.analys_tbl.asset_txt.heading = true;
    p.analys_tbl.close_btn.heading = true;
}

// Sets the texts that do not depend on the asset; Change_text writes the others.
void Trade_table_manager::Start() {
    panel.analyse_btn.caption = text.analyse;
    panel.buy_btn.caption = text.buy;
    panel.sell_btn.caption = text.sell;
    panel.assets_btn.caption = text.assets;
    panel.table_header.text = text.trade;
    panel.help_tbl.trade_help_txt.text =
        Help_texts::Read(ctx.config).Fill(text, &Text_manager::trade_help);
    panel.close_m_tbl.caption = text.close;
    panel.help_btn.caption = "?";
    panel.analys_tbl.close_btn.caption = text.close;
    panel.help_tbl.close_btn.caption = text.close;
}

void Trade_table_manager::Set_vars(int asset, int industry) {
    // Dialogs close before the switch, as their contents were made for the old asset. Choosing the
    // same asset again leaves them open and just redraws the panel.
    if (asset != asset_num || industry != indusrty) Close_dialogs();
    asset_num = asset;
    indusrty = industry;
    Change_text();
}

// Redraws everything that depends on the asset or on the count of free analyses. Sell_scr calls it
// after a sale, so it must not close dialogs: the receipt is already showing by then.
void Trade_table_manager::Change_text() {
    panel.graphs_personal.text = text.Labelled(text.free_graphs_txt, num::Group(V.pers_analys));
    // The free-analysis count above does not depend on the class, so it is updated even when the
    // class code is out of range and the rest is left as it was.
    if (indusrty < assets::kCryptoCode || indusrty > assets::kStockCode) return;

    const bool cr = indusrty == assets::kCryptoCode, co = indusrty == assets::kCommodCode,
               st = indusrty == assets::kStockCode;
    auto& p = panel;
    for (Label* l : {&p.crypto_name, &p.crypto_curr_price_txt, &p.crypto_you_have_txt,
                     &p.crypto_offer_txt, &p.crypto_demand_txt})
        l->visible = cr;
    for (Label* l :
         {&p.commod_name, &p.commod_curr_price_txt, &p.commod_ind_txt, &p.commod_you_have_txt})
        l->visible = co;
    for (Label* l :
         {&p.stock_name, &p.stock_ind_branch_txt, &p.stock_cur_price_txt, &p.stock_divid_txt,
          &p.stock_div_pay_in_txt, &p.stock_you_have_txt, &p.stock_offer_txt, &p.stock_demand_txt})
        l->visible = st;

    const int k = asset_num;
    assets::Class_lists c = assets::Lists(V, indusrty);
    const std::string name = assets::Name(text, indusrty, k);
    const std::string price =
        text.Labelled(text.curr_price_txt, num::Price(double(assets::Get(c.prices, k))));
    const std::string have = text.Labelled(text.you_have, Pos0(assets::Get(c.hold, k)));
    if (st) {
        p.stock_name.text = text.Labelled(text.asset_name_txt, name);
        // Two lookups: the stock's index gives its industry number, and that number gives the
        // name. An empty name is the fallback.
        p.stock_ind_branch_txt.text = text.Labelled(
            text.ind_branch,
            assets::Get(&text.stock_ind_names, assets::Get(&V.stocks_inds_num, k), std::string()));
        p.stock_cur_price_txt.text = price;
        // A stock without a dividend shows a plain "0" instead of a formatted price.
        float d = assets::Get(&V.didvidends_nums, k);
        p.stock_divid_txt.text = text.Labelled(text.dividends, d > 0 ? num::Price(double(d)) : "0");
        p.stock_div_pay_in_txt.text = text.Labelled(text.pay_in, num::Group(V.div_pay_cnt));
        p.stock_you_have_txt.text = have;
        p.stock_offer_txt.text = text.Labelled(text.offer, Pos0(assets::Get(c.offers, k)));
        p.stock_demand_txt.text = text.Labelled(text.demand, Pos0(assets::Get(c.demands, k)));
    } else if (co) {
        p.commod_name.text = text.Labelled(text.asset, name);
        p.commod_curr_price_txt.text = price;
        p.commod_ind_txt.text = text.Labelled(
            text.ind_branch,
            assets::Get(&text.commod_ind_names, assets::Get(&V.commod_inds_num, k), std::string()));
        p.commod_you_have_txt.text = have;
    } else {
        p.crypto_name.text = text.Labelled(text.asset_name_txt, name);
        p.crypto_curr_price_txt.text = price;
        p.crypto_you_have_txt.text = have;
        p.crypto_offer_txt.text = text.Labelled(text.offer, Pos0(assets::Get(c.offers, k)));
        p.crypto_demand_txt.text = text.Labelled(text.demand, Pos0(assets::Get(c.demands, k)));
    }
    Set_graph();
}

// Copies the asset's price history into the chart. The index is checked against the size of its
// own class, because each class has a separate table.
void Trade_table_manager::Set_graph() {
    const int k = asset_num;
    const std::array<float, kGraphPoints>* row = nullptr;
    if (k >= 0) {
        if (indusrty == assets::kCryptoCode && k < kCrypto) row = &V.crpyto_graph[size_t(k)];
        if (indusrty == assets::kCommodCode && k < kCommod) row = &V.commod_graph[size_t(k)];
        if (indusrty == assets::kStockCode && k < kStocks) row = &V.stocks_graph[size_t(k)];
    }
    Chart_data& d = panel.graph.data;
    // The old points are cleared even when no row was found, so an invalid asset gives an empty
    // chart and not the previous asset's prices.
    d.Begin_batch();
    d.category = "prices";
    d.points.clear();
    if (row) d.points.assign(row->begin(), row->end());
    d.End_batch();
}

void Trade_table_manager::Buy_tbl() {
    buy_scr.Receive_data(asset_num, indusrty);
}

// The dialog may not open: Sell_scr answers with a notice when there is no demand or nothing to
// sell.
void Trade_table_manager::Sell_tbl() {
    sell_scr.Receive_data(asset_num, indusrty);
}

// Checks run in a fixed order: skill, valid index, analysis already made, free analysis, action
// points. Showing a result again therefore costs nothing, and a refusal leaves the asset unmarked.
void Trade_table_manager::Analyse() {
    if (V.sk_analyt <= 0) {
        msg.Standart_msg(text.no_analyt_skill);
        return;
    }
    assets::Class_lists c = assets::Lists(V, indusrty);
    const int k = asset_num;
    if (k < 0 || k >= c.size) return;
    const int dir = c.dirs[k], strength = c.trends[k];
    const float counter = c.counters[k];
    const int ind = assets::Industry_index(V, indusrty, k);
    if (c.analysed[k]) {  // already paid for this week
        Analysis_result(dir, strength, counter, ind);
        return;
    }
    int cost = 4;
    // A free analysis is used before action points. With 1 free and 2 points, the free one goes
    // and the points stay at 2; with none free, 2 points are short of the 4 needed and the notice
    // shows.
    if (V.pers_analys > 0) {
        --V.pers_analys;
        Change_text();
        cost = 0;
    }
    if (V.act_points < cost) {
        msg.Standart_msg(text.no_AP);
        return;
    }
    V.act_points -= cost;
    Analysis_result(dir, strength, counter, ind);
    // Marked once the cost is settled, so that the next call takes the early return above.
    c.analysed[k] = true;
}

void Trade_table_manager::Analysis_result(int dir, int strength, float counter, int ind) {
    const int lvl = V.sk_analyt;
    const bool known = lvl >= 1 && lvl <= 5;
    const std::string hidden = "???";
    auto& a = panel.analys_tbl;
    a.asset_txt.text = assets::Name(text, indusrty, asset_num);
    // The industry index starts at -1 and the names at 0, hence the + 1: -1 reads the first name,
    // 1 the third.
    a.sub_ind_txt.text =
        text.Labelled(text.industry_state,
                      known ? assets::Get(text.subind_names, ind + 1, std::string()) : hidden);
    // A direction of 1 is growth; any other value reads as decline.
    a.trend_dir_txt.text = text.Labelled(
        text.trend_direction, known && lvl >= 2 ? (dir == 1 ? text.growth : text.decline) : hidden);
    // Strength counts from 1, so strength 1 reads entry 0 of the names.
    a.trend_str_txt.text = text.Labelled(
        text.trend_strength, known && lvl >= 3
                                 ? assets::Get(text.trend_str_names, strength - 1, std::string())
                                 : hidden);
    // A counter of exactly 0.5 already counts as high. At 0.7, level 4 reads the word for high and
    // level 5 the figure itself.
    a.trend_chng_txt.text =
        text.Labelled(text.trend_change_chns, lvl == 4   ? (counter >= 0.5f ? text.high : text.low)
                                              : lvl == 5 ? num::Percent(double(counter))
                                                         : hidden);
    a.Show();
}

void Trade_table_manager::Assets_btn() {
    asset_manager.Show_list();
}

// Does nothing when the trading panel is already up, the usual case for a dialog opened from its
// buttons. An index outside its class falls back to stock 0, so the panel has an asset to show.
void Trade_table_manager::Open_under(Panel& dialog, int asset, int industry) {
    if (panel.shown) return;
    assets::Class_lists c = assets::Lists(V, industry);
    if (asset < 0 || asset >= c.size) {
        asset = 0;
        industry = assets::kStockCode;
    }
    asset_manager.Call_table(asset, industry);
    // The flag is set directly because Sell_scr gets here from inside the dialog's own on_show;
    // calling Show would start that showing again.
    dialog.shown = true;  // switching the asset closed it
}

void Trade_table_manager::Close_analys() {
    panel.analys_tbl.Hide();
}
void Trade_table_manager::Open_help() {
    panel.help_tbl.Show();
}
void Trade_table_manager::Close_help() {
    panel.help_tbl.Hide();
}

// Reached from Set_vars and from the panel's on_hide. The sell dialog and its receipt count as
// dialogs here too, since Sell_scr creates them with this panel as parent.
void Trade_table_manager::Close_dialogs() {
    Tables_closer{panel}.Close_tables();
}

void Trade_table_manager::Register(Commands& c) {
    c.Add("Trade_table_manager.Set_vars", this, &Trade_table_manager::Set_vars);
    c.Add("Trade_table_manager.Change_text", this, &Trade_table_manager::Change_text);
    c.Add("Trade_table_manager.Buy_tbl", this, &Trade_table_manager::Buy_tbl);
    c.Add("Trade_table_manager.Sell_tbl", this, &Trade_table_manager::Sell_tbl);
    c.Add("Trade_table_manager.Analyse", this, &Trade_table_manager::Analyse);
    c.Add("Trade_table_manager.Assets_btn", this, &Trade_table_manager::Assets_btn);
    c.Add("Trade_table_manager.Close_analys", this, &Trade_table_manager::Close_analys);
    c.Add("Trade_table_manager.Open_help", this, &Trade_table_manager::Open_help);
    c.Add("Trade_table_manager.Close_help", this, &Trade_table_manager::Close_help);
    // Two names lead to the same panel. The sell dialog and receipt are registered by Sell_scr.
    c.Add_panel("Trade_table_manager", panel);
    c.Add_panel("trade_tbl", panel);
    c.Add_panel("analys_tbl", panel.analys_tbl);
    c.Add_panel("trade_help", panel.help_tbl);
}
