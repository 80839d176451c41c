/*
 * Drives the company management panel and its dialogs through the console commands that stand for
 * their buttons, then checks the company's figures, the player's money, the texts and the notices.
 * Many tests write a company's fields directly, open a dialog, set or step its sum, confirm, and
 * compare both sides of the payment. A refusal shows as a dialog that stays hidden plus one notice
 * key, so notices left from an earlier step have to be closed before the next comparison.
 */
#include "Bus_fixture.h"

// Starts each test with one company of type 0 and size 2 at index 0 and the management panel open
// on it. The base SetUp must run first, because it empties the company list that index 0 relies
// on.
class Managing : public Bus_fixture {
protected:
    void SetUp() override {
        Bus_fixture::SetUp();
        Found(0, 2);
        Run("show Table_org\ncall Bus_cont_btn.Open_bus_tbl 0");
        Close_notices();
    }
    // Looks the company up at each call, so it stays right after a test founds another company or
    // clears the list and starts again.
    Bus_data& B() { return V().bus_data[0]; }
    Bus_manage_tbl& T() { return G().bus_manage_tbl; }
};

// Without profit only a sole owner gets the panel: at profitability 0 a share of 0.99 is refused
// and 1.0 is let in. An account of exactly 0 still opens it, -1 does not, and any debt, here 5,
// blocks it even with money in hand.
TEST_F(Managing, DividendPanelOpensOnlyWhenTheCompanyMayPay) {
    struct Case {
        float rent, share;
        int64_t balance, loan;
        const char* notice;
    };
    const Case cases[] = {
        {0.0f, 0.99f, 1000, 0, "no_div_yet"}, {0.0f, 1.0f, 1000, 0, nullptr},
        {0.01f, 0.15f, 0, 0, nullptr},        {0.01f, 0.15f, -1, 0, "no_money_bus"},
        {0.01f, 0.15f, 1000, 5, "no_divid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice ? c.notice : "opens");
        Close_notices();
        // A panel left open by the case before would make a refusal look like an opening. The last
        // two cases are refused, so the slider checked after the loop still holds what the case
        // with account 0 gave it; keep that case as the last one that opens.
        T().div_tbl.Hide();
        B().rentabeln = c.rent;
        B().your_share = c.share;
        B().balance = c.balance;
        B().loan_sum = c.loan;
        Run("call Bus_manage_tbl.Div_tbl");
        EXPECT_EQ(T().div_tbl.shown, c.notice == nullptr);
        EXPECT_EQ(Notices(),
                  c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    }
    // With an account of 0 the slider's maximum is 0.
    EXPECT_FLOAT_EQ(T().div_tbl.slider.max, 0.0f);
}

// The debt of 5000 is there so that repaying gets as far as the account check. Both commands run
// in one go and each leaves its own notice, hence the same key twice.
TEST_F(Managing, AnEmptyAccountBuysNoTurnoverAndRepaysNothing) {
    B().balance = 0;
    B().loan_sum = 5000;
    Run("call Bus_manage_tbl.Up_ob_tbl\ncall Bus_manage_tbl.Open_repay_tbl");
    EXPECT_FALSE(T().up_ob_tbl.shown);
    EXPECT_FALSE(T().repay_tbl.shown);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"no_money_bus", "no_money_bus"}));
    B().loan_sum = 0;
    // With 10 in the account, the missing loan is the only ground left for a refusal.
    B().balance = 10;
    Close_notices();
    Run("call Bus_manage_tbl.Open_repay_tbl");
    EXPECT_EQ(Notices(), std::vector<std::string>{"have_no_loans"});
}

