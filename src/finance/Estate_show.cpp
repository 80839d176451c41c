/*
 * Shows the properties owned and hosts the purchase and sale dialogs. It works in two stages:
 * Change_text copies the figures from the variables into rows_ and a few totals, then calls
 * Texts_changed, and Compose turns the noted figures into widget texts. Compose therefore works
 * from the last Change_text, which must run again after every purchase, sale or price move.
 */
#include "finance/Estate_show.h"

#include "core/Messages.h"
#include "core/Variables.h"
#include "finance/Estate_calc.h"
#include "platform/Number_format.h"
#include "text/Text_manager.h"

Estate_show::Estate_show(Estate_calc& e) : Panel("Estate_show"), est(e) {
    compose = [this] { Compose(); };
    header.heading = true;
    for (Label* l : {&rent_name, &curr_price_name, &bought_price}) l->same_line = true;
    total_rent.heading = true;
    close_big_tbl_btn.on_click = [this] { Hide(); };
    on_show = [this] {
        if (!init_text) {
            init_text = true;
            estate_help.text = est.text.estate_help;
            close_big_tbl_btn.caption = est.text.close;
        }
        Change_text();
    };
    on_hide = [this] { est.closer.Close_tables(); };
    // The purchase dialog opens on the first kind, whoever opens it.
    buy_tbl.on_show = [this] {
        const Text_manager& t = est.text;
        buy_tbl.buy_tbl_header.text = t.buy_estate;
        buy_tbl.options.options.assign(t.estate_names.begin(), t.estate_names.end());
        // The price and rent lines are not written here; Set_buy_option fills them as the
        // drop-down's on_change handler.
        buy_tbl.options.Set_value(0);
        buy_tbl.est_time_price.text = t.Format(t.est_time_txt, {num::Group(est.AP_price)});
        buy_tbl.close_tbl_btn.caption = t.close;
        buy_tbl.buy_tbl_btn.caption = t.buy;
    };
}

// Only checks the time and takes none; Buy checks again and takes the points when the purchase is
// confirmed.
void Estate_show::Open_buy_tbl() {
    if (est.V.act_points < est.AP_price) {
        est.msg.Standart_msg(est.text.no_AP);
        return;
    }
    buy_tbl.Show();
}

void Estate_show::Change_text() {
    const Variables& V = est.V;
    // Owned comes first because it brings every kind into range, and the kinds index estate_prices
    // below.
    size_t n = est.Owned();
    est.Calculate();
    rows_.clear();
    total_rent_num = 0;
    for (size_t i = 0; i < n; ++i) {
        size_t kind = size_t(V.estate_sizes[i]);
        rows_.push_back(
            {kind, V.estate_rates[i], V.estate_prices[kind], V.estate_bought_prices[i]});
        total_rent_num += V.estate_rates[i];
    }
    est_num = int(n);
    tax_rate_ = est.Tax_rate();
    rent_taxed_ = V.total_rent_taxed;
    Texts_changed();
}

void Estate_show::Compose() {
    const Text_manager& t = est.text;
    header.text = t.estate;
    asset_name.text = t.asset;
    bought_price.text = t.bought_price;
    rent_name.text = t.rent_name;
    curr_price_name.text = t.curr_price_name;
    buy_btn_txt.caption = t.buy;
    taxes_show_txt.text = t.Labelled(t.taxes, num::Percent(tax_rate_));
    estate_bought_txt.text =
        t.Labelled(t.estate_bought_txt,
                   num::Group(int64_t(rows_.size())) + "/" + num::Group(est.estate_limit));
    // The lines stay from one redraw to the next; only their number and
    // texts change.
    while (estate_spawn_point.Size() > rows_.size())
        estate_spawn_point.Remove(estate_spawn_point.Size() - 1);
    // The handler is bound once, when a line is added, and receives the line's setter at the
    // press.
    while (estate_spawn_point.Size() < rows_.size())
        estate_spawn_point.Add().on_sell = [this](int k) { est.Activate_sell_tbl(k); };
    // Every line is refilled, since a sale shifts the later properties: after the second of three
    // is sold, the last widget goes and the second shows the former third.
    for (size_t i = 0; i < rows_.size(); ++i) {
        const Row& r = rows_[i];
        estate_spawn_point[i].Set_values(int(i), t.sell, t.estate_names[r.kind], r.rent, r.price,
                                         r.bought);
    }
    total_rent.text = t.Labelled(t.total_rent, num::Group(total_rent_num));
    rent_no_tax.text = t.Labelled(t.rent_no_tax, num::Group(rent_taxed_));
}
