/*
 * Turns a chosen quantity of an asset into money, and shows the tax on the gain as a receipt.
 * Receive_data runs Prepare, which loads the price and the selling limit, then opens the dialog or
 * shows a notice. Set_sell_quant keeps the quantity and its value in step, and Confirm_sell uses
 * both to change the holding, money, demand and ledger. A quantity counts only for the asset and
 * turn it was prepared for, so Prepare has to come before a sale.
 */
#include "markets/Sell_scr.h"

#include <algorithm>

#include "core/Game_config.h"
#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "markets/Asset_class.h"
#include "markets/Asset_manager.h"
#include "markets/Trade_table_manager.h"
#include "platform/Number_format.h"
#include "text/Text_manager.h"

Sell_scr::Sell_scr(Game_context& g, Asset_manager& asset_manager_,
                   Trade_table_manager& trade_table_manager_, const int& turns)
    : Controller(g),
      panel(&trade_table_manager_.panel),
      tax_table(&trade_table_manager_.panel),
      asset_manager(asset_manager_),
      trade_table_manager(trade_table_manager_),
      turns_played(turns) {
    // Taxes on trading gains grow from the low-tax country to the
    // high-tax one; an accountant takes a share off.
    size_t i = 0;
    // Row order matters: the first row fills tax_rates[0], and Tax_for later reads the array with
    // V.country as its index.
    for (auto& r : ctx.config.Rows("taxes", "country", tax_rates.size())) {
        float t = ctx.config.Float(r, "trade");
        if (t < 0 || t > 1) ctx.config.Fail(r, "trade is a fraction 0..1");
        tax_rates[i++] = t;
    }

    panel.slider.on_change = [this](float v) { Set_sell_quant(v); };
    panel.minus_big.on_click = [this] { Add_nums(-kBigStep); };
    panel.minus_btn.on_click = [this] { Add_nums(-kSmallStep); };
    panel.plus_btn.on_click = [this] { Add_nums(kSmallStep); };
    panel.plus_big.on_click = [this] { Add_nums(kBigStep); };
    panel.sell_btn.on_click = [this] { Confirm_sell(); };
    panel.close_btn.on_click = [this] { Close_tbl(); };
    tax_table.close_btn.on_click = [this] { Close_tax_table(); };
    panel.asset_txt.heading = tax_table.asset_txt.heading = true;
    for (Widget* w :
         {static_cast<Widget*>(&panel.minus_btn), static_cast<Widget*>(&panel.plus_btn),
          static_cast<Widget*>(&panel.plus_big), static_cast<Widget*>(&panel.close_btn)})
        w->same_line = true;
    // Also covers a panel shown without Receive_data. The captions are set on the first showing
    // and then left alone.
    panel.on_show = [this] {
        if (!init_text) {
            panel.sell_btn.caption = text.sell;
            panel.close_btn.caption = text.close;
            tax_table.close_btn.caption = text.close;
            panel.minus_big.caption = "-" + num::Group(int64_t(kBigStep));
            panel.minus_btn.caption = "-" + num::Group(int64_t(kSmallStep));
            panel.plus_btn.caption = "+" + num::Group(int64_t(kSmallStep));
            panel.plus_big.caption = "+" + num::Group(int64_t(kBigStep));
            init_text = true;
        }
        Trade_table_manager& t = trade_table_manager;
        // With nothing prepared yet, the dialog takes the trading panel's asset, or stock 0 if
        // that one is not valid.
        if (!prepared && !Prepare(t.asset_num, t.indusrty)) Prepare(0, assets::kStockCode);
        t.Open_under(panel, asset_num, ind_num);
        panel.asset_txt.text = assets::Name(text, ind_num, asset_num);
    };
    tax_table.on_show = [this] { tax_table.close_btn.caption = text.close; };
}

// The validity check comes before any change, so a refused asset leaves the dialog's earlier state
// whole.
bool Sell_scr::Prepare(int asset_set, int industry_set) {
    if (!assets::Valid(V, industry_set, asset_set)) return false;
    assets::Class_lists c = assets::Lists(V, industry_set);
    asset_num = asset_set;
    ind_num = industry_set;
    size_t k = size_t(asset_num);
    price = (*c.prices)[k];
    asset_lim = (*c.hold)[k];
    // The limit is the smaller of holding and demand: 500 held against a demand of 300 gives 300.
    // asset_demand is kept apart so that Receive_data can tell "nobody is buying" from "nothing
    // held".
    if (c.demands) {
        int64_t demand = (*c.demands)[k];
        if (demand < asset_lim) asset_lim = demand;
        asset_demand = demand > 0;
    } else {
        asset_demand = true;  // commodities have no weekly limit
    }
    panel.slider.min = 0;
    panel.slider.max = float(std::max<int64_t>(asset_lim, 0));
    panel.slider.Set_value(0);
    Set_sell_quant(0);
    // Stamps the turn, which Confirm_sell compares to notice that price and limit are out of date.
    opened_turn = turns_played;
    prepared = true;
    return true;
}

// Demand is looked at before the holding, so an asset with neither gets the demand notice. Both
// refusals hide the panel, because it may still be open from before, as when Confirm_sell calls
// this again.
void Sell_scr::Receive_data(int asset_set, int industry_set) {
    if (!Prepare(asset_set, industry_set)) return;
    if (!asset_demand) {
        panel.Hide();
        msg.Standart_msg(text.demand_lim_txt);
    } else if (asset_lim > 0) {
        panel.Show();
    } else {
        panel.Hide();
        msg.Standart_msg(text.no_asset);
    }
}

