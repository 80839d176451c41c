/*
 * Holds plain public data grouped by theme; the only behaviour is for diamonds, whose count also
 * lives in a preference store. Market data is spread over parallel containers, so one index means
 * the same asset in that market's prices, holdings and averages. Fixed arrays start zeroed at full
 * length, while vectors start empty and must be filled before they are indexed.
 */
#pragma once
// The whole state of one game. One instance per game scene; every controller
// reads and writes its fields directly. The save is a field-by-field image of
// it (see Variables_fields.h for the one table that describes every field).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Bus_data.h"

class Pref_store;

// These counts size the arrays and graphs below and the fixed list lengths in the field table, so
// changing one changes the shape of a save.
constexpr int kCrypto = 7;
constexpr int kCommod = 13;
constexpr int kStocks = 25;
constexpr int kGraphPoints = 25;

// Indexed by asset first, then by point: graph[6][24] is the last point of the last crypto.
template <int N>
using Graph = std::array<std::array<float, kGraphPoints>, N>;

class Variables {
public:
    // reserve sets capacity only, so the price lists still have size 0 here. With a null store,
    // diamonds live in memory alone.
    explicit Variables(Pref_store* prefs = nullptr) : prefs_(prefs) {
        crypto_cur_prices.reserve(kCrypto);
        commod_cur_prices.reserve(kCommod);
        stocks_cur_prices.reserve(kStocks);
    }

    // Character, calendar and wallet.
    std::string player_name;
    int32_t year = 0;
    int32_t week = 0;
    int32_t month = 0;
    int32_t act_points = 0;
    int64_t money = 0;
    float health = 0;
    float happines = 0;
    // Change this through the two methods below; a direct assignment never reaches the store and
    // is lost at the next Read_diamonds.
    int32_t diamonds = 0;
    int32_t country = 0;
    int32_t age = 0;
    // Starts at 0, which the field table refuses as text (it takes 1..52), so it needs a value
    // before it can be read back.
    int32_t till_age_turns = 0;
    int32_t insurance_set = 0;
    int32_t in_points = 0;
    int32_t renown = 0;

    // Economy, news and analysis.
    int32_t e_index = 0;
    int32_t e_index_count = 0;
    std::vector<std::string> news_cont;
    std::vector<int32_t> news_colors;
    bool economy_analysed = false;
    int32_t ind_c_crypto = 0, ind_c_raw = 0, ind_c_metal = 0, ind_c_agro = 0, ind_c_it = 0,
            ind_c_bio = 0, ind_c_prod = 0, ind_c_fin = 0, ind_c_energy = 0;
    int32_t pers_analys = 0;

    // Market.
    std::vector<float> crypto_cur_prices, commod_cur_prices, stocks_cur_prices;
    std::vector<float> crypto_last_m_price, commod_last_m_price, stocks_last_m_price;
    // The field table uses the same spelling as its text name, from which the save's element names
    // are built.
    Graph<kCrypto> crpyto_graph{};
    Graph<kCommod> commod_graph{};
    Graph<kStocks> stocks_graph{};
    std::vector<int64_t> crypto_hold, commod_hold, stocks_hold;
    std::vector<float> crypto_bought_pr_av, commod_bought_pr_av, stocks_bought_pr_av;
    std::vector<int64_t> crypto_earned, commod_earned, stocks_earned;
    std::vector<int64_t> crypto_offers, stocks_offers;
    std::vector<int64_t> crypto_demands, stocks_demands;
    std::vector<int32_t> commod_inds_num, stocks_inds_num;
    std::vector<float> didvidends_nums;
    std::array<int32_t, kCrypto> crypto_news{};
    std::array<int32_t, kCommod> commod_news{};
    std::array<int32_t, kStocks> stock_news{};
    std::array<bool, kCrypto> ins_crypto{};
    std::array<bool, kCommod> ins_commod{};
    std::array<bool, kStocks> ins_stocks{};
    std::array<bool, kCrypto> bought_crypto{};
    std::array<bool, kStocks> bought_stocks{};
    std::array<bool, kCrypto> sold_crypto{};
    std::array<bool, kStocks> sold_stocks{};
    std::array<int32_t, kCrypto> trends_crypto{};
    std::array<int32_t, kCommod> trends_commod{};
    std::array<int32_t, kStocks> trends_stocks{};
    std::array<int32_t, kCrypto> tr_d_crypto{};
    std::array<int32_t, kCommod> tr_d_commod{};
    std::array<int32_t, kStocks> tr_d_stocks{};
    std::array<float, kCrypto> tr_cnt_crypto{};
    std::array<float, kCommod> tr_cnt_commod{};
    std::array<float, kStocks> tr_cnt_stocks{};
    std::array<bool, kCrypto> crypto_analysed{};
    std::array<bool, kCommod> commod_analysed{};
    std::array<bool, kStocks> stocks_analysed{};
    int32_t div_pay_cnt = 0;
    int64_t total_earned_trade = 0;

