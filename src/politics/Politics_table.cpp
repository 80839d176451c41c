/*
 * Runs the politics panel: the constructor reads the support bands, wires the buttons to methods
 * and enters the panel in ctx.tab_panels, and the first showing fills in the texts. An Open_
 * method shows a dialog, in some cases after a check or after storing which party or industry was
 * chosen, and its confirm button calls the method that does the work. That method tests its
 * conditions against the shared state V before it charges the player or changes anything.
 * Operations that change relations, rating or membership call Change_text, which brings
 * goverment_relations and the labels up to date.
 */
#include "politics/Politics_table.h"

#include <algorithm>

#include "business/Court_events.h"
#include "core/Game_config.h"
#include "core/Ledger.h"
#include "core/Life_rules.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "platform/Number_format.h"
#include "text/Help_texts.h"
#include "text/Play_sound.h"
#include "text/Tab_names.h"
#include "text/Text_manager.h"

namespace {
std::string I(int64_t v) {
    return num::Group(v);
}
}  // namespace

// panel is declared before pref_list, so it is already built when its address is passed on.
// court_events is declared last and is bound only after pref_list is constructed, so the
// constructor of pref_list must not use it through this object.
Politics_table::Politics_table(Game_context& gc, Court_events& court_events_)
    : Controller(gc), pref_list(gc, *this, &panel), court_events(court_events_) {
    auto& cfg = ctx.config;
    auto rows = cfg.Rows("politics", "support_rating", sup_rat_bonus.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        renown_bands[i] = cfg.Int(rows[i], "renown_above");
        sup_rat_bonus[i] = cfg.Float(rows[i], "value");
        // Renown_band keeps the last threshold exceeded, which is the right band only if
        // thresholds rise. With 0, 50, 20 a renown of 30 would land in band 2 without having
        // passed 50.
        if (i > 0 && renown_bands[i] <= renown_bands[i - 1])
            cfg.Fail(rows[i], "renown bands must rise");
    }

    if (ctx.rules.Has(Life_rules::Costly_goals)) {
        const int64_t f = Challenge_values::Of(cfg).goals_factor;
        warm_cost = warm_price * f;
        peace_cost = peace_price * f;
    }

    auto& p = panel;
    p.header.heading = true;
    p.change_rel_btn.heading = true;
    p.support_btn.same_line = true;
    p.compromat_btn.same_line = true;
    p.alt_ind.heading = true;
    p.ind_dropdown.same_line = true;
    p.donate_proj.heading = true;
    p.global_proj_btn.same_line = true;
    p.bus_pref_btn.heading = true;
    p.party_rel_header.heading = true;
    p.party1_name.heading = true;
    p.party1_rel.same_line = true;
    p.party2_name.heading = true;
    p.party2_rel.same_line = true;
    for (Button* b :
         {&p.join1_btn, &p.leave1_btn, &p.donate1_btn, &p.join2_btn, &p.leave2_btn, &p.donate2_btn})
        b->same_line = true;
    p.back_btn.heading = true;
    // Apply_visibility shows one of these two lists and hides the other. A widget in neither list,
    // such as ruling_party or help_btn, stays on both pages, so a new page widget has to be
    // entered here to follow the switch.
    p.actions_page = {&p.change_rel_btn, &p.support_btn, &p.compromat_btn,   &p.alt_ind,
                      &p.ind_dropdown,   &p.donate_proj, &p.global_proj_btn, &p.bus_pref_btn};
    p.relations_page = {&p.party_rel_header, &p.party1_name, &p.party1_rel,  &p.join1_btn,
                        &p.leave1_btn,       &p.donate1_btn, &p.party2_name, &p.party2_rel,
                        &p.join2_btn,        &p.leave2_btn,  &p.donate2_btn, &p.back_btn};
    // The tab bar is the way out of a tab's own panel.
    p.close_btn.visible = false;

    // The handlers capture this, and the page lists and ctx.tab_panels hold addresses of members,
    // so the object must stay at one address once it is built.
    p.change_rel_btn.on_click = [this] { Show_relations(); };
    p.back_btn.on_click = [this] { Show_actions(); };
    p.help_btn.heading = true;
    p.help_btn.on_click = [this] { Open_help(); };
    p.help_tbl.close_btn.on_click = [this] { panel.help_tbl.Hide(); };
    p.support_btn.on_click = [this] { Open_support_tbl(); };
    p.compromat_btn.on_click = [this] { Open_compr_tbl(); };
    // Picking an industry is what opens its dialog.
    p.ind_dropdown.on_change = [this](int v) { Open_ind_tbl(v); };
    p.global_proj_btn.on_click = [this] { Open_global_tbl(); };
    p.bus_pref_btn.on_click = [this] { Open_bus_pref_tbl(); };
    p.join1_btn.on_click = [this] { Open_join_party(true); };
    p.join2_btn.on_click = [this] { Open_join_party(false); };
    p.leave1_btn.on_click = [this] { Leave_p_tbl_open(true); };
    p.leave2_btn.on_click = [this] { Leave_p_tbl_open(false); };
    p.donate1_btn.on_click = [this] { Open_don_table(true); };
    p.donate2_btn.on_click = [this] { Open_don_table(false); };

    p.join_tbl.confirm_btn.on_click = [this] { Join_party(); };
    p.don_tbl.slider.on_change = [this](float v) { Set_don_sum(v); };
    p.don_tbl.confirm_btn.on_click = [this] { Donate_to_party(); };
    p.support_tbl.confirm_btn.on_click = [this] { Support_party(); };
    p.compr_tbl.confirm_btn.on_click = [this] { Search_dirt(); };
    p.leave_tbl.confirm_btn.on_click = [this] { Leave_party(); };
    p.ind_tbl.confirm_btn.on_click = [this] { Help_ind(); };
    p.global_tbl.warm_btn.on_click = [this] { Global_warm(); };
    p.global_tbl.peace_btn.on_click = [this] { World_peace(); };
    p.pref_tbl.confirm_btn.on_click = [this] { Prefs_bus(); };
    for (Pol_dialog* d :
         {&p.join_tbl, &p.support_tbl, &p.compr_tbl, &p.leave_tbl, &p.ind_tbl, &p.pref_tbl}) {
        d->header.heading = true;
        d->close_btn.same_line = true;
        d->close_btn.on_click = [d] { d->Hide(); };
    }
    p.don_tbl.max_txt.same_line = true;
    p.don_tbl.close_btn.same_line = true;
    p.don_tbl.close_btn.on_click = [this] { panel.don_tbl.Hide(); };
    auto& g = p.global_tbl;
    g.header.heading = true;
    g.warm_name.heading = true;
    g.peace_name.heading = true;
    g.close_btn.heading = true;
    g.close_btn.on_click = [this] { panel.global_tbl.Hide(); };

    // Each showing starts on the actions page. Init_text has to run before Change_text, because it
    // sets the party names that Change_text writes into the labels.
    p.on_show = [this] {
        Show_page(true);
        if (!init_text) Init_text();
        Change_text();
    };
    ctx.tab_panels[Tab_names::Polit] = &panel;
}

