#include "finance/Lend_tbl.h"

#include <algorithm>

#include "core/Variables.h"
#include "finance/Bank_calc.h"
#include "platform/Number_format.h"
#include "text/Text_manager.h"

namespace {
std::string Pos0(int64_t v) {
    return v > 0 ? num::Group(v) : "0";
}
}  // namespace

Lend_tbl::Lend_tbl(Bank_calc& b, Panel* parent) : Panel("Lend_tbl", parent), bank(b) {
    header.heading = true;
    close_btn.same_line = true;
    slider.on_change = [this](float v) { Set_lend_sum(v); };
    lend_btn.on_click = [this] { Lend_it(); };
    close_btn.on_click = [this] { Hide(); };
    on_show = [this] {
        const Text_manager& t = bank.text;
        // Set before the slider moves, because Set_lend_sum clamps to it. Negative cash gives a
        // limit of 0.
        max_sum = std::max<int64_t>(0, bank.V.money);
        slider.min = 0;
        slider.max = float(max_sum);
        slider.Set_value(0);
        max_txt.text = t.Labelled(t.max_txt, Pos0(max_sum));
        header.text = t.give_loan_btn;
        lend_btn.caption = t.give_loan_btn;
        close_btn.caption = t.close;
    };
}

void Lend_tbl::Set_lend_sum(float v) {
    // Large cash does not fit a float exactly: never offer more than is held.
    sum = std::clamp<int64_t>(num::To_long(v), 0, max_sum);
    sum_txt.text = Pos0(sum);
    const Text_manager& t = bank.text;
    // A deposit earns at least 1 a week, as the bank pays it.
    int64_t weekly = sum > 0 ? std::max<int64_t>(1, bank.Lend_interest(sum)) : 0;
    const float rate = bank.lend_percents[bank.Country()];
    terms.text =
        t.Format(t.deposit_terms_txt, {t.Count(t.n_weeks, Bank_calc::deposit_weeks),
                                       num::Percent_points(double(rate * 100.0f)), Pos0(weekly)});
}

void Lend_tbl::Lend_it() {
    // A closed dialog's buttons cannot be pressed.
    if (!shown || sum <= 0) return;
    bank.Lend_money(sum);
    Hide();
}
