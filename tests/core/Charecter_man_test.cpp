#include <algorithm>
#include <cmath>

#include "support/Game_fixture.h"

namespace {
// A character with nothing: no maids, no car, no job, no company, no skill.
void Plain(Variables& V) {
    V.maids = false;
    V.car = 0;
    V.house = 0;
    V.food = 0;
    V.insurance = false;
    V.sk_time_man = 0;
    V.job_pos = 0;
    V.bus_data.clear();
    V.health = 100;
    V.happines = 100;
}

int Bracket(int age) {
    return age < 25 ? 0 : age < 30 ? 1 : age < 45 ? 2 : age < 55 ? 3 : 4;
}
}  // namespace

class Character : public Game_fixture {
protected:
    Charecter_man& C() { return G().charecter_man; }
};

TEST_F(Character, StartLinesOpenTheFirstWeekWithoutChangingTheCharacter) {
    New_game();
    EXPECT_EQ(G().msg.log, (std::vector<std::string>{"pers_age: 18", "time_man_txt(0)",
                                                     "happy_penalty: n_AP(-2)", "food_bonus: 0",
                                                     "car_bonus: 0", "house_bonus: 0"}));
    Game_config cfg(Game_config::Default_path());
    EXPECT_EQ(V().act_points, cfg.start.act_points);
    EXPECT_EQ(V().health, cfg.start.health);
    EXPECT_EQ(V().happines, cfg.start.happines);
    EXPECT_EQ(V().age, cfg.start.age);
    EXPECT_EQ(V().till_age_turns, cfg.start.till_age_turns);
    EXPECT_TRUE(G().msg.notices.empty());
}

TEST_F(Character, ActionPointsOfTheWeek) {
    New_game();
    G().job_scr.job_ap_price = 10;
    const int maids = G().spendings_calc.maids_ap_bonus, car = G().spendings_calc.transp_ap_bonus;
    struct Case {
        float happy;
        bool maids;
        int car, time_man, job, ceo_companies;
        int expected;
    };
    const Case cases[] = {
        {100, false, 0, 0, 0, 0, 16},
        {5, false, 0, 0, 0, 0, 6},  // band 0 costs 10
        {9.99f, false, 0, 0, 0, 0, 6},
        {10, false, 0, 0, 0, 0, 8},       // band 1
        {89.99f, false, 0, 0, 0, 0, 15},  // band 8
        {90, false, 0, 0, 0, 0, 16},
        {0, false, 0, 0, 0, 0, 6},
        {100, true, 3, 5, 0, 0, 16 + maids + car + 7},
        {100, false, 0, 2, 1, 0, 16 + 2 - 10},
        // Three companies run personally: 24 points, and the week can start
        // below zero.
        {0, false, 0, 0, 1, 3, 16 - 10 - 10 - 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "happiness " << c.happy << " companies " << c.ceo_companies);
        Plain(V());
        V().happines = c.happy;
        V().maids = c.maids;
        V().car = c.car;
        V().sk_time_man = c.time_man;
        V().job_pos = c.job;
        V().bus_man_ap = 8;
        V().bus_data.resize(size_t(c.ceo_companies) + 1);  // one company run by someone else
        for (size_t i = 0; i < size_t(c.ceo_companies); ++i) V().bus_data[i].you_ceo = true;
        G().msg.Clear_log();
        int before = V().act_points;
        EXPECT_EQ(C().Report_f_time(), c.expected);
        EXPECT_EQ(V().act_points, before);  // a report changes nothing
        EXPECT_EQ(C().bus_ceo_time, 8 * c.ceo_companies);
        ASSERT_EQ(G().msg.log.size(), 2u);

        V().act_points = 99;
        Run("rand 1\ncall Charecter_man.Next_move");
        EXPECT_EQ(V().act_points, c.expected) << "left-over points are lost";
        EXPECT_EQ(G().msg.log.back(), "bus_time_txt(" + std::to_string(8 * c.ceo_companies) + ")");
    }
    Plain(V());
    V().happines = 5;
    V().sk_time_man = 5;
    G().msg.Clear_log();
    C().Calculate_AP();
    EXPECT_EQ(G().msg.log,
              (std::vector<std::string>{"time_man_txt(7)", "happy_penalty: n_AP(-10)"}));
    V().happines = 95;
    G().msg.Clear_log();
    C().Calculate_AP();
    EXPECT_EQ(G().msg.log[1], "happy_penalty: n_AP(0)");
}

