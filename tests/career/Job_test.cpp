/*
 * Checks the job panel: freelance orders, the search for a job, promotions, hard work, contracts
 * and the weekly salary. Random outcomes are fixed by queuing draws with the script's "rand"
 * before the call that uses them, and Queued() shows whether a refusal came before the draw. A
 * draw that was not used stays in the queue and would decide a later call, so it has to be
 * cleared. Notices() also closes what it returns, so each check sees the messages since the one
 * before. The Career fixture gives plenty of points and money, and each test narrows the value it
 * is about.
 */
#include "career/Career_fixture.h"
#include "platform/Number_format.h"

class Job : public Career {};

TEST_F(Job, FreelanceChanceFallsWithPayAndRisesWithSkill) {
    struct Case {
        int skill, level;
        float chance;
        const char* label;
    };
    // The expected values fit 0.6 + 0.22 x skill - 0.2 x level, held between 0 and 1. Skill 2 at
    // level 4 gives 0.6 + 0.44 - 0.8 = 0.24; skill 5 at level 3 would give 1.1 and is cut to 1;
    // skill 0 at level 5 would be negative and is cut to 0.
    const Case cases[] = {{0, 0, 0.6f, "freel_chns60.00%"},  {0, 1, 0.4f, "freel_chns40.00%"},
                          {0, 2, 0.2f, "freel_chns20.00%"},  {0, 3, 0.0f, "freel_chns0.00%"},
                          {0, 5, 0.0f, "freel_chns0.00%"},   {5, 0, 1.0f, "freel_chns100.00%"},
                          {5, 3, 1.0f, "freel_chns100.00%"}, {5, 4, 0.9f, "freel_chns90.00%"},
                          {5, 5, 0.7f, "freel_chns70.00%"},  {2, 4, 0.24f, "freel_chns24.00%"}};
    auto& job = G().job_scr;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.skill << " level " << c.level);
        V().sk_freel = c.skill;
        Run("call Job_scr.Set_freelance_pay " + std::to_string(c.level));
        EXPECT_EQ(V().freel_pay_set, c.level);
        EXPECT_EQ(job.panel.freel_chance.text, c.label);
        EXPECT_EQ(job.panel.freel_pay.caption, num::Group(job.freel_pay[size_t(c.level)]));
        // A draw at or under the chance wins the order, one over it loses it.
        for (bool win : {true, false}) {
            // The draws lie 0.005 on either side of the chance, close enough to catch a wrong one
            // but clear of float rounding.
            float draw = win ? c.chance - 0.005f : c.chance + 0.005f;
            // A draw outside 0 to 1 cannot happen, so a chance of 1 has no losing case here and a
            // chance of 0 no winning one.
            if (draw < 0 || draw > 1) continue;
            int64_t money = V().money;
            int ap = V().act_points;
            Run("rand " + std::to_string(draw) + "\ncall Job_scr.Freelance");
            // An order costs 4 points, won or lost. The table makes 16 orders, 64 of the fixture's
            // 100 points, so many more rows would need the points refilled.
            EXPECT_EQ(V().act_points, ap - 4);
            EXPECT_EQ(V().money, money + (win ? job.freel_pay[size_t(c.level)] : 0));
            EXPECT_EQ(Notices(), win ? "notice: freel_paid_txt(" +
                                           num::Group(job.freel_pay[size_t(c.level)]) + ")\n"
                                     : "notice: freel_fail\n");
        }
    }
}

TEST_F(Job, ZeroFreelanceChanceNeverWinsAndShortTimeDrawsNothing) {
    V().sk_freel = 0;
    // Skill 0 at level 3 has a chance of 0. A draw of 0 is not over it and still loses, so a zero
    // chance needs its own rule beside the comparison.
    Run("call Job_scr.Set_freelance_pay 3\nrand 0\ncall Job_scr.Freelance");
    EXPECT_EQ(Notices(), "notice: freel_fail\n");
    // Out-of-range levels from the drop-down are ignored.
    Run("call Job_scr.Set_freelance_pay 6\ncall Job_scr.Set_freelance_pay -1");
    EXPECT_EQ(V().freel_pay_set, 3);

    V().act_points = 3;
    int64_t money = V().money;
    Run("rand 0\ncall Job_scr.Freelance");
    EXPECT_EQ(Notices(), "notice: no_AP\n");
    EXPECT_EQ(V().act_points, 3);
    EXPECT_EQ(V().money, money);
    // The queued draw is still there, so the lack of time was noticed before any chance was taken.
    EXPECT_EQ(Queued(), 1u);
}

