// The life's history over whole games played through the console: one row a
// week, every unit of cash accounted for by source and kind, the net worth of
// the week, and a file that follows the save through menus, continues, new
// games and the end of a life.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "core/Life_history.h"
#include "persistence/Hall_of_fame.h"
#include "persistence/History_file.h"
#include "persistence/Life_file.h"
#include "platform/Files.h"
#include "support/Game_fixture.h"

namespace {

// Net worth added up by hand from the record, class by class.
int64_t Hand_worth(const Variables& v) {
    // Units times price are added in double and the fraction is dropped once for the whole class:
    // two holdings worth 1.5 each give 3, where cutting each one would give 2. The price list must
    // be at least as long as the holdings, since both are read by the same index.
    auto held = [](const std::vector<int64_t>& h, const std::vector<float>& p) {
        double s = 0;
        for (size_t i = 0; i < h.size(); ++i) s += double(h[i]) * double(p[i]);
        return int64_t(s);
    };
    int64_t w = v.money + held(v.crypto_hold, v.crypto_cur_prices) +
                held(v.commod_hold, v.commod_cur_prices) + held(v.stocks_hold, v.stocks_cur_prices);
    for (int64_t s : v.obl_sums) w += s;
    w += v.deposit_sum;
    // Each entry of estate_sizes is one property, and its value is the index of a price, not an
    // amount: {0, 2, 0} adds price 0 twice and price 2 once.
    for (int32_t k : v.estate_sizes) w += v.estate_prices[size_t(k)];
    // The stakes of all companies are summed before the fraction goes. Neither a company's balance
    // nor its own loan is counted here; the loan taken off below is v.loan_sum.
    double stake = 0;
    for (const Bus_data& b : v.bus_data)
        stake += double(b.your_share) * double(b.stock_price) * double(b.your_stocks + b.stocks_av);
    return w + int64_t(stake) - v.loan_sum;
}

}  // namespace

// Gives the tests short ways to play a life. Trades and founding go through console commands,
// bonds and property through the game's objects, and all of them act on the game behind G() and
// V(). What is bought between two weeks belongs to the row of the next week, so a test buys first
// and then plays.
class Life_story : public Game_fixture {
protected:
    Life_history& H() { return G().life_history; }
    std::filesystem::path File() { return dir / Life_history::filename; }
    // Presses next until one more week is played (a company's warning takes
    // a second press).
    void Week() {
        size_t n = H().rows.size();
        // At most three presses are tried, so a turn that stays blocked ends in the failed check
        // below and not in an endless loop. Stopping once a row is added keeps it to one week.
        for (int i = 0; i < 3 && H().rows.size() == n; ++i) Run("next");
        ASSERT_EQ(H().rows.size(), n + 1) << Run("print notices\nprint panels");
        Run("close notices");
    }
    void Weeks(int n) {
        for (int i = 0; i < n; ++i) Week();
    }
    // cls is 1 for crypto, 2 for commod and 3 for stocks, and asset is the index in that class's
    // hold list. The class, the asset and the buy or sell table are chosen in that order before
    // the amount is set and confirmed.
    void Trade(int cls, int asset, int units, bool buy) {
        Run("show Asset_manager\ncall Asset_manager.Set_industry " + std::to_string(cls) +
            "\ncall Asset_pref.Open_trade_tbl " + std::to_string(asset));
        std::string d = buy ? "Buy_scr" : "Sell_scr";
        Run(std::string("call Trade_table_manager.") + (buy ? "Buy_tbl" : "Sell_tbl") + "\ncall " +
            d + (buy ? ".Set_buy_quant " : ".Set_sell_quant ") + std::to_string(units) + "\ncall " +
            d + (buy ? ".Confirm_buy" : ".Confirm_sell") +
            "\nhide Trade_table_manager\nhide Asset_manager\nclose notices");
    }
    void Buy_bond() {
        auto& o = G().oblig_calc;
        o.Open_buy_tbl();
        auto& t = o.obligations_show.buy_tbl;
        t.country.Set_value(0);
        t.term_drop.Set_value(int(t.term_drop.options.size()) - 1);
        t.slider.Set_value(5);
        t.Buy();
        o.obligations_show.buy_tbl.Hide();
    }
    void Buy_property() {
        V().act_points = std::max(V().act_points, 20);
        auto& e = G().estate_calc;
        e.estate_show.Open_buy_tbl();
        e.estate_show.buy_tbl.options.Set_value(0);
        e.Buy();
    }
    void Found() {
        // The balance set below goes straight into the company, past the player's cash, so it does
        // not disturb the weekly cash sums. If no company was founded the list can be empty, and
        // back() must not be called on it.
        Run("show Table_org\ncall Bus_set_tbl.Start_new_bus\ncall Open_bus_tbl.Pay_for_bus");
        Run("hide Table_org\nclose notices");
        // A company with money in the bank outlives the test.
        if (!V().bus_data.empty()) V().bus_data.back().balance = 1000000000;
    }
    // Keeps one of everything: what matured, was paid back or went under
    // is bought again.
    void Hold_everything() {
        // Each purchase waits until its holding is empty, so a call every week buys nothing while
        // everything is still held. Property and the loan are not renewed here: the long test
        // takes them once, before the weeks begin.
        if (V().crypto_hold[2] == 0) Trade(1, 2, 3, true);
        if (V().commod_hold[5] == 0) Trade(2, 5, 40, true);
        if (V().stocks_hold[4] == 0) Trade(3, 4, 100, true);
        if (V().obl_sums.empty()) Buy_bond();
        if (V().deposit_sum == 0) G().bank_calc.Lend_money(50000);
        if (V().bus_data.empty()) Found();
        Run("close notices");
    }
    std::string saved_at_3;
};