// Fills in the texts that do not change with play. on_show calls it while init_text is false, so
// the party names and printed costs are those of the first showing. A country outside 0..2 takes
// the nearest set of names: 5 uses index 2.
void Politics_table::Init_text() {
    init_text = true;
    auto& p = panel;
    size_t c = size_t(std::clamp(V.country, 0, 2));
    party1_name = text.party1_names[c];
    party2_name = text.party2_names[c];
    p.header.text = text.politics;
    p.back_btn.caption = text.politics;
    p.change_rel_btn.caption = text.change_rel;
    p.party_rel_header.text = text.party_rel_header;
    p.compromat_btn.caption = text.search_compromat;
    p.support_btn.caption = text.support_party;
    p.party1_name.text = party1_name;
    p.party2_name.text = party2_name;
    p.join1_btn.caption = p.join2_btn.caption = text.join_party;
    p.leave1_btn.caption = p.leave2_btn.caption = text.leave_party;
    p.donate1_btn.caption = p.donate2_btn.caption = text.donate;
    p.help_btn.caption = "?";
    p.help_tbl.help1.text = Help_texts::Read(ctx.config).Fill(text, &Text_manager::polit_help1);
    p.help_tbl.help2.text = text.polit_help2;
    p.help_tbl.close_btn.caption = text.close;
    p.close_btn.caption = text.close;

    p.support_tbl.close_btn.caption = text.close;
    p.support_tbl.confirm_btn.caption = text.confirm;
    p.support_tbl.header.text = text.support_party;
    // A description, then its costs and conditions, one short sentence each.
    auto price = [this](int64_t v) { return text.Labelled(text.price, num::Group(v)); };
    // These helpers are fed the same constants and costs that the confirm methods check, so a
    // changed price or limit shows up in the dialog without editing its text.
    auto ap = [this](int64_t v) { return text.Labelled(text.AP, I(v)); };
    auto ip = [this](int64_t v) { return text.Labelled(text.ip, I(v)); };
    auto gov_rel = [this](float v) { return text.At_least(text.gov_rel, num::Number(v)); };
    p.support_tbl.descr.text = text.support_party_descr + ". " + price(sup_party_price) + ". " +
                               ap(sup_party_ap_price) + ". " + ip(sup_party_ip_price);
    p.join_tbl.close_btn.caption = text.close;
    p.join_tbl.confirm_btn.caption = text.join;
    p.join_tbl.descr.text =
        text.Labelled(text.join_party_req, text.At_least(text.relations, num::Number(join_p_rel))) +
        ". " + price(join_p_price) + ". " + ap(join_p_ap_price) + ". " + ip(join_p_ip_price);
    p.don_tbl.descr.text = text.donation_descr;
    p.don_tbl.close_btn.caption = text.close;
    p.don_tbl.confirm_btn.caption = text.confirm;
    p.compr_tbl.close_btn.caption = text.close;
    p.compr_tbl.confirm_btn.caption = text.confirm;
    p.compr_tbl.header.text = text.search_compromat;
    p.compr_tbl.descr.text = text.compr_descr + " " + price(compr_price) + ". " +
                             ip(compr_ip_price) + ". " + ap(compr_ap_price);
    p.leave_tbl.header.text = text.leave_party;
    p.leave_tbl.descr.text = text.leave_p_descr;
    p.leave_tbl.close_btn.caption = text.close;
    p.leave_tbl.confirm_btn.caption = text.confirm;

    // Government projects and preferences.
    p.alt_ind.text = text.alt_ind;
    p.donate_proj.text = text.donate_proj;
    // The section already says "projects": the button names them.
    p.global_proj_btn.caption = text.stop_warm + ", " + text.world_peace;
    auto& g = p.global_tbl;
    g.header.text = text.global_proj_header;
    g.warm_name.text = text.stop_warm;
    g.peace_name.text = text.world_peace;
    g.warm_btn.caption = g.peace_btn.caption = text.confirm;
    g.close_btn.caption = text.close;
    g.warm_terms.text =
        gov_rel(warm_rel_req) + ". " + price(warm_cost) + ". " + ip(int64_t(warm_ip_price));
    g.peace_terms.text =
        gov_rel(peace_rel_req) + ". " + price(peace_cost) + ". " + ip(int64_t(peace_ip_price));
    // An option's position is the number Open_ind_tbl receives and Industry switches on. Crypto
    // must therefore stay at 0, with the commodity names and then the stock names after it;
    // reordering them would help a different industry from the one named.
    p.ind_dropdown.options = {text.crypto_ind_name};
    for (const auto& n : text.commod_ind_names) p.ind_dropdown.options.push_back(n);
    for (const auto& n : text.stock_ind_names) p.ind_dropdown.options.push_back(n);
    p.ind_tbl.confirm_btn.caption = text.confirm;
    p.ind_tbl.close_btn.caption = text.close;
    p.ind_tbl.descr.text = text.industry_descr + ". " + price(industry_price) + ". " +
                           ip(industry_ip_price) + ". " + gov_rel(ind_rel_lim);
    p.bus_pref_btn.caption = text.bus_pref;
    p.pref_tbl.header.text = text.bus_pref;
    p.pref_tbl.descr.text = text.bus_pref_descr + " " + price(bus_pref_price) + ". " +
                            ip(bus_pref_ip_price) + ". " + ap(bus_pref_ap_price) + ". " +
                            gov_rel(bus_rel_lim);
    p.pref_tbl.close_btn.caption = text.close;
    p.pref_tbl.confirm_btn.caption = text.confirm;
}

