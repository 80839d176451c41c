/*
 * Drives the bank through its operations, its dialogs and short scripts, and checks the money,
 * debt, deposit and rating kept in the shared game state. Taking a loan or making a deposit fixes
 * a weekly amount, and each Next_move then charges or pays it and writes the result to the message
 * log. Interest also feeds a counter that lifts the credit rating, which in turn sets the loan
 * limit. Refusals arrive as notices that pile up until they are drained, so a test drains them
 * between operations. The last part breaks the finance configuration one entry at a time and looks
 * for the entry's name in the error.
 */
#include "support/Config_edit.h"
#include "support/Game_fixture.h"

// The bank driven through its operations and dialogs, one weekly step at a
// time (the bank's own step, so that other subsystems do not move money).
class Bank : public Game_fixture {
protected:
    // The order matters: New_game fills in the starting values, so the cash and rating the tests
    // count on are set after it. Rating 0 means a loan limit of 5,000.
    void SetUp() override {
        Game_fixture::SetUp();
        New_game();  // country 0: loans 16 %, deposits 7 % a year
        V().money = 100000;
        V().credit_score = 0;
    }
    Bank_calc& B() { return G().bank_calc; }
    // Returns the pending notices in order and closes them, so a second call sees only what was
    // raised in between. A test that skips a call finds the earlier notices mixed into its next
    // comparison.
    std::vector<std::string> Notices() {
        std::vector<std::string> n;
        for (auto& m : G().msg.notices) n.push_back(m->msg_txt.text);
        G().msg.Close_all_notices();
        return n;
    }
    using Strings = std::vector<std::string>;
};

TEST_F(Bank, WeeklyLoanInterestIsTruncatedWithAMinimumOfOneOnTaking) {
    struct Case {
        float rate;
        int64_t sum, weekly;
    } cases[] = {
        {0.05f, 1000, 1},    // 0.96 by the formula: every loan costs something
        {0.16f, 20000, 61},  // 61.5
        {0.07f, 2500000, 3365},
    };
    // The third sum equals this limit exactly, so the case also shows that the limit itself may be
    // borrowed.
    V().credit_score = 4;  // limit 2,500,000
    for (auto& c : cases) {
        SCOPED_TRACE(c.sum);
        // The previous case's debt is still open, and a second loan would be refused with
        // "you_have_loan".
        V().loan_sum = 0;
        B().loan_percents[0] = c.rate;
        // Money carries over from case to case, so the expected amounts are relative to this
        // balance.
        int64_t before = V().money;
        B().Take_loan(c.sum);
        EXPECT_EQ(V().money, before + c.sum);
        EXPECT_EQ(V().loan_percent_num, c.weekly);
        EXPECT_EQ(Notices(), Strings{"loan_taken"});
        B().Next_move();
        EXPECT_EQ(V().money, before + c.sum - c.weekly);
        // A weekly step ends its log with the loan line and then the deposit line, even when an
        // amount is 0; hence the loan is second from the end.
        EXPECT_EQ(G().msg.log.end()[-2], "loan_payment: " + num::Group(c.weekly));
        EXPECT_EQ(G().msg.log.back(), "lend_payment: 0");
    }
}

TEST_F(Bank, ARemainderThatCostsNothingIsStillALoan) {
    // At rating 0 the limit of 5,000 would refuse the 20,000 borrowed next.
    V().credit_score = 1;
    B().Take_loan(20000);
    Notices();
    B().Repay_loan(19990);
    EXPECT_EQ(Notices(), Strings{"loan_repayed"});
    EXPECT_EQ(V().loan_sum, 10);
    // Repaying recomputes the weekly cost without the minimum of one: 0.16 x 10 / 52 = 0.03
    // becomes 0. An open loan must therefore be recognised by loan_sum, not by its weekly cost.
    EXPECT_EQ(V().loan_percent_num, 0);
    B().Open_loan_tbl();
    B().Take_loan(1000);
    // One notice comes from opening the dialog and one from Take_loan itself: both entry points
    // make the check.
    EXPECT_EQ(Notices(), (Strings{"you_have_loan", "you_have_loan"}));
    EXPECT_FALSE(B().bank_show.loan_tbl.shown);
    EXPECT_EQ(V().loan_sum, 10);
    int64_t m = V().money;
    B().Next_move();
    EXPECT_EQ(V().money, m);
    EXPECT_EQ(G().msg.log.end()[-2], "loan_payment: 0");
}

