/*
 * Lets the player find a job, climb its ladder, freelance and quit. Each button handler tests its
 * conditions, spends action or influence points from the shared variables V and, once something
 * has changed, normally ends in Change_text to bring the panel into line. The constructor loads
 * and checks the pay tables and wires the buttons, Start fills in the fixed texts, and Next_move
 * pays the salary for a week. Money earned is added to V and entered in the ledger with the same
 * amount. Hard work and paid freelance orders also train a skill through Skills.
 */
#include "career/Job_scr.h"

#include <algorithm>

#include "career/Skills.h"
#include "core/Charecter_man.h"
#include "core/Game_config.h"
#include "core/Ledger.h"
#include "core/Life_rules.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "platform/Number_format.h"
#include "platform/Random.h"
#include "text/Help_texts.h"
#include "text/Tab_names.h"
#include "text/Text_manager.h"

// Runs from the panel's on_show, so whatever changed in V while the panel was hidden is visible
// when it opens.
void Job_trigger::On_show() {
    job.Change_text();
}

Job_scr::Job_scr(Game_context& g, Charecter_man& charecter_man_, Skills& skills_)
    : Controller(g), charecter_man(charecter_man_), skills(skills_) {
    auto& cfg = ctx.config;
    auto sec = cfg.Section("career");
    // Replaces the default of 10 from the header; Search_work compares it with the player's free
    // time.
    job_ap_price = cfg.Int(sec, "job_ap_price");
    if (job_ap_price < 1 || job_ap_price > 16)
        cfg.Fail(sec, "job_ap_price must be 1..16 (a week has 16 action points)");
    size_t k = 0;
    for (auto& r : cfg.Rows("career", "position", salary.size())) {
        salary[k] = cfg.Long(r, "salary");
        // Position 0 has a row of its own so that Pos() can index the salaries and job names for a
        // jobless player without a special case.
        if (k == 0 && salary[0] != 0) cfg.Fail(r, "position 0 is no job and pays nothing");
        // The rise is strict: 500 after 500 is refused just like 400 after 500, so a promotion is
        // also a raise.
        if (k > 0 && salary[k] <= salary[k - 1])
            cfg.Fail(r, "salaries must rise with the position");
        ++k;
    }
    k = 0;
    for (auto& r : cfg.Rows("career", "freelance", freel_pay.size())) {
        freel_pay[k] = cfg.Long(r, "pay");
        if (freel_pay[k] <= 0) cfg.Fail(r, "pay must be positive");
        if (k > 0 && freel_pay[k] <= freel_pay[k - 1]) cfg.Fail(r, "pay must rise with the level");
        ++k;
    }
    if (ctx.rules.Has(Life_rules::Hard_start))
        search_chance = Challenge_values::Of(cfg).hard_job_chance;

    auto& p = panel;
    p.header.heading = true;
    p.salary.same_line = true;
    p.time.same_line = true;
    // The two buttons share one place; Change_text shows exactly one of them, depending on whether
    // there is a job.
    p.quit_btn.instead_of = &p.search_btn;
    p.freel_header.heading = true;
    p.freel_pay.same_line = true;
    p.freel_chance.same_line = true;
    // The tab bar is the way out of a tab's own panel.
    p.close_btn.visible = false;
    p.on_show = [this] { trigger.On_show(); };
    p.search_btn.on_click = [this] { Search_work(); };
    p.quit_btn.on_click = [this] { Quit_job(); };
    p.prom_btn.on_click = [this] { Ask_prom(); };
    p.hard_btn.on_click = [this] { Work_hard(); };
    p.contract_btn.on_click = [this] { Get_contract(); };
    p.freel_btn.on_click = [this] { Freelance(); };
    p.freel_pay.on_change = [this](int v) { Set_freelance_pay(v); };
    p.close_btn.on_click = [this] { panel.Hide(); };
    // The context keeps a plain pointer to a member, and the handlers above capture this, so the
    // controller must stay alive at the same address while the tab is in use.
    ctx.tab_panels[Tab_names::Career] = &panel;
}

// Bounds the index without touching V: a stored 9 reads as 5 and a stored -1 as 0.
int Job_scr::Pos() const {
    return std::clamp(V.job_pos, 0, int(salary.size()) - 1);
}

int Job_scr::Pay_set() const {
    return std::clamp(V.freel_pay_set, 0, int(freel_pay.size()) - 1);
}

