/*
 * Scores a life week by week. Calclulate derives the week's points from the car, the house and the
 * two goals; Next_move adds them to the running total and, once, offers an early end. End_game
 * plays the remaining weeks through Next_move in one go, then sets the final age and reports the
 * life's end. The constructor ties the two panels' buttons and show events to these methods, and
 * the state they share is the record V.
 */
#include "core/Goals_next_move.h"

#include "core/Game_config.h"
#include "core/Life_history.h"
#include "core/Variables.h"
#include "persistence/Params.h"
#include "platform/Number_format.h"
#include "text/Tab_names.h"
#include "text/Text_manager.h"

Goals_next_move::Goals_next_move(Game_context& g, Life_history& lh)
    : Controller(g), life_history(lh) {
    // A missing section or attribute leaves the header's defaults of 600 and 750. Inside this
    // block g is the XML node and hides the context parameter, hence ctx.
    if (auto g = ctx.config.doc.document_element().child("goals")) {
        if (g.attribute("warm_score")) warm_score = ctx.config.Long(g, "warm_score");
        if (g.attribute("peace_score")) peace_score = ctx.config.Long(g, "peace_score");
    }
    // Recalculated on opening because the car, house or goals may have changed since the last
    // turn. Calclulate leaves total_score alone, so opening the panel adds no points.
    goals_tbl.on_show = [this] {
        Calclulate();
        Change_text();
    };
    goals_tbl.close_btn.on_click = [this] { goals_tbl.Hide(); };
    early_end_table.on_show = [this] {
        early_end_table.continue_btn.caption = text.cont_game_btn;
        early_end_table.end_btn.caption = text.end_game_btn;
        early_end_table.message.text = text.early_game_end;
    };
    early_end_table.continue_btn.on_click = [this] { early_end_table.Hide(); };
    early_end_table.end_btn.on_click = [this] {
        early_end_table.Hide();
        End_game();
    };
    ctx.tab_panels[Tab_names::Goals] = &goals_tbl;
}

void Goals_next_move::Calclulate() {
    // Reset first because the parts are added on. Car 10 and house 9 with both goals at default
    // scores give 120 + 200 + 600 + 750 = 1670.
    V.score_p_turn = 0;
    // Out-of-range levels (a damaged save) score nothing rather than crash.
    int64_t car = V.car >= 0 && size_t(V.car) < car_score.size() ? car_score[size_t(V.car)] : 0;
    int64_t home =
        V.house >= 0 && size_t(V.house) < home_score.size() ? home_score[size_t(V.house)] : 0;
    V.score_luxury = car + home;
    V.score_p_turn += V.score_luxury;
    if (V.warm_stopped) V.score_p_turn += warm_score;
    if (V.peace_achieved) V.score_p_turn += peace_score;
}

void Goals_next_move::Next_move() {
    Calclulate();
    V.total_score += V.score_p_turn;
    if (goals_tbl.shown) Change_text();
    // The luxury bound is inclusive: car 10 (120) with house 1 (30) just reaches 150.
    if (V.warm_stopped && V.peace_achieved && V.score_luxury >= 150 && !Params::early_end_offered) {
        ctx.params.Set_e_game_offer(true);
        early_end_table.Show();
    }
}

void Goals_next_move::End_game() {
    // 3380 is 65 × 52. Age 60 with till_age_turns 10 gives 10 - 3120 + 3380 = 270 passes; zero or
    // a negative result gives none. The age enters this count, so it may be set to 65 only
    // afterwards.
    int64_t n = int64_t(V.till_age_turns) - 52 * int64_t(V.age) + 3380;
    for (int64_t i = 0; i < n; ++i) Next_move();
    V.age = 65;
    life_history.Life_ended(Life_end::Early);
    // Calling an empty std::function throws, so an unwired panel is skipped.
    if (activate_win_msg) activate_win_msg();
}

void Goals_next_move::Change_text() {
    auto& p = goals_tbl;
    p.header.text = text.goals_header;
    p.header.heading = true;
    p.age.text = text.Labelled(text.pers_age, num::Int(V.age));
    const std::string& c = V.country == 2   ? text.country_t1
                           : V.country == 1 ? text.country_t2
                                            : text.country_t3;
    p.country.text = text.Labelled(text.country, c);
    p.score_heading.text = text.sc_p_t_h;
    p.score_heading.heading = true;
    p.luxury.text = text.Labelled(text.luxury_points, num::Group(V.score_luxury));
    // A goal not yet reached shows 0, matching what Calclulate counts for it.
    p.warming.text = text.Labelled(text.global_w_sc, num::Group(V.warm_stopped ? warm_score : 0));
    p.peace.text = text.Labelled(text.global_p_sc, num::Group(V.peace_achieved ? peace_score : 0));
    p.per_turn.text = text.Labelled(text.score_p_turn, num::Group(V.score_p_turn));
    p.total.text = text.Labelled(text.total_score, num::Group(V.total_score));
    p.help.text = text.goals_help;
    p.close_btn.caption = text.close;
}

void Goals_next_move::Register(Commands& c) {
    c.Add("Goals_next_move.Calclulate", this, &Goals_next_move::Calclulate);
    c.Add("Goals_next_move.End_game", this, &Goals_next_move::End_game);
    c.Add("Goals_tbl.Change_text", this, &Goals_next_move::Change_text);
    c.Add_panel("Goals_tbl", goals_tbl);
    c.Add_panel("Goals_next_move", goals_tbl);
    c.Add_panel("early_end_table", early_end_table);
    c.Add_panel("Early_game_end_txt", early_end_table);
}
