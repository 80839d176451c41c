#include "support/Game_fixture.h"

#include "platform/Files.h"

class Turn_engine : public Game_fixture {};

TEST_F(Turn_engine, BiographiesSetSkillsAndAddMoney) {
    struct Case { int biogr; int64_t money_delta; int ip_delta; int renown; int charism; int time_man; };
    const Case cases[] = {{0, 0, 0, 0, 0, 0},         {1, 0, 0, 0, 0, 3}, {2, 0, 0, 0, 1, 0},
                          {3, 0, 0, 0, 0, 0},         {4, 50000, 200, 0, 0, 0},
                          {5, 10000, 0, 20, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.biogr);
        Boot();
        Game_config cfg(Game_config::Default_path());
        New_game(2, c.biogr, "Ann Lee");
        EXPECT_EQ(V().money, cfg.start.money + c.money_delta);
        EXPECT_EQ(V().in_points, cfg.start.in_points + c.ip_delta);
        EXPECT_EQ(V().renown, c.renown);
        EXPECT_EQ(V().sk_charism, c.charism);
        EXPECT_EQ(V().sk_time_man, c.time_man);
        EXPECT_EQ(V().country, 2);
        EXPECT_EQ(V().player_name, "Ann Lee");
    }
    Boot();
    New_game(0, 3);
    EXPECT_EQ(V().sk_analyt, 2);
    EXPECT_EQ(V().sk_freel, 2);
    Boot();
    New_game(0, 2);
    EXPECT_EQ(V().sk_manag, 2);
    EXPECT_EQ(V().sk_business, 1);
}

TEST_F(Turn_engine, CalendarRollsElevenMonthsIntoANewYear) {
    New_game();
    auto& nc = G().news_calc;
    V().week = 2;
    V().month = 4;
    nc.Change_date();
    EXPECT_EQ(V().week, 3);
    nc.Change_date();
    EXPECT_EQ(V().week, 0);
    EXPECT_EQ(V().month, 5);
    V().week = 3;
    V().month = 10;
    V().year = 7;
    nc.Change_date();
    EXPECT_EQ(V().week, 0);
    EXPECT_EQ(V().month, 0);
    EXPECT_EQ(V().year, 8);
    // 44 turns make a year.
    for (int i = 0; i < 44; ++i) nc.Change_date();
    EXPECT_EQ(V().year, 9);
    EXPECT_EQ(V().month, 0);
}

TEST_F(Turn_engine, GatesInOrder) {
    New_game();
    // Negative money blocks the turn and shows the panel; zero plays.
    V().money = -1;
    int turns = G().scene_manager.turns_played;
    Run("next");
    EXPECT_TRUE(G().scene_manager.bank_msg.shown);
    EXPECT_EQ(G().scene_manager.turns_played, turns);
    G().scene_manager.bank_msg.Hide();
    V().money = 0;
    Run("next");
    EXPECT_EQ(G().scene_manager.turns_played, turns + 1);

    // A company in the red: the first press warns, the second plays, and the
    // next turn warns again.
    V().money = 100000;  // enough for the living costs of the turns below
    V().bus_data.resize(1);
    V().bus_data[0].balance = -5;
    Run("next");
    EXPECT_TRUE(G().bus_manager.bus_warn.shown);
    EXPECT_EQ(G().scene_manager.turns_played, turns + 1);
    Run("next");
    EXPECT_EQ(G().scene_manager.turns_played, turns + 2);
    G().bus_manager.bus_warn.Hide();
    // That turn closed the bankrupt company; another one in the red warns again.
    EXPECT_TRUE(V().bus_data.empty());
    V().bus_data.resize(1);
    V().bus_data[0].balance = -5;
    Run("next");
    EXPECT_TRUE(G().bus_manager.bus_warn.shown);
    EXPECT_EQ(G().scene_manager.turns_played, turns + 2);

    // Age wins before money is even looked at.
    V().money = -100;
    V().age = 65;
    G().scene_manager.bank_msg.Hide();
    Run("next");
    EXPECT_TRUE(G().scene_manager.win_msg.shown);
    EXPECT_FALSE(G().scene_manager.bank_msg.shown);
}

TEST_F(Turn_engine, WinGrantsTheRewardKeepsDiamondsAndRemovesTheSave) {
    app->prefs.Set_int("diamonds", 12);
    New_game();
    EXPECT_EQ(V().diamonds, 12);
    V().Decrease_diamonds(5);
    EXPECT_EQ(V().diamonds, 7);
    EXPECT_EQ(app->prefs.Get_int("diamonds"), 7);
    app->prefs.Set_string("Saved", "<GameSettings/>");
    ASSERT_TRUE(files::Write_atomic(dir / "Save.xml", "<GameSettings/>"));
    V().age = 65;
    Run("next");
    int reward = G().scene_manager.diamond_reward;
    EXPECT_GT(reward, 0);
    EXPECT_EQ(V().diamonds, 7 + reward);
    EXPECT_EQ(app->prefs.Get_int("diamonds"), 7 + reward);
    EXPECT_FALSE(app->prefs.Has_key("Saved"));
    EXPECT_FALSE(files::Exists(dir / "Save.xml"));
    // The end-of-game panel: the score, a zero one too, and the reward.
    EXPECT_EQ(G().scene_manager.win_msg.message.text,
              "win_txt(0; n_diamonds(" + std::to_string(reward) + "))");
    // A life that scored nothing earns no star, and one that ended before
    // its first week has no curve to draw.
    EXPECT_EQ(G().scene_manager.win_msg.stars, 0);
    EXPECT_FALSE(G().scene_manager.win_msg.life.chart.visible);
    EXPECT_TRUE(G().scene_manager.win_msg.life.score.visible);
    // A new game after the finished one keeps the diamonds.
    Run("call Scene_manager.To_menu");
    New_game();
    EXPECT_EQ(V().diamonds, 7 + reward);
}

