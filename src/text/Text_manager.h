#pragma once
// The text catalogue of the game scene: every player-facing string in the
// language chosen in the settings, read once from "Lang/<code>.xml" when the
// scene starts. Controllers read the entries directly, by key name.
#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The scalar keys after "test_text", in the order the loader tests them. Each
// becomes a member of the same name; "test_text" alone fills `text`.
// clang-format off
#define WF_TEXT_SCALARS(X) \
    X(bank_header) X(credit_score_txt) X(take_loan_btn) X(give_loan_btn) X(return_loan_btn) \
    X(sell_diamonds_btn) X(you_owe) X(deposit_txt) X(deposit_return_txt) X(weeks) \
    X(max_loan_sum_txt) X(loan_percent_txt) X(lend_percent_txt) X(increase_deposit_txt) \
    X(buy_rating_btn) X(lend_return) X(loan_taken) X(you_have_loan) X(deposited_money) \
    X(no_money) X(loan_repayed) X(credit_score_max) X(no_diamonds) X(close) X(take) X(repay) \
    X(have_no_loans) X(price) X(diamonds) X(have_deposit) X(sell) X(buy) X(for_txt) X(estate) \
    X(asset) X(rent_name) X(curr_price_name) X(bought_price) X(total_rent) X(estate_bought_txt) \
    X(buy_estate) X(actiontakes) X(AP) X(no_AP) X(estate_limit_reach) X(sell_question) \
    X(estate_sold) X(taxes) X(rent_no_tax) X(news_header) X(news_btn) X(log_btn) X(bank_help) \
    X(estate_help) X(oblig_header) X(country) X(invested) X(term_header) X(interest_header) \
    X(risk_header) X(oblig_limit) X(buy_oblig) X(sum) X(country_t1) X(country_t2) X(country_t3) \
    X(turns) X(year_rate) X(income) X(invest) X(obl_default) X(obl_pay_1) X(oblig_limit_reach) \
    X(less_zero) X(oblig_help) X(spending_header) X(housing) X(transport) X(food) X(med_ins) \
    X(maids) X(total) X(transp_bonus) X(maids_bonus) X(buy_house) X(sell_house) X(buy_car) \
    X(sell_car) X(food_name_1) X(food_name_2) X(food_name_3) X(food_name_4) X(pay) X(not_pay) \
    X(per_week) X(spendings_help) X(loan_payment) X(lend_payment) X(pers_age) X(happy_penalty) \
    X(food_bonus) X(car_bonus) X(house_bonus) X(ill_insurance) X(ill_no_ins) X(grow_up) \
    X(leisure_header) X(less_sleep) X(less_ent) X(party) X(videogames) X(sport) X(visit_doctor) \
    X(vacation) X(potion) X(increase_happy) X(increase_health) X(time_price) X(decr_happy) \
    X(decr_health) X(adds) X(magic_pill) X(act_used) X(no_health) X(no_happy) X(confirm) \
    X(actions_help) X(skills_header) X(analytics) X(time_man) X(business) X(charisma) \
    X(management) X(professional) X(freelancer) X(skills_help) X(read_book) X(courses) \
    X(increase_skill) X(read) X(attend) X(drink) X(curr_skill) X(skill_progress) \
    X(max_skill_msg) X(time_man_bonus) X(skill_upgraded) X(staff_header) X(staff_help) X(hire) \
    X(fire) X(accountant) X(lawyer) X(manager) X(PR_man) X(security) X(account_descr) \
    X(lawyer_descr) X(manager_descr) X(PR_man_descr) X(security_descr) X(salary) X(court_chns) \
    X(graphs) X(PR_bonus) X(events) X(none) X(cant_hire) X(cant_fire) X(staff_salary) X(adds_ip) \
    X(ip_show) X(have_work) X(renown) X(house_level) X(ip_earned) X(job_need) X(no_renown) \
    X(house_needed) X(network_header) X(netw_help) X(work_header) X(job_pos) X(job_time) \
    X(job_search) X(work_hard) X(get_contr) X(ip) X(ask_prom) X(freel_header) X(freel_payment) \
    X(freel_chns) X(seek_freel) X(job_fail) X(no_job_skill) X(no_prom) X(got_prom) X(max_job) \
    X(no_ip) X(contr_achiv) X(freel_succes) X(freel_fail) X(job_found) X(quit_btn) X(job_quit) \
    X(job_help) X(pers_salary) X(insider_bonus) X(only_bought) X(total_earned) X(asset_name_txt) \
    X(curr_price_txt) X(quantity) X(earned) X(assets_header) X(trade) X(analyse) X(assets) \
    X(free_graphs) X(you_have) X(offer) X(demand) X(ind_branch) X(crypto_ind_name) X(dividends) \
    X(pay_in) X(bankr_msg1) X(bankr_msg2) X(economy_state) X(industry_state) X(trend_direction) \
    X(trend_strength) X(trend_change_chns) X(no_analyt_skill) X(sector_news_locked) X(decline) \
    X(high) X(low) X(no_asset) X(sell_sum) X(bought_for) X(sell_gain) X(ins_exchange_bonus1) \
    X(ins_exchange_bonus2) X(insider_news_txt) X(bought_news) X(sold_news) X(panik) \
    X(pos_crypto_news) X(neg_crypto_news) X(analyse_economy) X(analyse_economy_txt) \
    X(analyse_res) X(news_help) X(log_help) X(offer_lim_txt) X(demand_lim_txt) X(div_payed) \
    X(div_taxes) X(assets_help) X(trade_help) X(publicity) X(write_book) X(PR_header) X(write) \
    X(book_progress) X(own_social) X(journal_interview) X(blogger_interview) X(TV_interview) \
    X(increase_charism) X(book_published) X(SMI_help) X(renown_bonus) X(max_renown) \
    X(ruling_party) X(relations) X(change_rel) X(politics) X(alt_ind) X(donate_proj) \
    X(gov_rating) X(next_elect) X(search_compromat) X(support_party) X(party_rel_header) \
    X(join_party) X(leave_party) X(donate) X(your_party) X(neutral) X(collect) \
    X(global_proj_header) X(stop_warm) X(gov_rel) X(world_peace) X(industry_descr) \
    X(support_party_descr) X(join) X(join_party_req) X(donation_descr) X(compr_descr) \
    X(leave_p_descr) X(bus_needed) X(bus_pref) X(bus_pref_descr) X(industry_OK) \
    X(industry_was_helped) X(achiv_unlocked) X(gov_relations_low) X(you_ach_w_peace) \
    X(you_stop_warm) X(become_p_memb) X(early_elections_as) X(no_early_el) \
    X(party_relations_low) X(don_lim) X(you_need_to_have) X(polit_help1) X(polit_help2) \
    X(bus_sel_t_h) X(open) X(company) X(size) X(account) X(open_bus_header) X(bus_size) \
    X(inv_disclaimer) X(investors) X(investor_terms_head) X(investor_c_terms_txt) \
    X(input_name_txt) X(CEO_name) X(hired) X(manag_salary) X(manage_pers) X(pay_salary) \
    X(comp_strat) X(upgrade_btn) X(next_level_txt) X(compet_act) X(oborot) X(wages) X(my_effort) \
    X(rentabeln) X(addit_wages) X(incr_oborot) X(trade_stocks) X(comp_list) X(put_money) \
    X(upgrade_bus_txt) X(input_money) X(you_put) X(inv_put) X(divid_head) X(you_receive) \
    X(no_money_bus) X(up_ob) X(ob_grow) X(stock_price) X(stocks_av) X(your_stocks) X(forecast) \
    X(forecast_txt) X(pos_forecast) X(neg_forecast) X(input_name) X(pref_header) X(comp_ef_max) \
    X(bus_pref_ach) X(all_bus_max) X(bus_lim_reach) X(no_bus_exp) X(name_length) \
    X(cant_canc_pay) X(no_time) X(bus_time) X(max_bus_lev) X(no_oborot) X(invest_scept) \
    X(no_stocks_av) X(graph_av_in) X(no_div_yet) X(sell_all_warn) X(you_sold_bus) \
    X(forecast_failed) X(forecast_success) X(forecast_made) X(bus_pos_forecast_txt) \
    X(bus_neg_forecast_txt) X(bus_bankr_txt) X(next_m) X(to_bus) X(your_bus) X(went_bankr) \
    X(obj_price) X(no_trade_av) X(bus_salary) X(bus_help_1) X(bus_help_2) X(bus_help_3) \
    X(goals_header) X(sc_p_t_h) X(luxury_points) X(global_w_sc) X(global_p_sc) X(score_p_turn) \
    X(total_score) X(goals_help) X(health) X(happy) X(money) X(bad_gov_rel) X(is_fined) \
    X(compr_fine) X(lawyer_bonus) X(bus_pref_fine) X(ins_trade_fine) X(ad_error_txt) \
    X(ad_skipped_txt) X(diamond_msg_txt) X(watch_ad_btn) X(get) X(bankruptcy) X(bankr1_txt) \
    X(bankr2_txt) X(to_menu) X(rate_game) X(win_msg) X(win_msg2) X(load_screen) X(next) \
    X(early_game_end) X(cont_game_btn) X(end_game_btn) X(never) X(rate_offer_txt) \
    X(news_tab_1_txt) X(spend_tab_1_txt) X(skills_tab_1_txt) X(trade_tab_1_txt) \
    X(career_tab_1_txt) X(business_tab_1_txt) X(leisure_tab_1_txt) X(estate_tab_1_txt) \
    X(oblig_tab_1_txt) X(comm_tab_1_txt) X(SMI_tab_1_txt) X(goals_tab_1_txt) X(polit_tab_1_txt) \
    X(staff_tab_1_txt) X(bank_tab_1_txt) X(n_move_1_tab_txt) X(no_divid) \
    X(save_failed) X(save_works_again) X(manage_btn) X(free_graphs_txt) X(save_copy_failed) \
    X(save_copy_works_again) X(default_company) X(choose_quant_txt) X(fire_next_week)

