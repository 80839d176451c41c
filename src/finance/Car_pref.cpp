/*
 * Fills one catalogue entry with the figures of a single car and ties its buy button to
 * Spendings_calc::Buy_car.
 */
#include "finance/Car_pref.h"

#include "core/Goals_next_move.h"
#include "finance/Spendings_calc.h"
#include "platform/Number_format.h"
#include "text/Text_manager.h"

// The number indexes the catalogue arrays directly, so it must be a valid entry, and calc and text
// must be set before the call.
void Car_pref::Activate_text(int setter) {
    num = setter;
    const auto& c = *calc;
    const auto& t = *text;
    buy_btn.caption = t.buy;
    picture.kind = "car";
    picture.index = c.car_images[size_t(setter)];
    price.text = t.Format(t.for_sum_txt, {num::Group(c.car_buy_price[size_t(setter)])});
    weekly.text = num::Group(c.car_weekly_spent[size_t(setter)]) + t.per_week;
    price.same_line = weekly.same_line = buy_btn.same_line = true;
    // What owning it gives besides the ride: time every week and score.
    picture.tooltip =
        t.Labelled(t.transp_bonus, t.Count(t.n_AP, c.transp_ap_bonus)) + "\n" +
        t.Labelled(t.luxury_points,
                   num::Group(Goals_next_move::car_score[size_t(setter)]) + t.per_week);
    buy_btn.tooltip = picture.tooltip;
    // The car number is read from num at the press, so filling the entry again also changes what
    // the button buys.
    buy_btn.on_click = [this] { calc->Buy_car(num); };
}
