/*
 * Carries a purchase from the choice of an asset to the booking. Prepare fixes the price and the
 * largest quantity, the slider and step buttons then set a quantity within it, and Confirm_buy
 * books that quantity at the total already worked out. The fields for asset, price, limit and turn
 * belong together: they are replaced as a set by Prepare, which has to succeed before a purchase
 * can be confirmed.
 */
#include "markets/Buy_scr.h"

#include <algorithm>

#include "core/Charge.h"
#include "core/Ledger.h"
#include "core/Life_rules.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "markets/Asset_class.h"
#include "markets/Asset_manager.h"
#include "markets/Trade_table_manager.h"
#include "platform/Number_format.h"
#include "text/Story_text.h"
#include "text/Text_manager.h"

Buy_scr::Buy_scr(Game_context& g, Asset_manager& asset_manager_,
                 Trade_table_manager& trade_table_manager_, const int& turns)
    : Controller(g),
      panel(&trade_table_manager_.panel),
      asset_manager(asset_manager_),
      trade_table_manager(trade_table_manager_),
      turns_played(turns) {
    thin_limit = Challenge_values::Of(ctx.config).commodity_limit;
    panel.slider.on_change = [this](float v) { Set_buy_quant(v); };
    panel.minus_big.on_click = [this] { Add_nums(-kBigStep); };
    panel.minus_btn.on_click = [this] { Add_nums(-kSmallStep); };
    panel.plus_btn.on_click = [this] { Add_nums(kSmallStep); };
    panel.plus_big.on_click = [this] { Add_nums(kBigStep); };
    panel.buy_btn.on_click = [this] { Confirm_buy(); };
    panel.close_btn.on_click = [this] { Close_tbl(); };
    panel.asset_txt.heading = true;
    for (Widget* w :
         {static_cast<Widget*>(&panel.minus_btn), static_cast<Widget*>(&panel.plus_btn),
          static_cast<Widget*>(&panel.plus_big), static_cast<Widget*>(&panel.close_btn)})
        w->same_line = true;
    panel.on_show = [this] {
        if (!init_text) {
            panel.buy_btn.caption = text.buy;
            panel.close_btn.caption = text.close;
            panel.minus_big.caption = "-" + num::Group(int64_t(kBigStep));
            panel.minus_btn.caption = "-" + num::Group(int64_t(kSmallStep));
            panel.plus_btn.caption = "+" + num::Group(int64_t(kSmallStep));
            panel.plus_big.caption = "+" + num::Group(int64_t(kBigStep));
            init_text = true;
        }
        Trade_table_manager& t = trade_table_manager;
        // Shown without Receive_data having run, the dialog has no asset yet: it takes the trading
        // panel's, or entry 0 of the stock class if that one is not valid.
        if (!prepared && !Prepare(t.asset_num, t.indusrty)) Prepare(0, assets::kStockCode);
        t.Open_under(panel, asset_num, ind_num);
        panel.asset_txt.text = assets::Name(text, ind_num, asset_num);
    };
}

bool Buy_scr::Prepare(int asset_set, int industry_set) {
    // Refused before any field changes, so an asset prepared earlier stays intact.
    if (!assets::Valid(V, industry_set, asset_set)) return false;
    assets::Class_lists c = assets::Lists(V, industry_set);
    asset_num = asset_set;
    ind_num = industry_set;
    price = (*c.prices)[size_t(asset_num)];
    // The price test also guards the division. With 1000 in cash and a price of 40 the limit
    // starts at 25, and the steps below can only narrow it.
    asset_lim = price > 0 ? num::To_long(float(V.money) / price) : 0;
    thin_full = false;
    if (c.offers) {
        int64_t offer = (*c.offers)[size_t(asset_num)];
        if (offer < asset_lim) asset_lim = offer;
        // Kept apart from the limit, which is also 0 when cash is short: Receive_data needs to
        // tell the two cases apart for its message.
        asset_offer = offer > 0;
    } else {
        asset_offer = true;  // commodities have no weekly limit
        if (ctx.rules.Has(Life_rules::Thin_markets) && price > 0) {
            // A thin market sells no more than the limit's worth of a
            // commodity to hold, at this price.
            const int64_t held = (*c.hold)[size_t(asset_num)];
            // With a limit of 5000 and a price of 50 a player may hold 100 units; 70 already held
            // leave room for 30. A holding above the limit gives 0, not a negative room.
            const int64_t room = std::max<int64_t>(
                0, num::To_long(float(thin_limit) / price) - std::max<int64_t>(held, 0));
            asset_lim = std::min(asset_lim, room);
            thin_full = room <= 0;
        }
    }
    // The single-precision limit can round above what the cash pays for.
    asset_lim = charge::Affordable(asset_lim, V.money, [this](int64_t q) { return Cost(q); });
    panel.slider.min = 0;
    panel.slider.max = float(std::max<int64_t>(asset_lim, 0));
    panel.slider.Set_value(0);
    // Called directly so that quantity, total and button fit the new price even if the slider
    // already stood at 0. It has to follow the limit, which it clamps to.
    Set_buy_quant(0);
    opened_turn = turns_played;
    prepared = true;
    return true;
}