std::string Politics_table::Rel_text(float r) const {
    return text.Labelled(text.relations, num::Group(double(r)));
}

// goverment_relations is a copy of the ruling party's value. It has to be refreshed after a change
// of relations or of the ruling party, since Help_ind, Global_warm, World_peace and Prefs_bus
// compare the copy, not the party values.
void Politics_table::Set_gov_relations() {
    V.goverment_relations = V.party1rules ? V.party_1_relations : V.party_2_relations;
}

bool Politics_table::Own_party_rules() const {
    return (V.party_member == 1 && V.party1rules) || (V.party_member == 2 && !V.party1rules);
}

float& Politics_table::Relations(bool party1) {
    return party1 ? V.party_1_relations : V.party_2_relations;
}

// More than a redraw: it first recomputes goverment_relations, so Donate_to_party needs no
// separate call for that. Joining and leaving change which buttons apply, which is why it ends
// with Apply_visibility.
void Politics_table::Change_text() {
    Set_gov_relations();
    auto& p = panel;
    p.ruling_party.text =
        text.Labelled(text.ruling_party, V.party1rules ? party1_name : party2_name);
    p.gov_relations.text = Rel_text(V.goverment_relations);
    p.rating.text = text.Labelled(text.gov_rating, num::Percent(double(V.gov_rating)));
    p.next_elect.text = text.Labelled(text.next_elect, text.Count(text.n_weeks, V.elect_cnt));
    p.party1_rel.text = Rel_text(V.party_1_relations);
    p.party2_rel.text = Rel_text(V.party_2_relations);
    // Relations and a rating below zero read red; above it they show no sign.
    auto below = [](int sign) { return std::min(sign, 0); };
    p.gov_relations.color = below(num::Group_sign(double(V.goverment_relations)));
    p.rating.color = below(num::Percent_sign(double(V.gov_rating)));
    p.party1_rel.color = below(num::Group_sign(double(V.party_1_relations)));
    p.party2_rel.color = below(num::Group_sign(double(V.party_2_relations)));
    p.your_party.text = text.Labelled(text.your_party, V.party_member == 1   ? party1_name
                                                       : V.party_member == 2 ? party2_name
                                                                             : text.neutral);
    // Not Set_value: resetting the choice must not open the industry dialog.
    p.ind_dropdown.caption = text.crypto_ind_name;
    // ind_setter is left alone, so an industry dialog that is already open still acts on the
    // industry it was opened for.
    p.ind_dropdown.value = 0;
    Apply_visibility();
}

