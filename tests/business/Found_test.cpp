/*
 * Checks how a company is founded, from the founding panel to the record it leaves and the panels
 * that show it. The tests drive the game with script lines passed to Run, then read the state
 * through V(), the panels through G() and the messages through Notices(). The list tab is shown
 * and the founding panel opened first; paying or taking investors then appends to bus_data and
 * moves on to the management and name panels. Notices pile up, so Close_notices runs before a step
 * whose notices are compared as a whole list.
 */
#include "Bus_fixture.h"

class Founding : public Bus_fixture {
protected:
    // Start_new_bus can refuse, so a test that depends on the panel has to check open_tbl.shown or
    // the company that results.
    void Open_founding() { Run("show Table_org\ncall Bus_set_tbl.Start_new_bus"); }
};

// The limit is the business skill plus one: skill 0 gives "0/1" in the header and skill 5 gives
// "6/6".
TEST_F(Founding, BusinessSkillLimitsTheNumberOfCompanies) {
    V().money = 10000000;
    Run("show Table_org");
    EXPECT_EQ(G().bus_set_tbl.panel.header.text, "bus_sel_t_h0/1");
    Open_founding();
    ASSERT_TRUE(G().bus_set_tbl.open_tbl.shown);
    Run("call Open_bus_tbl.Pay_for_bus");
    ASSERT_EQ(V().bus_data.size(), 1u);
    Close_notices();
    Open_founding();
    EXPECT_FALSE(G().bus_set_tbl.open_tbl.shown);
    EXPECT_EQ(Notices(), std::vector<std::string>{"bus_lim_reach"});
    // Nor past the closed founding panel.
    Run("call Open_bus_tbl.Pay_for_bus\ncall Open_bus_tbl.Investors_bus");
    EXPECT_EQ(V().bus_data.size(), 1u);

    V().sk_business = 5;
    // One company exists already, so five more fill the limit of six. Paying closes the founding
    // panel, which is why each round opens it again.
    for (int i = 0; i < 5; ++i) {
        Open_founding();
        Run("call Open_bus_tbl.Pay_for_bus");
    }
    EXPECT_EQ(V().bus_data.size(), 6u);
    Close_notices();
    Open_founding();
    EXPECT_EQ(Notices(), std::vector<std::string>{"bus_lim_reach"});
    Run("show Bus_set_tbl");
    EXPECT_EQ(G().bus_set_tbl.panel.header.text, "bus_sel_t_h6/6");
    EXPECT_EQ(G().bus_set_tbl.panel.rows.Size(), 6u);
}

// Both routes found the same size 2 company and differ in who pays. Alone, the player spends
// 2,500,000, of which 1,250,000 becomes the company's account, and owns all 300,000 shares. With
// investors the cost is 10 action points and 70 in_points, no money, and the player holds a
// quarter.
TEST_F(Founding, PayingOrBringingInvestors) {
    struct Case {
        bool investors;
        int64_t money;
        int ap, ip;
        float share;
        int64_t mine, others;
    };
    const Case cases[] = {
        {true, 0, 10, 70, 0.25f, 75000, 225000},
        {false, 2500000, 0, 0, 1.0f, 300000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.investors);
        // A new game for each case keeps the company and the spent points of the first from
        // counting in the second.
        Boot();
        New_game(1);
        Close_notices();
        // Investors ask for bus_exp of at least the chosen size, so 2 is just enough for the size
        // set below.
        V().bus_exp = 2;
        V().money = 3000000;
        V().act_points = 15;
        V().in_points = 100;
        Open_founding();
        Run("call Open_bus_tbl.Set_bus_type 3\ncall Open_bus_tbl.Set_bus_size 2");
        // What the price buys, said before it is paid.
        EXPECT_EQ(G().bus_set_tbl.open_tbl.terms.text, "found_terms_txt(1,250,000; 3,000)");
        if (c.investors)
            Run("call Open_bus_tbl.Open_investors\ncall Open_bus_tbl.Investors_bus");
        else
            Run("call Open_bus_tbl.Pay_for_bus");
        ASSERT_EQ(V().bus_data.size(), 1u);
        // b points into the bus_data vector, so nothing may be founded or sold while it is in use.
        const Bus_data& b = V().bus_data[0];
        EXPECT_EQ(V().money, 3000000 - c.money);
        EXPECT_EQ(V().act_points, 15 - c.ap);
        EXPECT_EQ(V().in_points, 100 - c.ip);
        // The share and the two share counts must agree: 0.25 x 300,000 = 75,000 for the player,
        // and the other 225,000 stay available.
        EXPECT_FLOAT_EQ(b.your_share, c.share);
        EXPECT_EQ(b.your_stocks, c.mine);
        EXPECT_EQ(b.stocks_av, c.others);
        EXPECT_EQ(b.balance, 1250000);
        EXPECT_EQ(b.type, 3);
        EXPECT_EQ(b.bus_size, 2);
        EXPECT_EQ(b.salary, 3000);
        EXPECT_EQ(b.bus_name, "Default business");
        // The management panel and the name panel open on it, over the list.
        EXPECT_TRUE(G().bus_set_tbl.panel.shown);
        EXPECT_FALSE(G().bus_set_tbl.open_tbl.shown);
        EXPECT_FALSE(G().bus_set_tbl.open_tbl.inv_tbl.shown);
        EXPECT_TRUE(G().bus_manage_tbl.panel.shown);
        EXPECT_TRUE(G().bus_manage_tbl.name_tbl.shown);
        // bus_sw is the index into bus_data of the company being managed, here the one just
        // founded.
        EXPECT_EQ(V().bus_sw, 0);
    }
}

