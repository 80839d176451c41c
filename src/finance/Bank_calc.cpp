/*
 * Keeps the player's loan, deposit and credit rating, and settles them once per move. The
 * constructor reads limits, prices and percentages from the bank block of the configuration; the
 * credit score then picks the row of limits and the country the row of percentages. Loans and
 * deposits change the cash and are entered in the ledger as well, so the two must be altered
 * together. The interest for one week is worked out when a loan or deposit changes and stored, and
 * Next_move only applies the stored figures.
 */
#include "finance/Bank_calc.h"

#include <algorithm>

#include "core/Game_config.h"
#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "finance/Finance_config.h"
#include "persistence/Saver.h"
#include "platform/Number_format.h"
#include "text/Tab_names.h"
#include "text/Text_manager.h"

Bank_calc::Bank_calc(Game_context& g, Saver& saver_) : Controller(g), saver(saver_) {
    const Game_config& c = ctx.config;
    auto bank = finance_config::Block(c, "bank");
    rating_price = c.Int(bank, "rating_price");
    if (rating_price <= 0) c.Fail(bank, "rating_price must be positive");
    bank_show.sell_diamonds.diamonds_price = c.Int(bank, "diamonds_price");
    if (bank_show.sell_diamonds.diamonds_price <= 0)
        c.Fail(bank, "diamonds_price must be positive");
    int64_t last_loan = 0, last_deposit = 0;
    // Row i belongs to credit score i, and both lists get one entry per row, so Step can index
    // either.
    auto steps = finance_config::Rows(c, bank, "step", rating_up_levels.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        int64_t loan = c.Long(steps[i], "max_loan");
        int64_t dep = c.Long(steps[i], "increase_deposit");
        // A step may repeat the limit of the one before, but not fall below it.
        if (loan <= 0 || loan < last_loan) c.Fail(steps[i], "max_loan must be positive and grow");
        // The top step has nothing to rise to; its 0 is what Lend_money reads as no rise by
        // deposit.
        bool top = i + 1 == steps.size();
        if (top && dep != 0)
            c.Fail(steps[i], "the top step has no deposit rise: increase_deposit=0");
        if (!top && (dep <= 0 || dep < last_deposit))
            c.Fail(steps[i], "increase_deposit must be positive and grow");
        max_loans.push_back(loan);
        increase_deposit_sums.push_back(dep);
        last_loan = loan;
        last_deposit = dep;
    }
    // The rows stand in the order of V.country, and both lists grow together, so one index serves
    // both.
    for (auto& r : finance_config::Rows(c, bank, "country", 3)) {
        loan_percents.push_back(finance_config::Fraction(c, r, "loan"));
        lend_percents.push_back(finance_config::Fraction(c, r, "lend"));
    }
    // The table keeps a pointer to a member, so this object must stay in place as long as the tab
    // is used.
    ctx.tab_panels[Tab_names::Bank] = &bank_show;
}

// A score outside the table takes the nearest row: -1 gives row 0. There must be at least one row,
// because clamp needs its upper bound not to be below the lower one.
size_t Bank_calc::Step() const {
    return size_t(std::clamp(V.credit_score, 0, int32_t(max_loans.size()) - 1));
}

size_t Bank_calc::Country() const {
    return size_t(std::clamp(V.country, 0, int32_t(loan_percents.size()) - 1));
}

// A year's fraction divided into 52 weeks: 0.1 on 10000 is about 19.23 before To_long. A float
// holds whole numbers exactly only up to 16777216, so larger sums are approximate.
int64_t Bank_calc::Loan_interest(int64_t principal) const {
    return num::To_long(loan_percents[Country()] / 52.0f * float(principal));
}

// Divides by 52 last, where Loan_interest divides first. In float the two orders can differ in the
// last digits, so making them alike may change a payment.
int64_t Bank_calc::Lend_interest(int64_t principal) const {
    return num::To_long(lend_percents[Country()] * float(principal) / 52.0f);
}

// Only one loan at a time. All refusals come before the first change, so a refused call leaves the
// cash and the debt as they were.
void Bank_calc::Take_loan(int64_t sum) {
    if (V.loan_sum > 0) {
        msg.Standart_msg(text.you_have_loan);
        bank_show.Show_text();
        return;
    }
    // The dialog never asks for more than the limit; a script might.
    if (sum <= 0) return;
    if (sum > max_loans[Step()]) {
        msg.Standart_msg(text.Labelled(text.max_loan_sum_txt, num::Group(max_loans[Step()])));
        return;
    }
    money::Add(V.money, sum);
    ctx.ledger.Borrow(sum);
    V.loan_sum += sum;
    msg.Standart_msg(text.loan_taken);
    // Worked out from loan_sum, so it must follow the line that raises it. Next_move charges this
    // stored figure until the debt changes.
    V.loan_percent_num = Loan_interest(V.loan_sum);
    // Every loan costs something, however small.
    if (V.loan_percent_num <= 0) V.loan_percent_num = 1;
    bank_show.Show_text();
}

