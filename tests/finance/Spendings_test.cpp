#include <regex>

#include "support/Config_edit.h"
#include "support/Game_fixture.h"


class Spendings : public Game_fixture {
protected:
    void SetUp() override {
        Game_fixture::SetUp();
        New_game();
        V().money = 0;
        V().food = 0;
        V().car = 0;
        V().house = 0;
        V().maids = false;
        V().insurance = false;
        V().insurance_set = 0;
        Run("show Spendings_show");
    }
    Spendings_calc& SC() { return G().spendings_calc; }
    Spendings_tbl& P() { return G().spendings_show.panel; }
    std::string Notices() {
        std::string s;
        for (auto& n : G().msg.notices) s += n->msg_txt.text + ";";
        return s;
    }
};

// The catalogue is ours to choose, but the game leans on its shape: the
// standards of each age must be payable by a career of that age, the plain
// life of the start must last a few months, and luxury must cost more than a
// salary.
TEST_F(Spendings, CatalogueFitsTheStandardsOfEachAge) {
    EXPECT_EQ(SC().car_buy_price.size(), 11u);
    EXPECT_EQ(SC().house_buy_price.size(), 10u);
    EXPECT_EQ(SC().maids_cost.size(), 10u);
    EXPECT_EQ(SC().food_cost.size(), 4u);
    EXPECT_EQ(SC().insurance_cost.size(), 5u);
    EXPECT_GT(SC().transp_ap_bonus, 0);
    EXPECT_GT(SC().maids_ap_bonus, 0);

    Game_config cfg(Game_config::Default_path());
    int64_t plain = SC().food_cost[0] + SC().car_weekly_spent[0] + SC().house_weekly_spent[0];
    EXPECT_GE(cfg.start.money / plain, 12) << "the start should last about three months";
    // Standards by age bracket (food, car, house), the years spent in the
    // bracket, and the weekly pay of the job a modest career holds then: one
    // rung of the ladder per bracket (625 … 8,750).
    struct Standard {
        int food, car, house, years;
        int64_t pay;
    };
    const Standard st[] = {{0, 0, 0, 7, 625},
                           {1, 2, 2, 5, 1375},
                           {2, 5, 5, 15, 3000},
                           {3, 6, 6, 10, 5000},
                           {3, 7, 7, 10, 8750}};
    auto weekly = [&](const Standard& s, int b) {
        return SC().food_cost[size_t(s.food)] + SC().car_weekly_spent[size_t(s.car)] +
               SC().house_weekly_spent[size_t(s.house)] + SC().insurance_cost[size_t(b)];
    };
    auto buy = [&](const Standard& s) {
        return SC().car_buy_price[size_t(s.car)] + SC().house_buy_price[size_t(s.house)];
    };
    for (int b = 0; b < 5; ++b) {
        SCOPED_TRACE(b);
        EXPECT_LT(weekly(st[b], b), st[b].pay) << "the standard is payable at that age";
        if (b == 0) continue;
        // Reaching it: the previous standard sold back, plus the savings of
        // the years before while the pay climbed to this rung.
        const Standard& prev = st[b - 1];
        int64_t saved =
            int64_t(prev.years) * 52 * ((prev.pay + st[b].pay) / 2 - weekly(prev, b - 1));
        EXPECT_LE(buy(st[b]), buy(prev) + saved);
    }
    EXPECT_GT(SC().house_weekly_spent[9] + SC().car_weekly_spent[10], 8750);
}

TEST_F(Spendings, BuyingNeedsThePriceAndSellingGivesItAllBack) {
    const int64_t car = SC().car_buy_price[3];
    V().money = car - 1;
    Run("call Spendings_show.Show_buy_car\ncall Spendings_calc.Buy_car 3");
    EXPECT_EQ(Notices(), "no_money;");
    EXPECT_EQ(V().car, 0);
    EXPECT_EQ(V().money, car - 1);
    EXPECT_TRUE(P().buy_car_tbl.shown) << "a refused purchase leaves the panel open";

    V().money = car;
    Run("call Spendings_calc.Buy_car 3");
    EXPECT_EQ(V().car, 3);
    EXPECT_EQ(V().money, 0);
    EXPECT_FALSE(P().buy_car_tbl.shown);
    EXPECT_FALSE(P().buy_car_btn.visible);
    EXPECT_TRUE(P().sell_car_btn.visible);
    EXPECT_EQ(P().transport_cost.text, num::Group(SC().car_weekly_spent[3]));
    EXPECT_EQ(P().car_picture.index, 3);

    const int64_t house = SC().house_buy_price[9];
    V().money = house + 5;
    Run("call Spendings_show.Show_buy_house\ncall Spendings_calc.Buy_house 9");
    EXPECT_EQ(V().house, 9);
    EXPECT_FALSE(P().buy_house_tbl.shown);
    Run("call Spendings_calc.Sell_house\ncall Spendings_calc.Sell_car");
    EXPECT_EQ(V().money, house + 5 + car);
    EXPECT_EQ(V().house, 0);
    EXPECT_EQ(V().car, 0);
    EXPECT_TRUE(P().buy_car_btn.visible);
    EXPECT_FALSE(P().sell_house_btn.visible);
    // Nothing to sell: nothing happens, no message.
    Run("call Spendings_calc.Sell_house\ncall Spendings_calc.Sell_car");
    EXPECT_EQ(V().money, house + 5 + car);
    EXPECT_EQ(Notices(), "no_money;");
}