// Each dialog goes one step up and one step down. Both purses hold 50000 and nothing is confirmed,
// so no upper bound gets in the way and the account is the same for each dialog.
TEST_F(Managing, MinusStepAtExactly1000) {
    V().money = 50000;
    B().balance = 50000;
    B().rentabeln = 0.1f;
    B().loan_sum = 0;
    // The dividend panel keeps 1000; the other four go down to 0.
    Run("call Bus_manage_tbl.Div_tbl\ncall Pay_div_tbl.Plus_1000\ncall Pay_div_tbl.Minus_1000");
    EXPECT_EQ(T().div_tbl.pay_sum, 1000);
    Run("call Bus_manage_tbl.Put_m\ncall Put_money_tbl.Plus_1000\ncall Put_money_tbl.Minus_1000");
    EXPECT_EQ(T().put_m_tbl.my_inp_sum, 0);
    Run("call Bus_manage_tbl.Up_ob_tbl\ncall Upgr_ob_tbl.Plus_1000\ncall Upgr_ob_tbl.Minus_1000");
    EXPECT_EQ(T().up_ob_tbl.pay_sum, 0);
    Run("call Bus_manage_tbl.Open_loan_tbl\ncall Take_loan_bus.Plus_1000\ncall "
        "Take_loan_bus.Minus_1000");
    EXPECT_EQ(T().take_loan_tbl.sum, 0);
    // The debt comes only now, because a company that owes money gets neither the dividend panel
    // nor a new loan.
    B().loan_sum = 3000;
    Run("call Bus_manage_tbl.Open_repay_tbl\ncall Repay_loan_bus.Plus_1000\ncall "
        "Repay_loan_bus.Minus_1000");
    EXPECT_EQ(T().repay_tbl.repay_sum, 0);
    // Plus stops at the bound: 3000 of loan, three steps.
    Run("call Repay_loan_bus.Plus_1000\ncall Repay_loan_bus.Plus_1000\ncall "
        "Repay_loan_bus.Plus_1000\n"
        "call Repay_loan_bus.Plus_1000");
    // The fourth step changes nothing: the loan of 3000 is the smaller bound, with 50000 in the
    // account.
    EXPECT_EQ(T().repay_tbl.repay_sum, 3000);
    EXPECT_EQ(T().repay_tbl.sum_lbl.text, "repay: 3,000");
}

// Follows a dividend from the sum typed in to the player's purse: tax is taken first, then the
// player's share of what remains.
TEST_F(Managing, DividendTaxAndShare) {
    Boot();
    New_game(2);
    Close_notices();
    V().bus_data.clear();
    // The new company takes index 0 again, so B() now means this one, and the panel has to be
    // opened on it afresh below.
    Found(0, 0, 0.3f);
    V().accountant = 3;
    V().acc_bonus[3] = 0.5f;
    B().rentabeln = 0.1f;
    B().balance = 20000;
    V().money = 0;
    Run("show Table_org\ncall Bus_cont_btn.Open_bus_tbl 0\ncall Bus_manage_tbl.Div_tbl\ncall "
        "Pay_div_tbl.Set_sum 10000.9");
    auto& d = T().div_tbl;
    // 0.4 x 10000 x 0.5 = 2000 of tax; 30 % of the remaining 8000.
    EXPECT_EQ(d.taxes_sum, 2000);
    EXPECT_EQ(d.your_share, 2400);
    EXPECT_EQ(d.receive_lbl.text, "you_receive (30.00%): 2,400");
    EXPECT_EQ(d.taxes_lbl.text, "taxes: 2,000");
    // The account loses the whole 10000, though only 2400 reaches the player. That it ends at
    // exactly 10000 also shows that the .9 of the typed sum was dropped.
    Run("call Pay_div_tbl.Confirm");
    EXPECT_EQ(B().balance, 10000);
    EXPECT_EQ(V().money, 2400);
    EXPECT_FALSE(d.shown);
}