// No weekly step runs between paying and the checks, so the rates must come from the founding
// itself. The smallest size costs 50,000, which leaves 10,000 of 60,000.
TEST_F(Founding, AFreshSmallCompanyRecomputesItsRatesAtOnce) {
    V().money = 60000;
    Open_founding();
    Run("call Open_bus_tbl.Pay_for_bus");
    const Bus_data& b = V().bus_data[0];
    EXPECT_EQ(V().money, 10000);
    EXPECT_EQ(b.oborot, 961);
    EXPECT_EQ(b.addit_wages, 686);
    EXPECT_EQ(b.balance_delta, -1166);
    EXPECT_FLOAT_EQ(b.rentabeln, -0.5f);
    EXPECT_EQ(b.stocks_av + b.your_stocks, 20000);
    // Founding at size 0 leaves bus_exp at 0, so it opens no larger size to investors.
    EXPECT_EQ(V().bus_exp, 0);
}

TEST_F(Founding, RefusalsChangeNothing) {
    struct Case {
        int size;
        int64_t money;
        int exp, ap, ip;
        bool investors;
        const char* notice;
    };
    // Each row falls one short of a single requirement and meets the others, so the notice names
    // the check that stopped it: 49,999 of 50,000 money, experience 3 for size 4, 9 of 10 action
    // points, 119 of 120 in_points. The investor rows have no money at all, which shows that this
    // route does not ask for any.
    const Case cases[] = {
        {0, 49999, 0, 20, 200, false, "no_money"},
        // Investors back only sizes the player has run, even after that
        // company is gone.
        {4, 0, 3, 20, 500, true, "no_bus_exp"},
        {3, 0, 3, 9, 500, true, "no_AP"},
        {3, 0, 3, 10, 119, true, "no_ip"},
    };
    // The cases share one game, which works because a refusal must leave no company behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        Close_notices();
        V().money = c.money;
        V().bus_exp = c.exp;
        V().act_points = c.ap;
        V().in_points = c.ip;
        Open_founding();
        Run("call Open_bus_tbl.Set_bus_size " + std::to_string(c.size));
        Run(c.investors ? "call Open_bus_tbl.Investors_bus" : "call Open_bus_tbl.Pay_for_bus");
        EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
        EXPECT_TRUE(V().bus_data.empty());
        EXPECT_EQ(V().money, c.money);
        EXPECT_EQ(V().act_points, c.ap);
        EXPECT_EQ(V().in_points, c.ip);
    }
    // Size 3 with investors works for a player who has run size 3.
    V().in_points = 120;
    // The panel is not opened again: size 3, experience 3 and 10 action points carry over from the
    // last case, so the single added in_point is what turns the refusal into a founding.
    Run("call Open_bus_tbl.Investors_bus");
    ASSERT_EQ(V().bus_data.size(), 1u);
    EXPECT_EQ(V().bus_data[0].bus_size, 3);
    EXPECT_EQ(V().in_points, 0);
}