// Texts that take their figures inside them: patterns with {0}, {1}, ... and
// counted texts ("{0} week|{0} weeks", the forms of the language's plural
// rule), so that each language puts words and numbers in its own order.
#define WF_TEXT_PATTERNS(X) \
    X(n_weeks) X(n_diamonds) X(date_txt) X(buy_q_txt) X(sell_q_txt) X(for_sum_txt) \
    X(buy_for_txt) X(sell_est_q_txt) X(sold_bus_txt) X(rel_for_q_txt) X(obl_default_t1) \
    X(obl_default_t2) X(obl_default_t3) X(take_max) X(repay_max) X(max_txt) X(sector_txt) \
    X(win_txt) X(join_party_q_txt) X(deposit_back_txt) X(chart_in_txt) X(div_paid_txt) \
    X(max_job_txt) X(freel_paid_txt) X(ill_paid_txt) X(need_min_txt) X(bought_news_txt) \
    X(sold_news_txt) X(insider_buy_txt) X(crypto_pos_txt) X(crypto_neg_txt) X(fc_pos_news_txt) \
    X(fc_neg_news_txt) X(stock_bankr_txt) X(ins_tip_txt) X(bus_bankr_name_txt) X(bus_fined_txt) \
    X(lawyer_cut_txt) X(book_pub_txt) X(time_man_txt) X(bus_time_txt) X(est_time_txt) \
    X(less_sleep_txt) X(less_ent_txt) X(potion_for_txt) X(analyse_for_txt) X(inv_terms_txt) \
    X(n_AP) X(n_IP) X(found_name_txt) X(name_kept_txt) \
    X(smi_outcome_txt) X(loan_terms_txt) X(deposit_terms_txt) X(est_rent_txt) \
    X(found_terms_txt)