// Above 16,777,216 a float can hold only even whole numbers, so the slider can offer 1 more than
// the player has. The sum is therefore cut back to the integer amount; otherwise the purse would
// end at -1.
TEST_F(Managing, SliderNeverGoesPastTheRealAmount) {
    // 16,777,219 is not a float: the slider's maximum rounds up to 16,777,220.
    V().money = 16777219;
    Run("call Bus_manage_tbl.Put_m\ncall Put_money_tbl.Set_sum 16777220");
    EXPECT_EQ(T().put_m_tbl.my_inp_sum, 16777219);
    int64_t bal = B().balance;
    Run("call Put_money_tbl.Confrm");
    EXPECT_EQ(V().money, 0);
    EXPECT_EQ(B().balance, bal + 16777219);
    // The panel closed: a second press cannot pay again.
    EXPECT_FALSE(T().put_m_tbl.shown);
    V().money = 0;
    Run("call Bus_manage_tbl.Put_m");
    EXPECT_FALSE(T().put_m_tbl.shown);
    EXPECT_EQ(Notices(), std::vector<std::string>{"no_money"});
}

// Goes through both switches of the panel in order; each part builds on the state the one before
// it left, so the steps cannot be reordered freely.
TEST_F(Managing, RunningItYourselfAndTheSalary) {
    B().you_ceo = true;
    // An unpaid post is possible only while the player holds it, so this is the state from which
    // handing over must restore the pay.
    B().pay_salary = false;
    // Turning personal management off brings the salary back.
    Run("call Bus_manage_tbl.Set_man_self false");
    EXPECT_FALSE(B().you_ceo);
    EXPECT_TRUE(B().pay_salary);
    EXPECT_TRUE(T().panel.pay_salary_tog.on);
    // A hired chief executive is always paid.
    Run("call Bus_manage_tbl.Set_sal_pay false");
    EXPECT_TRUE(B().pay_salary);
    EXPECT_TRUE(T().panel.pay_salary_tog.on);
    EXPECT_EQ(Notices(), std::vector<std::string>{"cant_canc_pay"});
    // Without the time for it the player cannot take over.
    V().happines = 0;
    V().job_pos = 0;
    Run("call Bus_manage_tbl.Set_man_self true");
    EXPECT_FALSE(B().you_ceo);
    // The switch has to fall back as well, or it would show a change that was refused.
    EXPECT_FALSE(T().panel.manage_personaly_tog.on);
    EXPECT_EQ(Notices().back(), "no_time");
    // With a free week the player takes over; the next company then needs
    // the time that is left after running this one.
    V().happines = 100;
    V().maids = false;
    V().car = 0;
    V().sk_time_man = 0;
    Close_notices();
    Run("call Bus_manage_tbl.Set_man_self true");
    EXPECT_TRUE(B().you_ceo);
    EXPECT_TRUE(Notices().empty());
    // The skill is raised before each founding and stays at 2, which is where the 0.02 in the last
    // check comes from: one hundredth of the turnover for each level.
    V().sk_business = 1;
    Found(0, 0);
    Run("call Bus_manager.Open_bus_man_tbl 1\ncall Bus_manage_tbl.Set_man_self true");
    EXPECT_TRUE(V().bus_data[1].you_ceo);  // 16 - 8 = 8 points left: just enough
    V().sk_business = 2;
    Found(0, 0);
    Run("call Bus_manager.Open_bus_man_tbl 2\ncall Bus_manage_tbl.Set_man_self true");
    // The second company took the last 8 points, so nothing is left for a third.
    EXPECT_FALSE(V().bus_data[2].you_ceo);
    EXPECT_EQ(Notices(), std::vector<std::string>{"no_time"});
    Run("call Bus_manager.Open_bus_man_tbl 0");
    // Already in charge: stays so whatever the time left.
    B().you_ceo = true;
    // The same salary switch that was refused under a hired executive is accepted here, because
    // the player is the one who goes without pay.
    Run("call Bus_manage_tbl.Set_man_self true\ncall Bus_manage_tbl.Set_sal_pay false");
    EXPECT_TRUE(B().you_ceo);
    EXPECT_FALSE(B().pay_salary);
    EXPECT_EQ(T().panel.salary_lbl.text, "manag_salary: 0");
    EXPECT_EQ(T().panel.management.text, "CEO_name: Ann Lee");
    // No salary as a cost any more: strategy wages less the skill's saving.
    EXPECT_EQ(B().addit_wages,
              num::To_long(0.09f * float(B().oborot)) - num::To_long(0.02f * float(B().oborot)));
}