// A quantity over the limit is cut to it: 1000 asked with a limit of 300 becomes 300. At a price
// of 2.5, 40 units set price_quant to 100, the sum Confirm_sell later pays out.
void Sell_scr::Set_sell_quant(float set) {
    sell_quant = std::min(num::To_long(set), std::max<int64_t>(asset_lim, 0));
    price_quant = num::To_long(price * float(sell_quant));
    panel.sell_show_txt.text =
        text.Format(text.sell_q_txt, {num::Group(sell_quant), num::Group(price_quant)});
    panel.sell_btn.interactable = sell_quant > 0;
    panel.sell_btn.tooltip = sell_quant > 0 ? std::string() : text.choose_quant_txt;
}

// A step past the limit is refused whole, not cut: at 200 of 250, +100 shows the notice and leaves
// 200.
void Sell_scr::Add_nums(float setter) {
    int64_t n = num::To_long(double(sell_quant) + double(setter));
    if (n <= asset_lim) {
        sell_quant = n;
        panel.slider.Set_value(float(n));
    } else {
        msg.Standart_msg(text.no_asset);
    }
}

void Sell_scr::Confirm_sell() {
    if (!panel.shown) return;
    // After a turn the price, holding and demand may differ, so the dialog is prepared afresh at
    // quantity 0 and nothing is sold; the player has to choose and confirm again.
    if (opened_turn != turns_played) {
        Receive_data(asset_num, ind_num);
        return;
    }
    if (sell_quant <= 0 || !assets::Valid(V, ind_num, asset_num)) return;
    assets::Class_lists c = assets::Lists(V, ind_num);
    size_t k = size_t(asset_num);
    int64_t q = sell_quant;

    (*c.hold)[k] -= q;
    money::Add(V.money, price_quant);
    if (c.demands) (*c.demands)[k] -= q;
    // The average price must be read here, before an emptied holding resets it to 0 below;
    // otherwise the whole sum would be taxed as gain.
    int64_t tax = Calculate_tax((*c.avg)[k], q);
    money::Take(V.money, tax);
    // The ledger gets the sale net of tax: 1000 received with 30 tax is entered as 970.
    ctx.ledger.Earn(Ledger::Sales, price_quant - tax);
    if ((*c.hold)[k] <= 0) (*c.avg)[k] = 0;
    if (c.demands && (*c.demands)[k] <= 0) c.sold[k] = true;

    trade_table_manager.Change_text();
    asset_manager.Calculate_earns();
    panel.Hide();
}

// Works from price_quant, so quant must be the quantity last set in the dialog. For 1000 received,
// a cost of 600, a rate of 0.1 and a saving of 0.25, the gain is 400 and the tax 0.75 * 40 = 30. A
// loss or an even sale pays nothing.
int64_t Sell_scr::Tax_for(float avg_price, int64_t quant) const {
    int64_t cost = num::To_long(float(quant) * avg_price);
    int64_t gain = price_quant - cost;
    if (gain <= 0) return 0;
    float rate = tax_rates[size_t(std::clamp(V.country, 0, 2))];
    float saving = assets::Get(V.acc_bonus, V.accountant, 0.f);
    return num::To_long((1 - saving) * (rate * float(gain)));
}

// Takes no money itself; Confirm_sell does that with the returned tax. Cost and gain are worked
// out again for the receipt, where a loss appears as a negative gain beside a tax of 0.
int64_t Sell_scr::Calculate_tax(float avg_price, int64_t quant) {
    int64_t cost = num::To_long(float(quant) * avg_price);
    int64_t gain = price_quant - cost;
    int64_t tax = Tax_for(avg_price, quant);
    tax_table.asset_txt.text = assets::Name(text, ind_num, asset_num);
    tax_table.sell_sum.text = text.Labelled(text.sell_sum, num::Group(price_quant));
    tax_table.bought_for_txt.text = text.Labelled(text.bought_for, num::Group(cost));
    tax_table.gain_txt.text = text.Labelled(text.sell_gain, num::Group(gain));
    tax_table.gain_txt.color = gain < 0 ? -1 : 0;  // a sale at a loss
    tax_table.tax_sum_txt.text = text.Labelled(text.taxes, num::Group(tax));
    tax_table.Show();
    return tax;
}

void Sell_scr::Close_tbl() {
    panel.Hide();
}
void Sell_scr::Close_tax_table() {
    tax_table.Hide();
}

void Sell_scr::Register(Commands& c) {
    c.Add("Sell_scr.Receive_data", this, &Sell_scr::Receive_data);
    // Moves the slider instead of calling the method, so that the slider does not stay behind the
    // quantity.
    c.Add("Sell_scr.Set_sell_quant", [this](float v) { panel.slider.Set_value(v); });
    c.Add("Sell_scr.Add_nums", this, &Sell_scr::Add_nums);
    c.Add("Sell_scr.Confirm_sell", this, &Sell_scr::Confirm_sell);
    c.Add("Sell_scr.Close_tbl", this, &Sell_scr::Close_tbl);
    c.Add("Sell_scr.Close_tax_table", this, &Sell_scr::Close_tax_table);
    c.Add_panel("Sell_scr", panel);
    c.Add_panel("sell_tbl", panel);
    c.Add_panel("tax_table", tax_table);
}
