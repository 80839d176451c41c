/*
 * Checks the quote, purchase, settlement and listing of bonds. Buy() chooses a tier, a term and a
 * number of units in the panel, which works out the sum and income; the purchase appends one entry
 * to each of several parallel lists. Each weekly step counts the terms down, and a bond that
 * reaches its end takes one random draw that decides between payment and default. Tests therefore
 * queue a draw before the week in which a bond matures.
 */
#include "support/Game_fixture.h"

// Bonds bought through the purchase panel and settled by the bonds' own
// weekly step, with the default draw queued.
class Oblig : public Game_fixture {
protected:
    void SetUp() override {
        Game_fixture::SetUp();
        New_game();  // country 0: bond interest taxed at 10 %
        V().money = 100000;
        V().e_index = 0;
    }
    Oblig_calc& O() { return G().oblig_calc; }
    Oblig_buy_tbl& T() { return O().obligations_show.buy_tbl; }
    // Buys `units` bonds of a tier and term through the panel.
    void Buy(int tier, int term, float units) {
        O().Open_buy_tbl();
        // A failed ASSERT leaves only this helper, not the test that called it, so the calling
        // test would go on without the bond.
        ASSERT_TRUE(T().shown);
        T().country.Set_value(tier);
        T().term_drop.Set_value(term);
        T().slider.Set_value(units);
        T().Buy();
    }
    std::vector<std::string> Notices() {
        std::vector<std::string> n;
        for (auto& m : G().msg.notices) n.push_back(m->msg_txt.text);
        G().msg.Close_all_notices();
        return n;
    }
    void Weeks(int n) {
        for (int i = 0; i < n; ++i) O().Next_move();
    }
    using Strings = std::vector<std::string>;
};

TEST_F(Oblig, TheQuoteIsSimpleInterestForTheTermAndTheTaxOfThePlayersCountry) {
    O().Open_buy_tbl();
    EXPECT_EQ(T().slider.max, 100);  // 100,000 / 1,000 a unit
    EXPECT_EQ(T().sum_txt.text, "sum: 0");
    EXPECT_EQ(T().tax_sum_txt.text, "taxes: 0");
    T().country.Set_value(1);
    T().term_drop.Set_value(2);
    // 10.6 is cut to 10 units at 1,000 each.
    T().slider.Set_value(10.6f);  // whole units
    EXPECT_EQ(T().sum, 10000);
    // 0.09 x 36/52 x 10,000 = 623.08, paid once at maturity.
    EXPECT_EQ(T().income, 623);
    EXPECT_EQ(T().income_sum_txt.text, "income: 623");
    // 10 % of 623 is 62.3, cut to 62; with the accountant 5 % is 31.15, cut to 31.
    EXPECT_EQ(T().tax_sum_txt.text, "taxes: 62");
    EXPECT_EQ(T().year_rate_txt.text, "year_rate: 9.00%");
    EXPECT_EQ(T().risk_level_txt.text, "risk_header: 2.00%");
    EXPECT_EQ(T().term_drop.caption, "n_weeks(36)");
    // An accountant halves it.
    V().accountant = 5;
    // Setting the slider again makes the panel work the quote out anew with the accountant in
    // place.
    T().slider.Set_value(10);
    EXPECT_EQ(T().tax_sum, 31);
}

