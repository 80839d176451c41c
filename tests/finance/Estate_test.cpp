/*
 * Checks property prices, purchases, rent and sales, through both the calculations and the panel's
 * dialogs. A purchase goes from opening the dialog through choosing a kind to Buy, which takes
 * money and action points and records the property with its price and rent. Next_move then moves
 * the prices, works out the rents from them and pays the total after tax. The owned properties
 * live in parallel lists that must keep the same length, and a property's place in them is its
 * index on the panel.
 */
#include "support/Game_fixture.h"

// Real estate through its panel and dialogs, with the estate's own weekly
// step (the economy step that calls the crisis is not needed here).
class Estate : public Game_fixture {
protected:
    // Cash, action points and the state of the economy are set after New_game, which would
    // overwrite them. Twenty points pay for three purchases at 6 each.
    void SetUp() override {
        Game_fixture::SetUp();
        New_game();  // country 0: rent taxed at 10 %
        V().money = 10000000;
        V().act_points = 20;
        V().e_index = 0;
    }
    Estate_calc& E() { return G().estate_calc; }
    Estate_show& P() { return E().estate_show; }
    // Follows the player's path, since E().Buy() takes the kind from the dialog's drop-down. It
    // needs at least 6 action points, or the dialog does not open.
    void Buy(int kind) {
        P().Open_buy_tbl();
        P().buy_tbl.options.Set_value(kind);
        E().Buy();
    }
    std::vector<std::string> Notices() {
        std::vector<std::string> n;
        for (auto& m : G().msg.notices) n.push_back(m->msg_txt.text);
        G().msg.Close_all_notices();
        return n;
    }
    using Strings = std::vector<std::string>;
    using Prices = std::vector<int64_t>;
};

TEST_F(Estate, PricesGrowEveryWeekAtTheRateOfTheEconomy) {
    // Single precision: 1.0005f x 1,000,000 is 1,000,499.94.
    struct Case {
        int32_t e_index;
        int64_t after;
    } cases[] = {{-2, 1000314}, {-1, 1000250}, {0, 1000499}, {1, 1001000}, {2, 1005000}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.e_index);
        V().e_index = c.e_index;
        // All five kinds get the same price, so one expected number checks that they share the
        // week's rate. Even the worst economy raises prices slightly.
        V().estate_prices.assign(5, 1000000);
        E().Next_move();
        EXPECT_EQ(V().estate_prices, Prices(5, c.after));
    }
}

TEST_F(Estate, ACrisisCutsFivePercentDownToTheFloors) {
    V().estate_prices = {160000, 900000, 2100000, 7100000, 20000000};
    // The floor wins when the cut would go below it: 2,100,000 x 0.95 = 1,995,000 is lifted to
    // 2,000,000, while 160,000 falls to 152,000, still above its floor of 150,000. The second list
    // sits on the floors and must not move.
    E().Crisis();
    EXPECT_EQ(V().estate_prices, (Prices{152000, 855000, 2000000, 7010000, 19000000}));
    V().estate_prices = {150000, 850000, 2000000, 7010000, 10000000};
    E().Crisis();
    EXPECT_EQ(V().estate_prices, (Prices{150000, 850000, 2000000, 7010000, 10000000}));
}

TEST_F(Estate, BuyingChecksTimeThenTheLimitThenMoney) {
    struct Case {
        const char* what;
        int32_t ap;
        size_t owned;
        int64_t money;
        std::string notice;
    } cases[] = {
        {"no time", 5, 10, 0, "no_AP"},
        {"at the limit", 6, 10, 0, "estate_limit_reach"},
        {"short of money", 6, 0, 179999, "no_money"},
    };
    // The first row fails all three checks and the second fails two, so the notice shows which
    // check comes first.
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        V().estate_prices[0] = 180000;
        // One entry per owned property goes into each of the three lists, keeping them equal in
        // length.
        V().estate_sizes.assign(c.owned, 0);
        V().estate_bought_prices.assign(c.owned, 1);
        V().estate_rates.assign(c.owned, 1);
        // The dialog opens only with enough points. They are lowered after that, so that the check
        // inside Buy is the one being tested.
        V().act_points = 20;
        P().Open_buy_tbl();
        P().buy_tbl.options.Set_value(0);
        V().act_points = c.ap;
        V().money = c.money;
        E().Buy();
        EXPECT_EQ(Notices(), Strings{c.notice});
        EXPECT_EQ(V().estate_sizes.size(), c.owned);
        EXPECT_EQ(V().money, c.money);
        EXPECT_EQ(V().act_points, c.ap);
    }
    V().act_points = 5;
    // Refused purchases may leave the dialog open, so it is closed first; the check below then
    // tells whether Open_buy_tbl opened it.
    P().buy_tbl.Hide();
    P().Open_buy_tbl();
    EXPECT_FALSE(P().buy_tbl.shown);
    EXPECT_EQ(Notices(), Strings{"no_AP"});
}