TEST_F(Bank, RepayingNeverTakesMoreThanIsOwedOrHeld) {
    B().Take_loan(1000);
    V().money = 500;
    Notices();
    // 600 is within the debt but above the 500 in cash. The request is refused whole; no part of
    // it is paid.
    B().Repay_loan(600);
    EXPECT_EQ(Notices(), Strings{"no_money"});
    EXPECT_EQ(V().loan_sum, 1000);
    V().money = 5000;
    // The cash covers 5,000 but only 1,000 is owed, so the payment is cut to the debt and 4,000
    // stays.
    B().Repay_loan(5000);
    EXPECT_EQ(V().money, 4000);
    EXPECT_EQ(V().loan_sum, 0);
    EXPECT_EQ(V().loan_percent_num, 0);
}

TEST_F(Bank, ALoanAboveTheLimitIsRefused) {
    // One above the limit is the smallest sum that must fail. The notice quotes the limit, not the
    // sum asked for.
    B().Take_loan(B().max_loans[0] + 1);
    EXPECT_EQ(Notices(), Strings{"max_loan_sum_txt: 5,000"});
    EXPECT_EQ(V().loan_sum, 0);
    EXPECT_EQ(V().money, 100000);
}

TEST_F(Bank, ADepositPaysTwentyFourWeeksAndReturnsWithTheLast) {
    B().Lend_money(10000);
    EXPECT_EQ(Notices(), Strings{"deposited_money"});
    EXPECT_EQ(V().money, 90000);
    EXPECT_EQ(V().lend_percent_num, 13);  // 0.07 x 10000 / 52 = 13.46
    EXPECT_EQ(V().deposit_count, 24);
    // Stops one week short of the end, so the principal must still be locked while 23 payments of
    // 13 have arrived.
    for (int w = 1; w <= 23; ++w) B().Next_move();
    EXPECT_EQ(V().money, 90000 + 23 * 13);
    EXPECT_EQ(V().deposit_sum, 10000);
    // Interest earned on a deposit counts towards the rating as well; 299 is far below the first
    // threshold, so the rating does not move and reset the counter.
    EXPECT_EQ(V().b_rating_cnt, 23 * 13);
    // Leaves only the last week's lines in the log, so that the whole of it can be compared, order
    // included.
    G().msg.Clear_log();
    B().Next_move();
    // The final step does two things: it pays the 24th 13 and returns the 10,000, taking 90,299 to
    // 100,312.
    EXPECT_EQ(V().money, 100000 + 24 * 13);
    EXPECT_EQ(V().deposit_sum, 0);
    EXPECT_EQ(V().deposit_count, 0);
    EXPECT_EQ(V().lend_percent_num, 0);
    EXPECT_EQ(G().msg.log, (Strings{"lend_return", "loan_payment: 0", "lend_payment: 0"}));
    // One more week proves that neither the interest nor the principal is paid again.
    B().Next_move();
    EXPECT_EQ(V().money, 100000 + 24 * 13);
}

TEST_F(Bank, ATinyDepositStillEarnsOneAWeek) {
    // 0.07 x 10 / 52 is 0.01, which truncation alone would make 0; the minimum of one applies to
    // deposits as it does to new loans.
    B().Lend_money(10);
    EXPECT_EQ(V().lend_percent_num, 1);
}

