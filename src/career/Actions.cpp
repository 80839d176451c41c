/*
 * Carries out the eight leisure actions and draws their panel. A button goes to Activate, which
 * opens one sub-panel, and its confirm button calls the operation. Each operation tests its
 * conditions first, then changes V and ends in Done, which closes the sub-panel and calls
 * Change_text. Drawing takes two steps: Change_text copies the current figures into shown_, and
 * Compose turns them into text. The arrays of actions follow the order of the Action enum, and
 * act_used holds what was taken until Next_move clears it.
 */
#include "career/Actions.h"

#include <algorithm>

#include "core/Charecter_man.h"
#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "persistence/Saver.h"
#include "platform/Number_format.h"
#include "text/Tab_names.h"
#include "text/Text_manager.h"

namespace {
// Raises health or happiness and stops at 100: 95 with 7 more gives 100, and the rest is lost.
float Up(float v, float by) {
    return std::min(v + by, 100.0f);
}
}  // namespace

// Both arrays hold addresses of members of panel and are indexed by Action, so their entries must
// keep the enum's order. The handlers also hold this, so the object must stay where it was built.
Actions::Actions(Game_context& g, Charecter_man& charecter_man_, Saver& saver_)
    : Controller(g),
      sub_tables{&panel.less_sleep_tbl, &panel.less_ent_tbl, &panel.party_tbl,
                 &panel.videogames_tbl, &panel.sport_tbl,    &panel.doctor_tbl,
                 &panel.vacation_tbl,   &panel.potion_tbl},
      act_btns{&panel.less_sleep_btn, &panel.less_ent_btn, &panel.party_btn,
               &panel.videogames_btn, &panel.sport_btn,    &panel.doctor_btn,
               &panel.vacation_btn,   &panel.potion_btn},
      charecter_man(charecter_man_),
      saver(saver_) {
    panel.on_show = [this] {
        if (!init_text) Init();
        Change_text();
    };
    panel.compose = [this] { Compose(); };
    panel.on_hide = [this] {
        for (Action_tbl* t : sub_tables) t->Hide();
    };
    panel.close_btn.on_click = [this] { panel.Hide(); };
    // Also in the enum's order: a swapped entry would make one action's confirm button carry out
    // another.
    void (Actions::*ops[kActions])() = {&Actions::Less_sleep, &Actions::Less_ent, &Actions::Party,
                                        &Actions::Videogames, &Actions::Sport,    &Actions::Doctor,
                                        &Actions::Vacation,   &Actions::Potion};
    for (int k = 0; k < kActions; ++k) {
        Action_tbl* t = sub_tables[size_t(k)];
        act_btns[size_t(k)]->on_click = [this, k] { Activate(k); };
        t->confirm_btn.on_click = [this, op = ops[k]] { (this->*op)(); };
        t->close_btn.on_click = [t] { t->Hide(); };
        // A sub-panel opened straight away still shows today's prices.
        t->on_show = [this] {
            if (!init_text) Init();
            Change_text();
        };
        t->title.heading = true;
        t->close_btn.same_line = true;
    }
    panel.header.heading = true;
    panel.happy.same_line = panel.ap.same_line = true;
    // Two rows of four action buttons.
    for (int k : {1, 2, 3, 5, 6, 7}) act_btns[size_t(k)]->same_line = true;
    ctx.tab_panels[Tab_names::Leisure] = &panel;
}