// Moving up needs a turnover of 480,769, and the first try is a single unit short of it, so the
// bound itself must be enough.
TEST_F(Managing, GrowingASize) {
    B().your_share = 0.25f;
    B().oborot = 480769 - 1;
    Run("call Bus_manage_tbl.Upgrade_bus");
    EXPECT_EQ(Notices(), std::vector<std::string>{"no_oborot"});
    EXPECT_EQ(B().bus_size, 2);
    B().oborot = 480769;
    B().pay_salary = false;
    Run("call Bus_manage_tbl.Open_up_tbl");
    EXPECT_TRUE(T().up_tbl.shown);
    EXPECT_EQ(T().up_tbl.text_lbl.text, "upgrade_bus_txt");
    Run("call Bus_up_tbl.Confirm");
    EXPECT_FALSE(T().up_tbl.shown);
    EXPECT_EQ(B().bus_size, 3);
    // The share of 0.25 is kept across the new share count: 300,000 of 1,200,000, with the other
    // 900,000 available. Effort starts again from 0.1, and the salary takes the new size's figure
    // although its payment was switched off before.
    EXPECT_EQ(B().your_stocks, 300000);
    EXPECT_EQ(B().stocks_av, 900000);
    EXPECT_FLOAT_EQ(B().comp_effort, 0.1f);
    EXPECT_EQ(B().salary, 8000);
    EXPECT_EQ(V().bus_exp, 3);
    B().bus_size = 6;
    // The turnover is set very high so that only the size limit can refuse the step.
    B().oborot = 961538461;
    Close_notices();
    Run("call Bus_manage_tbl.Upgrade_bus");
    EXPECT_EQ(Notices(), std::vector<std::string>{"max_bus_lev"});
    EXPECT_EQ(B().bus_size, 6);
}

// Follows one loan from the offer through a part repayment to its end, with the weekly interest
// worked out again whenever the debt changes.
TEST_F(Managing, OneCompanyLoanAtATime) {
    V().country = 0;
    B().balance = 1000;
    Run("call Bus_manage_tbl.Open_loan_tbl");
    EXPECT_FLOAT_EQ(T().take_loan_tbl.slider.max, 1250000.0f);
    // The dialog states the rate and what the sum costs a week before it is taken.
    EXPECT_EQ(T().take_loan_tbl.terms.text, "loan_terms_txt(25%; 0)");
    Run("call Take_loan_bus.Set_loan_sum 100000");
    // 100,000 x 0.25 / 52 = 480.77, of which the whole part is shown and later charged.
    EXPECT_EQ(T().take_loan_tbl.terms.text, "loan_terms_txt(25%; 480)");
    Run("call Take_loan_bus.Confirm");
    EXPECT_EQ(B().loan_sum, 100000);
    EXPECT_EQ(B().balance, 101000);
    // 25 % a year, by the week.
    EXPECT_EQ(B().loan_percent, 480);
    EXPECT_FALSE(T().take_loan_tbl.shown);
    // The dialog is closed by now, so a second press must not double the loan.
    Run("call Take_loan_bus.Confirm");
    EXPECT_EQ(B().loan_sum, 100000);
    Run("call Bus_manage_tbl.Open_loan_tbl");
    EXPECT_EQ(Notices(), std::vector<std::string>{"you_have_loan"});
    // The repayment is bounded by the smaller of loan and account.
    B().balance = 40000;
    Run("call Bus_manage_tbl.Open_repay_tbl");
    EXPECT_FLOAT_EQ(T().repay_tbl.slider.max, 40000.0f);
    // 90000 is cut to the 40000 in the account, which leaves 60000 of debt at 288 a week.
    Run("call Repay_loan_bus.Set_sum 90000\ncall Repay_loan_bus.Confirm");
    EXPECT_EQ(B().loan_sum, 60000);
    EXPECT_EQ(B().balance, 0);
    EXPECT_EQ(B().loan_percent, num::To_long(0.25f * 60000.0f / 52.0f));
    B().balance = 70000;
    // Now the loan is the smaller bound: 70000 is cut to 60000, and 10000 stays in the account.
    Run("call Bus_manage_tbl.Open_repay_tbl\ncall Repay_loan_bus.Set_sum 70000\ncall "
        "Repay_loan_bus.Confirm");
    EXPECT_EQ(B().loan_sum, 0);
    EXPECT_EQ(B().loan_percent, 0);
    EXPECT_EQ(B().balance, 10000);
}

