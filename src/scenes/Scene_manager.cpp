/*
 * Runs the turn of the game and the ends of a life. Start seeds a new life's record, and a press
 * of the next-week button goes through the checks of Next_m_btn before Next_move may play the
 * week. Next_move hands the shared record V from one subsystem to the next in a fixed order, saves
 * it, and then runs the checks that follow a finished week. Winning and bankruptcy both close the
 * life history, but only winning passes it a reward. The windows are wired once in the constructor
 * and take their texts anew each time they show.
 */
#include "scenes/Scene_manager.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "scenes/Game_scene.h"

#include "core/Life_rules.h"
#include "core/Money.h"
#include "platform/Files.h"
#include "platform/Number_format.h"
#include "scenes/App.h"

Scene_manager::Scene_manager(Game_context& g, Game_scene& scene) : Controller(g), S(scene) {
    diamond_reward = ctx.config.diamond_reward;

    bank_msg.on_show = [this] {
        bank_msg.close_btn.caption = text.close;
        bank_msg.bankruptcy_btn.caption = text.bankruptcy;
        bank_msg.message.text = text.bankr1_txt;
    };
    bank_msg.close_btn.on_click = [this] { bank_msg.Hide(); };
    // Bankruptcy takes two steps: this button only opens the confirmation, whose own button ends
    // the life. Closing the confirmation leaves the first window as it was.
    bank_msg.bankruptcy_btn.on_click = [this] { bank_msg.confirm.Show(); };
    bank_msg.confirm.on_show = [this] {
        bank_msg.confirm.bankruptcy_btn.caption = text.bankruptcy;
        bank_msg.confirm.close_btn.caption = text.close;
        bank_msg.confirm.message.text = text.bankr2_txt;
    };
    bank_msg.confirm.bankruptcy_btn.on_click = [this] { Bankrupt(); };
    bank_msg.confirm.close_btn.on_click = [this] { bank_msg.confirm.Hide(); };

    win_msg.on_show = [this] {
        win_msg.rate_btn.caption = text.rate_game;
        win_msg.end_btn.caption = text.to_menu;
        // One sentence with both figures, so each language can punctuate it.
        win_msg.message.text = text.Format(
            text.win_txt, {num::Group(V.total_score), text.Count(text.n_diamonds, diamond_reward)});
        // A score of zero or less earns no star. Otherwise there is one star plus one for each of
        // the two global goals, so a score of 900 with only peace achieved gives 2, and 3 is the
        // most.
        win_msg.stars = V.total_score > 0 ? 1 + int(V.warm_stopped) + int(V.peace_achieved) : 0;
        win_msg.card_btn.caption = S.milestones.texts.life_card_btn;
        win_msg.card_btn.visible = S.life_history.ended;
    };
    win_msg.rate_btn.on_click = [this] { Rate_game(); };
    win_msg.end_btn.on_click = [this] { To_menu(); };

    rate_tbl.on_show = [this] {
        rate_tbl.rate_btn.caption = text.rate_game;
        rate_tbl.never_btn.caption = text.never;
        rate_tbl.message.text = text.rate_offer_txt;
    };
    rate_tbl.rate_btn.on_click = [this] {
        Rate_game();
        rate_tbl.Hide();
    };
    rate_tbl.never_btn.on_click = [this] { rate_tbl.Hide(); };
}

void Scene_manager::Start() {
    if (!ctx.rules.problem.empty()) {
        ctx.app.Debug_log("rules of the life: " + ctx.rules.problem);
        msg.Standart_msg(ctx.story.rules_lost + " (" + ctx.rules.problem + ")");
    }
    // Returning here keeps a loaded life from getting the biography's money and points a second
    // time.
    if (ctx.params.Get_load_dat()) return;  // the loader restores the record
    V.country = Params::country;
    V.player_name = Params::char_name;
    Start_rules();
    // A hard start has no head start from the biography.
    const int biogr = ctx.rules.Has(Life_rules::Hard_start) ? 0 : Params::biogr;
    // Skills and renown are set outright, while money and points are added to what the record
    // already holds. Biography 0, which a hard start forces, matches no case and changes nothing.
    switch (biogr) {
        case 1:
            V.sk_time_man = 3;
            V.sk_prof = 1;
            break;
        case 2:
            V.sk_manag = 2;
            V.sk_charism = 1;
            V.sk_business = 1;
            break;
        case 3:
            V.sk_analyt = 2;
            V.sk_freel = 2;
            break;
        case 4:
            money::Add(V.money, 50000);
            V.in_points += 200;
            break;
        case 5:
            V.renown = 20;
            V.sk_charism = 2;
            money::Add(V.money, 10000);
            break;
        default:
            break;
    }
}

void Scene_manager::Start_rules() {
    // A debt the life starts with costs its interest from the first week.
    if (V.loan_sum > 0)
        V.loan_percent_num = std::max<int64_t>(1, S.bank_calc.Loan_interest(V.loan_sum));
    if (ctx.rules.Standard()) return;  // a standard life keeps no file of rules
    std::string why;
    if (!ctx.rules.Write(ctx.app.opt.data_dir, &why)) {
        ctx.app.Debug_log("could not write the rules of the life: " + why);
        msg.Standart_msg(ctx.story.rules_write_fail);
    }
}