TEST_F(Job, WonOrderTrainsTheFreelancer) {
    V().sk_freel = 1;
    V().skill_progress[6] = 179;  // one order short of level 2
    // Skill 1 at level 0 has a chance of 0.82, so the draw of 0 wins. The win brings the progress
    // to 180, which raises the skill and starts the count again at 0; that notice comes before the
    // one for the pay.
    Run("call Job_scr.Set_freelance_pay 0\nrand 0\ncall Job_scr.Freelance");
    EXPECT_EQ(V().sk_freel, 2);
    EXPECT_EQ(V().skill_progress[6], 0);
    EXPECT_EQ(Notices(), "notice: skill_upgraded\nnotice: freel_paid_txt(224)\n");
}

TEST_F(Job, SearchNeedsTheWeeklyTimeAJobTakes) {
    // Happiness below 10 costs ten points a week: 6 left, a job needs 10.
    V().happines = 5;
    // The 100 action points in hand do not help: the search looks at the time left in a normal
    // week, and 6 is less than the 10 a job takes. A draw of 0.9 would have found one.
    Run("rand 0.9\ncall Job_scr.Search_work");
    EXPECT_EQ(Notices(), "notice: no_AP\n");
    EXPECT_EQ(V().job_pos, 0);
    EXPECT_EQ(V().act_points, 100);
    EXPECT_EQ(Queued(), 1u);
}

TEST_F(Job, SearchSpendsItsPointsAndStartsAtTheFormerPosition) {
    // Happiness 100 and nothing else: 16 points a week, room for a job.
    ASSERT_EQ(G().charecter_man.Report_f_time(), 16);
    // A search costs 8 points, so 7 are refused.
    V().act_points = 7;
    Run("rand 0.9\ncall Job_scr.Search_work");
    EXPECT_EQ(Notices(), "notice: no_AP\n");
    EXPECT_EQ(Queued(), 1u);  // refused before the draw
    // Without this the unused 0.9 would decide the next search in place of 0.49.
    app->rnd.Clear_queue();

    V().act_points = 20;
    // Here a high draw wins, the reverse of freelancing: 0.49 fails and 0.5 finds a job. Both
    // searches cost 8 points, 20 to 12 to 4.
    Run("rand 0.49\ncall Job_scr.Search_work");
    EXPECT_EQ(Notices(), "notice: job_fail\n");
    EXPECT_EQ(V().act_points, 12);
    EXPECT_EQ(V().job_pos, 0);

    Run("rand 0.5\ncall Job_scr.Search_work");
    EXPECT_EQ(Notices(), "notice: job_found\n");
    EXPECT_EQ(V().act_points, 4);
    // With no former position the search starts at the first rung.
    EXPECT_EQ(V().job_pos, 1);
    auto& p = G().job_scr.panel;
    EXPECT_EQ(p.position.text, "job_posjob_1");
    EXPECT_EQ(p.salary.text, "salary: 625");
    EXPECT_EQ(p.time.text, "job_time10");
    // The search and quit buttons take each other's place, depending on whether a job is held.
    EXPECT_FALSE(p.search_btn.visible);
    EXPECT_TRUE(p.quit_btn.visible);

    // Quitting at 4 keeps the rung reached: the next job starts there.
    V().job_pos = 4;
    // former_job is set together with the position because the test skips the promotions that
    // would have recorded it.
    V().former_job = 4;
    V().promotion_chns = 0.3f;
    Run("call Job_scr.Quit_job");
    EXPECT_EQ(Notices(), "notice: job_quit\n");
    EXPECT_EQ(V().job_pos, 0);
    EXPECT_EQ(V().promotion_chns, 0);
    EXPECT_EQ(V().former_job, 4);
    EXPECT_EQ(p.time.text, "job_time0");
    // Exactly the price of one search is enough.
    V().act_points = 8;
    Run("rand 1\ncall Job_scr.Search_work");
    EXPECT_EQ(V().job_pos, 4);
}