void Bank_calc::Repay_loan(int64_t sum) {
    if (sum <= 0) return;
    // The sum asked for is compared with the cash before it is cut down to the debt.
    if (V.money < sum) {
        msg.Standart_msg(text.no_money);
        return;
    }
    // The bank takes no more than is owed.
    sum = std::min(sum, std::max<int64_t>(V.loan_sum, 0));
    // With 500 in cash, a debt of 300 and 400 asked for, the sum is cut to 300: cash ends at 200
    // and the debt at 0.
    money::Take(V.money, sum);
    // The same ledger entry as for taking a loan, with the sign turned, so a loan fully repaid
    // adds up to 0 there.
    ctx.ledger.Borrow(-sum);
    V.loan_sum -= sum;
    if (V.loan_sum < 0) V.loan_sum = 0;
    // No minimum here: a small remainder may cost nothing.
    V.loan_percent_num = Loan_interest(V.loan_sum);
    msg.Standart_msg(text.loan_repayed);
    bank_show.Show_text();
}

void Bank_calc::Lend_money(int64_t sum) {
    // Cash below the sum (possible only from a script: the dialog stops at
    // the cash) is refused like no cash at all.
    if (V.money <= 0 || V.money < sum) {
        msg.Standart_msg(text.no_money);
        bank_show.Show_text();
        return;
    }
    if (sum <= 0) return;
    money::Take(V.money, sum);
    ctx.ledger.Deposit(sum);
    // Money added to a running deposit joins it: the interest is worked out anew on the whole and
    // the term starts again. The rule of one deposit at a time is kept by Opend_deposit_tbl, not
    // here.
    V.deposit_sum += sum;
    V.lend_percent_num = Lend_interest(V.deposit_sum);
    if (V.lend_percent_num < 1) V.lend_percent_num = 1;
    V.deposit_count = deposit_weeks;
    // The whole deposit counts, not only the sum just added. One call raises the rating by one
    // step at most, even if the deposit would meet the next step's sum too.
    int64_t rise = increase_deposit_sums[Step()];
    if (rise != 0 && V.deposit_sum >= rise) Rating_Upgrade();
    msg.Standart_msg(text.deposited_money);
    bank_show.Show_text();
}

// The count toward the next step starts again from 0, and what went beyond the level is not
// carried over. Scores 0 to 3 rise by one; 4 is the top and stays.
void Bank_calc::Rating_Upgrade() {
    V.b_rating_cnt = 0;
    if (V.credit_score <= 3) V.credit_score += 1;
    bank_show.Show_text();
}

void Bank_calc::Buy_rating() {
    if (V.credit_score > 3) {
        msg.Standart_msg(text.credit_score_max);
        return;
    }
    // Both refusals come before any diamonds are taken, so nothing is paid for a step that is not
    // given.
    if (V.diamonds < rating_price) {
        msg.No_diam_msg();
        return;
    }
    V.Decrease_diamonds(rating_price);
    Rating_Upgrade();
    // Saved last, so the stored game holds the payment and the new step together.
    saver.Save();
}

void Bank_calc::Next_move() {
    close_subs.Close_tables();
    // The score is later an index into rating_up_levels, so one below 0 or above 3 must not get
    // that far.
    bool rated = V.credit_score >= 0 && V.credit_score <= 3;
    if (V.deposit_count > 0) {
        V.deposit_count -= 1;
        // Interest earned and interest paid both count toward the rating.
        if (V.credit_score <= 3) V.b_rating_cnt += V.lend_percent_num;
        money::Add(V.money, V.lend_percent_num);
        ctx.ledger.Earn(Ledger::Returns, V.lend_percent_num);
    }
    // On the last week the count goes from 1 to 0 above, so that week's interest is paid and the
    // deposit comes back in the same move. The interest must be paid first, because it is set to 0
    // here.
    if (V.deposit_count == 0 && V.deposit_sum != 0) {
        money::Add(V.money, V.deposit_sum);
        ctx.ledger.Deposit(-V.deposit_sum);
        V.deposit_sum = 0;
        V.lend_percent_num = 0;
        msg.Log_msg(text.lend_return);
    }
    if (V.credit_score <= 3) V.b_rating_cnt += V.loan_percent_num;
    // Charged in every move, whether or not the cash covers it. The debt itself does not shrink
    // here; only Repay_loan lowers it.
    money::Take(V.money, V.loan_percent_num);
    ctx.ledger.Spend(Ledger::Interest, V.loan_percent_num);
    // The count must go past the level; reaching it exactly is not enough. This comes after both
    // interests are added, so the current week already counts.
    if (rated && V.b_rating_cnt > rating_up_levels[size_t(V.credit_score)]) Rating_Upgrade();
    if (bank_show.shown) bank_show.Show_text();
    msg.Log_msg(text.Labelled(text.loan_payment, num::Group(V.loan_percent_num)));
    // In the week the deposit comes back this reports 0, as the interest was cleared above.
    msg.Log_msg(text.Labelled(text.lend_payment, num::Group(V.lend_percent_num)));
}