TEST_F(Character, BirthdaysRaiseTheStandardsAndTheInsuranceBracket) {
    New_game();
    Plain(V());
    V().age = 24;
    V().till_age_turns = 1;
    V().insurance_set = 0;
    Run("rand 1\ncall Charecter_man.Next_move");
    EXPECT_EQ(V().age, 25);
    EXPECT_EQ(V().till_age_turns, 52);
    ASSERT_EQ(G().msg.notices.size(), 1u);
    EXPECT_EQ(G().msg.notices[0]->msg_txt.text, "grow_up");
    EXPECT_EQ(C().food_level, 1);
    EXPECT_EQ(C().car_level, 2);
    EXPECT_EQ(C().house_level, 2);
    EXPECT_EQ(V().insurance_set, 1);

    // The other weeks of the year only count down; an ordinary birthday has
    // no notice.
    Run("close notices");
    V().till_age_turns = 2;
    Run("rand 1\ncall Charecter_man.Next_move");
    EXPECT_EQ(V().age, 25);
    EXPECT_EQ(V().till_age_turns, 1);
    Run("rand 1\ncall Charecter_man.Next_move");
    EXPECT_EQ(V().age, 26);
    EXPECT_TRUE(G().msg.notices.empty());

    // Every age has its standards; the bracket never passes 4.
    struct Case {
        int age, food, car, house, bracket;
    };
    const Case cases[] = {{18, 0, 0, 0, 0}, {24, 0, 0, 0, 0}, {25, 1, 2, 2, 1}, {29, 1, 2, 2, 1},
                          {30, 2, 5, 5, 2}, {44, 2, 5, 5, 2}, {45, 3, 6, 6, 3}, {54, 3, 6, 6, 3},
                          {55, 3, 7, 7, 4}, {64, 3, 7, 7, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        V().age = c.age;
        C().Calculate_hh();
        EXPECT_EQ(C().food_level, c.food);
        EXPECT_EQ(C().car_level, c.car);
        EXPECT_EQ(C().house_level, c.house);
        EXPECT_EQ(V().insurance_set, c.bracket);
    }
    V().age = 54;
    V().till_age_turns = 1;
    V().insurance_set = 4;
    C().Age_check();
    EXPECT_EQ(V().insurance_set, 4);
}

TEST_F(Character, IllnessDrawsOnceAWeekAndIsCappedAtThirtyFivePercent) {
    New_game();
    struct Case {
        float health, draw;
        bool ill;
    };
    const Case cases[] = {
        {100, 0, false},   // full health never falls ill
        {0, 0.34f, true},  // the chance is capped at 0.35, not 1
        {0, 0.35f, false}, {65, 0.34f, true}, {90, 0.05f, true}, {90, 0.2f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "health " << c.health << " draw " << c.draw);
        Run("close notices");
        Plain(V());
        V().health = c.health;
        V().money = 1000;
        V().insurance_set = 0;
        app->rnd.Clear_queue();
        app->rnd.Queue(c.draw);
        C().Illness_check();
        EXPECT_EQ(app->rnd.Queued(), 0u) << "exactly one draw";
        EXPECT_EQ(V().money, c.ill ? 1000 - 15000 : 1000);
        EXPECT_EQ(G().msg.notices.size(), c.ill ? 1u : 0u);
    }
}

TEST_F(Character, AnIllnessCostsTimeAndUninsuredMoneyEvenIntoDebt) {
    New_game();
    Plain(V());
    V().age = 60;
    V().health = 0;
    V().money = 1000;
    V().act_points = 25;
    // The illness comes after the week's points are granted: 16 - 10 of the
    // unhappy band, then -10 for the illness, raised to 0.
    V().happines = 0;
    Run("rand 0\ncall Charecter_man.Next_move");
    EXPECT_EQ(V().act_points, 0);
    EXPECT_EQ(V().money, 1000 - 105000);
    ASSERT_EQ(G().msg.notices.size(), 1u);
    EXPECT_EQ(G().msg.notices[0]->msg_txt.text, "ill_paid_txt(105,000)");
    // In debt, the next turn is blocked.
    int turns = G().scene_manager.turns_played;
    Run("next");
    EXPECT_EQ(G().scene_manager.turns_played, turns);
    EXPECT_TRUE(G().scene_manager.bank_msg.shown);

    Run("close notices");
    V().insurance = true;
    V().money = 1000;
    V().health = 0;
    V().happines = 100;
    Run("rand 0\ncall Charecter_man.Next_move");
    EXPECT_EQ(V().act_points, 6);
    EXPECT_EQ(V().money, 1000);
    ASSERT_EQ(G().msg.notices.size(), 1u);
    EXPECT_EQ(G().msg.notices[0]->msg_txt.text, "ill_insurance");
}

TEST_F(Character, TheWayOfLifeMovesHealthAndHappinessEveryWeek) {
    New_game();
    Plain(V());
    // Food above the standard at 20: health climbs by 5 up to 100.
    V().age = 20;
    V().food = 3;
    V().health = 92;
    for (float want : {97.0f, 100.0f, 100.0f}) {
        Run("rand 1\ncall Charecter_man.Next_move");
        EXPECT_EQ(V().health, want);
    }
    // A car and a house below the standard at 30 cost 3 and 7 happiness a
    // week, down to 0; bad food costs 5 health.
    V().age = 30;
    V().food = 1;
    V().car = 1;
    V().house = 4;
    V().health = 7;
    V().happines = 25;
    for (float want : {15.0f, 5.0f, 0.0f}) {
        Run("rand 1\ncall Charecter_man.Next_move");
        EXPECT_EQ(V().happines, want);
    }
    EXPECT_EQ(V().health, 0);
    auto& log = G().msg.log;
    EXPECT_NE(std::find(log.begin(), log.end(), "food_bonus: -5"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "car_bonus: -3"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "house_bonus: -7"), log.end());
    // Above the standard: +3 and +7, capped at 100.
    V().car = 7;
    V().house = 6;
    V().happines = 95;
    Run("rand 1\ncall Charecter_man.Next_move");
    EXPECT_EQ(V().happines, 100);
    EXPECT_EQ(C().car_bonus, 3);
    EXPECT_EQ(C().house_bonus, 7);
}

TEST_F(Character, TheTurnStepRunsInItsOrder) {
    New_game();
    Plain(V());
    V().age = 30;
    V().till_age_turns = 1;
    V().happines = 95;
    V().health = 50;
    Run("rand 0.9\nnext");
    auto& log = G().msg.log;
    ASSERT_GE(log.size(), 8u);
    // Ageing comes first: the age line already shows the birthday.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 8),
              (std::vector<std::string>{"pers_age: 31", "time_man_txt(0)", "happy_penalty: n_AP(0)",
                                        "food_bonus: -5", "car_bonus: -3", "house_bonus: -7",
                                        "bus_time_txt(0)", log[7]}));
    EXPECT_EQ(log[7].rfind("spending_header:", 0), 0u);
    // The penalty uses the happiness before this week's change.
    EXPECT_EQ(V().act_points, 16);
    EXPECT_EQ(V().happines, 85);
    EXPECT_EQ(V().health, 45);
}

