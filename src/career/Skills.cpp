/*
 * Trains seven skills from the panel and from the job. Books, courses and potions work on the
 * skill chosen in the panel, while Hard_work and Freelance, called by Job_scr, each feed a fixed
 * one. All of them go through Add_progress, which applies a bonus and calls Upgrade_skill when the
 * threshold of the current level is reached. A skill's number must mean the same in Level, the
 * captions, the panel rows and V.skill_progress. The levels themselves live in V, and skill_levels
 * is a copy refreshed from them.
 */
#include "career/Skills.h"

#include <algorithm>

#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "persistence/Saver.h"
#include "platform/Number_format.h"
#include "text/Tab_names.h"
#include "text/Text_manager.h"

// Every place in the row has two images, one from each array, told apart by index 1 and 0;
// Activate_stars decides which of them is seen.
Starts_show::Starts_show() {
    for (size_t k = 0; k < stars.size(); ++k) {
        stars[k]->kind = empties[k]->kind = "star";
        stars[k]->index = 1;
        empties[k]->index = 0;
    }
}

void Starts_show::Activate_stars(int num) {
    for (Image* s : stars) s->visible = false;
    // A level of 3 lights the first three stars. A number above the row's length is cut to it, and
    // zero or less lights none.
    for (int i = 0; i < std::min(num, int(stars.size())); ++i) stars[size_t(i)]->visible = true;
    // Derived from the stars just set, so exactly one image of each pair is visible.
    for (size_t k = 0; k < stars.size(); ++k) empties[k]->visible = !stars[k]->visible;
}

Skills::Skills(Game_context& g, Saver& saver_) : Controller(g), saver(saver_) {
    auto& p = panel;
    // k is captured by value, so each button keeps its own skill number after the loop has moved
    // on.
    for (int k = 0; k < kSkills; ++k) p.rows.Add().name.on_click = [this, k] { Choose_skill(k); };
    p.header.heading = true;
    p.chosen.heading = true;
    p.progress_bar.same_line = true;
    p.book_header.heading = true;
    p.read_btn.same_line = true;
    p.course_header.heading = true;
    p.attend_btn.same_line = true;
    p.potion_header.heading = true;
    p.drink_btn.same_line = true;
    // The tab bar is the way out of a tab's own panel.
    p.close_btn.visible = false;
    p.read_btn.on_click = [this] { Read_book(); };
    p.attend_btn.on_click = [this] { Courses(); };
    p.drink_btn.on_click = [this] { Potion(); };
    p.close_btn.on_click = [this] { panel.Hide(); };
    // The fixed texts come first; the stars need their own call because Change_text does not draw
    // them.
    p.on_show = [this] {
        Init_text();
        Change_text();
        Draw_stars();
    };
    ctx.tab_panels[Tab_names::Skills] = &panel;
}

// Returns a reference into V, so Upgrade_skill can raise the level through it. Any number outside
// 0 to 5 lands on the freelance skill, so callers must check the range themselves.
int32_t& Skills::Level(int n) {
    switch (n) {
        case 0:
            return V.sk_analyt;
        case 1:
            return V.sk_time_man;
        case 2:
            return V.sk_business;
        case 3:
            return V.sk_charism;
        case 4:
            return V.sk_manag;
        case 5:
            return V.sk_prof;
        default:
            return V.sk_freel;
    }
}

// Levels past the end of the table use its last threshold, and negative ones the first.
size_t Skills::Lim_index(int level) {
    return size_t(std::clamp(level, 0, int(skill_lim.size()) - 1));
}

void Skills::Init_text() {
    if (init_text) return;
    auto& p = panel;
    // The order must follow the cases of Level, or a button would train a different skill from the
    // one it names.
    skill_names = {text.analytics,  text.time_man,     text.business,  text.charisma,
                   text.management, text.professional, text.freelancer};
    p.header.text = text.skills_header;
    p.close_btn.caption = text.close;
    p.help.text = text.skills_help;
    for (int k = 0; k < kSkills; ++k) p.rows[size_t(k)].name.caption = skill_names[size_t(k)];
    p.book_header.text = text.read_book;
    p.course_header.text = text.courses;
    p.potion_header.text = text.potion;
    auto time = [this](int64_t ap) {
        return text.Labelled(text.time_price, text.Count(text.n_AP, ap));
    };
    p.book_descr.text = text.increase_skill + " " + time(book_ap);
    p.course_descr.text = text.increase_skill + " " + time(courses_ap) + ". " +
                          text.Labelled(text.price, num::Group(courses_price));
    p.potion_descr.text = text.increase_skill + " " +
                          text.Labelled(text.price, text.Count(text.n_diamonds, potion_price));
    p.read_btn.caption = text.read;
    p.attend_btn.caption = text.attend;
    p.drink_btn.caption = text.drink;
    init_text = true;
}