// clang-format on

class Text_manager {
public:
    // Language codes by the index kept in Params::lang; 0 is English.
    // clang-format off
    static inline const std::array<std::string, 12> lang_codes{
        "EN", "rus", "DE", "ES", "FR", "ID", "IT", "PL", "PT", "TR", "UA", "UZ"};
    // clang-format on
    // The resource in use, "Lang/" + code once loaded.
    static inline std::string filename = "EN";

    // The folder holding "Lang/<code>.xml"; set by the scene.
    std::filesystem::path resources;
    // Where a missing or broken resource is reported; stderr when unset.
    std::function<void(const std::string&)> debug_log;

    // Scalar entries.
    std::string text;  // key "test_text"
#define WF_TEXT_DECLARE(name) std::string name;
    WF_TEXT_SCALARS(WF_TEXT_DECLARE)
    WF_TEXT_PATTERNS(WF_TEXT_DECLARE)
#undef WF_TEXT_DECLARE
    std::string growth;  // filled by "growth" together with two array entries

    // Array entries, filled by index.
    std::array<std::string, 5> estate_names;
    std::array<std::string, 5> pers_exp_levels;
    std::array<std::string, 6> ev_names;
    std::array<std::string, 6> job_names;
    std::array<std::string, 4> trade_slider;
    std::array<std::string, 5> economy_names;
    std::array<std::string, 3> subind_names;
    std::array<std::string, 3> trend_str_names;
    std::array<std::string, 12> months;
    std::array<std::string, 13> commod_pos_news;
    std::array<std::string, 13> commod_neg_news;
    std::array<std::string, 25> stocks_pos_news;
    std::array<std::string, 25> stocks_neg_news;
    std::array<std::string, 3> party1_names;
    std::array<std::string, 3> party2_names;
    std::array<std::string, 7> bus_sizes;
    std::array<std::string, 5> bus_ind_names;
    std::array<std::string, 4> c_strat;
    std::array<std::string, 3> compet_names;
    std::array<std::string, 6> help_msgs;  // the last one has no key and stays empty