TEST_F(Turn_engine, BankruptcyEndsTheGameAndLeavesOnlyDiamonds) {
    New_game();
    app->prefs.Set_string("Saved", "<GameSettings/>");
    ASSERT_TRUE(files::Write_atomic(dir / "Save.xml", "x"));
    V().money = -10;
    Run("next\nprint panel bank_msg");
    EXPECT_NE(out.str().find("message: bankr1_txt"), std::string::npos);
    G().scene_manager.bank_msg.bankruptcy_btn.Click();
    EXPECT_TRUE(G().scene_manager.bank_msg.confirm.shown);
    G().scene_manager.bank_msg.confirm.bankruptcy_btn.Click();
    app->Pump();
    EXPECT_EQ(app->Scene_index(), App::kMenu);
    EXPECT_FALSE(app->prefs.Has_key("Saved"));
    EXPECT_FALSE(files::Exists(dir / "Save.xml"));
}

TEST_F(Turn_engine, RateRequestOnceAfterTheFirstMillion) {
    New_game();
    Run("next");
    EXPECT_FALSE(G().scene_manager.rate_tbl.shown);
    V().money = 1000000;
    Run("wait 0.05");  // the every-frame check sees the million
    V().money = 10;    // spent again before the turn: the request still comes
    Run("next");
    EXPECT_TRUE(G().scene_manager.rate_tbl.shown);
    EXPECT_TRUE(Params::rate_asked);
    G().scene_manager.rate_tbl.never_btn.Click();
    Run("next");
    EXPECT_FALSE(G().scene_manager.rate_tbl.shown);
    // A later game in a restarted application never asks again.
    Boot();
    New_game();
    V().money = 2000000;
    Run("wait 0.05\nnext");
    EXPECT_FALSE(G().scene_manager.rate_tbl.shown);
}

TEST_F(Turn_engine, RateRequestNotNowAsksAgainAYearOfPlayLater) {
    New_game();
    V().money = 1000000;
    Run("wait 0.05\nnext");
    ASSERT_TRUE(G().scene_manager.rate_tbl.shown);
    Run("call Scene_manager.Rate_later");
    EXPECT_FALSE(G().scene_manager.rate_tbl.shown);
    for (int week = 2; week <= 52; ++week) {
        Run("next");
        ASSERT_FALSE(G().scene_manager.rate_tbl.shown) << week;
    }
    Run("next");
    EXPECT_TRUE(G().scene_manager.rate_tbl.shown);
    // Asked again, it is answered for good.
    Run("hide rate_tbl");
    for (int week = 0; week < 60; ++week) Run("next");
    EXPECT_FALSE(G().scene_manager.rate_tbl.shown);
}

class Goals : public Game_fixture {};

TEST_F(Goals, ScoreLuxuryGoalsAndTheEarlyEnd) {
    New_game();
    auto& g = G().goals_next_move;
    g.Calclulate();
    EXPECT_EQ(V().score_p_turn, 0);
    Run("show Goals_tbl");
    EXPECT_EQ(g.goals_tbl.luxury.text, "luxury_points: 0");
    EXPECT_EQ(g.goals_tbl.total.text, "total_score: 0");
    V().car = 10;
    V().house = 9;
    g.Calclulate();
    EXPECT_EQ(V().score_luxury, 320);
    V().warm_stopped = V().peace_achieved = true;
    g.Calclulate();
    EXPECT_EQ(V().score_p_turn, 1670);

    // The offer needs 150 luxury points, and comes once a game.
    V().car = 0;
    V().house = 8;  // 140
    V().total_score = 0;
    g.Next_move();
    EXPECT_FALSE(g.early_end_table.shown);
    V().car = 2;  // 165
    g.Next_move();
    EXPECT_TRUE(g.early_end_table.shown);
    EXPECT_TRUE(Params::early_end_offered);
    g.early_end_table.Hide();
    g.Next_move();
    EXPECT_FALSE(g.early_end_table.shown);

    // Early end at 40 with 10 turns to the birthday: 1310 weeks scored.
    V().age = 40;
    V().till_age_turns = 10;
    V().total_score = 0;
    g.End_game();
    EXPECT_EQ(V().total_score, 1310 * V().score_p_turn);
    EXPECT_EQ(V().age, 65);
    EXPECT_TRUE(G().scene_manager.win_msg.shown);
}