TEST_F(Job, PromotionNeedsProfessionAtThePositionHeld) {
    struct Case {
        int pos, prof;
        bool allowed;
    };
    // The profession skill must be at least the position held, not the one asked for: position 4
    // needs 4 to be promoted to 5.
    const Case cases[] = {{1, 0, false}, {1, 1, true},  {4, 3, false},
                          {4, 4, true},  {5, 4, false}, {5, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.pos << " profession " << c.prof);
        V().job_pos = c.pos;
        V().sk_prof = c.prof;
        V().promotion_chns = 1;
        Run("rand 0.5\ncall Job_scr.Ask_prom");
        std::string n = Notices();
        if (!c.allowed) {
            EXPECT_EQ(n, "notice: no_job_skill\n");
            EXPECT_EQ(V().job_pos, c.pos);
            EXPECT_EQ(V().promotion_chns, 1);
            // The refusal comes before the draw, so the queued 0.5 is removed to keep it from the
            // next case.
            app->rnd.Clear_queue();
        } else {
            // Position 5 is the top, so success leaves the player there and pays a bonus instead,
            // whose size is not checked here.
            EXPECT_EQ(V().job_pos, std::min(c.pos + 1, 5));
            EXPECT_EQ(V().promotion_chns, 0);
        }
    }
    V().job_pos = 0;
    Run("call Job_scr.Ask_prom");
    EXPECT_EQ(Notices(), "notice: job_need\n");
}

TEST_F(Job, PromotionRecordsTheRungAndResetsTheChance) {
    V().job_pos = 2;
    V().sk_prof = 5;
    V().promotion_chns = 0.3f;
    // The draw equals the chance and still wins, so the comparison includes equality.
    Run("rand 0.3\ncall Job_scr.Ask_prom");
    EXPECT_EQ(Notices(), "notice: got_prom\n");
    EXPECT_EQ(V().job_pos, 3);
    // The new position is recorded as it is reached, which lets a later search start from it after
    // quitting.
    EXPECT_EQ(V().former_job, 3);
    EXPECT_EQ(V().promotion_chns, 0);
    EXPECT_EQ(G().job_scr.panel.prom_btn.caption, "ask_prom 0.00%");
}

TEST_F(Job, RefusalsDriveTheChanceBelowZeroWhereNothingSucceeds) {
    V().job_pos = 1;
    V().sk_prof = 5;
    V().promotion_chns = 0.05f;
    // Each refusal takes 0.1 off the chance, 0.05 to -0.05 to -0.15, with no floor at 0.
    Run("rand 0.5 0.5\ncall Job_scr.Ask_prom\ncall Job_scr.Ask_prom");
    EXPECT_EQ(Notices(), "notice: no_prom\nnotice: no_prom\n");
    EXPECT_NEAR(V().promotion_chns, -0.15f, 1e-6);
    EXPECT_EQ(G().job_scr.panel.prom_btn.caption, "ask_prom -15.00%");
    // Even the lowest draw cannot beat a negative chance.
    Run("rand 0\ncall Job_scr.Ask_prom");
    EXPECT_EQ(Notices(), "notice: no_prom\n");
    EXPECT_EQ(V().job_pos, 1);
    EXPECT_NEAR(V().promotion_chns, -0.25f, 1e-6);
    // A contract climbs back a tenth.
    V().in_points = 10;
    // A contract costs 10 in_points, so the second call below finds none left and is refused.
    Run("call Job_scr.Get_contract");
    EXPECT_EQ(Notices(), "notice: contr_achiv\n");
    EXPECT_EQ(V().in_points, 0);
    EXPECT_NEAR(V().promotion_chns, -0.15f, 1e-6);
    Run("call Job_scr.Get_contract");
    EXPECT_EQ(Notices(), "notice: no_ip\n");
}

