/*
 * Keeps five staff posts, each an employee level in V where 0 or less means vacant, and draws them
 * on one panel with a hire panel per post. Clicks and registered commands end in Open_tbl, Hire or
 * Fire, and the last two redraw through Change_text. Calculate turns the levels into the weekly
 * total that Staff_move pays. The two controllers share Staff_move's no_fire flags: Hire sets one,
 * the weekly move clears them, and Fire and Fire_state obey them.
 */
#include "business/Staff_txt.h"

#include <algorithm>

#include "business/Staff_move.h"
#include "core/Game_config.h"
#include "core/Messages.h"
#include "core/Variables.h"
#include "platform/Number_format.h"
#include "text/Tab_names.h"
#include "text/Tables_closer.h"
#include "text/Text_manager.h"

namespace {

// The colour of a bonus text: what the bonus does for the player, not the
// sign its figure shows. A cut in taxes or fines reads "-10%": good news,
// drawn plain, since the rising arrow of the good colour beside a minus
// would read as taxes going up. A rise (faster skills, more renown kept)
// reads good; any table set below zero would be a harm, and reads so.
int Bonus_color(const Variables& V, int kind, int l) {
    switch (kind) {
        case Staff_txt::Acc:
            // The min turns a positive sign into 0, the plain colour, and lets a negative one
            // through as harm.
            return std::min(0, num::Percent_sign(V.acc_bonus[size_t(l)]));
        case Staff_txt::Law:
            return std::min(0, num::Percent_sign(V.law_bonus[size_t(l)]));
        case Staff_txt::Man:
            return V.man_bonus[size_t(l)] > 0 ? 1 : V.man_bonus[size_t(l)] < 0 ? -1 : 0;
        case Staff_txt::Pr:
            return num::Percent_sign(V.PR_bonus[size_t(l)]);
        default:
            return num::Percent_sign(V.sec_bonus[size_t(l)]);
    }
}

}  // namespace

Hire_tbl& Staff_txt::Staff_panel::Tbl(int kind) {
    switch (kind) {
        case Acc:
            return acc_tbl;
        case Law:
            return law_tbl;
        case Man:
            return man_tbl;
        case Pr:
            return pr_tbl;
        default:
            return sec_tbl;
    }
}

// The reference to Staff_move is only stored here: the two controllers refer to each other, so the
// other may not be built yet.
Staff_txt::Staff_txt(Game_context& g, Staff_move& staff_move_)
    : Controller(g), staff_move(staff_move_) {
    const Bus_tables& t = Bus_tables::Read(ctx.config);
    acc_salary = t.staff_salary[Acc];
    lawyer_salary = t.staff_salary[Law];
    manager_salary = t.staff_salary[Man];
    PR_salary = t.staff_salary[Pr];
    security_salary = t.staff_salary[Sec];
    skill_bonus = t.skill_bonus;

    panel.header.heading = true;
    for (int k = 0; k < kKinds; ++k) {
        Staff_line& l = panel.kinds.Add();
        l.name.heading = true;
        l.hire_btn.on_click = [this, k] { Open_tbl(k); };
        l.fire_btn.same_line = true;
        l.fire_btn.on_click = [this, k] { Fire(k); };
        Hire_tbl& h = panel.Tbl(k);
        h.header.heading = true;
        for (int lvl = 1; lvl <= 5; ++lvl) {
            Hire_row& r = h.rows.Add();
            r.salary.same_line = true;
            r.bonus.same_line = true;
            r.hire_btn.same_line = true;
            r.hire_btn.on_click = [this, k, lvl] { Hire(k, lvl); };
        }
        h.close_btn.on_click = [&h] { h.Hide(); };
        // A command can open a hire panel before the staff panel was ever shown, so this fills the
        // texts too.
        h.on_show = [this] { Init_text(); };
    }
    panel.on_show = [this] {
        Init_text();
        Change_text();
    };
    panel.on_hide = [this] { Tables_closer(panel).Close_tables(); };
    // The tab keeps a pointer to panel and the handlers keep this, so the object must stay at one
    // address.
    ctx.tab_panels[Tab_names::Staff] = &panel;
}

// Gives a reference into V, so Hire and Fire write the level through it. Callers pass a kind from
// Acc to Sec; the default branch takes whatever is left.
int32_t& Staff_txt::Level(int kind) {
    switch (kind) {
        case Acc:
            return V.accountant;
        case Law:
            return V.lawyer;
        case Man:
            return V.manager;
        case Pr:
            return V.PR_man;
        default:
            return V.security;
    }
}