// Writes what stays the same between turns. Party, doctor and vacation get no terms here because
// their prices vary; Compose writes those.
void Actions::Init() {
    const std::string* names[kActions] = {&text.less_sleep, &text.less_ent, &text.party,
                                          &text.videogames, &text.sport,    &text.visit_doctor,
                                          &text.vacation,   &text.potion};
    panel.header.text = text.leisure_header;
    panel.help.text = text.actions_help;
    panel.close_btn.caption = text.close;
    for (size_t k = 0; k < size_t(kActions); ++k) {
        act_btns[k]->caption = *names[k];
        sub_tables[k]->title.text = *names[k];
        sub_tables[k]->close_btn.caption = text.close;
        sub_tables[k]->confirm_btn.caption = text.confirm;
    }
    // Health and happiness move by points out of 100, not by percentages.
    using num::Number;
    auto ap = [this](int64_t n) { return text.Count(text.n_AP, n); };
    panel.sport_tbl.terms.text = text.Labelled(text.increase_happy, Number(sport_hap_bonus)) +
                                 ". " + text.Labelled(text.increase_health, Number(sport_h_bonus)) +
                                 ". " + text.Labelled(text.time_price, ap(sport_ap_price));
    panel.videogames_tbl.terms.text = text.Labelled(text.increase_happy, Number(videog_h_bonus)) +
                                      ". " + text.Labelled(text.time_price, ap(videog_ap_price));
    panel.less_sleep_tbl.terms.text =
        text.Format(text.less_sleep_txt, {Number(sleep_h_price), num::Group(sleep_bonus_ap)});
    panel.less_ent_tbl.terms.text =
        text.Format(text.less_ent_txt, {Number(no_fun_h_price), num::Group(no_fun_bonus_ap)});
    panel.potion_tbl.terms.text = text.Count(text.potion_for_txt, potion_price);
    init_text = true;
}

// Each limit belongs to the higher bracket: 44 gives 2 and 45 gives 3.
int Actions::Bracket() const {
    return V.age < 25 ? 0 : V.age < 30 ? 1 : V.age < 45 ? 2 : V.age < 55 ? 3 : 4;
}

void Actions::Calculate() {
    // House numbers outside the ten entries fall to the nearest end, so 12 is priced as 9. The
    // same index serves both tables, which must stay equally long.
    size_t h = size_t(std::clamp(V.house, 0, int(party_price.size()) - 1));
    party_price_res = party_price[h];
    vac_price_res = vac_price[h];
    size_t b = size_t(Bracket());
    // At 27 the bracket is 1, so the visit costs 250 with insurance and 1200 without.
    doc_price_res = V.insurance ? doc_price_ins[b] : doc_price[b];
}

void Actions::Change_text() {
    Calculate();
    // The prices, where the character stands and why it moves each week:
    // the texts follow when they can be read.
    shown_.party_price = party_price_res;
    shown_.vac_price = vac_price_res;
    shown_.doc_price = doc_price_res;
    shown_.health = V.health;
    shown_.happines = V.happines;
    shown_.act_points = V.act_points;
    shown_.way = charecter_man.Expected();
    shown_.ap = charecter_man.Ap_now();
    // Called last, since Compose reads these figures from shown_ and not from V.
    panel.Texts_changed();
}