TEST_F(Estate, RentCountsFromThePurchaseAndIsPaidNextWeekOnThePriceThen) {
    V().estate_prices[2] = 2300000;
    Buy(2);
    EXPECT_FALSE(P().buy_tbl.shown);
    // Only the price is gone: the rent is recorded at once, but none is paid until the next weekly
    // step.
    EXPECT_EQ(V().money, 10000000 - 2300000);
    EXPECT_EQ(V().act_points, 14);
    EXPECT_EQ(V().estate_rates, Prices{3197});  // 2,300,000 x 0.00139
    EXPECT_EQ(V().total_rent, 3197);
    EXPECT_EQ(V().total_rent_taxed, 2877);
    G().msg.Clear_log();
    V().e_index = 2;  // +0.5 % this week
    // Prices move first and rent follows the new price: 2,311,500 x 0.00139 = 3,212.98, cut to
    // 3,212. Rent on the old price would still be 3,197.
    E().Next_move();
    EXPECT_EQ(V().estate_prices[2], 2311500);
    EXPECT_EQ(V().estate_rates, Prices{3212});
    EXPECT_EQ(V().total_rent_taxed, 2890);  // 90 % of 3,212
    EXPECT_EQ(V().money, 7700000 + 2890);
    EXPECT_EQ(G().msg.log, Strings{"rent_no_tax: 2,890"});
    // The accountant takes his share of the tax off.
    V().accountant = 5;
    // Recalculates without a weekly step, so only the tax changes: an accountant of 5 halves the
    // 10 % to 5 %.
    E().Calculate();
    EXPECT_EQ(V().total_rent_taxed, 3051);  // (1 - 0.5 x 0.1) x 3,212
}

TEST_F(Estate, WithNothingOwnedNoRentIsLogged) {
    G().msg.Clear_log();
    E().Next_move();
    EXPECT_TRUE(G().msg.log.empty());
    EXPECT_EQ(V().total_rent_taxed, 0);
}

TEST_F(Estate, SellingReturnsTheCurrentPriceOnce) {
    V().estate_prices[0] = 180000;
    Buy(0);
    Buy(1);
    Run("show Estate_show");
    V().estate_prices[0] = 200000;
    int64_t money = V().money;
    Run("call Estate_pref.Sell 0");
    ASSERT_TRUE(P().sell_tbl.shown);
    EXPECT_EQ(P().sell_tbl.question.text, "sell_est_q_txt(est_1_room; 200,000)");
    // Read before the sale, because removing entry 0 moves the second property into its place.
    int64_t other_rent = V().estate_rates[1];
    E().Sell_obj();
    // The sale pays today's 200,000, not the 180,000 paid at purchase.
    EXPECT_EQ(V().money, money + 200000);
    EXPECT_EQ(V().estate_sizes, std::vector<int32_t>{1});
    EXPECT_EQ(V().total_rent, other_rent);
    EXPECT_EQ(Notices(), Strings{"estate_sold"});
    EXPECT_EQ(V().act_points, 8);  // the sale took no time
    // The dialog is gone: a second press cannot sell the next property.
    EXPECT_FALSE(P().sell_tbl.shown);
    E().Sell_obj();
    EXPECT_EQ(V().estate_sizes, std::vector<int32_t>{1});
    EXPECT_EQ(V().money, money + 200000);
}

TEST_F(Estate, ThePanelListsThePropertiesWithTheirRents) {
    V().estate_prices = {180000, 950000, 2300000, 7800000, 12000000};
    // The mansion alone costs 12,000,000, more than the cash from SetUp.
    V().money = 20000000;
    Buy(0);
    Buy(4);
    Run("show Estate_show");
    EXPECT_EQ(P().taxes_show_txt.text, "taxes: 10.00%");
    EXPECT_EQ(P().estate_bought_txt.text, "estate_bought_txt: 2/10");
    ASSERT_EQ(P().estate_spawn_point.Size(), 2u);
    auto& l = P().estate_spawn_point[1];
    EXPECT_EQ(l.est_name.text, "est_mansion");
    EXPECT_EQ(l.rent_txt.text, "16,680");
    EXPECT_EQ(l.curr_price_txt.text, "12,000,000");
    EXPECT_EQ(l.bought_price_txt.text, "12,000,000");
    EXPECT_EQ(l.sell_btn.caption, "sell");
    // The rents are cut to whole numbers before they are added: 250 + 16,680 = 16,930, of which 90
    // % is 15,237.
    EXPECT_EQ(P().total_rent.text, "total_rent: 16,930");
    EXPECT_EQ(P().rent_no_tax.text, "rent_no_tax: 15,237");
    EXPECT_EQ(P().buy_tbl.est_time_price.text, "est_time_txt(6)");
}

// Before the purchase, the dialog says the rent the property brings a week
// at today's price, before and after the tax the accountant lowers: the
// rent the purchase then records, and what the panel shows after tax.
TEST_F(Estate, ThePurchaseDialogStatesTheRentBeforeBuying) {
    struct Case {
        int kind, accountant;
        int64_t price;
        const char* rent;
    };
    const Case cases[] = {{1, 0, 950000, "est_rent_txt(1,320; 1,188)"},
                          {0, 5, 200000, "est_rent_txt(278; 264)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Empties the three lists together, so that the taxed total after the purchase belongs to
        // this one property.
        V().estate_sizes.clear();
        V().estate_bought_prices.clear();
        V().estate_rates.clear();
        V().total_rent = 0;
        V().accountant = c.accountant;
        V().estate_prices[size_t(c.kind)] = c.price;
        P().Open_buy_tbl();
        P().buy_tbl.options.Set_value(c.kind);
        EXPECT_EQ(P().buy_tbl.est_rent.text, c.rent);
        E().Buy();
        ASSERT_EQ(V().estate_rates.size(), 1u);
        // The separator searched for with the number ties it to its place in the text: ";" follows
        // the rent before tax and ")" the rent after it. For 950,000 these are 1,320 and 1,188.
        EXPECT_NE(std::string(c.rent).find(num::Group(V().estate_rates[0]) + ";"),
                  std::string::npos);
        EXPECT_NE(std::string(c.rent).find(num::Group(V().total_rent_taxed) + ")"),
                  std::string::npos);
    }
}
