/*
 * Fills the trading tab's asset list, either one class or all holdings, and sells insider tips.
 * Lines and total normally come straight from the game's variables. While the list is not visible,
 * Refresh_list copies the figures into noted_ instead, and Write_noted turns that copy into lines
 * and texts later, when the panel composes. Every path that writes live figures spends the noted
 * copy first, so older figures cannot overwrite newer ones afterwards.
 */
#include "markets/Asset_manager.h"

#include <algorithm>

#include "business/Court_events.h"
#include "core/Messages.h"
#include "core/Variables.h"
#include "markets/Asset_class.h"
#include "markets/PriceChanger.h"
#include "markets/Trade_table_manager.h"
#include "platform/Number_format.h"
#include "platform/Random.h"
#include "text/Tab_names.h"
#include "text/Text_manager.h"

// The handlers set here capture this, so the object must stay at one address for as long as the
// panel can call them.
Asset_manager::Asset_manager(Game_context& g, Court_events& court_events_,
                             PriceChanger& price_changer_,
                             Trade_table_manager& trade_table_manager_)
    : Controller(g),
      court_events(court_events_),
      price_changer(price_changer_),
      trade_table_manager(trade_table_manager_) {
    panel.industry_select.on_change = [this](int v) { Set_industry(v); };
    panel.insider_btn.on_click = [this] { Insider_btn(); };
    panel.close_m_tbl.on_click = [this] { Close_tbl(); };
    panel.help_btn.on_click = [this] { Open_help(); };
    panel.help_tbl.close_btn.on_click = [this] { Close_help(); };
    panel.compose = [this] { Write_noted(); };
    // The list and the trading panel take turns as the trading tab's panel.
    panel.on_show = [this] {
        trade_table_manager.panel.Hide();
        ctx.tab_panels[Tab_names::Trade] = &panel;
        Sort_assets();
        Change_text();
        // Set after Change_text, whose first run fills the options. It makes the drop-down agree
        // with the filter the lines were built with.
        panel.industry_select.value = industry;
    };

    // The list is the trading tab itself; the tab bar is the way out of it.
    panel.close_m_tbl.visible = false;
    panel.assets_header.heading = true;
    panel.help_btn.same_line = true;
    panel.insider_btn.same_line = true;
    panel.asset_name_txt.heading = true;
    for (Label* l :
         {&panel.curr_price_txt, &panel.bought_price_txt, &panel.quantity_txt, &panel.earned_txt})
        l->same_line = true;
}

// Puts the list in the trading tab's slot before anything is shown, and hooks the price moves,
// which from then on reach Market_moved.
void Asset_manager::Start() {
    ctx.tab_panels[Tab_names::Trade] = &panel;
    price_changer.on_market_moved = [this] { Market_moved(); };
}

// Works only on what is shown: a hidden list is rebuilt by on_show when it comes back.
void Asset_manager::Market_moved() {
    if (panel.shown) {
        Sort_assets();
        Change_text();
    }
    Trade_table_manager& t = trade_table_manager;
    if (t.panel.shown) {
        // Its dialogs hold last week's prices, limits and analyses.
        t.Close_dialogs();
        t.Change_text();
    }
}

void Asset_manager::Set_industry(int set) {
    // Anything but a class code lists the holdings.
    industry = set >= 0 && set <= 3 ? set : 0;
    Sort_assets();
    Change_text();
}

// Rebuilds the lines from the live figures, ordered by class code and then by index within the
// class.
void Asset_manager::Sort_assets() {
    Write_noted();
    // Indexed by class code, 1 to 3, so slot 0 stays unused.
    Class_set lists;
    for (int code = assets::kCryptoCode; code <= assets::kStockCode; ++code)
        lists[size_t(code)] = assets::Lists(V, code);
    Build_lines(lists);
}

// Takes the lists as a parameter so that live and noted figures go through the same filter.
void Asset_manager::Build_lines(const Class_set& lists) {
    panel.lines.Clear();
    for (int code = assets::kCryptoCode; code <= assets::kStockCode; ++code) {
        if (industry != 0 && industry != code) continue;
        const assets::Class_lists& c = lists[size_t(code)];
        // A chosen class lists all its assets, held or not: filter 2 shows every commodity. Filter
        // 0 shows just those with a non-zero holding, and a holdings list that is too short reads
        // as 0, so its missing entries are left out.
        for (int k = 0; k < c.size; ++k)
            if (industry == code || assets::Get(c.hold, k) != 0) {
                Asset_pref& line = panel.lines.Add();
                line.owner = this;
                line.Set_data(k, code, c);
            }
    }
}