TEST_F(Founding, NamesUpTo24Characters) {
    V().money = 60000;
    Open_founding();
    Run("call Open_bus_tbl.Pay_for_bus");
    auto& n = G().bus_manage_tbl.name_tbl;
    // The field starts with the name the company keeps if it is closed.
    EXPECT_EQ(n.field.text, "default_company");
    EXPECT_EQ(n.kept.text, "name_kept_txt(default_company)");
    std::string ok24(24, 'a'), bad25(25, 'b');
    // 24 letters of two bytes each are still 24 characters.
    std::string cyr24;
    // This makes 48 bytes of UTF-8, so a limit counted in bytes would refuse the name.
    for (int i = 0; i < 24; ++i) cyr24 += "\xD0\x96";
    Run("call Input_name_tbl.Set_name " + bad25);
    EXPECT_EQ(Notices(), std::vector<std::string>{"name_length"});
    EXPECT_EQ(n.company, "Default company");
    Run("call Input_name_tbl.Set_name " + cyr24);
    EXPECT_EQ(n.company, cyr24);
    Run("call Input_name_tbl.Set_name " + ok24);
    // The one notice is still that of the 25-letter name; neither accepted name added another.
    EXPECT_EQ(Notices().size(), 1u);
    // Set_name changes the name held by the panel; the company's record takes it on Confirm_name,
    // which also closes the panel and redraws the management header.
    Run("call Input_name_tbl.Confirm_name");
    EXPECT_EQ(V().bus_data[0].bus_name, ok24);
    EXPECT_FALSE(n.shown);
    EXPECT_EQ(G().bus_manage_tbl.panel.header.text, "company: " + ok24 + ". size: bus_size0");
}

TEST_F(Founding, ListRowsShowEachCompanyAndOpenIt) {
    V().sk_business = 1;
    // The fields are set before the tab is shown, because the rows are compared as drawn by that
    // show. Found's result is used at once, as a later Found may move the records.
    Found(2, 1).balance = -30;
    Found(4, 0).bus_name = "Second";
    Run("show Table_org");
    auto& rows = G().bus_set_tbl.panel.rows;
    ASSERT_EQ(rows.Size(), 2u);
    EXPECT_EQ(rows[0].name.text, "company: default_company");
    EXPECT_EQ(rows[0].industry.text, "ind_branch: stock1");
    EXPECT_EQ(rows[0].size.text, "size: bus_size1");
    EXPECT_EQ(rows[0].account.text, "account: -30");
    // The colour follows the sign of the account: -1 marks the negative balance.
    EXPECT_EQ(rows[0].account.color, -1);
    EXPECT_EQ(rows[1].industry.text, "ind_branch: stock2");  // type 4 follows the production cycle
    EXPECT_EQ(G().bus_set_tbl.panel.found_btn().caption, "+\r\nopen");
    Run("call Bus_cont_btn.Open_bus_tbl 1");
    EXPECT_EQ(V().bus_sw, 1);
    EXPECT_TRUE(G().bus_manage_tbl.panel.Visible());
    EXPECT_EQ(G().bus_manage_tbl.panel.header.text, "company: Second. size: bus_size0");
    // The tab shows the list alone again when it opens; leaving it closes
    // everything opened over it.
    Run("hide Bus_set_tbl");
    EXPECT_FALSE(G().bus_manage_tbl.panel.shown);
    // The management panel is forced open while the tab is hidden, so that showing the tab has
    // something to close.
    G().bus_manage_tbl.panel.Show();
    Run("show Bus_set_tbl");
    EXPECT_TRUE(G().bus_set_tbl.panel.shown);
    EXPECT_FALSE(G().bus_manage_tbl.panel.shown);
}

// A company the player did not name goes by the language's own name: the
// founding panel says so before the money goes, the name panel says so
// again, and the record keeps the name it was founded with.
TEST_F(Founding, AnUnnamedCompanyGoesByTheNameTheDialogsAnnounce) {
    struct Case {
        int lang;
        const char* name;
    };
    // Language 0 uses the very name that is stored, while 7 and 1 show a name that differs from
    // the record.
    for (const Case& c :
         {Case{0, "Default business"}, Case{7, "Moja firma"}, Case{1, "Моя компания"}}) {
        SCOPED_TRACE(c.name);
        // The other tests compare text keys; these names need the real language texts, so the
        // resource path is set before Boot.
        resources = WF_SOURCE_ASSETS;
        Boot();
        Run("call Start_lang.Set_lang " + std::to_string(c.lang) +
            "\ncall Start_lang.Close_warning");
        New_game();
        Run("close notices\nset money 60000");
        Open_founding();
        const auto& o = G().bus_set_tbl.open_tbl;
        EXPECT_NE(o.name_note.text.find(c.name), std::string::npos) << o.name_note.text;
        Run("call Open_bus_tbl.Pay_for_bus");
        const auto& n = G().bus_manage_tbl.name_tbl;
        ASSERT_TRUE(n.shown);
        EXPECT_EQ(n.field.text, c.name);
        EXPECT_NE(n.kept.text.find(c.name), std::string::npos) << n.kept.text;
        // Hiding the panel without Confirm_name leaves the record untouched. It holds "Default
        // business" in all three languages, and the list puts the language's own name in its place
        // when it draws the row.
        Run("hide Input_name_tbl");
        EXPECT_EQ(V().bus_data[0].bus_name, "Default business");
        EXPECT_EQ(G().bus_set_tbl.panel.rows[0].name.text,
                  G().text.Labelled(G().text.company, c.name));
    }
}
