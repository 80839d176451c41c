/*
 * Lets the player choose a loan sum and hands it to Bank_calc::Take_loan. Opening the dialog reads
 * the limit of the current rating and puts the slider at zero; each move goes through Set_sum,
 * which limits the sum and rewrites the weekly terms. Both take buttons end in Take_it, which
 * closes the dialog afterwards.
 */
#include "finance/Loan_tbl.h"

#include <algorithm>

#include "finance/Bank_calc.h"
#include "platform/Number_format.h"
#include "text/Text_manager.h"

namespace {
std::string Pos0(int64_t v) {
    return v > 0 ? num::Group(v) : "0";
}
}  // namespace

Loan_tbl::Loan_tbl(Bank_calc& b, Panel* parent) : Panel("Loan_tbl", parent), bank(b) {
    header.heading = true;
    take_max_btn.same_line = true;
    close_btn.same_line = true;
    slider.on_change = [this](float v) { Set_sum(v); };
    take_btn.on_click = [this] { Take_it(); };
    take_max_btn.on_click = [this] { Take_max(); };
    close_btn.on_click = [this] { Hide(); };
    on_show = [this] {
        const Text_manager& t = bank.text;
        max_sum = bank.max_loans[bank.Step()];
        header.text = t.take_loan_btn;
        close_btn.caption = t.close;
        take_btn.caption = t.take;
        take_max_btn.caption = t.take_max;
        max_txt.text = t.Labelled(t.max_txt, num::Group(max_sum));
        slider.min = 0;
        slider.max = float(max_sum);
        slider.Set_value(0);
    };
}

void Loan_tbl::Set_sum(float v) {
    // The slider's float may round above the limit it was given.
    sum = std::clamp<int64_t>(num::To_long(v), 0, max_sum);
    sum_txt.text = Pos0(sum);
    const Text_manager& t = bank.text;
    // A loan costs at least 1 a week, as the bank charges it.
    int64_t weekly = sum > 0 ? std::max<int64_t>(1, bank.Loan_interest(sum)) : 0;
    const float rate = bank.loan_percents[bank.Country()];
    terms.text =
        t.Format(t.loan_terms_txt, {num::Percent_points(double(rate * 100.0f)), Pos0(weekly)});
}

void Loan_tbl::Take_it() {
    // A closed dialog's buttons cannot be pressed.
    if (!shown || sum <= 0) return;
    bank.Take_loan(sum);
    Hide();
}

// Bypasses the slider and reads the limit as a whole number, so no float rounding can shave it. A
// limit of zero is turned away by the sum check in Take_it.
void Loan_tbl::Take_max() {
    if (!shown) return;
    sum = bank.max_loans[bank.Step()];
    Take_it();
}