TEST_F(Bank, TheRatingRisesWhenTheCounterPassesTheThresholdStrictly) {
    struct Case {
        int32_t score;
        int64_t counter_after_week, score_after, counter_left;
    } cases[] = {
        {0, 20000, 0, 20000},
        {0, 20001, 1, 0},
        {3, 3600000, 3, 3600000},
        {3, 3600001, 4, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + " " + std::to_string(c.counter_after_week));
        V().credit_score = c.score;
        V().loan_sum = 100000;
        V().loan_percent_num = 100;
        // The week adds its 100 of loan interest before the threshold is compared. Starting from
        // 19,901 the counter reaches 20,001 and the rating rises; from 19,900 it stops at 20,000
        // and does not. After a rise the counter restarts at 0, with no excess carried over.
        V().b_rating_cnt = c.counter_after_week - 100;
        B().Next_move();
        EXPECT_EQ(V().credit_score, c.score_after);
        EXPECT_EQ(V().b_rating_cnt, c.counter_left);
    }
}

TEST_F(Bank, AtTheTopInterestNoLongerCountsAndNoStepCanBeBought) {
    V().credit_score = 4;
    // More than the price of a step, so the refusal below can only come from the rating being at
    // its top.
    V().diamonds = 100;
    V().loan_sum = 100000;
    V().loan_percent_num = 300;
    // A nonzero start tells a counter left alone from one that was reset: with the 300 of interest
    // added it would read 305.
    V().b_rating_cnt = 5;
    B().Next_move();
    EXPECT_EQ(V().b_rating_cnt, 5);
    EXPECT_EQ(V().credit_score, 4);
    B().Buy_rating();
    EXPECT_EQ(Notices(), Strings{"credit_score_max"});
    EXPECT_EQ(V().diamonds, 100);
}

TEST_F(Bank, ALargeDepositRaisesTheRatingByOneStepAndClearsTheCounter) {
    struct Case {
        int32_t score;
        int64_t sum;
        int32_t score_after;
    } cases[] = {
        {0, 24999, 0},
        {0, 25000, 1},  // meets step 0's sum; not step 1's as well
        {1, 150000, 2},
        {4, 900000, 4},  // the top step has no such rise
    };
    for (auto& c : cases) {
        // The sum needed is inclusive: 24,999 does nothing and 25,000 lifts the rating. The top
        // step's sum is 0 in the table, which every deposit would meet, so that step has to be
        // excluded or the rating would run past the last of the five entries.
        SCOPED_TRACE(c.sum);
        V().credit_score = c.score;
        V().deposit_sum = 0;
        V().money = 1000000;
        // A marker value: it must survive a deposit that does not lift the rating and vanish with
        // one that does.
        V().b_rating_cnt = 777;
        B().Lend_money(c.sum);
        EXPECT_EQ(V().credit_score, c.score_after);
        EXPECT_EQ(V().b_rating_cnt, c.score_after != c.score ? 0 : 777);
    }
}

TEST_F(Bank, BuyingAStepSpendsDiamondsOrShowsTheNotice) {
    // One diamond short. This refusal opens the no-diamonds panel instead of raising a notice, and
    // must not write a save.
    V().diamonds = B().rating_price - 1;
    B().Buy_rating();
    EXPECT_TRUE(G().msg.no_diam_tbl.shown);
    EXPECT_EQ(V().credit_score, 0);
    EXPECT_FALSE(app->prefs.Has_key("Saved"));
    V().diamonds = B().rating_price + 3;
    B().Buy_rating();
    // Diamonds are spent for good: the game is saved at once.
    EXPECT_TRUE(app->prefs.Has_key("Saved"));
    EXPECT_EQ(V().credit_score, 1);
    EXPECT_EQ(V().diamonds, 3);
    // The diamond count also has a preference key of its own, apart from the saved game. The
    // default of -1 makes a missing key fail.
    EXPECT_EQ(app->prefs.Get_int("diamonds", -1), 3);
}