void Asset_manager::Refresh_list() {
    if (panel.Visible()) {
        Sort_assets();
        Change_text();
        return;
    }
    // The vectors are copied by value, so the text composed later shows the figures as they stood
    // at this call even if trades or a new week change them meanwhile. A second call before that
    // replaces the first copy.
    auto f = std::make_unique<Figures>();
    for (int code = assets::kCryptoCode; code <= assets::kStockCode; ++code) {
        const assets::Class_lists c = assets::Lists(V, code);
        const size_t i = size_t(code);
        f->prices[i] = *c.prices;
        f->last_prices[i] = *c.last_prices;
        f->avg[i] = *c.avg;
        f->hold[i] = *c.hold;
        f->earned[i] = *c.earned;
    }
    f->total_earned = V.total_earned_trade;
    noted_ = std::move(f);
    panel.Texts_changed();
}

void Asset_manager::Write_noted() {
    if (!noted_) return;
    // Emptying noted_ first makes a nested call return at once. The local f must live until
    // Build_lines is done, because lists points into its vectors.
    const std::unique_ptr<Figures> f = std::move(noted_);
    Class_set lists;
    for (int code = assets::kCryptoCode; code <= assets::kStockCode; ++code) {
        assets::Class_lists c = assets::Lists(V, code);
        const size_t i = size_t(code);
        // Five lists are swapped for their noted copies; the rest of c still points at the live
        // variables.
        c.prices = &f->prices[i];
        c.last_prices = &f->last_prices[i];
        c.avg = &f->avg[i];
        c.hold = &f->hold[i];
        c.earned = &f->earned[i];
        lists[i] = c;
    }
    Build_lines(lists);
    Write_texts(f->total_earned);
}

void Asset_manager::Change_text() {
    Write_noted();
    Write_texts(V.total_earned_trade);
}

void Asset_manager::Write_texts(int64_t total_earned) {
    panel.total_earned_txt.text = text.Labelled(text.total_earned, num::Group(total_earned));
    // A loss reads red; a gain has no sign of its own to show.
    panel.total_earned_txt.color = total_earned < 0 ? -1 : 0;
    // Everything below is written once. The insider prices in the caption therefore stay as they
    // were on the first run.
    if (init_text) return;
    init_text = true;
    panel.industry_select.options.assign(text.trade_slider.begin(), text.trade_slider.end());
    panel.industry_select.caption = text.trade_slider[0];
    panel.assets_header.text = text.assets_header;
    panel.insider_btn.caption =
        text.Join(text.insider_bonus, text.Count(text.n_IP, insider_price) + ", " +
                                          text.Count(text.n_AP, insider_ap_price));
    panel.asset_name_txt.text = text.asset_name_txt;
    panel.bought_price_txt.text = text.bought_price;
    panel.quantity_txt.text = text.quantity;
    panel.earned_txt.text = text.earned;
    panel.curr_price_txt.text = text.curr_price_txt;
    panel.help_tbl.asset_help.text = text.assets_help;
    panel.close_m_tbl.caption = text.close;
    panel.help_btn.caption = "?";
    panel.help_tbl.close_btn.caption = text.close;
}

