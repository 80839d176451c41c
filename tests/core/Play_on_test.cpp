// Play on through the console: the same weeks as presses of Next week, and
// every reason a run stops.
#include <gtest/gtest.h>

#include <functional>

#include "persistence/Alerts_file.h"
#include "platform/Files.h"
#include "support/Game_fixture.h"

namespace {

// A calm life: full health, money for decades, nothing due.
const char* const kCalm = "set money 10000000\nset health 100\nset happines 100\n";

// A company of the player's, founded as a player founds one.
const char* const kCompany =
    "set act_points 100\nset sk_business 6\n"
    "call Bus_set_tbl.Start_new_bus\ncall Open_bus_tbl.Set_bus_type 1\n"
    "call Open_bus_tbl.Set_bus_size 1\ncall Open_bus_tbl.Pay_for_bus\n"
    "call Input_name_tbl.Set_name Zed\ncall Input_name_tbl.Confirm_name\n"
    "close notices\nset bus_data[0].balance 100000000\n";

}  // namespace

class Play_on_run : public Game_fixture {
protected:
    void Fresh() {
        con.reset();
        app.reset();
        std::filesystem::remove_all(dir);
        dir.clear();
        Boot();
        New_game();
        Run(kCalm);
    }
};

TEST_F(Play_on_run, ThirteenWeeksPlayOnAreThirteenPressesOfNextWeek) {
    // Two lives of the same seed: one by `next 13`, one by thirteen `next`.
    auto play = [&](const std::string& how) {
        Fresh();
        std::string said = Run(how);
        std::string state = Run("print state");
        auto history = files::Read_all(dir / "History.bin");
        auto save = files::Read_all(dir / "Save.xml");
        return std::make_tuple(said, state, history.value_or("?"), save.value_or("?"),
                               Run("print panel play_on_card"));
    };
    std::string thirteen;
    for (int i = 0; i < 13; ++i) thirteen += "next\n";
    auto [said_run, state_run, history_run, save_run, card] = play("next 13\n");
    auto [said_by_hand, state_by_hand, history_by_hand, save_by_hand, no_card] = play(thirteen);
    EXPECT_EQ(said_run, "played: 13\n");
    EXPECT_EQ(said_by_hand, "");
    EXPECT_EQ(state_run, state_by_hand);
    EXPECT_EQ(save_run, save_by_hand);
    EXPECT_EQ(history_run, history_by_hand);
    EXPECT_NE(state_run.find("<week value=\"1\"/>"), std::string::npos);  // 13 weeks from week 0
    // The run tells what it was, for the week's card.
    EXPECT_NE(card.find("header: po_card_header(n_weeks(13))"), std::string::npos) << card;
    EXPECT_NE(card.find("counts[0].text: po_card_calm"), std::string::npos) << card;
}