TEST_F(Life_story, AScriptedLifeOf300WeeksAccountsForEveryUnitOfCash) {
    New_game(0, 4);
    // A rich start, a job and an accountant: salary, staff and taxes flow.
    V().money = 30000000;
    V().job_pos = 1;
    V().accountant = 1;
    V().sk_business = 5;
    // Taken before the first purchase. The properties, the loan and the rest come ahead of week 1,
    // so the first row has to explain their effect on cash too.
    const int64_t cash0 = V().money;
    Buy_property();
    Buy_property();
    G().bank_calc.Take_loan(20000);
    Hold_everything();
    ASSERT_EQ(V().bus_data.size(), 1u);

    for (int w = 1; w <= 300; ++w) {
        SCOPED_TRACE(w);
        // Selling 30 out of a lot of 100 leaves the holding above zero, so the Hold_everything
        // below does not buy the stock again.
        if (w == 150) Trade(3, 4, 30, false);  // a sale mid-life
        Hold_everything();
        // An ASSERT inside Week only leaves Week. This wrapper stops the test as well, so
        // rows.back() is not read for a week that failed to be recorded.
        ASSERT_NO_FATAL_FAILURE(Week());
        const History_row& r = H().rows.back();
        if (w % 100 == 0) {
            // Every kind of asset is held, and the row is the week's own
            // standing, added up by hand.
            const char* names[] = {"crypto",  "commod", "stocks",    "bonds",
                                   "deposit", "estate", "companies", "loan"};
            // The loan is kept as a positive amount and taken off only in the total, so it passes
            // the same check as the assets.
            int64_t parts[] = {r.worth.crypto,  r.worth.commod, r.worth.stocks,    r.worth.bonds,
                               r.worth.deposit, r.worth.estate, r.worth.companies, r.worth.loan};
            for (int k = 0; k < 8; ++k) EXPECT_GT(parts[k], 0) << names[k];
            EXPECT_EQ(r.worth.total, Hand_worth(V()));
            EXPECT_EQ(r.worth.cash, V().money);
            EXPECT_EQ(r.age, V().age);
            EXPECT_EQ(r.score, V().total_score);
        }
    }
    const auto& rows = H().rows;
    ASSERT_EQ(rows.size(), 300u);
    // Cash moved only as the rows say: income less spending, plus what was
    // borrowed, less what went on deposit.
    int64_t cash = cash0;
    std::array<int64_t, Ledger::kIn> in{};
    std::array<int64_t, Ledger::kOut> out{};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const History_row& r = rows[i];
        // With 1,000 before the week, 300 earned, 200 spent, 500 borrowed and 400 put on deposit,
        // the row must show 1,200. Each row is measured from the one before it, so a unit missed
        // in one week fails that week and is not evened out by a later one.
        EXPECT_EQ(r.worth.cash - cash, r.Income() - r.Spending() + r.borrowed - r.deposited);
        // Week numbers go up by exactly one, also over the end of a month or a year, so no week is
        // skipped or recorded twice.
        EXPECT_EQ(r.Week_index(), rows.front().Week_index() + int64_t(i));
        cash = r.worth.cash;
        for (int k = 0; k < Ledger::kIn; ++k) in[size_t(k)] += r.income[size_t(k)];
        for (int k = 0; k < Ledger::kOut; ++k) out[size_t(k)] += r.spending[size_t(k)];
    }
    // Every source and kind this life had shows up.
    for (Ledger::In k :
         {Ledger::Salary, Ledger::Dividends, Ledger::Rent, Ledger::Returns, Ledger::Sales})
        EXPECT_GT(in[k], 0) << Ledger::in_names[k];
    for (Ledger::Out k : {Ledger::Living, Ledger::Staff, Ledger::Interest, Ledger::Purchases})
        EXPECT_GT(out[k], 0) << Ledger::out_names[k];
    EXPECT_EQ(rows.front().founded, 1);

    // The file holds the same rows; the menu and a continue keep them.
    auto disk = History_file::Read(File());
    ASSERT_EQ(disk.status, History_file::Status::Ok);
    ASSERT_EQ(disk.rows.size(), 300u);
    EXPECT_EQ(disk.rows.back().Values(), rows.back().Values());
    const std::string printed = Run("print history");
    Run("menu\ncontinue\nwait 1.2");
    ASSERT_EQ(app->Scene_index(), App::kGame);
    EXPECT_EQ(Run("print history"), printed);
    // Boot starts the application anew, so what is printed after it was restored from disk and not
    // left over in memory.
    Boot();
    Run("continue\nwait 1.2");
    EXPECT_EQ(Run("print history"), printed);
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 301);
}