// The page lists are applied first and the membership rules after them, because the loops alone
// would show all party buttons on the relations page. A member of party 1 sees leave1_btn and
// donate1_btn there; a player with no party sees both join and both donate buttons.
void Politics_table::Apply_visibility() {
    auto& p = panel;
    for (Widget* w : p.actions_page) w->visible = actions_shown;
    for (Widget* w : p.relations_page) w->visible = !actions_shown;
    bool rel = !actions_shown;
    int m = V.party_member;
    p.join1_btn.visible = p.join2_btn.visible = rel && m == 0;
    p.leave1_btn.visible = rel && m == 1;
    p.leave2_btn.visible = rel && m == 2;
    p.donate1_btn.visible = rel && m != 2;
    p.donate2_btn.visible = rel && m != 1;
}

void Politics_table::Show_page(bool actions) {
    actions_shown = actions;
    Apply_visibility();
}

void Politics_table::Show_actions() {
    Show_page(true);
}

void Politics_table::Show_relations() {
    Show_page(false);
}

void Politics_table::Hide_dialog(Panel& d) {
    d.Hide();
}

void Politics_table::Open_help() {
    panel.help_tbl.Show();
}

void Politics_table::Close_dialogs() {
    for (Panel* d : panel.children) d->Hide();
}

// Joining.

void Politics_table::Open_join_party(bool party1) {
    // A member has no join buttons: leaving comes first.
    if (V.party_member != 0) return;
    party_switch = party1;
    panel.join_tbl.header.text =
        text.Format(text.join_party_q_txt, {party1 ? party1_name : party2_name});
    panel.join_tbl.Show();
}