// The first check that matches opens its window and returns with no week played. Their order
// matters: at 65 with negative money the life is won, and the bank's window never comes up.
void Scene_manager::Next_m_btn() {
    // A weekly challenge played to its goal has no week more.
    if (S.weekly_run.over) {
        S.weekly_run.end_panel.Show();
        return;
    }
    if (V.age > 64) {
        Activate_win_msg();
        return;
    }
    if (V.money < 0) {
        bank_msg.Show();
        return;
    }
    // Stops the week only while bank_warned is false; once it is set, the same condition lets the
    // week go on.
    if (S.bus_manager.Check_bus_bankr() && !S.bus_manager.bank_warned) {
        S.bus_manager.Show_bankr_warn();
        return;
    }
    Next_move();
}

void Scene_manager::Next_move() {
    // The coach reads the week as the player leaves it (it changes nothing).
    S.coach.Week_starts();
    S.news_calc.Clear_log();
    S.charecter_man.Next_move();
    S.spendings_calc.Next_move();
    S.news_calc.Next_move();
    S.price_changer.Next_move();
    S.e_ind_change.Next_move();
    S.news_calc.Change_e_data();
    S.news_show.Change_text();
    S.oblig_calc.Next_move();
    S.estate_calc.Next_move();
    S.bank_calc.Next_move();
    S.staff_move.Next_move();
    S.actions.Next_move();
    S.job_scr.Next_move();
    S.smi_move.Next_move();
    S.polit_next_m.Next_move();
    S.bus_manager.Next_move();
    S.goals_next_move.Next_move();
    S.court_events.Next_move();
    // The save must follow every subsystem's move, or it would hold a half-played week.
    S.saver.Save();
    S.life_history.Append_week();
    S.price_alerts.Check();
    S.milestones.Check_week();
    S.weekly_run.Check_week();
    // The rate request comes after the save, so it is never a reason for one.
    const bool again = rate_again_at > 0 && turns_played + 1 >= rate_again_at;
    if (can_ask_rate && (!Params::rate_asked || again)) {
        rate_again_at = 0;
        ctx.params.Set_rate_asked(true);
        rate_tbl.Show();
    }
    // Raised before Week_played, so that the count already includes this week when the run logic
    // is told of it.
    ++turns_played;
    S.play_on.Week_played();
}

void Scene_manager::Activate_win_msg() {
    S.life_history.Life_ended(Life_end::Won);  // once; an early end has told its own
    // The save goes and the reward comes in the one write that ends the
    // life, before the panel tells it; each press pays it, as ever.
    const int32_t diamonds = int32_t(std::min<int64_t>(int64_t(V.diamonds) + diamond_reward,
                                                       std::numeric_limits<int32_t>::max()));
    // The record takes the new total only if Close succeeds. The sum is made in 64 bits and
    // capped, so a balance near the 32-bit limit stops there instead of wrapping to a negative
    // number.
    if (S.life_history.Close(diamonds)) V.diamonds = diamonds;
    win_msg.Show();
}

void Scene_manager::Bankrupt() {
    S.life_history.Life_ended(Life_end::Bankrupt);
    S.life_history.Close(std::nullopt);
    ctx.app.Load_scene(App::kMenu);
}

void Scene_manager::To_menu() {
    ctx.app.Load_scene(App::kMenu);
}

void Scene_manager::Rate_game() {
    ctx.app.shell.Open_url(ctx.config.store_url);
}

void Scene_manager::Rate_later() {
    rate_tbl.Hide();
    rate_again_at = turns_played + 52;
}

void Scene_manager::Frame() {
    // Never reset here: having once held a million is enough, even if the money is gone by the end
    // of the week.
    if (V.money >= 1000000) can_ask_rate = true;
}

void Scene_manager::Register(Commands& c) {
    // Next_move itself is not offered as a command, so a week asked for by command passes the same
    // checks as a press.
    c.Add("Scene_manager.Next_m_btn", this, &Scene_manager::Next_m_btn);
    c.Add("Scene_manager.Activate_win_msg", this, &Scene_manager::Activate_win_msg);
    c.Add("Scene_manager.Bankrupt", this, &Scene_manager::Bankrupt);
    c.Add("Scene_manager.To_menu", this, &Scene_manager::To_menu);
    c.Add("Scene_manager.Rate_game", this, &Scene_manager::Rate_game);
    c.Add("Scene_manager.Rate_later", this, &Scene_manager::Rate_later);
    c.Add_panel("bank_msg", bank_msg);
    c.Add_panel("bankr1_txt", bank_msg);
    c.Add_panel("bankr2_txt", bank_msg.confirm);
    c.Add_panel("win_msg", win_msg);
    c.Add_panel("win_msg_tbl", win_msg);
    c.Add_panel("rate_tbl", rate_tbl);
    c.Add_panel("Rate_tbl_txt", rate_tbl);
}
