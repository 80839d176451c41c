/*
 * Trains the seven skills through the console and checks progress, levels, costs and the skills
 * panel. A chosen skill index directs books, courses and potions, while work on the job and
 * freelancing feed fixed skills of their own. A gain is added to that skill's progress; reaching
 * the level's threshold raises the level and clears the progress. Choose_skill therefore has to
 * come before the training call whenever a skill other than the first is meant.
 */
#include "career/Career_fixture.h"

class Skill_training : public Career {};

TEST_F(Skill_training, ACourseCrossingALevelStartsTheNextAtZero) {
    // A course adds 6, so 148 + 6 = 154 passes the 150 that level 0 needs. The surplus of 4 is
    // dropped and not carried into level 1. Index 3 of skill_progress belongs to sk_charism.
    std::string out = Run(
        "set sk_charism 0\nset skill_progress[3] 148\ncall Skills.Choose_skill 3\n"
        "call Skills.Courses\nget sk_charism\nget skill_progress[3]\nget money\nget act_points\n"
        "print notices");
    EXPECT_EQ(out,
              "sk_charism = 0\nskill_progress[3] = 148\n"  // the two sets
              "sk_charism = 1\nskill_progress[3] = 0\nmoney = 9999750\nact_points = 96\n"
              "notice: skill_upgraded\n");
    auto& p = G().skills.panel;
    EXPECT_EQ(p.chosen.text, "curr_skill: charisma");
    EXPECT_EQ(p.progress.text, "skill_progress: 0.00%");
    // The stars follow the new level at once.
    EXPECT_TRUE(p.rows[3].star0.visible);
    EXPECT_FALSE(p.rows[3].star1.visible);
}

TEST_F(Skill_training, EveryGainIsRaisedByTheSecurityChief) {
    // A bonus of a quarter, truncated after the product.
    V().security = 1;
    V().sec_bonus[1] = 0.25f;
    auto& sk = G().skills;
    struct Case {
        const char* op;
        int skill;
        int gain;
    };
    // The base gains are 4 for a book, 6 for a course and 15 for a potion. Times 1.25 they give 5,
    // 7.5 and 18.75, cut to 5, 7 and 18.
    const Case cases[] = {{"Skills.Read_book", 0, 5},
                          {"Skills.Courses", 1, 7},
                          {"Skills.Potion", 2, 18},
                          {"Skills.Hard_work", 5, 3},
                          {"Skills.Freelance", 6, 2}};
    // The potion case needs a diamond; with none it is refused.
    V().diamonds = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        V().skill_progress[size_t(c.skill)] = 0;
        // Skills 5 and 6 are left unchosen on purpose. Skill 2 is still the chosen one when
        // Hard_work and Freelance run, yet their gains land in 5 and 6.
        if (c.skill < 5) sk.Choose_skill(c.skill);
        Run(std::string("call ") + c.op);
        EXPECT_EQ(V().skill_progress[size_t(c.skill)], c.gain);
    }
    // Without a security chief the base rates apply.
    V().security = 0;
    V().skill_progress[0] = 0;
    sk.Choose_skill(0);
    Run("call Skills.Read_book\ncall Skills.Courses");
    // 4 from the book and 6 from the course, shown against 150: 10 / 150 = 6.67%.
    EXPECT_EQ(V().skill_progress[0], 10);
    EXPECT_EQ(sk.panel.progress.text, "skill_progress: 6.67%");
}

TEST_F(Skill_training, TopLevelRefusesEveryWayAndShowsProgressAgainstTenThousand) {
    V().sk_business = 5;
    // Index 2 goes with sk_business. At level 5 the divisor is 10000, so 50 shows as 0.50%.
    V().skill_progress[2] = 50;
    V().diamonds = 3;
    Run("show Skills\ncall Skills.Choose_skill 2");
    auto& p = G().skills.panel;
    EXPECT_EQ(p.progress.text, "skill_progress: 0.50%");
    EXPECT_TRUE(p.rows[2].star4.visible);
    Run("call Skills.Read_book\ncall Skills.Courses\ncall Skills.Potion");
    EXPECT_EQ(Notices(), "notice: max_skill_msg\nnotice: max_skill_msg\nnotice: max_skill_msg\n");
    // Points, money and diamonds are all untouched: the level is checked before anything is paid.
    EXPECT_EQ(V().act_points, 100);
    EXPECT_EQ(V().money, 10000000);
    EXPECT_EQ(V().diamonds, 3);
    // Training from the job at the top is dropped without a word.
    V().sk_prof = 5;
    V().sk_freel = 5;
    Run("call Skills.Hard_work\ncall Skills.Freelance");
    EXPECT_EQ(V().skill_progress[5], 0);
    EXPECT_EQ(V().skill_progress[6], 0);
    EXPECT_EQ(Notices(), "");
}