void Politics_table::Join_party() {
    if (V.party_member != 0) return;
    // The checks come before the first change, so a refused request costs nothing. The player is
    // told only the first one that fails: lacking both money and act_points shows no_money.
    if (V.money < join_p_price) return msg.Standart_msg(text.no_money);
    if (V.act_points < join_p_ap_price) return msg.Standart_msg(text.no_AP);
    if (V.in_points < join_p_ip_price) return msg.Standart_msg(text.no_ip);
    if (Relations(party_switch) < join_p_rel) return msg.Standart_msg(text.party_relations_low);
    // Payments here are made in pairs: money::Take lowers the balance and ledger.Spend records the
    // same amount. Keep both, or the ledger no longer matches the money.
    money::Take(V.money, join_p_price);
    ctx.ledger.Spend(Ledger::Other_out, join_p_price);
    V.act_points -= join_p_ap_price;
    V.in_points -= join_p_ip_price;
    Relations(party_switch) += sup_rel_bonus;
    Relations(!party_switch) -= join_other_loss;
    V.party_member = party_switch ? 1 : 2;
    // Both parties are clamped after the change: 95 rises to 105 and is cut to 100, while -90
    // falls to -105 and is cut to -100.
    V.party_1_relations = std::clamp(V.party_1_relations, -rel_lim, rel_lim);
    V.party_2_relations = std::clamp(V.party_2_relations, -rel_lim, rel_lim);
    Set_gov_relations();
    Hide_dialog(panel.join_tbl);
    Change_text();
}

// Donations.

std::string Politics_table::Don_line() const {
    return text.Format(text.rel_for_q_txt, {I(rel_bonus_num), num::Group(rel_bonus_sum)});
}

// Works out how many relation points the player can buy. The dialog opens only if at least one
// whole point fits both the player's money and the limit of rel_bonus_lim.
void Politics_table::Open_don_table(bool party1) {
    // A member gives to the own party only.
    if (V.party_member != 0 && V.party_member != (party1 ? 1 : 2)) return;
    rel_bonus_num = 0;
    rel_bonus_sum = 0;
    auto& d = panel.don_tbl;
    if (V.money < rel_unit_price)
        return msg.Standart_msg(text.Format(text.need_min_txt, {num::Group(rel_unit_price)}));
    donate_switch = party1;
    d.slider.Set_value(0);
    d.sum_txt.text = Don_line();
    d.sum_txt.color = rel_bonus_num > 0 ? 1 : 0;  // "Relations +2 for …"
    // Donations lift relations to 20 at most. Relations of 5 leave room for 15 points, -40 leaves
    // 60, and 19.5 leaves 0.5, which is refused.
    float room = rel_bonus_lim - Relations(party1);
    if (room < 1) return msg.Standart_msg(text.don_lim);
    // Money can be the tighter limit. With 10000000 and room for 15, the full amount would cost
    // 45000000, so the slider stops at 3. The earlier money check keeps this at 1 or more.
    if (float(V.money) <= room * float(rel_unit_price)) room = float(V.money / rel_unit_price);
    d.slider.min = 0;
    d.slider.max = room;
    d.Show();
    d.max_txt.text = num::Number(room);
}

// sum counts relation points, not money: 4 points give a cost of 12000000. Donate_to_party later
// uses the two stored numbers, so they must be set together.
void Politics_table::Set_don_sum(float sum) {
    auto& s = panel.don_tbl.slider;
    // Whatever calls this, no more than the dialog offers.
    sum = std::clamp(sum, s.min, s.max);
    rel_bonus_num = num::To_long(double(sum));
    rel_bonus_sum = rel_bonus_num * rel_unit_price;
    panel.don_tbl.sum_txt.text = Don_line();
    panel.don_tbl.sum_txt.color = rel_bonus_num > 0 ? 1 : 0;
}

void Politics_table::Donate_to_party() {
    // The party and the sum come from the dialog. Once it is hidden by a paid donation, a repeated
    // confirm ends here and does not charge twice.
    if (!panel.don_tbl.Shown()) return;
    if (V.money < rel_bonus_sum) {
        msg.Standart_msg(text.no_money);
    } else if (Relations(donate_switch) + float(rel_bonus_num) > rel_bonus_lim) {
        // Relations rose since the dialog opened (a second confirm, a join).
        msg.Standart_msg(text.don_lim);
    } else {
        money::Take(V.money, rel_bonus_sum);
        ctx.ledger.Spend(Ledger::Other_out, rel_bonus_sum);
        Relations(donate_switch) += float(rel_bonus_num);
        // A choice of 0 points can pass the checks and costs nothing, so the dialog stays open for
        // a real choice.
        if (rel_bonus_num > 0) Hide_dialog(panel.don_tbl);
    }
    Change_text();
}

// Support and compromising material.