// Two hundredths of the money become turnover, whole units only: 10049 x 0.02 = 200.98 gives 200.
// The full 10049 is still paid, including the part that bought nothing.
TEST_F(Managing, BuyingTurnover) {
    B().balance = 12345;
    Run("call Bus_manage_tbl.Up_ob_tbl\ncall Upgr_ob_tbl.Set_sum 10049");
    EXPECT_EQ(T().up_ob_tbl.up_ob_sum, 200);
    EXPECT_EQ(T().up_ob_tbl.grow_lbl.text, "ob_grow: 200");
    int64_t ob = B().oborot;
    Run("call Upgr_ob_tbl.Confirm");
    EXPECT_EQ(B().oborot, ob + 200);
    EXPECT_EQ(B().balance, 12345 - 10049);
}

// Each pair of draws stands on the two sides of the chance for that renown, and the lower draw
// still succeeds. A failed forecast leaves the field at 0 but costs the same 6 action points and
// 15 influence points.
TEST_F(Managing, ForecastChanceGrowsWithRenown) {
    struct Case {
        int renown;
        float draw;
        bool success;
    };
    const Case cases[] = {
        {20, 0.05f, true}, {20, 0.06f, false}, {100, 0.85f, true}, {100, 0.86f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.renown) + " " + std::to_string(c.draw));
        Close_notices();
        B().forecast = 0;
        V().renown = c.renown;
        V().act_points = 6;
        V().in_points = 15;
        app->rnd.Queue(c.draw);
        Run("call Bus_manage_tbl.Trade_stocks\ncall Bus_stocks_tbl.Open_forecast\ncall "
            "Forecast_bus_tbl.Forecast true");
        EXPECT_EQ(B().forecast, c.success ? 1 : 0);
        EXPECT_EQ(Notices(),
                  std::vector<std::string>{c.success ? "forecast_success" : "forecast_failed"});
        EXPECT_EQ(V().act_points, 0);
        EXPECT_EQ(V().in_points, 0);
        // Goes back to management so that the next case opens the stock panel from the same place.
        Run("call Bus_stocks_tbl.Management");
    }
    // One forecast a week; then the points are checked, influence first.
    struct Refusal {
        int forecast, ap, ip;
        const char* notice;
    };
    // In the second case both kinds of points are one short, yet only the influence notice
    // appears, which fixes the order of the checks. The -1 shows that an earlier forecast of a
    // fall blocks a new one too. A refusal costs no points.
    const Refusal refusals[] = {
        {-1, 6, 15, "forecast_made"}, {0, 5, 14, "no_ip"}, {0, 5, 15, "no_AP"}};
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.notice);
        Close_notices();
        B().forecast = r.forecast;
        V().act_points = r.ap;
        V().in_points = r.ip;
        Run("call Bus_manage_tbl.Trade_stocks\ncall Bus_stocks_tbl.Open_forecast\ncall "
            "Forecast_bus_tbl.Forecast false");
        EXPECT_EQ(Notices(), std::vector<std::string>{r.notice});
        EXPECT_EQ(V().act_points, r.ap);
        EXPECT_EQ(B().forecast, r.forecast);
        Run("call Bus_stocks_tbl.Management");
    }
}