// What a button cannot offer is refused whoever asks: a second car would make
// the first vanish without its price, an entry outside the catalogue would
// read past it.
TEST_F(Spendings, OperationsOutsideTheCatalogueChangeNothing) {
    V().money = 10000000;
    Run("call Spendings_calc.Buy_car 2");
    Run("call Spendings_calc.Buy_car 5\ncall Spendings_calc.Buy_car 11\ncall "
        "Spendings_calc.Buy_car -1\n"
        "call Spendings_calc.Buy_house 0\ncall Spendings_calc.Buy_house 10\ncall "
        "Spendings_calc.Set_food 4\n"
        "call Spendings_calc.Set_food -1");
    EXPECT_EQ(V().car, 2);
    EXPECT_EQ(V().house, 0);
    EXPECT_EQ(V().food, 0);
    EXPECT_EQ(V().money, 10000000 - SC().car_buy_price[2]);
    // A damaged save with levels out of range costs the nearest entries.
    V().car = 42;
    V().house = -3;
    V().food = 9;
    V().maids = true;
    SC().Calculate();
    EXPECT_EQ(V().total_life_spend, SC().car_weekly_spent[10] + SC().house_weekly_spent[0] +
                                        SC().food_cost[3] + SC().maids_cost[0]);
    G().spendings_show.Change_text();
}

TEST_F(Spendings, TheWeekPaysWhatIsOwnedWhenTheTurnRuns) {
    V().money = 500000;
    V().food = 1;
    Run("call Spendings_calc.Buy_house 2");
    const int64_t after_buy = V().money;
    Run("call Spendings_calc.Next_move");
    int64_t want = SC().house_weekly_spent[2] + SC().car_weekly_spent[0] + SC().food_cost[1];
    EXPECT_EQ(V().total_life_spend, want);
    EXPECT_EQ(V().money, after_buy - want);
    EXPECT_EQ(G().msg.log.back(), "spending_header: " + num::Group(want));
    // No check against the cash: the payment drives it below zero.
    V().money = 10;
    Run("call Spendings_calc.Next_move");
    EXPECT_EQ(V().money, 10 - want);
}

TEST_F(Spendings, MaidsAndInsuranceFollowTheHouseAndTheAgeAtOnce) {
    V().money = 1000000;
    Run("call Spendings_calc.Set_maids true");
    EXPECT_EQ(P().maids_cost.text, num::Group(SC().maids_cost[0]));
    EXPECT_TRUE(P().maids_tog.on);
    Run("call Spendings_calc.Buy_house 3");
    EXPECT_EQ(P().maids_cost.text, num::Group(SC().maids_cost[3]));
    Run("call Spendings_calc.Sell_house");
    EXPECT_EQ(P().maids_cost.text, num::Group(SC().maids_cost[0]));
    const int64_t base = SC().food_cost[0] + SC().car_weekly_spent[0] + SC().house_weekly_spent[0];
    EXPECT_EQ(V().total_life_spend, base + SC().maids_cost[0]);
    Run("call Spendings_calc.Set_maids false");
    EXPECT_EQ(P().maids_cost.text, "0");

    Run("call Spendings_calc.Set_insurance true");
    EXPECT_EQ(P().insurance_cost.text, num::Group(SC().insurance_cost[0]));
    EXPECT_EQ(V().total_life_spend, base + SC().insurance_cost[0]);
    Run("call Spendings_calc.Set_insurance false");
    EXPECT_EQ(P().insurance_cost.text, "0");
    EXPECT_FALSE(P().insurance_tog.on);
    EXPECT_EQ(V().total_life_spend, base);

    // The 25th birthday moves the bracket in the character's step, and the
    // living costs of that very turn charge the new price.
    Run("call Spendings_calc.Set_insurance true");
    V().age = 24;
    V().till_age_turns = 1;
    V().health = 100;
    Run("rand 1\nnext");
    EXPECT_EQ(V().insurance_set, 1);
    EXPECT_EQ(V().total_life_spend, base + SC().insurance_cost[1]);
    EXPECT_EQ(P().insurance_cost.text, num::Group(SC().insurance_cost[1]));
}