// Change_text comes last because it adds the figures that depend on the current state to the fixed
// texts set here.
void Job_scr::Start() {
    auto& p = panel;
    p.header.text = text.work_header;
    p.search_btn.caption = text.Join(text.job_search, text.Count(text.n_AP, job_search_ap));
    p.hard_btn.caption = text.Join(text.work_hard, text.Count(text.n_AP, work_hard_ap));
    p.contract_btn.caption = text.Join(text.get_contr, text.Count(text.n_IP, contr_ip_price));
    p.freel_header.text = text.freel_header;
    p.freel_payment.text = text.freel_payment;
    p.freel_btn.caption = text.seek_freel + text.Count(text.n_AP, freel_ap_price);
    // Emptied first, so that a second Start does not list every pay twice. The options keep the
    // order of freel_pay, which makes an option's position its pay level.
    p.freel_pay.options.clear();
    for (int64_t pay : freel_pay) p.freel_pay.options.push_back(num::Group(pay));
    p.freel_pay.value = V.freel_pay_set;
    p.quit_btn.caption = text.quit_btn;
    p.help.text = Help_texts::Read(ctx.config).Fill(text, &Text_manager::job_help);
    p.close_btn.caption = text.close;
    Change_text();
}

// Each skill level adds 0.22 and each pay level takes 0.2 from a base of 0.6. Skill 2 at pay level
// 3 gives 0.6 + 0.44 - 0.6 = 0.44; skill 0 at level 4 would give -0.2 and is held at 0.
void Job_scr::Calc_freel_chance() {
    free_jod_cnhs = std::clamp(
        0.6f + skill_bonus * float(V.sk_freel) - payment_pen * float(V.freel_pay_set), 0.0f, 1.0f);
}

void Job_scr::Change_text() {
    // Must come before the labels, since the chance it stores is printed below.
    Calc_freel_chance();
    auto& p = panel;
    // Set the value directly: going through Set_value would call back here.
    p.freel_pay.value = V.freel_pay_set;
    p.freel_pay.caption = num::Group(freel_pay[size_t(Pay_set())]);
    p.freel_chance.text = text.freel_chns + num::Percent(free_jod_cnhs);
    p.prom_btn.caption = text.ask_prom + " " + num::Percent(V.promotion_chns);
    p.search_btn.visible = V.job_pos <= 0;
    p.quit_btn.visible = V.job_pos > 0;
    p.position.text = text.job_pos + text.job_names[size_t(Pos())];
    p.salary.text = text.Labelled(text.salary, num::Group(salary[size_t(Pos())]));
    p.time.text = text.job_time + num::Group(V.job_pos > 0 ? job_ap_price : 0);
}

void Job_scr::Next_move() {
    if (V.job_pos > 0) {
        int64_t pay = salary[size_t(Pos())];
        money::Add(V.money, pay);
        ctx.ledger.Earn(Ledger::Salary, pay);
        // Every paid week adds one percentage point to the chance of promotion.
        V.promotion_chns += 0.01f;
        // Lifts a negative balance to 0, for a player with a job only; points above zero are left
        // as they are.
        if (V.act_points < 0) V.act_points = 0;
        msg.Log_msg(text.pers_salary + num::Group(pay));
    }
    Change_text();
}

// The argument is an option's position in the list, not an amount of money. It is kept in V, where
// both the chance and the later payment read it.
void Job_scr::Set_freelance_pay(int set) {
    if (set < 0 || set >= int(freel_pay.size())) return;  // not one of the drop-down's options
    V.freel_pay_set = set;
    Change_text();
}

void Job_scr::Search_work() {
    if (V.job_pos > 0) return;  // the button is only there without a job
    // The job would take job_ap_price points of every week from now on.
    int income = charecter_man.Report_f_time();
    // Both limits must hold: enough free time for the job itself, and 8 points left now for the
    // search. At a job price of 10, free time of 9 is refused however many points are left.
    if (income < job_ap_price || V.act_points < job_search_ap) {
        msg.Standart_msg(text.no_AP);
        return;
    }
    // Spent before the draw, so a search that finds nothing costs the same.
    V.act_points -= job_search_ap;
    // With a chance of 0.5 a draw of 0.3 fails and a draw of 0.5 succeeds.
    if (rnd.value() < 1.0f - search_chance) {
        msg.Standart_msg(text.job_fail);
        return;
    }
    // A player promoted earlier returns to the position last reached by promotion: former_job 4
    // gives position 4 at once, while 0 or 1 starts at the bottom. The cap keeps the result inside
    // the salary table.
    V.job_pos = V.former_job > 1 ? std::min(V.former_job, int(salary.size()) - 1) : 1;
    msg.Standart_msg(text.job_found);
    Change_text();
}