// The refusals are tested in order: full thin market, empty offer, too little cash. Each hides the
// panel, because Confirm_buy comes back here with the dialog still open. A price equal to all the
// cash still opens it.
void Buy_scr::Receive_data(int asset_set, int industry_set) {
    if (!Prepare(asset_set, industry_set)) return;
    if (thin_full) {
        panel.Hide();
        msg.Standart_msg(ctx.story.Format(ctx.story.chal_thin_full, {num::Group(thin_limit)}));
    } else if (!asset_offer) {
        panel.Hide();
        msg.Standart_msg(text.offer_lim_txt);
    } else if (price <= float(V.money)) {
        panel.Show();
    } else {
        panel.Hide();
        msg.Standart_msg(text.no_money);
    }
}

void Buy_scr::Set_buy_quant(float setter) {
    // The slider's float maximum cannot hold every large limit exactly, so
    // the quantity is kept within the limit itself.
    buy_quant = std::clamp<int64_t>(num::To_long(setter), 0, std::max<int64_t>(asset_lim, 0));
    // Confirm_buy charges this stored total, so the player pays the figure shown in the text.
    price_quant = Cost(buy_quant);
    panel.buy_show_txt.text =
        text.Format(text.buy_q_txt, {num::Group(buy_quant), num::Group(price_quant)});
    // Nothing to buy yet: the button waits for a quantity, and says so.
    panel.buy_btn.interactable = buy_quant > 0;
    panel.buy_btn.tooltip = buy_quant > 0 ? std::string() : text.choose_quant_txt;
}

// Prepare's limit and the displayed total both go through this function, so the limit is tested
// against the amount that will really be charged.
int64_t Buy_scr::Cost(int64_t q) const {
    return charge::At_least_one(q, num::To_long(price * float(q)));
}

void Buy_scr::Add_nums(float set) {
    // Added in double because a float cannot tell neighbouring whole numbers apart above
    // 16,777,216, where a step of one would be lost.
    int64_t n = num::To_long(double(buy_quant) + double(set));
    // A step past the limit is refused whole, not cut down: at quantity 100 with a limit of 130, a
    // step of 100 leaves 100.
    if (n <= asset_lim) {
        buy_quant = n;
        panel.slider.Set_value(float(n));
    } else {
        msg.Standart_msg(text.no_money);
    }
}

void Buy_scr::Confirm_buy() {
    // Also reachable as a command, so a hidden dialog must not buy.
    if (!panel.shown) return;
    if (opened_turn != turns_played) {
        // Opened before a weekly step: reopen on this week's price and offer.
        Receive_data(asset_num, ind_num);
        return;
    }
    if (buy_quant <= 0 || !assets::Valid(V, ind_num, asset_num)) return;
    assets::Class_lists c = assets::Lists(V, ind_num);
    size_t k = size_t(asset_num);
    // Old units and average are copied before the holding grows, as the new average weighs them:
    // 10 units at 4 and 30 more at 8 give 280 / 40 = 7.
    int64_t h = (*c.hold)[k];
    float a = (*c.avg)[k];
    float p = (*c.prices)[k];
    int64_t q = buy_quant;

    (*c.hold)[k] = h + q;
    // Cash and ledger take the same amount, which keeps the books in step with the money.
    money::Take(V.money, price_quant);
    ctx.ledger.Spend(Ledger::Purchases, price_quant);
    if (c.offers) (*c.offers)[k] -= q;
    // Calculate_avg: the average over the old and the new units.
    float units = float(h) + float(q);
    (*c.avg)[k] = units > 0 ? (p * float(q) + a * float(h)) / units : p;
    // Only a purchase that uses up the offer sets the mark; commodities have no offer and never
    // get it.
    if (c.offers && (*c.offers)[k] <= 0) c.bought[k] = true;

    // Both redraws come after the booking, since they are there to show the new holding and cash.
    trade_table_manager.Change_text();
    asset_manager.Calculate_earns();
    panel.Hide();
}

void Buy_scr::Close_tbl() {
    panel.Hide();
}

void Buy_scr::Register(Commands& c) {
    c.Add("Buy_scr.Receive_data", this, &Buy_scr::Receive_data);
    // A player sets the quantity by moving the slider, which keeps it in range.
    c.Add("Buy_scr.Set_buy_quant", [this](float v) { panel.slider.Set_value(v); });
    c.Add("Buy_scr.Add_nums", this, &Buy_scr::Add_nums);
    c.Add("Buy_scr.Confirm_buy", this, &Buy_scr::Confirm_buy);
    c.Add("Buy_scr.Close_tbl", this, &Buy_scr::Close_tbl);
    c.Add_panel("Buy_scr", panel);
    c.Add_panel("buy_tbl", panel);
}
