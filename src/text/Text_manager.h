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
        estate_help, oblig_help, netw_help, SMI_help, actions_help, div_payed, div_taxes,
        insider_news_txt, bought_news, sold_news, panik, pos_crypto_news, neg_crypto_news,
        bus_pos_forecast_txt, bus_neg_forecast_txt, economy_state, industry_state, crypto_ind_name,
        news_header, news_btn, log_btn, analyse_economy, analyse_economy_txt, analyse, log_help,
        analyse_res, per_week;
    std::array<std::string, 5> economy_names;
    std::array<std::string, 3> subind_names;
    std::array<std::string, 12> months;
    std::array<std::string, 13> commod_pos_news, commod_neg_news;
    std::array<std::string, 25> stocks_pos_news, stocks_neg_news;
    std::array<std::string, 6> help_msgs;
    std::vector<std::string> crypto_names, stock_names, commod_names = std::vector<std::string>(13),
                                                       commod_ind_names = std::vector<std::string>(3),
                                                       stock_ind_names = std::vector<std::string>(5);
    void LoadText() {}
    const std::string* Find(std::string_view) const { return nullptr; }
};