    // Bank, bonds and real estate.
    int32_t credit_score = 0;
    int64_t loan_sum = 0;
    int64_t loan_percent_num = 0;
    int64_t deposit_sum = 0;
    int32_t deposit_count = 0;
    int64_t lend_percent_num = 0;
    int64_t b_rating_cnt = 0;
    int32_t lend_count = 0;
    // One bond is entry i of all six obl_ lists; add and remove at the same index in each.
    std::vector<int32_t> obl_countries;
    std::vector<int32_t> obl_terms_cnt;
    std::vector<float> obl_risks;
    std::vector<int64_t> obl_sums;
    std::vector<float> obl_interests;
    std::vector<int64_t> obl_incomes;
    // The first three lists have one entry per owned property, but estate_prices has one per size
    // class, five in all.
    std::vector<int32_t> estate_sizes;
    std::vector<int64_t> estate_bought_prices;
    std::vector<int64_t> estate_rates;
    std::vector<int64_t> estate_prices;
    int64_t total_rent = 0;
    int64_t total_rent_taxed = 0;

    // Living, career, skills and staff.
    int32_t food = 0;
    bool insurance = false;
    bool maids = false;
    int32_t car = 0;
    int32_t house = 0;
    int64_t total_life_spend = 0;
    int32_t job_pos = 0;
    int32_t former_job = 0;
    float promotion_chns = 0;
    int32_t freel_pay_set = 0;
    int32_t sk_time_man = 0, sk_business = 0, sk_analyt = 0, sk_charism = 0, sk_manag = 0,
            sk_prof = 0, sk_freel = 0;
    std::array<int32_t, 7> skill_progress{};
    int32_t book_progress = 0;
    int32_t accountant = 0, lawyer = 0, manager = 0, PR_man = 0, security = 0;
    std::array<float, 6> acc_bonus{}, law_bonus{}, PR_bonus{}, sec_bonus{};
    std::array<int32_t, 6> man_bonus{};
    int64_t total_staff_salary = 0;

    // Politics and score.
    float party_1_relations = 0;
    float party_2_relations = 0;
    int32_t elect_cnt = 0;
    int32_t party_member = 0;
    bool party1rules = false;
    float goverment_relations = 0;
    float gov_rating = 0;
    bool peace_achieved = false;
    bool warm_stopped = false;
    int64_t total_score = 0;
    int64_t score_p_turn = 0;
    int64_t score_luxury = 0;

    // Companies.
    std::vector<Bus_data> bus_data;
    int32_t bus_sw = 0;
    int32_t bus_exp = 0;
    // This and bus_stock_lim are left out of the save, so a fresh instance starts from 8 and 52.
    int32_t bus_man_ap = 8;
    int32_t bus_stock_lim = 52;
    int32_t compet_agro = 0, compet_it = 0, compet_bio = 0, compet_fin = 0, compet_prod = 0;

    // Static, so it is shared by every instance, ignored by operator== and absent from the field
    // table.
    static inline std::array<float, 3> bus_loan_perc{0.25f, 0.15f, 0.10f};

    // Diamonds outlive a game: every change is stored under "diamonds".
    void Decrease_diamonds(int temp);
    void Increase_diamonds(int temp);
    // Scene start: the count kept in the preference store (0 when missing).
    void Read_diamonds();

    Pref_store* prefs() const { return prefs_; }
    // Does not load anything: call Read_diamonds afterwards to take the new store's count.
    void Set_prefs(Pref_store* p) { prefs_ = p; }

    // Field for field (and the same preference store).
    bool operator==(const Variables&) const = default;

private:
    // Not owned, so the store must outlive this object. A copied Variables shares the pointer and
    // writes to the same store.
    Pref_store* prefs_;
};