TEST_F(Bank, TheDialogsOpenOnlyWhenTheyMakeSense) {
    auto& p = B().bank_show;
    // Two rows break two conditions at once to pin the order of the checks: with no cash either, a
    // missing loan and a running deposit are still what gets reported, so both come before the
    // check for money.
    struct Case {
        const char* what;
        std::function<void()> setup, open;
        Panel* dialog;
        Strings notices;
    } cases[] = {
        {"loan outstanding",
         [&] { V().loan_sum = 5; },
         [&] { B().Open_loan_tbl(); },
         &p.loan_tbl,
         {"you_have_loan"}},
        {"nothing to repay",
         [&] { V().money = 0; },
         [&] { B().Repay_loan_tbl(); },
         &p.repay_tbl,
         {"have_no_loans"}},
        {"no cash to repay",
         [&] { V().loan_sum = 5, V().money = 0; },
         [&] { B().Repay_loan_tbl(); },
         &p.repay_tbl,
         {"no_money"}},
        {"deposit running",
         [&] { V().deposit_sum = 5, V().money = 0; },
         [&] { B().Opend_deposit_tbl(); },
         &p.lend_tbl,
         {"have_deposit"}},
        {"no cash to deposit",
         [&] { V().money = -3; },
         [&] { B().Opend_deposit_tbl(); },
         &p.lend_tbl,
         {"no_money"}},
        {"no diamonds",
         [&] { V().diamonds = 0; },
         [&] { B().Sell_diamonds_tbl(); },
         &p.sell_diamonds,
         {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one game, so each starts from no loan, no deposit and some cash, and its
        // setup then spoils only what it needs.
        V().loan_sum = 0;
        V().deposit_sum = 0;
        V().money = 1000;
        c.setup();
        c.open();
        EXPECT_FALSE(c.dialog->shown);
        EXPECT_EQ(Notices(), c.notices);
    }
    // The diamond row expects no notices because its refusal is this panel.
    EXPECT_TRUE(G().msg.no_diam_tbl.shown);
}

TEST_F(Bank, SlidersDeliverTruncatedSumsAndZeroDoesNothing) {
    auto& d = B().bank_show.loan_tbl;
    B().Open_loan_tbl();
    ASSERT_TRUE(d.shown);
    EXPECT_EQ(d.max_txt.text, "max_txt: 5,000");
    EXPECT_EQ(d.slider.max, 5000);
    EXPECT_EQ(d.sum_txt.text, "0");
    // Slider values are cut, not rounded: 0.9 gives 0. Confirming a sum of 0 neither takes a loan
    // nor closes the dialog.
    d.slider.Set_value(0.9f);
    EXPECT_EQ(d.sum, 0);
    d.Take_it();
    EXPECT_TRUE(d.shown);
    EXPECT_EQ(V().loan_sum, 0);
    d.slider.Set_value(1234.9f);
    EXPECT_EQ(d.sum_txt.text, "1,234");
    d.Take_it();
    EXPECT_FALSE(d.shown);
    EXPECT_EQ(V().loan_sum, 1234);

    // The repay dialog stops at the smaller of the debt and the cash.
    V().money = 1000;
    // The debt is 1,234 and the cash 1,000, so the most that can be repaid is 1,000, leaving 234
    // owed.
    B().Repay_loan_tbl();
    auto& r = B().bank_show.repay_tbl;
    EXPECT_EQ(r.max_txt.text, "max_txt: 1,000");
    r.Repay_max();
    EXPECT_EQ(V().loan_sum, 234);
    EXPECT_EQ(V().money, 0);

    // Take the most: the loan limit of the rating.
    V().loan_sum = 0;
    B().Open_loan_tbl();
    d.Take_max();
    EXPECT_EQ(V().loan_sum, 5000);
}

TEST_F(Bank, TheDepositDialogNeverOffersMoreThanTheCash) {
    // 16,777,219 has no float of its own: the slider's top rounds up.
    V().money = 16777219;
    B().Opend_deposit_tbl();
    auto& d = B().bank_show.lend_tbl;
    d.slider.Set_value(d.slider.max);
    // Above 16,777,216 a float can only hold even numbers, so the slider's top is 16,777,220, one
    // more than the cash. The sum must be capped by the exact integer, or Lend_it would ask for
    // money that is not there.
    EXPECT_EQ(d.sum, 16777219);
    d.Lend_it();
    EXPECT_EQ(V().money, 0);
    EXPECT_EQ(V().deposit_sum, 16777219);
    Notices();
    // Straight from a script, more than the cash is refused.
    V().deposit_sum = 0;
    V().money = 100;
    B().Lend_money(101);
    EXPECT_EQ(Notices(), Strings{"no_money"});
    EXPECT_EQ(V().money, 100);
}

TEST_F(Bank, SellingDiamondsPaysAndSpendsThem) {
    V().diamonds = 10;
    B().Sell_diamonds_tbl();
    auto& d = B().bank_show.sell_diamonds;
    ASSERT_TRUE(d.shown);
    EXPECT_EQ(d.count_txt.text, "n_diamonds(0) for_sum_txt(0)");
    d.slider.Set_value(4.7f);
    // 4.7 is cut to 4 diamonds, and at 500 each they bring 2,000.
    EXPECT_EQ(d.count_txt.text, "n_diamonds(4) for_sum_txt(2,000)");
    EXPECT_FALSE(app->prefs.Has_key("Saved"));
    d.Sell_it();
    // The saved text already holds the new balance, so the game is written after the payment, not
    // before it.
    EXPECT_NE(app->prefs.Get_string("Saved", "").find("<money value=\"102000\"/>"),
              std::string::npos);
    EXPECT_FALSE(d.shown);
    EXPECT_EQ(V().diamonds, 6);
    EXPECT_EQ(app->prefs.Get_int("diamonds", -1), 6);
    EXPECT_EQ(V().money, 102000);
    d.Sell_it();  // the closed dialog's button is gone: no second sale
    EXPECT_EQ(V().diamonds, 6);

    // Diamonds spent elsewhere while the dialog was open.
    B().Sell_diamonds_tbl();
    // Six is valid when chosen, but only five are left at the sale. Sell_it checks again and
    // refuses the whole sale instead of selling five.
    d.slider.Set_value(6);
    V().diamonds = 5;
    d.Sell_it();
    EXPECT_TRUE(G().msg.no_diam_tbl.shown);
    EXPECT_EQ(V().diamonds, 5);
    EXPECT_EQ(V().money, 102000);
}

TEST_F(Bank, ThePanelShowsTheAccountAndTheRatingStars) {
    V().credit_score = 2;
    V().loan_sum = 12345;
    V().deposit_count = 0;
    Run("show Bank_show");
    auto& p = B().bank_show;
    EXPECT_EQ(p.you_owe.text, "you_owe: 12,345");
    EXPECT_EQ(p.deposit_txt.text, "deposit_txt: 0");
    // Without a deposit there is nothing to come back.
    EXPECT_FALSE(p.deposit_return_txt.visible);
    EXPECT_EQ(p.max_loan_sum_txt.text, "max_loan_sum_txt: 100,000");
    EXPECT_EQ(p.loan_percent_txt.text, "loan_percent_txt: 16%");
    EXPECT_EQ(p.lend_percent_txt.text, "lend_percent_txt: 7%");
    // The deposit that would lift the rating from its present step 2 to step 3.
    EXPECT_EQ(p.increase_deposit_txt.text, "increase_deposit_txt: 750,000");
    EXPECT_EQ(p.rating_price_txt.text, "price: n_diamonds(25)");
    EXPECT_EQ(p.bank_help.text, "bank_help");
    std::string stars;
    // Builds one mark per star, so a failure shows which are lit. Rating 2 lights three of five:
    // the lowest rating already has one.
    for (Image* s : p.Stars()) stars += s->visible ? '*' : '.';
    EXPECT_EQ(stars, "***..");
    Run("hide Bank_show");
    for (Image* s : p.Stars()) EXPECT_FALSE(s->visible);
    // A running deposit counts down its weeks.
    V().deposit_sum = 5000;
    V().deposit_count = 3;
    Run("show Bank_show");
    EXPECT_TRUE(p.deposit_return_txt.visible);
    EXPECT_EQ(p.deposit_return_txt.text, "deposit_back_txt(3)");
}

TEST_F(Bank, TheWeeklyStepClosesTheDialogs) {
    Run("show Bank_show\ncall Bank_calc.Open_loan_tbl\ncall Loan_tbl.Set_sum 300");
    // Makes sure the dialog was open before the turn; otherwise the check after it would pass
    // without proving anything.
    EXPECT_EQ(Run("print panels").find("Loan_tbl") != std::string::npos, true);
    Run("next");
    EXPECT_FALSE(B().bank_show.loan_tbl.shown);
    EXPECT_TRUE(B().bank_show.shown);
}

// The <finance> tables are checked when the game scene is built; a broken
// entry is named in the error.
TEST(Finance_config, BrokenTablesAreReportedByEntry) {
    const std::string shipped = Shipped_config();
    struct Case {
        std::string from, to, error;
    } cases[] = {
        {R"(<step max_loan="2500000" increase_deposit="0"/>)", "",
         "finance[0]/bank[0]: expected 5 <step> entries, found 4"},
        {R"(increase_deposit="0")", R"(increase_deposit="9")", "the top step has no deposit rise"},
        {R"(<step max_loan="25000")", R"(<step max_loan="2000")",
         "max_loan must be positive and grow"},
        {R"(loan="0.16")", R"(loan="1.6")", "bank[0]/country[0]: loan must be a fraction 0..1"},
        {R"(diamonds_price="500")", R"(diamonds_price="0")", "diamonds_price must be positive"},
        {R"(<tax rate="0.25"/>)", "", "expected 3 <tax> entries, found 2"},
        {R"(crisis="0.2" )", R"(crisis="-0.2" )", "tier[2]: crisis must be a fraction 0..1"},
        {R"(obl_price="1000")", R"(obl_price="x")", "obl_price is not an integer"},
        {R"(<estate AP_price="6" estate_limit="10"/>)", "", "missing <estate>"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.error);
        // Each case edits a fresh copy of the shipped text, so exactly one entry is broken at a
        // time.
        const std::string error = Game_scene_error(Replaced(shipped, c.from, c.to));
        EXPECT_NE(error.find(c.error), std::string::npos) << "reported: " << error;
    }
}

// The loan and deposit dialogs state what the chosen sum costs or earns a
// week, and the deposit how long it is locked, before the player commits:
// the very amounts the bank then charges and pays.
TEST_F(Bank, DialogsStateTheirTermsBeforeTheConfirmButton) {
    struct Case {
        const char* open;
        const char* set;
        float sum;
        const char* terms;
    };
    const Case cases[] = {
        {"Bank_calc.Open_loan_tbl", "Loan_tbl.Set_sum", 0, "loan_terms_txt(16%; 0)"},
        {"Bank_calc.Open_loan_tbl", "Loan_tbl.Set_sum", 100, "loan_terms_txt(16%; 1)"},
        {"Bank_calc.Open_loan_tbl", "Loan_tbl.Set_sum", 20000, "loan_terms_txt(16%; 61)"},
        {"Bank_calc.Opend_deposit_tbl", "Lend_tbl.Set_lend_sum", 0,
         "deposit_terms_txt(n_weeks(24); 7%; 0)"},
        {"Bank_calc.Opend_deposit_tbl", "Lend_tbl.Set_lend_sum", 100,
         "deposit_terms_txt(n_weeks(24); 7%; 1)"},
        {"Bank_calc.Opend_deposit_tbl", "Lend_tbl.Set_lend_sum", 52000,
         "deposit_terms_txt(n_weeks(24); 7%; 70)"},
    };
    V().credit_score = 1;  // a limit of 20,000
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + std::to_string(c.sum));
        Run(std::string("call ") + c.open + "\ncall " + c.set + " " + std::to_string(c.sum));
        const Bank_show& b = B().bank_show;
        // Only one of the two dialogs is open in a case, which is why both are hidden at the end
        // of each pass: a loan dialog left open would be read in place of the deposit one.
        const Label& terms = b.loan_tbl.shown ? b.loan_tbl.terms : b.lend_tbl.terms;
        EXPECT_EQ(terms.text, c.terms);
        Run("hide Loan_tbl\nhide Lend_tbl");
    }
    // Taken, the loan costs what its dialog said.
    Run("call Bank_calc.Open_loan_tbl\ncall Loan_tbl.Set_sum 20000\ncall Loan_tbl.Take_it");
    EXPECT_EQ(V().loan_percent_num, 61);
}
