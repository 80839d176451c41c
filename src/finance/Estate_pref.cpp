/*
 * Lays out one line of the property list, fills it with preformatted figures and ties its button
 * to Sell.
 */
#include "finance/Estate_pref.h"

#include "platform/Number_format.h"

Estate_pref::Estate_pref() {
    for (Widget* w : {static_cast<Widget*>(&rent_txt), static_cast<Widget*>(&curr_price_txt),
                      static_cast<Widget*>(&bought_price_txt), static_cast<Widget*>(&sell_btn)})
        w->same_line = true;
    sell_btn.on_click = [this] { Sell(); };
}

void Estate_pref::Set_values(int set, const std::string& sell_btn_txt,
                             const std::string& est_name_set, int64_t rent, int64_t curr_price,
                             int64_t bought) {
    // The line's position in the list, handed to on_sell on a click, so it must be set again
    // whenever the list shifts.
    setter = set;
    sell_btn.caption = sell_btn_txt;
    est_name.text = est_name_set;
    rent_txt.text = num::Group(rent);
    curr_price_txt.text = num::Group(curr_price);
    bought_price_txt.text = num::Group(bought);
}