// Take_loan checks for a debt again, because a console command can reach it without this dialog.
void Bank_calc::Open_loan_tbl() {
    if (V.loan_sum > 0) {
        msg.Standart_msg(text.you_have_loan);
        return;
    }
    bank_show.loan_tbl.Show();
}

void Bank_calc::Repay_loan_tbl() {
    if (V.loan_sum == 0) {
        msg.Standart_msg(text.have_no_loans);
        return;
    }
    if (V.money <= 0) {
        msg.Standart_msg(text.no_money);
        return;
    }
    bank_show.repay_tbl.Show();
}

// Asks for the deposited sum and not the weeks left: the sum is what Next_move clears when it pays
// the deposit back.
void Bank_calc::Opend_deposit_tbl() {
    if (V.deposit_sum != 0) {
        msg.Standart_msg(text.have_deposit);
        return;
    }
    if (V.money <= 0) {
        msg.Standart_msg(text.no_money);
        return;
    }
    bank_show.lend_tbl.Show();
}

void Bank_calc::Sell_diamonds_tbl() {
    if (V.diamonds <= 0) {
        msg.No_diam_msg();
        return;
    }
    bank_show.sell_diamonds.Show();
}

// The names are what scripts and recordings call, so renaming one breaks those that use it.
void Bank_calc::Register(Commands& c) {
    c.Add("Bank_calc.Next_move", this, &Bank_calc::Next_move);
    c.Add("Bank_calc.Take_loan", this, &Bank_calc::Take_loan);
    c.Add("Bank_calc.Repay_loan", this, &Bank_calc::Repay_loan);
    c.Add("Bank_calc.Lend_money", this, &Bank_calc::Lend_money);
    c.Add("Bank_calc.Buy_rating", this, &Bank_calc::Buy_rating);
    c.Add("Bank_calc.Open_loan_tbl", this, &Bank_calc::Open_loan_tbl);
    c.Add("Bank_calc.Repay_loan_tbl", this, &Bank_calc::Repay_loan_tbl);
    c.Add("Bank_calc.Opend_deposit_tbl", this, &Bank_calc::Opend_deposit_tbl);
    c.Add("Bank_calc.Sell_diamonds_tbl", this, &Bank_calc::Sell_diamonds_tbl);
    c.Add("Bank_show.Show_text", &bank_show, &Bank_show::Show_text);

    // Sliders are moved as a player moves them: clamped to their range.
    auto& b = bank_show;
    // `b` refers to the member panel, not to a local, so the handler stays good after Register
    // returns, as long as this object lives.
    c.Add("Loan_tbl.Set_sum", [&b](float v) { b.loan_tbl.slider.Set_value(v); });
    c.Add("Loan_tbl.Take_it", &b.loan_tbl, &Loan_tbl::Take_it);
    c.Add("Loan_tbl.Take_max", &b.loan_tbl, &Loan_tbl::Take_max);
    c.Add("Repay_tbl.Set_repay_sum", [&b](float v) { b.repay_tbl.slider.Set_value(v); });
    c.Add("Repay_tbl.Repay_it", &b.repay_tbl, &Repay_tbl::Repay_it);
    c.Add("Repay_tbl.Repay_max", &b.repay_tbl, &Repay_tbl::Repay_max);
    c.Add("Lend_tbl.Set_lend_sum", [&b](float v) { b.lend_tbl.slider.Set_value(v); });
    c.Add("Lend_tbl.Lend_it", &b.lend_tbl, &Lend_tbl::Lend_it);
    c.Add("Sell_diamonds.Set_sell_quant", [&b](float v) { b.sell_diamonds.slider.Set_value(v); });
    c.Add("Sell_diamonds.Sell_it", &b.sell_diamonds, &Sell_diamonds::Sell_it);

    // The same panel goes by two names, so that either one reaches it.
    c.Add_panel("Bank_calc", bank_show);
    c.Add_panel("Bank_show", bank_show);
    c.Add_panel("Loan_tbl", b.loan_tbl);
    c.Add_panel("Repay_tbl", b.repay_tbl);
    c.Add_panel("Lend_tbl", b.lend_tbl);
    c.Add_panel("Sell_diamonds", b.sell_diamonds);
}