int Politics_table::Renown_band() const {
    // Band 0 is the fallback and its own threshold is not tested. The comparison is strict: with
    // thresholds 0, 10, 20, 30, 40 a renown of 20 gives band 1 and 21 gives band 2. The result
    // stays within 0..4, so it is a valid index into sup_rat_bonus.
    int band = 0;
    for (size_t i = 1; i < renown_bands.size(); ++i)
        if (V.renown > renown_bands[i]) band = int(i);
    return band;
}

void Politics_table::Open_support_tbl() {
    panel.support_tbl.Show();
}

void Politics_table::Support_party() {
    if (V.party_member == 0) return msg.Standart_msg(text.become_p_memb);
    if (V.money < sup_party_price) return msg.Standart_msg(text.no_money);
    if (V.act_points < sup_party_ap_price) return msg.Standart_msg(text.no_AP);
    if (V.in_points < sup_party_ip_price) return msg.Standart_msg(text.no_ip);
    money::Take(V.money, sup_party_price);
    ctx.ledger.Spend(Ledger::Other_out, sup_party_price);
    V.act_points -= sup_party_ap_price;
    V.in_points -= sup_party_ip_price;
    float b = sup_rat_bonus[size_t(Renown_band())];
    // gov_rating belongs to whoever governs, so helping the opposition lowers it. With a bonus of
    // 0.05, 0.60 becomes 0.65 if the own party rules and 0.55 if not.
    V.gov_rating += Own_party_rules() ? b : -b;
    bool p1 = V.party_member == 1;
    Relations(p1) += sup_rel_bonus;
    Relations(!p1) -= sup_rel_bonus;
    V.gov_rating = std::clamp(V.gov_rating, 0.0f, 1.0f);
    V.party_1_relations = std::clamp(V.party_1_relations, -rel_lim, rel_lim);
    V.party_2_relations = std::clamp(V.party_2_relations, -rel_lim, rel_lim);
    Set_gov_relations();
    Hide_dialog(panel.support_tbl);
    Change_text();
}

void Politics_table::Open_compr_tbl() {
    panel.compr_tbl.Show();
}

// Harms the rival party: relations and rating move in the same directions as in Support_party, but
// by fixed amounts, and if the rival governs, the next election may be brought forward.
void Politics_table::Search_dirt() {
    if (V.party_member == 0) return msg.Standart_msg(text.become_p_memb);
    if (V.money < compr_price) return msg.Standart_msg(text.no_money);
    if (V.in_points < compr_ip_price) return msg.Standart_msg(text.no_ip);
    if (V.act_points < compr_ap_price) return msg.Standart_msg(text.no_AP);
    money::Take(V.money, compr_price);
    ctx.ledger.Spend(Ledger::Other_out, compr_price);
    V.in_points -= compr_ip_price;
    V.act_points -= compr_ap_price;
    bool p1 = V.party_member == 1;
    // Each side moves one way, so one bound is enough. From 80 and -70, the own party reaches 110
    // and is cut to 100; the other loses 1.3 times 30, which is 39, and -109 is cut to -100.
    Relations(p1) = std::min(Relations(p1) + compr_rel_delta, rel_lim);
    Relations(!p1) = std::max(Relations(!p1) - compr_other_factor * compr_rel_delta, -rel_lim);
    Hide_dialog(panel.compr_tbl);
    if (Own_party_rules()) {
        V.gov_rating = std::min(V.gov_rating + compr_rating_delta, 1.0f);
        Set_gov_relations();
    } else {
        V.gov_rating = std::max(V.gov_rating - compr_rating_delta, 0.0f);
        Set_gov_relations();
        // Elections are only moved closer. With 30 weeks left the count drops to 10; with 10 or
        // fewer it stays, and the price and the other effects still stand.
        if (V.elect_cnt <= early_elect_turns) {
            msg.Standart_msg(text.no_early_el);
        } else {
            V.elect_cnt = early_elect_turns;
            msg.Standart_msg(text.early_elections_as);
        }
    }
    Change_text();
    // Called last, when V and the labels already hold the results of the search.
    court_events.Compromate_responce();
}

// Leaving.

void Politics_table::Leave_p_tbl_open(bool party1) {
    // Only the own party has a leave button.
    if (V.party_member != (party1 ? 1 : 2)) return;
    leave_p_switch = party1;
    panel.leave_tbl.Show();
}