TEST_F(Life_story, PrintHistoryNamesItsFieldsAndTakesTheLastWeeks) {
    New_game();
    Weeks(3);
    std::string all = Run("print history");
    EXPECT_EQ(all.substr(0, all.find('\n')), "n " + History_row::Names());
    // Rows keep their number in the whole history: the last two of three are 2 and 3, not 1 and 2.
    // Asking for 0 gives just the names, asking for more than there is gives everything, and a
    // negative or non-numeric count is an error.
    EXPECT_EQ(Run("print history 2"), all.substr(0, all.find('\n') + 1) + "2 " +
                                          H().rows[1].Values() + "\n3 " + H().rows[2].Values() +
                                          "\n");
    EXPECT_EQ(Run("print history 0"), "n " + History_row::Names() + "\n");
    EXPECT_EQ(Run("print history 99"), all);
    EXPECT_EQ(Run("print history -1").substr(0, 6), "error:");
    EXPECT_EQ(Run("print history x").substr(0, 6), "error:");
}

TEST_F(Life_story, ContinueFitsTheHistoryToTheSave) {
    // Named H_ because a local H would hide the fixture's H() in this test.
    const size_t H_ = History_file::header_bytes, R = History_file::row_bytes;
    struct Case {
        const char* what;
        // Changes the data directory after five weeks; returns the rows expected.
        std::function<size_t()> damage;
        bool rebuilt;  // the last row rebuilt from the save
    };
    const Case cases[] = {
        {"untouched", [] { return size_t(5); }, false},
        {"a kill inside the last row",
         [&] {
             // Leaves four whole rows and 77 bytes of the fifth, a torn row as long as row_bytes
             // is more than 77. The save already stands at week five, so five rows are still
             // expected.
             std::filesystem::resize_file(File(), H_ + 4 * R + 77);
             return size_t(5);
         },
         true},
        {"a kill between the save and the row",
         [&] {
             std::filesystem::resize_file(File(), H_ + 4 * R);
             return size_t(5);
         },
         true},
        {"an older save back in place",
         [this] {
             // The file keeps five rows while the save goes back to week three; the two later rows
             // must go, with nothing rebuilt.
             app->prefs.Set_string("Saved", saved_at_3);
             return size_t(3);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot();
        New_game();
        Weeks(3);
        saved_at_3 = app->prefs.Get_string("Saved");
        Weeks(2);
        size_t want = c.damage();
        Boot();
        Run("continue\nwait 1.2");
        ASSERT_EQ(app->Scene_index(), App::kGame);
        ASSERT_EQ(H().rows.size(), want);
        const History_row& last = H().rows.back();
        EXPECT_EQ(last.Week_index(), History_row::Week_index(V().year, V().month, V().week));
        EXPECT_EQ(bool(last.flags & History_row::kRebuilt), c.rebuilt);
        EXPECT_EQ(last.worth.total, Net_worth::Of(V()).total);
        // rfind with position 0 tests only the start of the line. A history that could be fitted
        // to the save logs nothing, unlike one that is dropped, which logs one line.
        for (const auto& l : app->debug_log)
            EXPECT_EQ(l.rfind("history:", 0), std::string::npos) << l;
        // The save tells the standing but not what came in during the week, so a rebuilt row has
        // its net worth while the card calls the income unknown.
        if (c.rebuilt) {
            EXPECT_EQ(G().history_show.card.income.text, "hist_income: hist_unknown");
        }
        // The file was mended: the next week lands right after.
        Week();
        auto disk = History_file::Read(File());
        EXPECT_FALSE(disk.torn);
        ASSERT_EQ(disk.rows.size(), want + 1);
        EXPECT_EQ(disk.rows.back().Values(), H().rows.back().Values());
    }
}

TEST_F(Life_story, AHistoryLostOrNotThisLifesStartsAfreshAndTheGameStillLoads) {
    struct Case {
        const char* what;
        // Returns void because ASSERT_TRUE inside a lambda leaves it with a bare return.
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"missing", [this] { std::filesystem::remove(File()); }},
        {"damaged",
         [this] {
             // Opening for both in and out keeps the old contents, so one byte in the first row is
             // overwritten and the length stays the same. Unlike a torn last row, this drops all
             // four rows.
             std::fstream f(File(), std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(std::streamoff(History_file::header_bytes + 10));
             f.put('\x7f');
         }},
        {"another life's",
         [this] {
             History_header h;
             h.identity = History_file::Identity("Somebody Else", 0);
             ASSERT_TRUE(History_file::Rewrite(File(), h, {}));
         }},
        {"not a history at all", [this] { std::ofstream(File()) << "hello"; }},
        {"one that starts after the saved week",
         [this] {
             // The life's own header with its start moved 100 weeks on, later than the four weeks
             // the save has reached.
             History_header h = H().header;
             h.start_week += 100;
             ASSERT_TRUE(History_file::Rewrite(File(), h, {}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boot();
        New_game();
        Weeks(4);
        c.damage();
        Boot();
        Run("continue\nwait 1.2");
        ASSERT_EQ(app->Scene_index(), App::kGame);
        EXPECT_TRUE(H().rows.empty());
        EXPECT_EQ(V().player_name, "Ann Lee");
        int lines = 0;
        for (const auto& l : app->debug_log) lines += l.rfind("history:", 0) == 0;
        EXPECT_EQ(lines, 1);
        EXPECT_NE(std::find(app->debug_log.begin(), app->debug_log.end(), "game_loaded"),
                  app->debug_log.end());
        EXPECT_TRUE(G().msg.notices.empty());
        // The new history starts from the restored week.
        int64_t cash = V().money;
        // cash is read before this week is played, since start_cash has to be the restored sum and
        // not the one left after the week.
        Week();
        ASSERT_EQ(H().rows.size(), 1u);
        EXPECT_EQ(H().header.start_cash, cash);
        EXPECT_EQ(History_file::Read(File()).rows.size(), 1u);
    }
}

TEST_F(Life_story, ANewGameStartsANewHistoryAndTheEndOfALifeDeletesIt) {
    New_game();
    Weeks(3);
    Run("menu");
    New_game(1, 2, "Bo Chen");
    EXPECT_TRUE(H().rows.empty());
    // Just the header is left: the three rows of the life before are gone even before the new life
    // plays a week.
    EXPECT_EQ(std::filesystem::file_size(File()), History_file::header_bytes);
    EXPECT_EQ(H().header.biography, 2);
    EXPECT_EQ(H().header.identity, History_file::Identity("Bo Chen", 1));

    // Winning keeps the figures on the panel and the hall of fame, and
    // deletes the file with the save; a second press adds no second life.
    Weeks(2);
    V().money += 1000000;  // the best life of the two
    V().age = 65;
    Run("next\nnext");
    EXPECT_TRUE(G().scene_manager.win_msg.shown);
    EXPECT_FALSE(std::filesystem::exists(File()));
    // Reaching 65 ends the life before a week is played, so neither press adds a row.
    EXPECT_EQ(H().rows.size(), 2u);
    EXPECT_EQ(Run("print fame"),
              "rank name country biography age ending peak score date\n1 \"Bo Chen\" 1 2 65 won " +
                  std::to_string(H().summary.life.peak) + " 0 -\n");

    // Bankruptcy deletes it too, and tells the ended life in the menu.
    Run("call Scene_manager.To_menu");
    New_game(0, 0, "Cy Diaz");
    Weeks(1);
    V().money = -1;
    Run("next\ncall Scene_manager.Bankrupt");
    ASSERT_EQ(app->Scene_index(), App::kMenu);
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_NE(Run("print panels").find("life_end_tbl"), std::string::npos);
    EXPECT_NE(Run("print fame").find("2 \"Cy Diaz\" 0 0 18 bankrupt"), std::string::npos);
}

TEST_F(Life_story, TheEndOfALifeInNumbers) {
    New_game(0, 4);
    V().money = 5000000;
    Run("show Table_org\ncall Bus_set_tbl.Start_new_bus\ncall Open_bus_tbl.Pay_for_bus");
    Run("hide Table_org\nclose notices");
    Weeks(2);
    V().money += 1000000;  // the peak comes in the third week
    Weeks(1);
    const int32_t peak_year = V().year, peak_age = V().age;
    V().money -= 3000000;
    Weeks(1);
    V().peace_achieved = true;
    V().warm_stopped = true;
    V().age = 40;
    V().till_age_turns = 10;
    Run("call Goals_next_move.End_game");
    const auto& e = H().summary.life;
    EXPECT_EQ(e.ending, Life_end::Early);
    EXPECT_EQ(e.peak, H().rows[2].worth.total);
    EXPECT_EQ(e.peak_year, peak_year);
    EXPECT_EQ(e.peak_age, peak_age);
    EXPECT_EQ(e.founded, 1);
    EXPECT_EQ(e.age, 65);
    EXPECT_EQ(e.score, V().total_score);
    EXPECT_EQ(H().summary.curve.size(), 4u);
    // A star for the score and one for each global goal.
    EXPECT_EQ(G().scene_manager.win_msg.stars, 3);
    EXPECT_TRUE(G().scene_manager.win_msg.life.chart.visible);
    const std::string panel = Run("print panel win_msg");
    EXPECT_NE(panel.find("life_peak: life_peak: " + num::Group0(e.peak) + " (hist_year_axis " +
                         std::to_string(peak_year) + " · hist_age_axis " +
                         std::to_string(peak_age) + ")"),
              std::string::npos)
        << panel;
    EXPECT_NE(panel.find("life_goals: life_goals: life_warm, life_peace"), std::string::npos);
    EXPECT_NE(panel.find("life_founded: life_founded: 1"), std::string::npos);
    EXPECT_NE(panel.find("life_rank: life_rank: 1"), std::string::npos);
    EXPECT_NE(Run("print fame").find(" early "), std::string::npos);
}

TEST_F(Life_story, TheWeeksCardTellsTheWeekBySign) {
    New_game();
    EXPECT_FALSE(G().history_show.card.filled);
    const int64_t cash = V().money;
    Week();
    auto& k = G().history_show.card;
    ASSERT_TRUE(k.filled);
    const History_row& r = H().rows[0];
    // Against the standing the life started with.
    EXPECT_EQ(k.cash.text, "hist_cash: " + num::Group0(r.worth.cash - cash));
    EXPECT_EQ(k.cash.color, r.worth.cash > cash ? 1 : -1);
    EXPECT_EQ(k.spending.text, "hist_spending: " + num::Group0(r.Spending()));
    EXPECT_EQ(k.spending.color, -1);
    V().money += 100000;
    V().job_pos = 1;
    Week();
    // Twelve characters take in the plus sign that a rise in cash carries; the income line below
    // has none and tells its sign by colour.
    EXPECT_EQ(k.cash.text.substr(0, 12), "hist_cash: +");
    EXPECT_EQ(k.cash.color, 1);
    EXPECT_EQ(k.income.color, 1);
    EXPECT_EQ(k.income.text, "hist_income: " + num::Group0(H().rows[1].Income()));
}

// The card names every line that moved the cash: what was earned and spent,
// and what a loan taken or a deposit made moved, so that its lines add up
// to the cash's change; a week that moved neither shows neither.
TEST_F(Life_story, TheWeeksCardAddsUpToTheCashsChange) {
    New_game();
    Run("close notices\nset credit_score 1\ncall Bank_calc.Open_loan_tbl\n"
        "call Loan_tbl.Set_sum 20000\ncall Loan_tbl.Take_it\ncall Bank_calc.Opend_deposit_tbl\n"
        "call Lend_tbl.Set_lend_sum 5000\ncall Lend_tbl.Lend_it");
    const int64_t cash = V().money - 20000 + 5000;
    Week();
    const auto& k = G().history_show.card;
    const History_row& r = H().rows[0];
    EXPECT_EQ(k.borrowed.text, "hist_borrowed: 20,000");
    EXPECT_EQ(k.deposited.text, "hist_deposited: 5,000");
    EXPECT_EQ(r.Income() - r.Spending() + r.borrowed - r.deposited, r.worth.cash - cash);
    EXPECT_EQ(k.cash.text, "hist_cash: " + num::Signed(r.worth.cash - cash));
    Week();
    EXPECT_EQ(k.borrowed.text, "");
    EXPECT_EQ(k.deposited.text, "");
}

TEST_F(Life_story, TheTabShowsTheRangeAskedFor) {
    New_game();
    // A whole life's rows, without playing them: the charts only read rows.
    auto& rows = H().rows;
    for (int i = 0; i < 2500; ++i) {
        History_row r;
        int64_t wk = History_row::Week_index(2025, 0, 0) + 1 + i;
        r.year = int32_t(wk / 44);
        r.month = int32_t(wk % 44 / 4);
        r.week = int32_t(wk % 4);
        r.age = 18 + i / 52;
        r.worth.cash = r.worth.total = i;
        r.income[Ledger::Salary] = i % 2 ? 300 : 100;
        r.health = 50;
        rows.push_back(r);
    }
    auto& h = G().history_show;
    Run("show History_show");
    struct Case {
        int range;
        size_t points;
    };
    for (Case c : {Case{2, History_show::max_points}, Case{0, 52}, Case{1, 260}}) {
        SCOPED_TRACE(c.range);
        Run("call History_show.Set_range " + std::to_string(c.range));
        for (History_chart* ch : {&h.panel.worth, &h.panel.cash, &h.panel.flow, &h.panel.body})
            EXPECT_EQ(ch->Points(), c.points);
        // The last point is the last week; ticks mark calendar years.
        EXPECT_EQ(h.panel.cash.series[0].values.back(), 2499.0);
        ASSERT_FALSE(h.panel.cash.ticks.empty());
        EXPECT_LE(h.panel.cash.ticks.size(), 8u);
        auto hover = h.panel.flow.hover(c.points - 1);
        ASSERT_GE(hover.size(), 2u);
        const History_row& r = rows.back();
        EXPECT_EQ(hover[0], "date_txt(" + std::to_string(r.week + 1) + "; month_" +
                                std::to_string(r.month) + "; " + std::to_string(r.year) +
                                ") · hist_age_axis " + std::to_string(r.age));
    }
    // Over the whole life a point stands for a few weeks: their average.
    Run("call History_show.Set_range 2");
    // The last point holds weeks 2496 to 2500: 300, 100, 300, 100, 300.
    EXPECT_EQ(h.panel.flow.series[0].values.back(), 220.0);
    EXPECT_NE(h.panel.flow.hover(0)[1].find("hist_average: "), std::string::npos);
    EXPECT_TRUE(h.panel.year_btn.interactable);
    EXPECT_FALSE(h.panel.life_btn.interactable);
    EXPECT_NE(
        Run("print panel History_show").find("cash_chart: hist_cash, 520 points; hist_cash 2,499"),
        std::string::npos);
}

TEST_F(Life_story, AHistoryThatCannotBeWrittenIsToldOnceAndTriedAgain) {
    New_game();
    std::filesystem::remove(File());
    std::filesystem::create_directory(File());  // nothing can be written there
    // Pressed directly, since Week would close the notice that is counted here. Three failed
    // writes leave one notice.
    Run("next\nnext\nnext");
    EXPECT_EQ(Run("print notices"), "notice: hist_write_fail\n");
    EXPECT_EQ(H().rows.size(), 3u);
    std::filesystem::remove(File());
    Week();
    // The three rows kept in memory while writing failed reach the file together with the fourth.
    EXPECT_EQ(History_file::Read(File()).rows.size(), 4u);
}

TEST_F(Life_story, EachLifeHasAnIdentityOfItsOwnBesideTheSave) {
    New_game();
    Weeks(2);
    const std::string id = H().life.id;
    ASSERT_EQ(id.size(), 16u);
    EXPECT_EQ(Life_file::Read(dir).id, id);
    EXPECT_EQ(app->prefs.Get_string("Saved").find(id), std::string::npos) << "never in the save";
    // A continue keeps it; so does a new process.
    Run("menu\ncontinue\nwait 1.2");
    EXPECT_EQ(H().life.id, id);
    Boot();
    Run("continue\nwait 1.2");
    EXPECT_EQ(H().life.id, id);
    // A new game of the same name and country is another life.
    Run("menu");
    New_game();
    EXPECT_NE(H().life.id, id);
    const std::string second = H().life.id;
    // A save that comes back without its file, or beside another life's,
    // gets an identity of its own.
    Weeks(1);
    Run("menu");
    std::filesystem::remove(dir / Life_file::filename);
    Run("continue\nwait 1.2");
    EXPECT_NE(H().life.id, second);
    EXPECT_EQ(Life_file::Read(dir).id, H().life.id);
    // The hall of fame keeps the life with it.
    const std::string kept = H().life.id;
    V().age = 65;
    Run("next");
    EXPECT_NE(files::Read_all(dir / Hall_of_fame::filename).value_or("").find("id=\"" + kept + "\""),
              std::string::npos);

    // The game screen's menu button saves even a life that has ended; won
    // again, it is still one life in the hall, and each win pays as ever.
    const int32_t diamonds = app->prefs.Get_int("diamonds");
    const int reward = G().scene_manager.diamond_reward;
    Run("menu\ncontinue\nwait 1.2");
    ASSERT_EQ(app->Scene_index(), App::kGame);
    EXPECT_EQ(H().life.id, kept);
    Run("next\nnext");
    EXPECT_EQ(app->prefs.Get_int("diamonds"), diamonds + 2 * reward);
    const std::string fame = Run("print fame");
    EXPECT_EQ(std::count(fame.begin(), fame.end(), '\n'), 2) << fame;
    // A new game is a new life, with a file of its own.
    Run("call Scene_manager.To_menu");
    New_game();
    EXPECT_NE(Life_file::Read(dir).id, kept);
}