void Job_scr::Ask_prom() {
    if (V.job_pos <= 0) {
        msg.Standart_msg(text.job_need);
    } else if (V.job_pos - 1 >= V.sk_prof) {
        // Leaving position n takes professional skill n: at position 3, skill 2 is refused because
        // 2 >= 2, and skill 3 passes.
        msg.Standart_msg(text.no_job_skill);
    } else if (float r = rnd.value(); r > V.promotion_chns || V.promotion_chns <= 0) {
        // A chance of zero or less never succeeds, not even on a draw of 0.
        V.promotion_chns -= 0.1f;
        // The loss has no lower bound: 0.05 becomes -0.05, and the chance must be earned back
        // above zero before a request can succeed again.
        msg.Standart_msg(text.no_prom);
    } else if (V.job_pos < 5) {
        V.job_pos += 1;
        msg.Standart_msg(text.got_prom);
        // Remembered for Search_work, which gives this position back after the player has quit.
        V.former_job = V.job_pos;
        V.promotion_chns = 0;
    } else {
        // Position 5 is the top, so success pays a bonus instead of a step up. A second draw sets
        // its size: 0.35 gives (0.35 + 0.15) * 450000, about 225000.
        V.promotion_chns = 0;
        float b = rnd.value();
        int64_t bonus = num::To_long(float((b + 0.15f) * float(CEO_bonus)));
        money::Add(V.money, bonus);
        ctx.ledger.Earn(Ledger::Salary, bonus);
        msg.Standart_msg(text.Format(text.max_job_txt, {num::Group(bonus)}));
    }
    Change_text();
}

void Job_scr::Work_hard() {
    if (V.job_pos <= 0) {
        msg.Standart_msg(text.job_need);
        return;
    }
    if (V.act_points < work_hard_ap) {
        msg.Standart_msg(text.no_AP);
        return;
    }
    V.act_points -= work_hard_ap;
    V.promotion_chns += 0.01f;
    // Does nothing once the professional skill is full; the promotion chance above rises all the
    // same.
    skills.Hard_work();
    Change_text();
}

void Job_scr::Get_contract() {
    if (V.in_points < contr_ip_price) {
        msg.Standart_msg(text.no_ip);
        return;
    }
    V.in_points -= contr_ip_price;
    // Ten influence points buy ten percentage points, as much as one refusal in Ask_prom takes
    // away.
    V.promotion_chns += 0.1f;
    msg.Standart_msg(text.contr_achiv);
    Change_text();
}

void Job_scr::Freelance() {
    // Recomputed so that the draw below uses the present skill and pay level, not the figure from
    // the last refresh.
    Calc_freel_chance();
    if (V.act_points < freel_ap_price) {
        msg.Standart_msg(text.no_AP);
        return;
    }
    // The points pay for the attempt and are gone even if no client accepts.
    V.act_points -= freel_ap_price;
    // A chance of zero means no client accepts, whatever the draw.
    if (float r = rnd.value(); r > free_jod_cnhs || free_jod_cnhs <= 0) {
        msg.Standart_msg(text.freel_fail);
        return;
    }
    int64_t pay = freel_pay[size_t(Pay_set())];
    money::Add(V.money, pay);
    ctx.ledger.Earn(Ledger::Freelance, pay);
    // Training may raise the freelance skill, so it comes before Change_text, which then shows the
    // new chance.
    skills.Freelance();
    Change_text();
    msg.Standart_msg(text.Format(text.freel_paid_txt, {num::Group(pay)}));
}

void Job_scr::Quit_job() {
    if (V.job_pos <= 0) return;
    // former_job is left alone, so a later search can restore the position; the promotion chance
    // collected so far is lost.
    V.job_pos = 0;
    V.promotion_chns = 0;
    msg.Standart_msg(text.job_quit);
    Change_text();
}

void Job_scr::Register(Commands& c) {
    c.Add("Job_scr.Next_move", this, &Job_scr::Next_move);
    c.Add("Job_scr.Change_text", this, &Job_scr::Change_text);
    c.Add("Job_scr.Set_freelance_pay", this, &Job_scr::Set_freelance_pay);
    c.Add("Job_scr.Search_work", this, &Job_scr::Search_work);
    c.Add("Job_scr.Ask_prom", this, &Job_scr::Ask_prom);
    c.Add("Job_scr.Work_hard", this, &Job_scr::Work_hard);
    c.Add("Job_scr.Get_contract", this, &Job_scr::Get_contract);
    c.Add("Job_scr.Freelance", this, &Job_scr::Freelance);
    c.Add("Job_scr.Quit_job", this, &Job_scr::Quit_job);
    c.Add_panel("Job_scr", panel);
    // The trigger has no widgets of its own, so both names lead to the same panel.
    c.Add_panel("Job_trigger", panel);
}