void Actions::Compose() {
    using num::Group;
    using num::Number;
    auto terms = [this](int64_t ap, int64_t price) {
        return text.Labelled(text.time_price, text.Count(text.n_AP, ap)) + ". " +
               text.Labelled(text.price, Group(price)) + ". ";
    };
    panel.party_tbl.terms.text = terms(party_ap_price, shown_.party_price) +
                                 text.Labelled(text.increase_happy, Number(party_h_bonus));
    panel.doctor_tbl.terms.text = terms(doctor_ap_price, shown_.doc_price) +
                                  text.Labelled(text.increase_health, Number(doctor_h_bonus));
    panel.vacation_tbl.terms.text = terms(vac_ap_price, shown_.vac_price) +
                                    text.Labelled(text.increase_happy, Number(vac_h_bonus)) + ". " +
                                    text.Labelled(text.increase_health, Number(vac_h_bonus));
    // Must follow the three terms above, or their tooltips would show the former prices. The other
    // five were written by Init, which on_show runs first.
    for (size_t k = 0; k < size_t(kActions); ++k) act_btns[k]->tooltip = sub_tables[k]->terms.text;

    // The same words as the week's log.
    const Charecter_man::Way_of_life& w = shown_.way;
    const Charecter_man::Ap_parts& ap = shown_.ap;
    auto points = [](float bonus) { return num::Signed(num::To_long(bonus)); };
    // The sign is turned for display, so a penalty of 3 reads as -3 points; the happiness and
    // action point tooltips share this line.
    std::string penalty = text.Labelled(text.happy_penalty, text.Count(text.n_AP, -ap.penalty));
    panel.health.text = text.Labelled(text.health, Number(shown_.health));
    panel.health.tooltip = text.Labelled(text.food_bonus, points(w.food_bonus));
    panel.happy.text = text.Labelled(text.happy, Number(shown_.happines));
    panel.happy.tooltip = text.Labelled(text.car_bonus, points(w.car_bonus)) + "\n" +
                          text.Labelled(text.house_bonus, points(w.house_bonus)) + "\n" + penalty;
    panel.ap.text = text.Labelled(text.AP, Group(shown_.act_points));
    panel.ap.tooltip = text.Format(text.time_man_txt, {Group(ap.skill_bonus)}) + "\n" + penalty;
}

void Actions::Activate(int num) {
    // The number can come from a registered command, so it is checked before it indexes the
    // arrays.
    if (num < 0 || num >= kActions) return;
    if (act_used[size_t(num)]) {
        msg.Standart_msg(text.act_used);
        return;
    }
    // One confirmation at a time.
    for (int k = 0; k < kActions; ++k)
        if (k != num) sub_tables[size_t(k)]->Hide();
    sub_tables[size_t(num)]->Show();
}

// Gives the message itself, so a caller only has to return on true. The range of num is not
// checked here; the operations pass enum values.
bool Actions::Used(int num) {
    // The sub-panel of a taken action cannot be opened again this turn; the
    // operation itself refuses as well, whoever calls it.
    if (!act_used[size_t(num)]) return false;
    msg.Standart_msg(text.act_used);
    return true;
}

// Comes after all changes to V, because Change_text copies the new values from there.
void Actions::Done(int num) {
    if (num != Potion_n) act_used[size_t(num)] = true;
    sub_tables[size_t(num)]->Hide();
    Change_text();
}

void Actions::Less_sleep() {
    if (Used(Sleep)) return;
    // Strictly more is needed, so the price never takes health to 0: at 10 the action is refused,
    // at 11 it leaves 1.
    if (!(V.health > sleep_h_price)) {
        msg.Standart_msg(text.no_health);
        return;
    }
    V.health -= sleep_h_price;
    V.act_points += sleep_bonus_ap;
    Done(Sleep);
}

void Actions::Less_ent() {
    if (Used(No_fun)) return;
    // The same strict limit as for health, so happiness stays above 0.
    if (!(V.happines > no_fun_h_price)) {
        msg.Standart_msg(text.no_happy);
        return;
    }
    V.happines -= no_fun_h_price;
    V.act_points += no_fun_bonus_ap;
    Done(No_fun);
}

void Actions::Party() {
    if (Used(Party_n)) return;
    // Priced by the house lived in now, not when the panel was last drawn.
    Calculate();
    // Both tests come before the first change, so a refusal for money or time leaves V as it was.
    // Money equal to the price is enough.
    if (V.money < party_price_res) {
        msg.Standart_msg(text.no_money);
        return;
    }
    if (V.act_points < party_ap_price) {
        msg.Standart_msg(text.no_AP);
        return;
    }
    money::Take(V.money, party_price_res);
    ctx.ledger.Spend(Ledger::Other_out, party_price_res);
    V.act_points -= party_ap_price;
    V.happines = Up(V.happines, party_h_bonus);
    Done(Party_n);
}