void Skills::Change_text() {
    // The names come with the fixed texts; training from the job may refresh
    // the panel before it was ever opened.
    Init_text();
    for (int k = 0; k < kSkills; ++k) skill_levels[size_t(k)] = Level(k);
    int lvl = skill_levels[size_t(skill_set)];
    int prog = V.skill_progress[size_t(skill_set)];
    // Progress is measured against the threshold of the current level, so the bar starts again
    // after each upgrade.
    float share = float(prog) / float(skill_lim[Lim_index(lvl)]);
    panel.chosen.text = text.Labelled(text.curr_skill, skill_names[size_t(skill_set)]);
    panel.progress.text = text.Labelled(text.skill_progress, num::Percent(share));
    panel.progress_bar.fill = std::clamp(share, 0.0f, 1.0f);
}

void Skills::Draw_stars() {
    for (int k = 0; k < kSkills; ++k) panel.rows[size_t(k)].Activate_stars(Level(k));
}

// A bonus of 0.2 turns a base of 10 into 12. The security level is bounded to the table before it
// is used as an index.
int Skills::Set_pesonal_bonus(int base) const {
    int sec = std::clamp(V.security, 0, int(V.sec_bonus.size()) - 1);
    return num::To_int(float((1.0f + V.sec_bonus[size_t(sec)]) * float(base)));
}

// Does not look for a full skill: the five training methods turn away levels above 4 before they
// call this.
void Skills::Add_progress(int n, int base) {
    auto& prog = V.skill_progress[size_t(n)];
    // Widened so that a damaged save's huge progress cannot overflow.
    prog = int32_t(std::min<int64_t>(int64_t(prog) + Set_pesonal_bonus(base), INT32_MAX));
    // Tested once, so a single training raises the skill by one level at most, however large the
    // progress.
    if (prog >= skill_lim[Lim_index(Level(n))]) Upgrade_skill(n);
}

void Skills::Upgrade_skill(int num) {
    if (num < 0 || num >= kSkills) return;
    // V changes before the redraw below, because both Change_text and Draw_stars read the level
    // from there.
    Level(num) += 1;
    skill_levels[size_t(num)] = Level(num);
    // Progress beyond the threshold does not carry over to the next level.
    V.skill_progress[size_t(num)] = 0;
    msg.Standart_msg(text.skill_upgraded);
    Change_text();
    Draw_stars();
}

void Skills::Choose_skill(int num) {
    if (num < 0 || num >= kSkills) return;  // there are seven skill buttons
    // Books, courses and potions use this choice until another button is pressed; the job's
    // training ignores it.
    skill_set = num;
    Change_text();
}

void Skills::Read_book() {
    int n = skill_set;
    // Level 5 is the last, and a full skill is refused before any price is taken.
    if (Level(n) > 4) {
        msg.Standart_msg(text.max_skill_msg);
    } else if (V.act_points < book_ap) {
        msg.Standart_msg(text.no_AP);
    } else {
        V.act_points -= book_ap;
        // The base progress equals the action points spent, before the bonus is applied.
        Add_progress(n, book_ap);
    }
    Change_text();
}

void Skills::Courses() {
    int n = skill_set;
    if (Level(n) > 4) {
        msg.Standart_msg(text.max_skill_msg);
    } else if (V.act_points < courses_ap) {
        // Time and money are both tested before either is taken, so a refusal leaves the player as
        // they were.
        msg.Standart_msg(text.no_AP);
    } else if (V.money < courses_price) {
        msg.Standart_msg(text.no_money);
    } else {
        money::Take(V.money, courses_price);
        ctx.ledger.Spend(Ledger::Other_out, courses_price);
        V.act_points -= courses_ap;
        Add_progress(n, courses_bonus);
    }
    Change_text();
}

void Skills::Potion() {
    int n = skill_set;
    if (Level(n) > 4) {
        msg.Standart_msg(text.max_skill_msg);
    } else if (V.diamonds < potion_price) {
        msg.No_diam_msg();
    } else {
        // A potion costs diamonds only, no action points or money, so it works even in a week with
        // no time left.
        V.Decrease_diamonds(potion_price);
        Add_progress(n, potion_bonus);
        // The diamond is already gone from the store: keep its effect with it.
        saver.Save();
    }
    Change_text();
}

void Skills::Hard_work() {
    // Returns without a message, unlike the panel's own actions: the hard work still counts for
    // Job_scr, which raises the promotion chance itself.
    if (V.sk_prof > 4) return;
    // Number 5 is the professional skill, the one Ask_prom compares with the position.
    Add_progress(5, hard_work_bonus);
    Change_text();
}

void Skills::Freelance() {
    if (V.sk_freel > 4) return;
    // Number 6 is the freelance skill; each level of it adds 0.22 to the chance that Job_scr
    // computes for the next order.
    Add_progress(6, freel_bonus);
    Change_text();
}

void Skills::Register(Commands& c) {
    c.Add("Skills.Choose_skill", this, &Skills::Choose_skill);
    c.Add("Skills.Read_book", this, &Skills::Read_book);
    c.Add("Skills.Courses", this, &Skills::Courses);
    c.Add("Skills.Potion", this, &Skills::Potion);
    c.Add("Skills.Hard_work", this, &Skills::Hard_work);
    c.Add("Skills.Freelance", this, &Skills::Freelance);
    c.Add("Skills.Change_text", this, &Skills::Change_text);
    c.Add_panel("Skills", panel);
}