TEST_F(Skill_training, RefusalsComeInOrderAndChangeNothing) {
    struct Case {
        int ap;
        int64_t money;
        const char* notice;
    };
    // A course costs 4 points and 250 money, so 3 and 249 each fall one short.
    const Case cases[] = {{3, 10000, "notice: no_AP\n"},  // time is asked before money
                          {3, 0, "notice: no_AP\n"},
                          {4, 249, "notice: no_money\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        V().act_points = c.ap;
        V().money = c.money;
        // A start other than 0 lets the check catch both an unwanted gain and an unwanted reset.
        V().skill_progress[0] = 7;
        Run("call Skills.Courses");
        EXPECT_EQ(Notices(), c.notice);
        EXPECT_EQ(V().act_points, c.ap);
        EXPECT_EQ(V().money, c.money);
        EXPECT_EQ(V().skill_progress[0], 7);
    }
    V().act_points = 3;
    Run("call Skills.Read_book");
    EXPECT_EQ(Notices(), "notice: no_AP\n");
    EXPECT_EQ(V().skill_progress[0], 7);
    // The seven skill buttons are the only choices.
    Run("call Skills.Choose_skill 7\ncall Skills.Choose_skill -1");
    // Valid indexes run from 0 to 6. One outside them is ignored and the earlier choice, here the
    // first skill, stays.
    EXPECT_EQ(G().skills.skill_set, 0);
}

TEST_F(Skill_training, ThePotionCostsADiamondAndSavesAtOnce) {
    V().diamonds = 0;
    Run("call Skills.Potion");
    // This line has no "notice: " prefix, unlike the refusals for time and money.
    EXPECT_EQ(Notices(), "no_diamonds\n");
    EXPECT_EQ(V().skill_progress[0], 0);

    // A book does not save; the potion does, with the diamond already gone.
    V().diamonds = 2;
    Run("call Skills.Read_book");
    EXPECT_EQ(Run("print saved"), "none\n");
    Run("call Skills.Potion");
    EXPECT_EQ(V().diamonds, 1);
    // 4 from the book plus 15 from the potion, with no security bonus.
    EXPECT_EQ(V().skill_progress[0], 19);
    // The stored preferences already hold the lowered count, so the spent diamond would not come
    // back on loading.
    EXPECT_NE(Run("print prefs").find("diamonds = 1"), std::string::npos);
    EXPECT_NE(Run("print saved"), "none\n");
}

TEST_F(Skill_training, PanelShowsNamesStarsAndWays) {
    V().sk_time_man = 3;
    Run("show Skills");
    auto& p = G().skills.panel;
    EXPECT_EQ(p.rows[1].name.caption, "time_man");
    EXPECT_EQ(p.rows[6].name.caption, "freelancer");
    // Stars count from 0: level 3 fills star0 to star2, and the outlines begin at empty3.
    EXPECT_TRUE(p.rows[1].star2.visible);
    EXPECT_FALSE(p.rows[1].star3.visible);
    // Outlines fill the places of the stars not reached.
    EXPECT_FALSE(p.rows[1].empty2.visible);
    EXPECT_TRUE(p.rows[1].empty3.visible);
    EXPECT_TRUE(p.rows[0].empty0.visible);
    EXPECT_FALSE(p.rows[0].star0.visible);
    EXPECT_EQ(p.book_descr.text, "increase_skill time_price: n_AP(4)");
    EXPECT_EQ(p.course_descr.text, "increase_skill time_price: n_AP(4). price: 250");
    EXPECT_EQ(p.potion_descr.text, "increase_skill price: n_diamonds(1)");
    // Choosing by the row's own button.
    p.rows[5].name.Click();
    EXPECT_EQ(p.chosen.text, "curr_skill: professional");
}