TEST_F(Job, TopPositionPaysABonusInsteadOfAPromotion) {
    struct Case {
        float r;
        int64_t bonus;
        const char* notice;
    };
    // The bonus is 67,500 + 450,000 x r: a draw of 0.5 gives 67,500 + 225,000 = 292,500.
    const Case cases[] = {{0, 67500, "notice: max_job_txt(67,500)\n"},
                          {1, 517500, "notice: max_job_txt(517,500)\n"},
                          {0.5f, 292500, "notice: max_job_txt(292,500)\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        V().job_pos = 5;
        V().sk_prof = 5;
        V().promotion_chns = 0.4f;
        int64_t money = V().money;
        // Two draws are used in order: 0.1 against the chance of 0.4 to win, then r for the size
        // of the bonus.
        Run("rand 0.1 " + std::to_string(c.r) + "\ncall Job_scr.Ask_prom");
        EXPECT_EQ(Notices(), c.notice);
        EXPECT_EQ(V().money, money + c.bonus);
        EXPECT_EQ(V().job_pos, 5);
        // The chance is spent by the bonus just as by a promotion, although the position does not
        // change.
        EXPECT_EQ(V().promotion_chns, 0);
    }
}

TEST_F(Job, HardWorkAndContracts) {
    // The missing job is reported first; the points are checked after it, and 5 are one short of
    // the 6 needed.
    Run("call Job_scr.Work_hard");
    EXPECT_EQ(Notices(), "notice: job_need\n");
    V().job_pos = 1;
    V().act_points = 5;
    Run("call Job_scr.Work_hard");
    EXPECT_EQ(Notices(), "notice: no_AP\n");
    EXPECT_EQ(V().act_points, 5);

    V().act_points = 6;
    V().promotion_chns = 0;
    V().skill_progress[5] = 10;
    // One round of hard work uses all 6 points, adds 0.01 to the chance and 3 to the progress at
    // index 5, and shows no notice.
    Run("call Job_scr.Work_hard");
    EXPECT_EQ(Notices(), "");
    EXPECT_EQ(V().act_points, 0);
    EXPECT_FLOAT_EQ(V().promotion_chns, 0.01f);
    EXPECT_EQ(V().skill_progress[5], 13);
    EXPECT_EQ(G().job_scr.panel.prom_btn.caption, "ask_prom 1.00%");

    // A contract needs no job.
    V().job_pos = 0;
    V().in_points = 25;
    Run("call Job_scr.Get_contract");
    EXPECT_EQ(V().in_points, 15);
    // 0.01 from the hard work and 0.1 from the contract.
    EXPECT_FLOAT_EQ(V().promotion_chns, 0.11f);
}

TEST_F(Job, WeeklySalaryAndTheFloorOfActionPoints) {
    V().job_pos = 2;
    V().promotion_chns = 0.2f;
    V().act_points = -3;
    int64_t money = V().money;
    G().msg.Clear_log();
    // A week in a job pays the salary of the position, adds 0.01 to the chance, lifts negative
    // action points to 0 and logs the pay.
    G().job_scr.Next_move();
    EXPECT_EQ(V().money, money + 1375);
    EXPECT_FLOAT_EQ(V().promotion_chns, 0.21f);
    EXPECT_EQ(V().act_points, 0);
    EXPECT_EQ(Run("print log"), "log: pers_salary1,375\n");

    // Without a job nothing is paid and a short week stays short.
    V().job_pos = 0;
    V().act_points = -3;
    G().msg.Clear_log();
    G().job_scr.Next_move();
    EXPECT_EQ(V().act_points, -3);
    EXPECT_EQ(Run("print log"), "");
}

TEST_F(Job, DamagedPositionsDoNotBreakTheLadder) {
    // Values outside the tables are read as the nearest valid ones: position 9 is paid and shown
    // as 5, and pay level -4 shows the price of level 0.
    V().job_pos = 9;
    V().freel_pay_set = -4;
    int64_t money = V().money;
    G().job_scr.Next_move();
    EXPECT_EQ(V().money, money + 8750);
    EXPECT_EQ(G().job_scr.panel.position.text, "job_posjob_5");
    EXPECT_EQ(G().job_scr.panel.freel_pay.caption, "224");
}