void Actions::Videogames() {
    if (Used(Videog)) return;
    // Costs only action points, so there is no price to work out and no ledger entry.
    if (V.act_points < videog_ap_price) {
        msg.Standart_msg(text.no_AP);
        return;
    }
    V.happines = Up(V.happines, videog_h_bonus);
    V.act_points -= videog_ap_price;
    Done(Videog);
}

void Actions::Sport() {
    if (Used(Sport_n)) return;
    if (V.act_points < sport_ap_price) {
        msg.Standart_msg(text.no_AP);
        return;
    }
    V.act_points -= sport_ap_price;
    // Each value is capped by itself: happiness at 99 gains 1 while health at 80 gains 3.
    V.happines = Up(V.happines, sport_hap_bonus);
    V.health = Up(V.health, sport_h_bonus);
    Done(Sport_n);
}

void Actions::Doctor() {
    if (Used(Doctor_n)) return;
    // The fee follows age and insurance, and either may have changed since the last drawing.
    Calculate();
    if (V.money < doc_price_res) {
        msg.Standart_msg(text.no_money);
        return;
    }
    if (V.act_points < doctor_ap_price) {
        msg.Standart_msg(text.no_AP);
        return;
    }
    // The fee is the same however much health is gained: from 97 the 5 points give only 3.
    V.health = Up(V.health, doctor_h_bonus);
    money::Take(V.money, doc_price_res);
    ctx.ledger.Spend(Ledger::Other_out, doc_price_res);
    V.act_points -= doctor_ap_price;
    Done(Doctor_n);
}

void Actions::Vacation() {
    if (Used(Vac)) return;
    // The price follows the house: 650 for house 0, 35000 for house 9.
    Calculate();
    if (V.money < vac_price_res) {
        msg.Standart_msg(text.no_money);
        return;
    }
    if (V.act_points < vac_ap_price) {
        msg.Standart_msg(text.no_AP);
        return;
    }
    V.act_points -= vac_ap_price;
    money::Take(V.money, vac_price_res);
    ctx.ledger.Spend(Ledger::Other_out, vac_price_res);
    V.health = Up(V.health, vac_h_bonus);
    V.happines = Up(V.happines, vac_h_bonus);
    Done(Vac);
}

void Actions::Potion() {
    // There is no Used test, since Done never flags the potion; the diamonds are the only limit.
    if (V.diamonds < potion_price) {
        msg.No_diam_msg();
        return;
    }
    V.Decrease_diamonds(potion_price);
    // Both values are set before the save, so the saved game holds the effect along with the
    // spending.
    V.health = 100;
    V.happines = 100;
    // Diamonds were spent: the game is saved at once.
    saver.Save();
    Done(Potion_n);
}

// Lets every action be taken again, and redraws because prices and values may have moved with the
// week.
void Actions::Next_move() {
    act_used.fill(false);
    Change_text();
}

// These commands reach the operations without Activate, which is why each operation makes its own
// tests.
void Actions::Register(Commands& c) {
    c.Add("Actions.Next_move", this, &Actions::Next_move);
    c.Add("Actions.Activate", this, &Actions::Activate);
    c.Add("Actions.Less_sleep", this, &Actions::Less_sleep);
    c.Add("Actions.Less_ent", this, &Actions::Less_ent);
    c.Add("Actions.Party", this, &Actions::Party);
    c.Add("Actions.Videogames", this, &Actions::Videogames);
    c.Add("Actions.Sport", this, &Actions::Sport);
    c.Add("Actions.Doctor", this, &Actions::Doctor);
    c.Add("Actions.Vacation", this, &Actions::Vacation);
    c.Add("Actions.Potion", this, &Actions::Potion);
    c.Add("Actions.Calculate", this, &Actions::Calculate);
    c.Add("Actions.Change_text", this, &Actions::Change_text);
    c.Add_panel("Actions", panel);
    for (Action_tbl* t : sub_tables) c.Add_panel(t->name, *t);
}