    // List entries at their full length; loading overwrites them by index.
    std::vector<std::string> commod_names = std::vector<std::string>(13);
    std::vector<std::string> commod_ind_names = std::vector<std::string>(3);
    std::vector<std::string> stock_ind_names = std::vector<std::string>(5);
    // Fixed names from the configuration, the same in every language; no key fills them.
    std::vector<std::string> crypto_names;
    std::vector<std::string> stock_names;

    // Index in lang_codes of the language loaded; its number marks are the
    // ones num:: uses from then on.
    int lang = 0;

    // Empties every entry a key fills, then fills the catalogue from the
    // resource of Params::lang (English for an unknown index, and when the
    // chosen language's resource is missing or broken).
    void LoadText();
    // A catalogue for a game scene, kept for the whole run: one that no live
    // scene holds, so that a scene built again (every new game and continue)
    // finds it filled already when its language file is the one it was
    // filled from. The scene sets resources and the fixed names.
    static std::shared_ptr<Text_manager> For_scene();

    // ---- Putting texts and figures together in the loaded language ----
    // "label: value"; French sets a no-break space before the colon.
    std::string Labelled(std::string_view label, std::string_view value) const;
    // "label:", the caption of the control beside it.
    std::string Colon(std::string_view label) const;
    // Two texts one space apart, whatever spaces they end or start with.
    static std::string Join(std::string_view a, std::string_view b);
    // "label ≥ value", for a condition; the sign keeps to both sides with
    // no-break spaces except in English.
    std::string At_least(std::string_view label, std::string_view value) const;
    // A pattern with {0} ... {9} filled in. A pattern that names none of
    // its arguments (the identity resource of the tests, a translation that
    // lost them) gets them in parentheses after it, so no figure is lost.
    std::string Format(std::string_view pattern,
                       std::initializer_list<std::string_view> args) const;
    // The same with the figures in a list.
    std::string Format(std::string_view pattern, std::span<const std::string> args) const;
    // The form of a counted text that goes with n, with n as {0}.
    std::string Count(std::string_view forms, int64_t n) const;
    // A company's name as the player reads it: one never given a name
    // carries the record's start name, shown as the language's own.
    std::string Company_name(const std::string& bus_name) const;
    // "Week 4, January 2025" in the language's order and words; week from 1,
    // month from 0.
    std::string Date(int week, int month, int year) const;
    // Which form of a counted text goes with n: 0 one, then few and many or
    // other, by the plural rule of the loaded language.
    int Plural(int64_t n) const;
    // How many forms a counted text has in a language (1 where nouns do not
    // change after a number).
    static int Plural_forms(int lang);

    // The entry a key fills (the first, for keys that fill several);
    // nullptr for a name that is no key of the catalogue.
    const std::string* Find(std::string_view key) const;

    // Every key the catalogue reads: scalar, array and list keys.
    static const std::vector<std::string>& Keys();
    // Every key the main menu's text loader reads.
    static const std::vector<std::string>& Menu_keys();

private:
    void Log(const std::string& s) const;
    // The file the entries were last filled from; nothing after a clearing.
    std::shared_ptr<const struct Lang_file> filled_from_;
    bool for_scene_ = false;
};
