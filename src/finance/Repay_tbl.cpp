/*
 * Lets the player choose how much of the bank loan to repay and passes the amount to Bank_calc.
 * Opening the dialog fixes the upper bound, the slider picks a sum within it, and Repay_it hands
 * that sum over and closes.
 */
#include "finance/Repay_tbl.h"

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

Repay_tbl::Repay_tbl(Bank_calc& b, Panel* parent) : Panel("Repay_tbl", parent), bank(b) {
    header.heading = true;
    repay_max_btn.same_line = true;
    close_btn.same_line = true;
    slider.on_change = [this](float v) { Set_repay_sum(v); };
    repay_btn.on_click = [this] { Repay_it(); };
    repay_max_btn.on_click = [this] { Repay_max(); };
    close_btn.on_click = [this] { Hide(); };
    on_show = [this] {
        const Text_manager& t = bank.text;
        // Set before the slider moves, because Set_repay_sum clamps to it. A debt of 500 with cash
        // of 300 gives 300.
        max_sum = std::max<int64_t>(0, std::min(bank.V.loan_sum, bank.V.money));
        slider.min = 0;
        slider.max = float(max_sum);
        slider.Set_value(0);
        sum_txt.text = "0";
        header.text = t.return_loan_btn;
        max_txt.text = t.Labelled(t.max_txt, Pos0(max_sum));
        close_btn.caption = t.close;
        repay_btn.caption = t.repay;
        repay_max_btn.caption = t.repay_max;
    };
}

void Repay_tbl::Set_repay_sum(float v) {
    // The slider's float maximum can round above max_sum, as 16,777,219 becomes 16,777,220; the
    // clamp brings it back.
    sum = std::clamp<int64_t>(num::To_long(v), 0, max_sum);
    sum_txt.text = Pos0(sum);
}

void Repay_tbl::Repay_it() {
    // A closed dialog's buttons cannot be pressed.
    if (!shown || sum <= 0) return;
    bank.Repay_loan(sum);
    Hide();
}

void Repay_tbl::Repay_max() {
    if (!shown) return;
    // Taken from the present debt and cash instead of the slider. A result of zero or less is
    // turned away by Repay_it.
    sum = std::min(bank.V.loan_sum, bank.V.money);
    Repay_it();
}