TEST_F(Play_on_run, StopsForEveryKindWithItsReason) {
    struct Case {
        const char* name;
        std::string setup;
        std::string run;  // `next N` or `next until`
        const char* stop;
        int played;
        // Something of the week the rules make by chance, brought about by
        // the rules' own code right after the turn.
        std::function<void(Game_scene&)> then = {};
    };
    const Case cases[] = {
        {"a notice: illness", "set health 50\nrand 0\n", "next 13", "illness", 1},
        {"a notice: a new stage of life", "set age 24\nset till_age_turns 2\n", "next until",
         "grow_up", 2},
        {"a notice: a company's bankruptcy",
         std::string(kCompany) + "set bus_data[0].balance -5\nnext\n", "next 4", "company_bankrupt",
         1},
        {"a notice: a bond in default",
         "call Oblig_calc.Open_buy_tbl\ncall Oblig_buy_tbl.Set_sum 3\ncall Oblig_buy_tbl.Buy\n",
         "next 4", "bond_default", 1, [](Game_scene& g) { g.oblig_calc.Check_payment(1.0f, 0); }},
        {"a notice: shares lost in a bankruptcy",
         "set stocks_hold[3] 10\nset stocks_cur_prices[3] 1\n", "next 4", "stock_bankrupt", 1},
        {"a notice: a fine", "", "next 4", "fine", 1,
         [](Game_scene& g) {
             g.app.rnd.Queue(0);
             g.court_events.Check_forecast();
         }},
        {"a notice of another kind", "", "next 4", "notice", 1,
         [](Game_scene& g) { g.msg.Standart_msg("save_failed"); }},
        {"a price alert",
         "set commod_cur_prices[0] 50\ncall Price_alerts.Add 2 0 true 90\n"
         "set commod_cur_prices[0] 5000\n",
         "next 4", "alert", 1},
        {"the gate: money below zero", "set money -1\n", "next 4", "negative_money", 0},
        {"the gate: a company's account below zero",
         std::string(kCompany) + "set bus_data[0].balance -5\n", "next 4", "company_warning", 0},
        {"the gate: the game is won", "set age 65\n", "next 4", "won", 0},
        {"the early end offered",
         "set warm_stopped True\nset peace_achieved True\nset car 10\nset house 9\n", "next 4",
         "early_end", 1},
        {"the rate request", "wait 0.05\n", "next 4", "rate_request", 1},
        {"money below the floor", "set money 100\n", "next 4", "floor", 1},
        {"a deposit come back",
         "set deposit_sum 5000\nset deposit_count 2\nset lend_percent_num 10\n", "next 4",
         "deposit", 2},
        {"a bond repaid",
         "set e_index 2\ncall Oblig_calc.Open_buy_tbl\ncall Oblig_buy_tbl.Set_sum 3\n"
         "call Oblig_buy_tbl.Buy\nset obl_terms_cnt[0] 1\n",
         "next 4", "bond_due", 1},
        {"shares open for trading", std::string(kCompany) + "set bus_data[0].cnt 51\n", "next 4",
         "shares", 2},
        {"a global goal within reach",
         "set money 19999999000\nset party_1_relations 12\nset party_2_relations 12\n"
         "set in_points 2500\n"
         "set deposit_sum 10000\nset deposit_count 1\ncall Play_on.Set_stop deposit false\n",
         "next 4", "goal", 1},
        {"elections", "set elect_cnt 3\n", "next until", "election", 3},
        {"action points left", "call Play_on.Set_points true\n", "next 4", "points", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Run(c.setup);
        if (c.then) {
            Game_scene& g = G();
            g.play_on.next_week = [&g, then = c.then] {
                g.scene_manager.Next_m_btn();
                then(g);
            };
        }
        EXPECT_EQ(Run(c.run), "stopped: " + std::string(c.stop) +
                                  "\nplayed: " + std::to_string(c.played) + "\n");
        // One line says why, after the weeks played.
        std::string line = Run("print panel Play_on");
        EXPECT_NE(line.find(c.played > 0 ? "line: po_line(" : "line: po_r_"), std::string::npos)
            << line;
    }
}

TEST_F(Play_on_run, AKindTurnedOffPlaysOnAndItsNoticesWaitFolded) {
    Fresh();
    // Ill every week: stopped at the first...
    Run("set health 0\nrand 0\n");
    EXPECT_EQ(Run("next 13"), "stopped: illness\nplayed: 1\n");
    EXPECT_NE(Run("print panel Play_on").find("quiet_btn: po_quiet\n"), std::string::npos);
    // ...then told not to stop for it: it is kept for the next runs and lives.
    Run("call Play_on.Quiet");
    EXPECT_NE(Run("print prefs").find("play_on_quiet = illness"), std::string::npos);
    Run("close notices");
    Game_scene& g = G();
    g.play_on.next_week = [&g] {
        g.app.rnd.Queue(0);  // the week's first draw: ill again
        g.scene_manager.Next_m_btn();
    };
    EXPECT_EQ(Run("next 4"), "played: 4\n");
    // The notices stay, each as the rules made it; the summary counts them.
    std::string notices = Run("print notices");
    EXPECT_GE(std::count(notices.begin(), notices.end(), '\n'), 4) << notices;
    EXPECT_NE(Run("print panel play_on_card").find("po_k_illness: 4"), std::string::npos);
    // Switched back on in the settings, it stops again.
    Run("call Play_on.Show_stops");
    EXPECT_NE(Run("print panel play_on_stops").find("kinds[0].on: off"), std::string::npos);
    Run("put play_on_stops.kinds[0].on true");
    EXPECT_EQ(Run("next 4"), "stopped: illness\nplayed: 1\n");
    EXPECT_EQ(Run("print prefs").find("play_on_quiet"), std::string::npos);
}

TEST_F(Play_on_run, TheFloorIsNextWeeksCostsOrTheSumSet) {
    Fresh();
    Run("next");
    const int64_t costs = G().play_on.Floor();
    EXPECT_GT(costs, 0);  // food at the least
    EXPECT_EQ(costs, V().total_life_spend + V().total_staff_salary + V().loan_percent_num);
    // A dearer way of life chosen between weeks counts at once.
    Run("call Spendings_calc.Set_food 3");
    EXPECT_GT(G().play_on.Floor(), costs);
    Run("call Spendings_calc.Set_food 0");
    // A floor of the player's own, typed as a sum is written.
    Run("call Play_on.Show_stops\nput play_on_stops.floor_auto false\n"
        "put play_on_stops.floor_sum \"9,990,000\"");
    EXPECT_EQ(G().play_on.Floor(), 9990000);
    EXPECT_NE(Run("print prefs").find("play_on_floor = 9990000"), std::string::npos);
    // Stopped in the first week that left less than that.
    std::string said = Run("next 52");
    EXPECT_EQ(said.rfind("stopped: floor\nplayed: ", 0), 0u) << said;
    EXPECT_LT(V().money, 9990000);
    EXPECT_GE(V().money + 2 * costs, 9990000);
    EXPECT_NE(Run("print panel Play_on").find("po_r_floor("), std::string::npos);
    // Not a sum: nothing changes.
    Run("put play_on_stops.floor_sum 12abc");
    EXPECT_EQ(G().play_on.Floor(), 9990000);
    Run("put play_on_stops.floor_auto true");
    EXPECT_EQ(G().play_on.Floor(), costs);
    EXPECT_EQ(Run("print prefs").find("play_on_floor"), std::string::npos);
}

TEST_F(Play_on_run, ThePlayerStopsBetweenWeeksAndAWeekByHandEndsTheLine) {
    Fresh();
    Run("call Play_on.Play 13\ncall Play_on.Step\ncall Play_on.Step\ncall Play_on.Stop");
    EXPECT_FALSE(G().play_on.running);
    EXPECT_EQ(G().play_on.played, 2);
    EXPECT_EQ(G().scene_manager.turns_played, 2);
    std::string p = Run("print panel Play_on");
    EXPECT_NE(p.find("line: po_line(n_weeks(2); po_r_player)"), std::string::npos) << p;
    EXPECT_NE(p.find("stop_btn: po_stop (hidden)"), std::string::npos) << p;
    // Stopped, it plays no more; a week by hand clears the run's line.
    Run("call Play_on.Step");
    EXPECT_EQ(G().scene_manager.turns_played, 2);
    Run("next");
    EXPECT_NE(Run("print panel Play_on").find("line: po_line(n_weeks(2); po_r_player) (hidden)"),
              std::string::npos);
    EXPECT_FALSE(G().play_on.card.filled);
}

TEST_F(Play_on_run, NextTakesAWeekCountOrUntil) {
    Fresh();
    for (const char* bad : {"next 0", "next -3", "next 5201", "next soon", "next 4 4"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Run(bad).rfind("error: next takes", 0), 0u);
    }
    EXPECT_EQ(G().scene_manager.turns_played, 0);
}