TEST_F(Oblig, ABondPaysAtMaturityOrIsLostToADefault) {
    // For tier 2 the risk is 5 % in a calm economy and 20 % at -2, so the same draw of 0.15 pays
    // in one and defaults in the other. A bond is lost when the draw is at or below the risk.
    struct Case {
        const char* what;
        int32_t economy_at_maturity;
        float draw;
        bool paid;
    } cases[] = {
        {"calm economy, draw above the risk", 0, 0.5f, true},
        {"risk re-read at maturity: a crisis came", -2, 0.15f, false},
        {"the same draw in a calm economy pays", 0, 0.15f, true},
        {"a draw equal to the risk defaults", 2, 0.02f, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        V().money = 20000;
        V().e_index = 0;
        Buy(2, 0, 10);  // tier 2, 12 weeks: 0.18 x 12/52 x 10,000 = 415
        ASSERT_EQ(V().obl_sums.size(), 1u);
        EXPECT_EQ(V().money, 10000);
        EXPECT_FALSE(T().shown);
        // One week short of the term: nothing is paid yet, and no draw has been queued for these
        // weeks.
        Weeks(11);
        EXPECT_EQ(V().obl_terms_cnt[0], 1);
        EXPECT_EQ(V().money, 10000);
        V().e_index = c.economy_at_maturity;
        G().msg.Clear_log();
        app->rnd.Queue(c.draw);
        Weeks(1);
        // The maturing bond must use up exactly the queued draw; one left over would decide a
        // later case.
        EXPECT_EQ(app->rnd.Queued(), 0u);
        EXPECT_TRUE(V().obl_sums.empty());
        if (c.paid) {
            // The 10,000 comes back with 415 of income, less 10 % tax on the income alone: 41.5,
            // cut to 41.
            EXPECT_EQ(V().money, 10000 + 10415 - 41);
            EXPECT_EQ(G().msg.log, Strings{"obl_pay_1: 10,415. taxes: 41"});
            EXPECT_EQ(Notices(), Strings{});
        } else {
            EXPECT_EQ(V().money, 10000);
            EXPECT_TRUE(G().msg.log.empty());
            EXPECT_EQ(Notices(), Strings{"obl_default_t3"});
        }
    }
}

TEST_F(Oblig, ARiskOfZeroDefaultsOnlyOnADrawOfZero) {
    O().tier_1_c_risks.fill(0);
    // The comparison includes equality, so even a risk of 0 is met by a draw of exactly 0, while
    // one in a million already pays.
    for (float draw : {1e-6f, 0.0f}) {
        Buy(0, 0, 1);
        Weeks(11);
        app->rnd.Queue(draw);
        Weeks(1);
        EXPECT_EQ(Notices(), draw == 0 ? Strings{"obl_default_t1"} : Strings{});
    }
}

TEST_F(Oblig, PurchasesAreRefusedAtTheLimitWithNothingChosenOrWithoutOneUnit) {
    for (int i = 0; i < O().obl_limit; ++i) Buy(0, 2, 1);
    ASSERT_EQ(V().obl_sums.size(), size_t(O().obl_limit));
    int64_t money = V().money;
    // The panel still opens with a full list; the refusal comes from the purchase itself.
    Buy(0, 0, 5);
    EXPECT_EQ(Notices(), Strings{"oblig_limit_reach"});
    EXPECT_EQ(V().money, money);
    EXPECT_EQ(V().obl_sums.size(), size_t(O().obl_limit));

    // The list is still full, yet the notice is about the empty choice, so that check comes before
    // the limit.
    Buy(0, 0, 0);
    EXPECT_EQ(Notices(), Strings{"less_zero"});
    EXPECT_TRUE(T().shown);  // a refusal leaves the choice open

    T().Hide();
    // One short of a single unit keeps the panel shut; exactly one unit's price opens it with a
    // slider that ends at 1.
    V().money = O().obl_price - 1;
    O().Open_buy_tbl();
    EXPECT_FALSE(T().shown);
    EXPECT_EQ(Notices(), Strings{"no_money"});
    V().money = O().obl_price;
    O().Open_buy_tbl();
    EXPECT_TRUE(T().shown);
    EXPECT_EQ(T().slider.max, 1);
}

// The sum of the last units a trillion buys rounds above the cash in single
// precision; the slider's most must still be a purchase, not a refusal.
TEST_F(Oblig, TheSlidersMostIsAlwaysAPurchase) {
    V().money = 1000000033005;  // 1,000,000,033 units would cost 1,000,000,061,440
    // Far beyond the slider's top, so the value is held to the most it allows. Near a trillion,
    // single-precision values lie 65,536 apart.
    Buy(0, 0, 1.0e10f);
    EXPECT_EQ(Notices(), Strings{});
    ASSERT_EQ(V().obl_sums.size(), 1u);
    EXPECT_GE(V().money, 0);
    // What was invested and what is left must add up to the starting cash, so no unit of money
    // appears or vanishes in the rounding.
    EXPECT_EQ(V().obl_sums[0] + V().money, 1000000033005);
}

TEST_F(Oblig, SettledBondsLeaveTheListInOrder) {
    Buy(0, 0, 1);
    Buy(1, 2, 2);
    Buy(2, 0, 3);
    Weeks(11);
    // Two of the three bonds mature in the same week and each takes a draw; 1 is above their
    // risks, so both pay.
    app->rnd.Queue(1);
    app->rnd.Queue(1);
    Weeks(1);
    ASSERT_EQ(V().obl_sums, std::vector<int64_t>{2000});
    EXPECT_EQ(V().obl_countries, std::vector<int32_t>{1});
    // The middle bond had a term of 36 weeks and has run 12. Its entries must move together in all
    // lists when its neighbours go.
    EXPECT_EQ(V().obl_terms_cnt, std::vector<int32_t>{24});
}

TEST_F(Oblig, ThePanelListsTheBondsHeld) {
    Buy(2, 1, 4);
    Run("show Obligations_show");
    auto& p = O().obligations_show;
    EXPECT_EQ(p.oblig_limit.text, "oblig_limit: 1/5");
    ASSERT_EQ(p.spawn_pos.Size(), 1u);
    auto& l = p.spawn_pos[0];
    EXPECT_EQ(l.country_txt.text, "country_t3");
    EXPECT_EQ(l.invested_txt.text, "4,000");
    EXPECT_EQ(l.repay_txt.text, "24");
    EXPECT_EQ(l.interest_txt.text, "18.00%");
    EXPECT_EQ(l.risk_txt.text, "5.00%");
    // The weekly step redraws it with the economy of the week.
    V().e_index = -2;
    // The line is read through the panel again below, since l was bound before the redraw.
    Weeks(1);
    EXPECT_EQ(p.spawn_pos[0].repay_txt.text, "23");
    EXPECT_EQ(p.spawn_pos[0].risk_txt.text, "20.00%");
}

TEST_F(Oblig, ADamagedSaveWithUnevenListsIsCutToWholeBonds) {
    V().obl_countries = {0, 7};
    V().obl_terms_cnt = {5, 5};
    // The shortest list has one entry, so one whole bond remains and the second, with its tier of
    // 7, is dropped.
    V().obl_risks = {0.1f};
    V().obl_sums = {1000, 2000};
    V().obl_interests = {0.04f, 0.04f};
    V().obl_incomes = {10, 20};
    V().e_index = 9;
    Weeks(1);
    EXPECT_EQ(V().obl_sums, std::vector<int64_t>{1000});
    // The economy of 9 is held to the top of the range, and the risk is read again from the table,
    // replacing the saved 0.1.
    EXPECT_EQ(V().obl_risks, std::vector<float>{0.002f});  // read as a boom
    EXPECT_EQ(V().obl_terms_cnt, std::vector<int32_t>{4});
}
