#pragma once
// Placeholder until the catalogue lands; replaced by the real catalogue.
#include <array>
#include <filesystem>
#include <string>
#include <vector>
class Text_manager {
public:
    static inline std::string filename = "EN";
    std::filesystem::path resources;
    std::string close, get, no_diamonds, pers_age, AP, to_menu, next_m, bankruptcy, bankr1_txt,
        bankr2_txt, rate_game, win_msg, win_msg2, diamonds, never, rate_offer_txt, load_screen,
        news_tab_1_txt, spend_tab_1_txt, skills_tab_1_txt, trade_tab_1_txt, career_tab_1_txt,
        business_tab_1_txt, leisure_tab_1_txt, estate_tab_1_txt, oblig_tab_1_txt, comm_tab_1_txt,
        SMI_tab_1_txt, goals_tab_1_txt, polit_tab_1_txt, staff_tab_1_txt, bank_tab_1_txt, health,
        happy, money, ip, next, bankr_msg1, bankr_msg2, news_help, spendings_help,
        skills_help, trade_help, job_help, goals_help, polit_help1, staff_help, bank_help, bus_help_1,
        estate_help, oblig_help, netw_help, SMI_help, actions_help, goals_header,
        country, country_t1, country_t2, country_t3, sc_p_t_h, luxury_points, global_w_sc,
        global_p_sc, score_p_turn, total_score, cont_game_btn, end_game_btn, early_game_end;
    // Bank, bonds and real estate.
    std::string bank_header, credit_score_txt, take_loan_btn, give_loan_btn, return_loan_btn,
        sell_diamonds_btn, you_owe, deposit_txt, deposit_return_txt, weeks, max_loan_sum_txt,
        loan_percent_txt, lend_percent_txt, increase_deposit_txt, buy_rating_btn, lend_return,
        loan_taken, you_have_loan, deposited_money, no_money, loan_repayed, credit_score_max, take,
        repay, have_no_loans, price, have_deposit, sell, buy, for_txt, estate, asset, rent_name,
        curr_price_name, bought_price, total_rent, estate_bought_txt, buy_estate, actiontakes, no_AP,
        estate_limit_reach, sell_question, estate_sold, taxes, rent_no_tax, oblig_header, invested,
        term_header, interest_header, risk_header, oblig_limit, buy_oblig, sum, turns, year_rate,
        income, invest, obl_default, obl_pay_1, oblig_limit_reach, less_zero, loan_payment,
        lend_payment;
    std::array<std::string, 5> estate_names;
    std::array<std::string, 6> help_msgs;
    std::vector<std::string> crypto_names, stock_names, commod_names = std::vector<std::string>(13),
                                                       commod_ind_names = std::vector<std::string>(3),
                                                       stock_ind_names = std::vector<std::string>(5);
    void LoadText() {}
    const std::string* Find(std::string_view) const { return nullptr; }
};