// Leaving sets both relations to 0, good or bad. goverment_relations becomes 0 with them whichever
// party rules, so the projects and preferences that need 10 or more are closed until relations
// grow again.
void Politics_table::Leave_party() {
    if (V.party_member == 0) return;
    V.party_member = 0;
    V.party_1_relations = 0;
    V.party_2_relations = 0;
    Set_gov_relations();
    Hide_dialog(panel.leave_tbl);
    Change_text();
}

// Industries and global projects.

int32_t& Politics_table::Industry(int n) {
    // The reference lets Help_ind write the field in V. The case numbers follow the order of
    // ind_dropdown's options, so a new industry needs its name and its case at the same position.
    switch (n) {
        case 1:
            return V.ind_c_raw;
        case 2:
            return V.ind_c_metal;
        case 3:
            return V.ind_c_agro;
        case 4:
            return V.ind_c_it;
        case 5:
            return V.ind_c_bio;
        case 6:
            return V.ind_c_prod;
        case 7:
            return V.ind_c_fin;
        case 8:
            return V.ind_c_energy;
        default:
            return V.ind_c_crypto;
    }
}

void Politics_table::Select_ind(int set) {
    ind_setter = set;
}

void Politics_table::Open_ind_tbl(int set) {
    // The number is stored as given, while the header falls back to option 0 when it is out of
    // range. Industry falls back the same way: -1 shows the first option's name and acts on
    // ind_c_crypto.
    Select_ind(set);
    auto& opts = panel.ind_dropdown.options;
    int n = set >= 0 && size_t(set) < opts.size() ? set : 0;
    panel.ind_tbl.header.text = size_t(n) < opts.size() ? opts[size_t(n)] : std::string();
    panel.ind_tbl.Show();
}

void Politics_table::Help_ind() {
    // state refers to the field in V, so setting it to 1 below changes the industry itself. A
    // value of 0 or less counts as needing help and goes straight to 1, however low it was.
    int32_t& state = Industry(ind_setter);
    if (state > 0) return msg.Standart_msg(text.industry_OK);
    if (V.goverment_relations < ind_rel_lim) return msg.Standart_msg(text.gov_relations_low);
    if (V.money < industry_price) return msg.Standart_msg(text.no_money);
    if (V.in_points < industry_ip_price) return msg.Standart_msg(text.no_ip);
    state = 1;
    V.in_points -= industry_ip_price;
    money::Take(V.money, industry_price);
    ctx.ledger.Spend(Ledger::Other_out, industry_price);
    Hide_dialog(panel.ind_tbl);
    msg.Standart_msg(text.industry_was_helped);
}

void Politics_table::Open_global_tbl() {
    panel.global_tbl.Show();
}

// A project can be bought once; warm_stopped blocks a second payment. The check uses warm_cost,
// which may include the factor of costly goals, not the plain warm_price.
void Politics_table::Global_warm() {
    if (V.warm_stopped) return msg.Standart_msg(text.achiv_unlocked);
    if (V.goverment_relations < warm_rel_req) return msg.Standart_msg(text.gov_relations_low);
    if (V.money < warm_cost) return msg.Standart_msg(text.no_money);
    if (V.in_points < warm_ip_price) return msg.Standart_msg(text.no_ip);
    money::Take(V.money, warm_cost);
    ctx.ledger.Spend(Ledger::Other_out, warm_cost);
    V.in_points -= warm_ip_price;
    V.warm_stopped = true;
    msg.Standart_msg(text.you_stop_warm);
}

// Follows the steps of Global_warm with its own flag, cost and limits, so either project can be
// done first.
void Politics_table::World_peace() {
    if (V.peace_achieved) return msg.Standart_msg(text.achiv_unlocked);
    if (V.goverment_relations < peace_rel_req) return msg.Standart_msg(text.gov_relations_low);
    if (V.money < peace_cost) return msg.Standart_msg(text.no_money);
    if (V.in_points < peace_ip_price) return msg.Standart_msg(text.no_ip);
    money::Take(V.money, peace_cost);
    ctx.ledger.Spend(Ledger::Other_out, peace_cost);
    V.in_points -= peace_ip_price;
    V.peace_achieved = true;
    msg.Standart_msg(text.you_ach_w_peace);
}

// Business preferences.

