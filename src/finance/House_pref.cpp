/*
 * Fills one row of the house list from the catalogue tables and ties its button to the purchase of
 * that same house.
 */
#include "finance/House_pref.h"

#include "core/Goals_next_move.h"
#include "finance/Spendings_calc.h"
#include "platform/Number_format.h"
#include "text/Text_manager.h"

// calc and text must be set before this call, as both are dereferenced at once.
void House_pref::Activate_text(int setter) {
    num = setter;
    const auto& c = *calc;
    const auto& t = *text;
    buy_btn.caption = t.buy;
    picture.kind = "house";
    picture.index = c.house_images[size_t(setter)];
    price.text = t.Format(t.for_sum_txt, {num::Group(c.house_buy_price[size_t(setter)])});
    weekly.text = num::Group(c.house_weekly_spent[size_t(setter)]) + t.per_week;
    price.same_line = weekly.same_line = buy_btn.same_line = true;
    // The score it adds, and what maids would cost in it.
    picture.tooltip =
        t.Labelled(t.luxury_points,
                   num::Group(Goals_next_move::home_score[size_t(setter)]) + t.per_week) +
        "\n" + t.Labelled(t.maids, num::Group(c.maids_cost[size_t(setter)]) + t.per_week);
    buy_btn.tooltip = picture.tooltip;
    // num is read when the button is pressed, so a refilled entry buys the house it now shows.
    buy_btn.on_click = [this] { calc->Buy_house(num); };
}
