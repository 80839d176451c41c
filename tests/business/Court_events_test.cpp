// The weekly business fine and the three personal fines.
#include "support/Game_fixture.h"

// Calls the fines directly with queued draws, where a draw of 0 stands for being caught whenever
// there is any chance at all.
class Court : public Game_fixture {
protected:
    void SetUp() override {
        Game_fixture::SetUp();
        New_game();
    }
    Court_events& C() { return G().court_events; }
    // Closes what it prints, so each call returns only the notices that came since the last one.
    std::string Notices() { return Run("print notices\nclose notices"); }
    // Adds the company straight to the list, without founding it, since the fine needs only a name
    // and an account.
    void Company(const std::string& name, int64_t balance) {
        Bus_data b;
        b.bus_name = name;
        b.balance = balance;
        V().bus_data.push_back(b);
    }
};

// The chance is the bad part of the relations, as a fraction of 100, times a rate for the country;
// a draw equal to it still brings the fine. With relations of 0 or better even a draw of 0 does
// nothing. The fine is 15 % of the account: 15,000 of 100,000.
TEST_F(Court, BusinessFineChanceFollowsRelationsAndCountry) {
    struct Case {
        float relations;
        int country;
        float draw;
        bool fined;
    };
    const Case cases[] = {
        {-50, 1, 0.05f, true},  {-50, 1, 0.0501f, false},  // chance 0.5 * 0.1
        {-100, 0, 0.2f, true},  {-100, 0, 0.21f, false},
        {-100, 2, 0.0f, false},                        // country 2: never
        {0, 0, 0.0f, false},    {30, 0, 0.0f, false},  // good relations: never
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.relations << " " << c.country << " " << c.draw);
        V().bus_data.clear();
        Company("Acme", 100000);
        V().goverment_relations = c.relations;
        V().country = c.country;
        // The draw for the company stays in the queue when no fine falls, and would otherwise be
        // taken as the next case's chance.
        app->rnd.Clear_queue();
        app->rnd.Queue(c.draw);
        app->rnd.Queue(0.5f);  // which company
        C().Next_move();
        EXPECT_EQ(V().bus_data[0].balance, c.fined ? 85000 : 100000);
        EXPECT_EQ(Notices(), c.fined ? "notice: bad_gov_rel bus_fined_txt(Acme; 15,000)\n" : "");
    }
}

// The second draw spreads over the list: 0 picks the first of three companies, 0.5 the middle one,
// and 1 must still pick the last and not run past it.
TEST_F(Court, BusinessFineAmountAndTarget) {
    V().goverment_relations = -100;
    V().country = 0;
    Company("A", 4000);
    Company("B", 0);
    Company("C", 500);
    struct Case {
        float pick;
        int company;
        int64_t after;
    };
    // 15 % of 4000 is 600, raised to the minimum of 1000; an empty account
    // is not fined; a small one may go negative.
    const Case cases[] = {{0, 0, 3000}, {0.5f, 1, 0}, {1, 2, -500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.company);
        Run("rand 0 " + std::to_string(c.pick));
        C().Next_move();
        EXPECT_EQ(V().bus_data[size_t(c.company)].balance, c.after);
        Run("close notices");
    }

    // No company: nothing is drawn at all.
    V().bus_data.clear();
    Run("rand 0");
    C().Next_move();
    EXPECT_EQ(app->rnd.Queued(), 1u);
}

// All three fines take a tenth of the player's money, each within its own limits. For the first
// these are 50,000 and 250,000,000, so a tenth of 100,000 is raised and a tenth of 5,000,000,000
// is cut. A player in debt pays the minimum and goes deeper, from -30,000 to -80,000.
TEST_F(Court, PersonalFinesTakeATenthWithinBounds) {
    struct Case {
        const char* what;
        void (Court_events::*op)();
        int64_t money, fine;
        const char* text;
    };
    const Case cases[] = {
        {"compromising material", &Court_events::Compromate_responce, 100000000, 10000000,
         "compr_fine 10,000,000."},
        {"capped", &Court_events::Compromate_responce, 5000000000, 250000000,
         "compr_fine 250,000,000."},
        {"raised to the minimum", &Court_events::Compromate_responce, 100000, 50000,
         "compr_fine 50,000."},
        {"in debt: the minimum", &Court_events::Compromate_responce, -30000, 50000,
         "compr_fine 50,000."},
        {"insider trading, capped", &Court_events::Check_forecast, 1000000000, 50000000,
         "ins_trade_fine 50,000,000."},
        {"business preference, minimum", &Court_events::Competition_responce, 1000000, 250000,
         "bus_pref_fine 250,000."},
        {"business preference", &Court_events::Competition_responce, 30000000, 3000000,
         "bus_pref_fine 3,000,000."},
    };
    V().country = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        V().money = c.money;
        Run("rand 0");
        (C().*c.op)();
        EXPECT_EQ(V().money, c.money - c.fine);
        EXPECT_EQ(Notices(), std::string("notice: ") + c.text + "\n");
    }
}

// The chance is 0.01, 0.05 and 0.07 for countries 0, 1 and 2, and a draw equal to it is still
// fined.
TEST_F(Court, PersonalFineChanceByCountry) {
    struct Case {
        int country;
        float draw;
        bool fined;
    };
    const Case cases[] = {{0, 0.01f, true},
                          {0, 0.011f, false},
                          {1, 0.05f, true},
                          {2, 0.07f, true},
                          {2, 0.0701f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.country << " " << c.draw);
        V().country = c.country;
        V().money = 1000000;
        app->rnd.Queue(c.draw);
        C().Check_forecast();
        EXPECT_EQ(V().money, c.fined ? 900000 : 1000000);
        EXPECT_EQ(Notices().empty(), !c.fined);
    }
}

// The notice gives the full fine first and then what is really paid: 200,000 less 30 % is 140,000,
// and only that leaves the purse.
TEST_F(Court, TheLawyerReducesPersonalFines) {
    V().lawyer = 3;
    V().law_bonus[3] = 0.3f;
    V().money = 2000000;
    Run("rand 0");
    C().Check_forecast();
    EXPECT_EQ(V().money, 2000000 - 140000);
    EXPECT_EQ(Notices(), "notice: ins_trade_fine 200,000. lawyer_cut_txt(140,000)\n");

    // The business fine comes out of the company, and no lawyer helps there.
    V().goverment_relations = -100;
    Company("A", 100000);
    // Two draws this time, one for the chance and one for the company. The lawyer is still
    // employed, yet the full 15,000 is taken.
    Run("rand 0 0");
    C().Next_move();
    EXPECT_EQ(V().bus_data[0].balance, 85000);
}