TEST_F(Spendings, PanelShowsTheCatalogueAndExplainsItsNumbers) {
    auto& p = P();
    EXPECT_EQ(p.header.text, "spending_header");
    EXPECT_EQ(p.food_set.options, (std::vector<std::string>{"food_name_1", "food_name_2",
                                                            "food_name_3", "food_name_4"}));
    EXPECT_EQ(p.transp_bonus.text,
              "transp_bonus: n_AP(" + std::to_string(SC().transp_ap_bonus) + ")");
    EXPECT_EQ(p.maids_bonus.text, "maids_bonus: n_AP(" + std::to_string(SC().maids_ap_bonus) + ")");
    // The drop-down, as the window moves it: the choice is made, the caption
    // follows, and the redraw does not choose again.
    p.food_set.Set_value(2);
    EXPECT_EQ(V().food, 2);
    EXPECT_EQ(p.food_set.caption, "food_name_3");
    EXPECT_EQ(p.food_cost.text, num::Group(SC().food_cost[2]));
    p.insurance_tog.Set_on(true);
    EXPECT_TRUE(V().insurance);

    // Each purchase entry k shows car k.
    auto& cars = p.buy_car_tbl.cars;
    ASSERT_EQ(cars.Size(), 10u);
    EXPECT_EQ(cars[4].price.text, "for_sum_txt(" + num::Group(SC().car_buy_price[5]) + ")");
    EXPECT_EQ(cars[4].weekly.text, num::Group(SC().car_weekly_spent[5]) + "per_week");
    EXPECT_EQ(cars[4].picture.index, 5);
    EXPECT_EQ(cars[4].buy_btn.caption, "buy");
    ASSERT_EQ(p.buy_house_tbl.houses.Size(), 9u);
    EXPECT_EQ(p.buy_house_tbl.houses[8].picture.index, 9);
    V().money = SC().car_buy_price[1];
    cars[0].buy_btn.Click();
    EXPECT_EQ(V().car, 1);

    // Why health and happiness move: at 18 cheap food is the standard, so
    // healthy food adds 5 a week; any car is above it.
    EXPECT_EQ(p.food_cost.tooltip, "food_bonus: +5");
    EXPECT_EQ(p.transport_cost.tooltip, "car_bonus: +3\ntransp_bonus: n_AP(" +
                                            std::to_string(SC().transp_ap_bonus) +
                                            ")\nluxury_points: 15");

    // A total of zero or less shows "0".
    for (auto* t :
         {&SC().food_cost, &SC().car_weekly_spent, &SC().house_weekly_spent, &SC().insurance_cost})
        std::fill(t->begin(), t->end(), 0);
    Run("call Spendings_calc.Set_food 0");
    EXPECT_EQ(p.total_sum.text, "0");

    // Hiding the panel closes its purchase panels.
    Run("call Spendings_show.Show_buy_house\nhide Spendings_show");
    EXPECT_FALSE(p.buy_house_tbl.shown);
}

TEST_F(Spendings, ABrokenCatalogueNamesTheEntry) {
    const std::string shipped = Shipped_config();
    struct Case {
        std::string from, to, says;
    };
    const Case cases[] = {
        {"<car buy=\"6000\"    weekly=\"60\"/>", "", "expected 11 <car> entries"},
        {"<house buy=\"190000\"", "<house buy=\"100000\"", "living[0]/house[3]: buy must rise"},
        {"<food weekly=\"450\"/>", "<food weekly=\"lots\"/>", "living[0]/food[2]: weekly is not"},
        {"transport_ap=\"3\"", "transport_ap=\"-3\"", "must not be negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const std::string error = Game_scene_error(Replaced(shipped, c.from, c.to));
        EXPECT_NE(error.find(c.says), std::string::npos) << "reported: " << error;
    }
}