void Politics_table::Open_bus_pref_tbl() {
    if (V.bus_data.empty()) return msg.Standart_msg(text.bus_needed);
    panel.pref_tbl.Show();
}

bool Politics_table::Check_comp() const {
    return std::any_of(V.bus_data.begin(), V.bus_data.end(),
                       [](const auto& b) { return b.comp_effort < 1; });
}

void Politics_table::Prefs_bus() {
    if (V.goverment_relations < bus_rel_lim) return msg.Standart_msg(text.gov_relations_low);
    // Tested before Check_comp, which is also false for an empty list; the other order would
    // report all_bus_max to a player with no business.
    if (V.bus_data.empty()) return msg.Standart_msg(text.bus_needed);
    if (V.money < bus_pref_price) return msg.Standart_msg(text.no_money);
    if (V.in_points < bus_pref_ip_price) return msg.Standart_msg(text.no_ip);
    if (V.act_points < bus_pref_ap_price) return msg.Standart_msg(text.no_AP);
    if (!Check_comp()) return msg.Standart_msg(text.all_bus_max);
    // The price is taken before the list opens. Clear_pref_tbl only hides the list and plays a
    // sound, so closing it returns nothing.
    money::Take(V.money, bus_pref_price);
    ctx.ledger.Spend(Ledger::Other_out, bus_pref_price);
    V.in_points -= bus_pref_ip_price;
    V.act_points -= bus_pref_ap_price;
    Hide_dialog(panel.pref_tbl);
    pref_list.panel.Show();
    court_events.Competition_responce();
}

void Politics_table::Clear_pref_tbl() {
    pref_list.panel.Hide();
    ctx.play_sound.Play();
}

// Commands reach the same methods as the buttons, but regardless of which page or button is
// visible. That is why the methods test membership and prices themselves.
void Politics_table::Register(Commands& c) {
    c.Add("Politics_table.Change_text", this, &Politics_table::Change_text);
    c.Add("Politics_table.Open_join_party", this, &Politics_table::Open_join_party);
    c.Add("Politics_table.Join_party", this, &Politics_table::Join_party);
    c.Add("Politics_table.Open_don_table", this, &Politics_table::Open_don_table);
    // The slider, as a player moves it: within its range.
    c.Add("Politics_table.Set_don_sum", [this](float v) { panel.don_tbl.slider.Set_value(v); });
    c.Add("Politics_table.Donate_to_party", this, &Politics_table::Donate_to_party);
    c.Add("Politics_table.Support_party", this, &Politics_table::Support_party);
    c.Add("Politics_table.Search_dirt", this, &Politics_table::Search_dirt);
    c.Add("Politics_table.Leave_p_tbl_open", this, &Politics_table::Leave_p_tbl_open);
    c.Add("Politics_table.Leave_party", this, &Politics_table::Leave_party);
    // The drop-down, as a player picks an option: it opens the industry dialog.
    c.Add("Politics_table.Select_ind", [this](int v) { panel.ind_dropdown.Set_value(v); });
    c.Add("Politics_table.Help_ind", this, &Politics_table::Help_ind);
    c.Add("Politics_table.World_peace", this, &Politics_table::World_peace);
    c.Add("Politics_table.Global_warm", this, &Politics_table::Global_warm);
    c.Add("Politics_table.Open_bus_pref_tbl", this, &Politics_table::Open_bus_pref_tbl);
    c.Add("Politics_table.Prefs_bus", this, &Politics_table::Prefs_bus);
    c.Add("Politics_table.Clear_pref_tbl", this, &Politics_table::Clear_pref_tbl);
    c.Add("Politics_table.Show_actions", this, &Politics_table::Show_actions);
    c.Add("Politics_table.Show_relations", this, &Politics_table::Show_relations);
    c.Add("Politics_table.Open_support_tbl", this, &Politics_table::Open_support_tbl);
    c.Add("Politics_table.Open_compr_tbl", this, &Politics_table::Open_compr_tbl);
    c.Add("Politics_table.Open_global_tbl", this, &Politics_table::Open_global_tbl);
    c.Add("Politics_table.Open_help", this, &Politics_table::Open_help);
    c.Add("Politics_table.Close_dialogs", this, &Politics_table::Close_dialogs);
    c.Add_panel("Politics_table", panel);
    for (Panel* d : panel.children)
        if (d != &pref_list.panel) c.Add_panel(d->name, *d);
}