const std::array<int64_t, 6>& Staff_txt::Salaries(int kind) const {
    switch (kind) {
        case Acc:
            return acc_salary;
        case Law:
            return lawyer_salary;
        case Man:
            return manager_salary;
        case Pr:
            return PR_salary;
        default:
            return security_salary;
    }
}

// The share for the player's V.sk_manag is cut from the table salary: with a share of 0.25 and a
// salary of 1000, d is 0.75 and the result 750.
int64_t Staff_txt::Discounted(int kind, int level) const {
    float d = 1.0f - skill_bonus[Clamp_idx(V.sk_manag, 6)];
    return num::To_long(d * static_cast<float>(Salaries(kind)[Clamp_idx(level, 6)]));
}

void Staff_txt::Calculate() {
    int64_t total = 0;
    // Each salary is discounted before it is added, so the total is built from the same figures
    // the panel shows per employee. A vacant post adds entry 0 of its table.
    for (int k = 0; k < kKinds; ++k) total += Discounted(k, Level(k));
    V.total_staff_salary = total;
}

std::string Staff_txt::Bonus_text(int kind, int level) const {
    int l = Clamp_idx(level, 6);
    switch (kind) {
        case Acc:
            // The stored figure is negated for display here and for court chances, while
            // Bonus_color judges it as stored; the two must change together.
            return text.Labelled(text.taxes, num::Percent(-V.acc_bonus[l]));
        case Law:
            return text.Labelled(text.court_chns, num::Percent(-V.law_bonus[l]));
        case Man:
            return text.Labelled(text.graphs, num::Group(V.man_bonus[l]));
        case Pr:
            return text.Labelled(text.PR_bonus, num::Percent(V.PR_bonus[l]));
        default:
            return text.Labelled(text.events, "+" + num::Percent(V.sec_bonus[l]));
    }
}

void Staff_txt::Init_text() {
    // The body runs once, at the first show of any of the six panels; the figures in the hire rows
    // are not rewritten later.
    if (init_text) return;
    init_text = true;
    const std::string* names[kKinds] = {&text.accountant, &text.lawyer, &text.manager, &text.PR_man,
                                        &text.security};
    panel.header.text = text.staff_header;
    panel.help.text = text.staff_help;
    for (int k = 0; k < kKinds; ++k) {
        Staff_line& l = panel.kinds[size_t(k)];
        l.name.text = *names[k];
        l.hire_btn.caption = text.hire;
        l.fire_btn.caption = text.fire;
        Hire_tbl& h = panel.Tbl(k);
        h.header.text = *names[k];
        h.close_btn.caption = text.close;
        for (int lvl = 1; lvl <= 5; ++lvl) {
            // Rows start at level 1, so level 3 sits in row 2, while the salary tables keep entry
            // 0 for a vacant post and are read at 3.
            Hire_row& r = h.rows[size_t(lvl - 1)];
            r.level.text = text.pers_exp_levels[size_t(lvl - 1)];
            // The hire rows quote the table salary; the management discount shows only in the line
            // of a current employee.
            r.salary.text = text.Labelled(text.salary, num::Group(Salaries(k)[size_t(lvl)]));
            r.bonus.text = Bonus_text(k, lvl);
            r.bonus.color = Bonus_color(V, k, Clamp_idx(lvl, 6));
            r.hire_btn.caption = text.hire;
        }
    }
}

void Staff_txt::Change_text() {
    Calculate();
    const std::string* descr[kKinds] = {&text.account_descr, &text.lawyer_descr,
                                        &text.manager_descr, &text.PR_man_descr,
                                        &text.security_descr};
    for (int k = 0; k < kKinds; ++k) {
        Staff_line& l = panel.kinds[size_t(k)];
        int lvl = Level(k);
        if (lvl <= 0) {
            l.current.text = text.none;
            l.descr.text = *descr[k];
            // The label may still hold the bonus colour of a former employee.
            l.descr.color = 0;
        } else {
            int i = Clamp_idx(lvl, 6);
            // The level names have no entry for a vacant post, so level 1 reads entry 0.
            l.current.text = text.pers_exp_levels[size_t(std::min(i, 5) - 1)] + ". " +
                             text.Labelled(text.salary, num::Group(Discounted(k, i)));
            l.descr.text = Bonus_text(k, i);
            l.descr.color = Bonus_color(V, k, i);
        }
    }
    Fire_state();
}