// Both balances are checked before either is charged, so a refusal costs nothing. If both are
// short, the action points message is the one shown.
void Asset_manager::Insider_btn() {
    if (V.act_points < insider_ap_price) {
        msg.Standart_msg(text.no_AP);
        return;
    }
    if (V.in_points < insider_price) {
        msg.Standart_msg(text.no_ip);
        return;
    }
    V.in_points -= insider_price;
    V.act_points -= insider_ap_price;

    // The clamp keeps the draw within 0 to 2, and adding 1 gives a class code: 0 becomes 1,
    // cryptocurrencies, and 2 becomes 3, stocks.
    const int code = std::clamp(num::To_int(rnd.range(0, 2.9f)), 0, 2) + 1;
    assets::Class_lists c = assets::Lists(V, code);
    const std::vector<std::string>& names = code == assets::kCryptoCode   ? text.crypto_names
                                            : code == assets::kCommodCode ? text.commod_names
                                                                          : text.stock_names;
    // Prefers assets that have a name: 20 names for 25 assets gives n = 20. With no names at all
    // the whole class is used, and the tip shows an empty name.
    int n = std::min(int(names.size()), c.size);
    if (n <= 0) n = c.size;
    // A draw that reaches n itself is pulled back to the last index, so with n = 7 a 7 becomes 6.
    const int k = std::clamp(num::To_int(rnd.range(0, float(n))), 0, n - 1);
    // c is a local copy, but ins points into the game's variables, so the flag is kept.
    c.ins[k] = true;
    msg.Standart_msg(text.Format(text.ins_tip_txt, {assets::Name(text, code, k)}));
    court_events.Check_forecast();
}

void Asset_manager::Calculate_earns() {
    // One rule for the weekly step, the trades and a restore: the market's.
    price_changer.Calculate_earns();
}

// Ensures at least 7, 13 and 25 entries. A short list gets a full set of zeros appended, so 3
// cryptocurrency entries become 10 and the existing ones keep their index.
void Asset_manager::Check_earns() {
    if (V.crypto_earned.size() <= 6) V.crypto_earned.insert(V.crypto_earned.end(), 7, 0);
    if (V.commod_earned.size() <= 12) V.commod_earned.insert(V.commod_earned.end(), 13, 0);
    if (V.stocks_earned.size() <= 24) V.stocks_earned.insert(V.stocks_earned.end(), 25, 0);
}

void Asset_manager::Call_table(int asset_set, int industry_set) {
    assets::Class_lists c = assets::Lists(V, industry_set);
    // An unknown class code has size 0, so it is ignored here just like an index out of range.
    if (asset_set < 0 || asset_set >= c.size) return;
    Trade_table_manager& t = trade_table_manager;
    t.Set_vars(asset_set, industry_set);
    t.panel.Show();  // hides the list
}

void Asset_manager::Show_list() {
    panel.Show();
}

void Asset_manager::Close_tbl() {
    panel.Hide();
}
void Asset_manager::Open_help() {
    panel.help_tbl.Show();
}
void Asset_manager::Close_help() {
    panel.help_tbl.Hide();
}

void Asset_manager::Register(Commands& c) {
    // The filter is a drop-down: a player picks an option, the handler runs.
    c.Add("Asset_manager.Set_industry", [this](int v) { panel.industry_select.Set_value(v); });
    c.Add("Asset_manager.Sort_assets", this, &Asset_manager::Sort_assets);
    c.Add("Asset_manager.Change_text", this, &Asset_manager::Change_text);
    c.Add("Asset_manager.Insider_btn", this, &Asset_manager::Insider_btn);
    c.Add("Asset_manager.Calculate_earns", this, &Asset_manager::Calculate_earns);
    c.Add("Asset_manager.Check_earns", this, &Asset_manager::Check_earns);
    c.Add("Asset_manager.Call_table", this, &Asset_manager::Call_table);
    c.Add("Asset_manager.Show_list", this, &Asset_manager::Show_list);
    c.Add("Asset_manager.Close_tbl", this, &Asset_manager::Close_tbl);
    c.Add("Asset_manager.Open_help", this, &Asset_manager::Open_help);
    c.Add("Asset_manager.Close_help", this, &Asset_manager::Close_help);
    // A line's trade button, by the line's place in the shown list.
    c.Add("Asset_pref.Open_trade_tbl", [this](int line) {
        // Spending the noted figures can change which lines exist, so it comes before the position
        // is checked.
        Write_noted();
        if (line < 0 || size_t(line) >= panel.lines.Size())
            throw Command_error("no line " + std::to_string(line) + " in the asset list");
        panel.lines[size_t(line)].Open_trade_tbl();
    });
    c.Add_panel("Asset_manager", panel);
    c.Add_panel("asset_tbl", panel);
    c.Add_panel("asset_help_tbl", panel.help_tbl);
}
