/*
 * Fills the bank panel from the game variables and the bank's rate and limit tables, and passes
 * the button presses on to Bank_calc. Showing the panel runs Show_text, which rewrites the figures
 * and captions; hiding it closes the dialogs. The figures are plain texts written at that moment,
 * so a change of debt, deposit or rating is seen only after another Show_text.
 */
#include "finance/Bank_show.h"

#include "core/Variables.h"
#include "finance/Bank_calc.h"
#include "platform/Number_format.h"
#include "text/Text_manager.h"

namespace {
// A yearly rate as the panel shows it: 0.12 -> "12%".
std::string Plain_percent(float rate) {
    // The product is rounded in single precision before it is widened: 0.12f lies just below 0.12,
    // yet times 100.0f it gives 12, where a double product would keep 11.9999997.
    return num::Percent_points(double(rate * 100.0f));
}
}  // namespace

// Runs while Bank_calc is still being built, since bank_show is one of its members. The reference
// may be stored and captured here, but the bank's tables are read only once something is shown or
// pressed.
Bank_show::Bank_show(Bank_calc& b)
    : Panel("Bank_show"),
      loan_tbl(b, this),
      repay_tbl(b, this),
      lend_tbl(b, this),
      sell_diamonds(b, this),
      bank(b) {
    header.heading = true;
    // Only the stars of the rating reached are shown, all of them filled.
    for (Image* s : Stars()) {
        s->kind = "star";
        s->index = 1;
        s->same_line = true;
        s->visible = false;
    }
    you_owe.heading = true;
    return_loan_btn.same_line = true;
    deposit_txt.heading = true;
    sell_diamonds_btn.same_line = true;
    take_loan_btn.on_click = [&b] { b.Open_loan_tbl(); };
    return_loan_btn.on_click = [&b] { b.Repay_loan_tbl(); };
    give_loan_btn.on_click = [&b] { b.Opend_deposit_tbl(); };
    buy_rating_btn.on_click = [&b] { b.Buy_rating(); };
    sell_diamonds_btn.on_click = [&b] { b.Sell_diamonds_tbl(); };
    close_btn.on_click = [this] { Hide(); };
    on_show = [this] {
        // These two texts are set on the first showing only; Show_text rewrites the rest each
        // time.
        if (!init_text) {
            init_text = true;
            bank_help.text = bank.text.bank_help;
            close_btn.caption = bank.text.close;
        }
        Show_text();
    };
    on_hide = [this] {
        for (Image* s : Stars()) s->visible = false;
        // An open dialog would come back with stale limits.
        bank.close_subs.Close_tables();
    };
}

void Bank_show::Show_text() {
    const Text_manager& t = bank.text;
    const Variables& V = bank.V;
    size_t step = bank.Step(), country = bank.Country();
    header.text = t.bank_header;
    credit_score_txt.text = t.credit_score_txt;
    take_loan_btn.caption = t.take_loan_btn;
    give_loan_btn.caption = t.give_loan_btn;
    return_loan_btn.caption = t.return_loan_btn;
    sell_diamonds_btn.caption = t.sell_diamonds_btn;
    buy_rating_btn.caption = t.buy_rating_btn;
    you_owe.text = t.Labelled(t.you_owe, num::Group(V.loan_sum));
    deposit_txt.text = t.Labelled(t.deposit_txt, num::Group(V.deposit_sum));
    // Without a deposit there is nothing to come back.
    deposit_return_txt.visible = V.deposit_sum > 0;
    deposit_return_txt.text = t.Count(t.deposit_back_txt, std::max(V.deposit_count, 0));
    max_loan_sum_txt.text = t.Labelled(t.max_loan_sum_txt, num::Group(bank.max_loans[step]));
    loan_percent_txt.text =
        t.Labelled(t.loan_percent_txt, Plain_percent(bank.loan_percents[country]));
    lend_percent_txt.text =
        t.Labelled(t.lend_percent_txt, Plain_percent(bank.lend_percents[country]));
    increase_deposit_txt.text =
        t.Labelled(t.increase_deposit_txt, num::Group(bank.increase_deposit_sums[step]));
    rating_price_txt.text = t.Labelled(t.price, t.Count(t.n_diamonds, bank.rating_price));
    auto stars = Stars();
    // A score of 2 shows star0 to star2, so the lowest step, 0, still has one star. The signed
    // comparison keeps a negative score from turning into a huge number and showing all five.
    for (size_t i = 0; i < stars.size(); ++i)
        stars[i]->visible = int64_t(i) <= int64_t(V.credit_score);
}