void Staff_txt::Fire_state() {
    for (int k = 0; k < kKinds; ++k) {
        Button& b = panel.kinds[size_t(k)].fire_btn;
        const bool hired_now = Level(k) > 0 && staff_move.no_fire[size_t(k)];
        b.interactable = Level(k) > 0 && !hired_now;  // nobody to fire, or not yet
        // Written in both cases, so the reason disappears once the weekly move has cleared the
        // flag.
        b.tooltip = hired_now ? text.fire_next_week : std::string();
    }
}

void Staff_txt::Open_tbl(int kind) {
    if (Level(kind) > 0) {
        msg.Standart_msg(text.cant_hire);
        return;
    }
    panel.Tbl(kind).Show();
}

void Staff_txt::Hire(int kind, int setter) {
    // Only the five rows of a hire panel lead here; anything else is not a level.
    if (setter < 1 || setter > 5) return;
    // Replacing someone takes firing first (and the hire panel does not open
    // while someone is employed).
    if (Level(kind) > 0) {
        msg.Standart_msg(text.cant_hire);
        return;
    }
    // No money moves on hiring; the salary is first taken at the next Staff_move::Next_move.
    Level(kind) = setter;
    // Set before Change_text, whose Fire_state call reads the flag to lock the fire button.
    staff_move.no_fire[size_t(kind)] = true;
    // The kind is taken now: its hire panel has nothing more to offer.
    panel.Tbl(kind).Hide();
    Change_text();
}

void Staff_txt::Fire(int kind) {
    if (Level(kind) <= 0) return;
    // Registered commands reach this without the button, so the lock is tested again.
    if (staff_move.no_fire[size_t(kind)]) {
        msg.Standart_msg(text.cant_fire);
        return;
    }
    // The post is vacant at once, so a replacement can be hired in the same turn, and that one is
    // locked until the next.
    Level(kind) = 0;
    Change_text();
}

void Staff_txt::Register(Commands& c) {
    c.Add("Staff_txt.Calculate", this, &Staff_txt::Calculate);
    c.Add("Staff_txt.Change_text", this, &Staff_txt::Change_text);
    c.Add("Staff_txt.Open_acc_tbl", this, &Staff_txt::Open_acc_tbl);
    c.Add("Staff_txt.Open_law_tbl", this, &Staff_txt::Open_law_tbl);
    c.Add("Staff_txt.Open_man_tbl", this, &Staff_txt::Open_man_tbl);
    c.Add("Staff_txt.Open_pr_tbl", this, &Staff_txt::Open_pr_tbl);
    c.Add("Staff_txt.Open_sec_tbl", this, &Staff_txt::Open_sec_tbl);
    c.Add("Staff_txt.Hire_accountant", this, &Staff_txt::Hire_accountant);
    c.Add("Staff_txt.Hire_lawyer", this, &Staff_txt::Hire_lawyer);
    c.Add("Staff_txt.Hire_manager", this, &Staff_txt::Hire_manager);
    c.Add("Staff_txt.Hire_PR", this, &Staff_txt::Hire_PR);
    c.Add("Staff_txt.Hire_security", this, &Staff_txt::Hire_security);
    c.Add("Staff_txt.Fire_acc", this, &Staff_txt::Fire_acc);
    c.Add("Staff_txt.Fire_lawyer", this, &Staff_txt::Fire_lawyer);
    c.Add("Staff_txt.Fire_man", this, &Staff_txt::Fire_man);
    c.Add("Staff_txt.Fire_pr", this, &Staff_txt::Fire_pr);
    c.Add("Staff_txt.Fire_sec", this, &Staff_txt::Fire_sec);
    // These names repeat the ones the panels were constructed with; keep the pairs equal.
    c.Add_panel("Staff_txt", panel);
    c.Add_panel("acc_tbl", panel.acc_tbl);
    c.Add_panel("law_tbl", panel.law_tbl);
    c.Add_panel("man_tbl", panel.man_tbl);
    c.Add_panel("pr_tbl", panel.pr_tbl);
    c.Add_panel("sec_tbl", panel.sec_tbl);
}
