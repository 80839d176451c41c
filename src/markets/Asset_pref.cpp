/*
 * Fills one line of the asset list from the record lists of its class and passes a click on its
 * trade button to the list that owns it. The short Set_data looks the lists up through the owner
 * and hands over to the long one, which writes the texts, colours and arrows.
 */
#include "markets/Asset_pref.h"

#include "markets/Asset_class.h"
#include "markets/Asset_manager.h"
#include "platform/Number_format.h"
#include "text/Play_sound.h"
#include "text/Text_manager.h"

Asset_pref::Asset_pref() {
    up_arrow.kind = "arrow_up";
    low_arrow.kind = "arrow_down";
    // Both arrows sit in the same place; one of them is visible.
    low_arrow.same_line = true;
    for (Widget* w : std::initializer_list<Widget*>{&asset_name, &asset_price, &bought_price,
                                                    &asset_quant, &earned, &trade_btn})
        w->same_line = true;
    trade_btn.on_click = [this] { Open_trade_tbl(); };
}

void Asset_pref::Set_data(int asset_setter, int industry_setter) {
    // Without an owner there is no record to look the lists up in, so only the asset and its class
    // are kept.
    if (!owner) {
        asset_num = asset_setter;
        indusrty = industry_setter;
        return;
    }
    Set_data(asset_setter, industry_setter, assets::Lists(owner->V, industry_setter));
}

void Asset_pref::Set_data(int asset_setter, int industry_setter, const assets::Class_lists& c) {
    asset_num = asset_setter;
    indusrty = industry_setter;
    if (!owner) return;
    const Text_manager& text = owner->text;
    const int k = asset_num;
    const float price = assets::Get(c.prices, k);
    const int64_t hold = assets::Get(c.hold, k);

    trade_btn.caption = text.trade;
    asset_name.text = assets::Name(text, indusrty, k);
    asset_price.text = num::Price(double(price));
    bought_price.text = num::Price(double(assets::Get(c.avg, k)));
    // A negative holding shows as 0.
    asset_quant.text = num::Group(std::max<int64_t>(hold, 0));
    const int64_t gain = assets::Get(c.earned, k);
    earned.text = num::Group(gain);
    earned.color = gain > 0 ? 1 : gain < 0 ? -1 : 0;
    // An unchanged price counts as rising.
    const bool falling = price < assets::Get(c.last_prices, k, price);
    // A price of 9.5 after 10 shows the low arrow and colour -1; 10 after 10 shows the up arrow
    // and colour 1.
    low_arrow.visible = falling;
    up_arrow.visible = !falling;
    asset_price.color = falling ? -1 : 1;
}

void Asset_pref::Open_trade_tbl() {
    if (!owner) return;
    owner->ctx.play_sound.Play();
    owner->Call_table(asset_num, indusrty);
}