TEST_F(Managing, PanelTexts) {
    V().compet_agro = 2;
    V().ind_c_agro = -1;
    B().balance = 0;
    // The fields were written directly, so the panel has to be refreshed before its texts can be
    // read.
    Run("call Bus_manage_tbl.Change_text");
    auto& p = T().panel;
    EXPECT_EQ(p.header.text, "company: default_company. size: bus_size2");
    EXPECT_EQ(p.industry_state.text, "industry_state: stagnation");
    EXPECT_EQ(p.competitors.text, "compet_act: compet_names2");
    EXPECT_EQ(p.strat_select.options[3], "c_strat3");
    EXPECT_EQ(p.salary_lbl.text, "manag_salary: 3,000");
    // Progress is the turnover over what the next size asks for: 76,923 / 480,769 = 0.16.
    EXPECT_EQ(p.next_level.text, "next_level_txt: 16.00%");
    EXPECT_EQ(p.oborot.text, "oborot: 76,923 (" + num::Percent(B().ob_delta) + "per_week)");
    EXPECT_EQ(p.account.text, "account: 0 (" + num::Group0(B().balance_delta) + "per_week)");
    EXPECT_EQ(p.loan.text, "you_owe: 0");
    EXPECT_EQ(p.help.text, "bus_help_2");
    // The strategy drop-down recomputes the rates.
    p.strat_select.Set_value(3);
    EXPECT_EQ(B().strategy, 3);
    EXPECT_EQ(p.strat_select.caption, "c_strat3");
    // Strategy 3 adds no wages, so the manager's salary is all that is left of the costs.
    EXPECT_EQ(B().addit_wages, 3000);
}

// Each line reads red by the first figure it shows with a minus; the
// account's weekly change shows its plus too, and reads green then. A
// change that rounds to nothing shows no sign and no colour.
TEST_F(Managing, LinesTakeTheColourOfTheFigureTheyShow) {
    struct Case {
        int64_t balance, delta, wages;
        float ob_delta, rent;
        int account, oborot, rentabeln, costs;
    };
    // In the second case the balance of -5 turns the account line red although the weekly change
    // is +300. In the third, -0.00001 would print as zero, so it counts as no minus.
    const Case cases[] = {
        {0, 300, 3000, 0.05f, 0.1f, 1, 0, 0, 0},
        {-5, 300, -10, -0.03f, -0.2f, -1, -1, -1, -1},
        {10, -300, 0, -0.00001f, -0.00001f, -1, 0, 0, 0},
        {10, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    auto& p = T().panel;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        B().balance = c.balance;
        B().balance_delta = c.delta;
        B().addit_wages = c.wages;
        B().ob_delta = c.ob_delta;
        B().rentabeln = c.rent;
        T().Change_text();
        EXPECT_EQ(p.account.color, c.account) << p.account.text;
        EXPECT_EQ(p.oborot.color, c.oborot) << p.oborot.text;
        EXPECT_EQ(p.rentabeln.color, c.rentabeln) << p.rentabeln.text;
        EXPECT_EQ(p.costs.color, c.costs) << p.costs.text;
    }
}

// An open dialog holds sums bounded by the old account, so a turn has to shut it, while the panel
// beneath stays and shows the new figures.
TEST_F(Managing, ATurnClosesDialogsOpenedOnLastWeeksNumbers) {
    B().balance = 100000;
    B().rentabeln = 0.1f;
    Run("call Bus_manage_tbl.Div_tbl");
    ASSERT_TRUE(T().div_tbl.shown);
    G().bus_manager.Next_move();
    EXPECT_FALSE(T().div_tbl.shown);
    EXPECT_TRUE(T().panel.shown);
    // Finding the text at position 0 checks only the start of the line, since the weekly change
    // follows it.
    EXPECT_EQ(T().panel.account.text.rfind("account: " + num::Group0(B().balance), 0), 0u);
}