// A few years of a life through the console: every turn the money falls by
// exactly the week's living costs and illnesses, the age and the insurance
// bracket follow the calendar of birthdays, and illness strikes exactly when
// the chance of the health at the start of the week beats the draw.
TEST_F(Character, AScriptedLifeAddsUp) {
    New_game();
    Run("set age 24\nset till_age_turns 2\nset money 10000000\nset health 100\nset happines 100\n"
        "set food 0\nset insurance False");
    const Spendings_calc& sc = G().spendings_calc;
    const float draws[] = {0.5f, 0.02f, 0.3f, 0.1f, 0.34f, 0.6f, 0.2f};
    int age = 24, till = 2, ill_turns = 0, insured_ill = 0;
    for (int turn = 0; turn < 6 * 52; ++turn) {
        SCOPED_TRACE(turn);
        // Half-way the character takes out insurance and buys a car and a
        // flat, through the living-costs panel.
        if (turn == 150) {
            const int64_t before = V().money;
            Run("show Spendings_show\ncall Spendings_calc.Set_insurance true\n"
                "call Spendings_calc.Buy_car 2\ncall Spendings_calc.Buy_house 2\n"
                "call Spendings_calc.Set_food 2\nhide Spendings_show");
            ASSERT_EQ(before - V().money, sc.car_buy_price[2] + sc.house_buy_price[2]);
        }
        float draw = draws[turn % 7];
        const int64_t money = V().money;
        const float health = V().health, happy = V().happines;
        Run("close notices\nrand " + num::Float(draw) + "\nnext");

        if (--till == 0) {
            till = 52;
            ++age;
        }
        ASSERT_EQ(V().age, age);
        ASSERT_EQ(V().till_age_turns, till);
        ASSERT_EQ(V().insurance_set, Bracket(age));

        int64_t living = sc.car_weekly_spent[size_t(V().car)] +
                         sc.house_weekly_spent[size_t(V().house)] + sc.food_cost[size_t(V().food)] +
                         (V().insurance ? sc.insurance_cost[size_t(Bracket(age))] : 0);
        ASSERT_EQ(V().total_life_spend, living);
        bool ill = std::clamp((100 - health) / 100, 0.0f, 0.35f) > draw;
        int64_t treatment =
            ill && !V().insurance ? Charecter_man::illnes_cost[size_t(Bracket(age))] : 0;
        ASSERT_EQ(money - V().money, living + treatment);
        ASSERT_EQ(G().msg.notices.size(),
                  size_t(ill) + size_t(till == 52 && (age == 25 || age == 30)));
        if (ill) {
            ++ill_turns;
            insured_ill += V().insurance;
        }
        // Health moves by the food against the standard, happiness by the
        // car and the house; the penalty took the happiness of last week.
        const Charecter_man::Way_of_life w = G().charecter_man.Expected();
        ASSERT_EQ(V().health, std::clamp(health + w.food_bonus, 0.0f, 100.0f));
        ASSERT_EQ(V().happines,
                  std::clamp(std::clamp(happy + w.car_bonus, 0.0f, 100.0f) + w.house_bonus, 0.0f,
                             100.0f));
        int grant = 16 + (V().car > 0 ? sc.transp_ap_bonus : 0) -
                    Charecter_man::happy_penalty[size_t(std::clamp(int(happy / 10), 0, 10))];
        ASSERT_EQ(V().act_points, ill ? std::max(grant - 10, 0) : grant);
    }
    EXPECT_EQ(age, 30);
    EXPECT_GT(ill_turns, 20);
    EXPECT_GT(insured_ill, 5);
    EXPECT_LT(insured_ill, ill_turns);
}
