#include "support/Game_fixture.h"

class Staff : public Game_fixture {
protected:
    void SetUp() override {
        Game_fixture::SetUp();
        New_game();
        Run("close notices");
        // Each test starts from nobody employed, whatever the new game set up.
        V().accountant = V().lawyer = V().manager = V().PR_man = V().security = 0;
    }
    Staff_txt& T() { return G().staff_txt; }
    // Leaves the notices open, so counts add up over a test: an unchanged size means that no new
    // one came.
    std::vector<std::string> Notices() {
        std::vector<std::string> n;
        for (auto& m : G().msg.notices) n.push_back(m->msg_txt.text);
        return n;
    }
};

TEST_F(Staff, SalaryTotalIsDiscountedPerKindAndTruncated) {
    struct Case {
        int acc, law, man, pr, sec, skill;
        int64_t total;
    };
    // Skill 1 pays 0.9 of the salary and skill 5 pays 0.5, so 45,000 becomes 22,500.
    const Case cases[] = {
        {0, 0, 0, 0, 5, 0, 45000},
        {0, 0, 0, 0, 5, 5, 22500},
        {1, 2, 3, 4, 5, 0, 1000 + 2500 + 5500 + 3500 + 45000},
        // 0.9 x 650 = 585, 0.9 x 1000 = 900: each kind is truncated on its own.
        {1, 0, 0, 1, 0, 1, 900 + 585},
        {0, 0, 0, 0, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        V().accountant = c.acc;
        V().lawyer = c.law;
        V().manager = c.man;
        V().PR_man = c.pr;
        V().security = c.sec;
        V().sk_manag = c.skill;
        T().Calculate();
        EXPECT_EQ(V().total_staff_salary, c.total);
    }
}

TEST_F(Staff, WeeklyStepPaysAndLogsEvenWhenNobodyIsEmployed) {
    V().money = 1000;
    G().msg.Clear_log();
    G().staff_move.Next_move();
    EXPECT_EQ(V().money, 1000);
    ASSERT_EQ(G().msg.log.size(), 1u);
    EXPECT_EQ(G().msg.log[0], "staff_salary: 0");

    V().security = 2;
    V().lawyer = 1;
    G().msg.Clear_log();
    G().staff_move.Next_move();
    EXPECT_EQ(V().money, 1000 - 5000 - 2000);
    EXPECT_EQ(G().msg.log[0], "staff_salary: 7,000");
    // Salaries are due whatever the cash.
    G().staff_move.Next_move();
    // Two weeks at 7,000 from 1,000 leave -13,000: the cash may go below zero.
    EXPECT_EQ(V().money, 1000 - 2 * 7000);
}

TEST_F(Staff, SomeoneHiredThisTurnCannotBeFiredUntilTheNext) {
    Run("show Staff_txt\ncall Staff_txt.Open_sec_tbl");
    EXPECT_TRUE(T().panel.sec_tbl.shown);
    Run("call Staff_txt.Hire_security 5");
    EXPECT_EQ(V().security, 5);
    EXPECT_FALSE(T().panel.sec_tbl.shown);
    // Hiring costs nothing at once. The fire button waits for the next week,
    // and says so; pressed anyway (from a script), it is refused.
    const Button& fire = T().panel.kinds[Staff_txt::Sec].fire_btn;
    EXPECT_FALSE(fire.interactable);
    EXPECT_EQ(fire.tooltip, "fire_next_week");
    Run("call Staff_txt.Fire_sec");
    EXPECT_EQ(V().security, 5);
    EXPECT_EQ(Notices(), std::vector<std::string>{"cant_fire"});
    G().staff_move.Next_move();
    EXPECT_TRUE(fire.interactable);
    EXPECT_EQ(fire.tooltip, "");
    Run("call Staff_txt.Fire_sec");
    EXPECT_EQ(V().security, 0);
    EXPECT_EQ(Notices().size(), 1u);
    // Firing nobody does nothing at all, nor can its button be pressed.
    EXPECT_FALSE(fire.interactable);
    Run("call Staff_txt.Fire_lawyer");
    EXPECT_EQ(Notices().size(), 1u);
}

TEST_F(Staff, AnEmployedKindCannotBeHiredAgain) {
    V().accountant = 2;
    Run("show Staff_txt\ncall Staff_txt.Open_acc_tbl");
    EXPECT_FALSE(T().panel.acc_tbl.shown);
    EXPECT_EQ(Notices(), std::vector<std::string>{"cant_hire"});
    // Nor replaced by calling a hire row directly; not a level either.
    Run("call Staff_txt.Hire_accountant 5\ncall Staff_txt.Hire_lawyer 6\ncall "
        "Staff_txt.Hire_lawyer 0");
    // Hire rows offer levels 1 to 5, so 6 and 0 lie just outside, and lawyer stays at 0.
    EXPECT_EQ(V().accountant, 2);
    EXPECT_EQ(V().lawyer, 0);
}

TEST_F(Staff, PanelTexts) {
    V().sk_manag = 5;
    V().PR_man = 3;
    Run("show Staff_txt\ncall Staff_txt.Open_sec_tbl");
    const auto& p = T().panel;
    EXPECT_EQ(p.header.text, "staff_header");
    EXPECT_EQ(p.kinds.lines[0]->current.text, "none");
    EXPECT_EQ(p.kinds.lines[0]->descr.text, "account_descr");
    // 0.5 x 2700
    EXPECT_EQ(p.kinds.lines[3]->current.text, "pers_exp_levels_2. salary: 1,350");
    EXPECT_EQ(p.kinds.lines[3]->descr.text, "PR_bonus: " + num::Percent(V().PR_bonus[3]));
    // Hire rows show the full salary, no discount, no groups.
    const auto& row = *p.sec_tbl.rows.lines[4];
    EXPECT_EQ(row.level.text, "pers_exp_levels_4");
    EXPECT_EQ(row.salary.text, "salary: 45,000");
    EXPECT_EQ(row.bonus.text, "events: +" + num::Percent(V().sec_bonus[5]));
    EXPECT_EQ(p.acc_tbl.rows.lines[0]->bonus.text, "taxes: -" + num::Percent(V().acc_bonus[1]));
    EXPECT_EQ(p.man_tbl.rows.lines[1]->bonus.text, "graphs: " + std::to_string(V().man_bonus[2]));
    // No bonus reads bad: a cut in taxes or fines ("-10%") is drawn plain,
    // a rise in the good colour.
    for (const Hire_tbl* h : {&p.acc_tbl, &p.law_tbl, &p.man_tbl, &p.pr_tbl, &p.sec_tbl})
        for (const auto& r : h->rows.lines) {
            SCOPED_TRACE(h->name + " " + r->bonus.text);
            EXPECT_EQ(r->bonus.color, h == &p.acc_tbl || h == &p.law_tbl ? 0 : 1);
        }
    EXPECT_EQ(p.kinds.lines[3]->descr.color, 1);
    EXPECT_EQ(p.kinds.lines[0]->descr.color, 0);  // nobody, no bonus
    // The panel's row button hires at its own level.
    p.sec_tbl.rows.lines[1]->hire_btn.Click();
    EXPECT_EQ(V().security, 2);
    EXPECT_EQ(p.kinds.lines[4]->current.text, "pers_exp_levels_1. salary: 2,500");
}

TEST_F(Staff, ATurnPaysTheStaffAndLogsIt) {
    V().sk_manag = 0;
    Run("show Staff_txt\ncall Staff_txt.Open_sec_tbl\ncall Staff_txt.Hire_security 1");
    // The next command plays a whole turn, not just the staff step, so level 1 is paid its full
    // 3,500 and can then be fired in the same run.
    std::string out = Run("next\nprint log\ncall Staff_txt.Fire_sec");
    EXPECT_NE(out.find("log: staff_salary: 3,500\n"), std::string::npos) << out;
    EXPECT_EQ(V().security, 0);
}
