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

    // Each field's meaning and unit stand beside it. Money is whole currency
    // units; a rate, a chance or a share is a fraction (0.05 = 5 %); "a
    // week" is per turn. The names are the rules' own, transliterations
    // included: oborot is turnover, rentabeln profitability, obl a bond,
    // lend the bank deposit, SMI the media, in_points influence points.

    // Character, calendar and wallet.
    std::string player_name;     // the character's name, typed at a new game
    int32_t year = 0;            // calendar year, +1 after the last month
    int32_t week = 0;            // week of the month, 0..3
    int32_t month = 0;           // month of the year, 0..10
    int32_t act_points = 0;      // action points (AP) left this week
    int64_t money = 0;           // cash, money; below 0 blocks the next turn
    float health = 0;            // 0..100
    float happines = 0;          // happiness, 0..100
    int32_t diamonds = 0;        // the second currency, a count; outlives the game
    int32_t country = 0;         // the character's country, 0..2
    int32_t age = 0;             // years; past 64 the game is won
    int32_t till_age_turns = 0;  // weeks to the next birthday, 1..52
    int32_t insurance_set = 0;   // age bracket 0..4: illness costs, insurance prices
    int32_t in_points = 0;       // influence points (IP), a count
    int32_t renown = 0;          // fame, 0..100

    // Economy, news and analysis.
    int32_t e_index = 0;        // economy: -2 crisis, -1 stagnation, 0 stable, 1 growth, 2 boom
    int32_t e_index_count = 0;  // weeks since the economy last changed state
    std::vector<std::string> news_cont;  // this week's news lines, in display order
    std::vector<int32_t> news_colors;    // each line's tone, parallel: -1 bad, 0 neutral, 1 good
    bool economy_analysed = false;       // the economy analysis was bought this week
    // The nine industries' states, -1 decline, 0 stable, 1 growth: cryptocurrencies,
    // raw materials, metals, agriculture, IT, biotech, production, finance, energy.
    int32_t ind_c_crypto = 0, ind_c_raw = 0, ind_c_metal = 0, ind_c_agro = 0, ind_c_it = 0,
            ind_c_bio = 0, ind_c_prod = 0, ind_c_fin = 0, ind_c_energy = 0;
    int32_t pers_analys = 0;  // free asset analyses left this week (the manager's)

    // Market. One entry per asset of the class: 7 cryptocurrencies (crypto),
    // 13 commodities (commod), 25 stocks.
    // Price now, and before this week's move.
    std::vector<float> crypto_cur_prices, commod_cur_prices, stocks_cur_prices;
    std::vector<float> crypto_last_m_price, commod_last_m_price, stocks_last_m_price;
    // The last 25 weekly prices of each asset, oldest first.
    Graph<kCrypto> crpyto_graph{};
    Graph<kCommod> commod_graph{};
    Graph<kStocks> stocks_graph{};
    // Units held; their average purchase price; their unrealised gain (money)
    // at today's price.
    std::vector<int64_t> crypto_hold, commod_hold, stocks_hold;
    std::vector<float> crypto_bought_pr_av, commod_bought_pr_av, stocks_bought_pr_av;
    std::vector<int64_t> crypto_earned, commod_earned, stocks_earned;
    // Units the market offers and asks for this week (no commodity has them).
    std::vector<int64_t> crypto_offers, stocks_offers;
    std::vector<int64_t> crypto_demands, stocks_demands;
    // The industry each commodity (0..2) and stock (0..4) belongs to.
    std::vector<int32_t> commod_inds_num, stocks_inds_num;
    std::vector<float> didvidends_nums;  // each stock's dividend, money per share a payment
    // This week's news on each asset: +1 good, -1 bad, 0 none (or both).
    std::array<int32_t, kCrypto> crypto_news{};
    std::array<int32_t, kCommod> commod_news{};
    std::array<int32_t, kStocks> stock_news{};
    // An insider tip on the asset was bought this week (its price is pushed up).
    std::array<bool, kCrypto> ins_crypto{};
    std::array<bool, kCommod> ins_commod{};
    std::array<bool, kStocks> ins_stocks{};
    // The player bought, or sold, the asset this week.
    std::array<bool, kCrypto> bought_crypto{};
    std::array<bool, kStocks> bought_stocks{};
    std::array<bool, kCrypto> sold_crypto{};
    std::array<bool, kStocks> sold_stocks{};
    // The asset's trend: strength 1..3 (trends_), direction +1 or -1 (tr_d_)
    // and the chance that it turns (tr_cnt_, a fraction that grows each week).
    std::array<int32_t, kCrypto> trends_crypto{};
    std::array<int32_t, kCommod> trends_commod{};
    std::array<int32_t, kStocks> trends_stocks{};
    std::array<int32_t, kCrypto> tr_d_crypto{};
    std::array<int32_t, kCommod> tr_d_commod{};
    std::array<int32_t, kStocks> tr_d_stocks{};
    std::array<float, kCrypto> tr_cnt_crypto{};
    std::array<float, kCommod> tr_cnt_commod{};
    std::array<float, kStocks> tr_cnt_stocks{};
    // The asset was analysed this week.
    std::array<bool, kCrypto> crypto_analysed{};
    std::array<bool, kCommod> commod_analysed{};
    std::array<bool, kStocks> stocks_analysed{};
    int32_t div_pay_cnt = 0;         // weeks to the next dividend payment
    int64_t total_earned_trade = 0;  // the unrealised gains of every holding, money

    // Bank, bonds and real estate.
    int32_t credit_score = 0;      // credit rating step, 0..4 (one to five stars)
    int64_t loan_sum = 0;          // owed to the bank, money
    int64_t loan_percent_num = 0;  // the loan's interest, money a week
    int64_t deposit_sum = 0;       // on deposit, money
    int32_t deposit_count = 0;     // weeks until the deposit comes back
    int64_t lend_percent_num = 0;  // the deposit's interest, money a week
    int64_t b_rating_cnt = 0;      // interest paid and earned towards the next rating step, money
    int32_t lend_count = 0;        // kept in the save; no rule reads it
    // One entry per bond held, parallel lists: the issuing country's tier
    // (0..2), weeks to maturity, the chance of default at maturity in today's
    // economy, the sum invested (money), the yearly interest rate, and the
    // interest paid at maturity (money, before tax).
    std::vector<int32_t> obl_countries;
    std::vector<int32_t> obl_terms_cnt;
    std::vector<float> obl_risks;
    std::vector<int64_t> obl_sums;
    std::vector<float> obl_interests;
    std::vector<int64_t> obl_incomes;
    // One entry per property owned, parallel lists: its kind (0..4), the
    // price paid and its rent (money a week).
    std::vector<int32_t> estate_sizes;
    std::vector<int64_t> estate_bought_prices;
    std::vector<int64_t> estate_rates;
    std::vector<int64_t> estate_prices;  // the market price of each kind, money
    int64_t total_rent = 0;              // this week's rent before tax, money
    int64_t total_rent_taxed = 0;        // and after tax

    // Living, career, skills and staff.
    int32_t food = 0;              // food level, 0 cheapest .. 3 gourmet
    bool insurance = false;        // medical insurance is paid
    bool maids = false;            // maids are hired
    int32_t car = 0;               // car owned, 0 = none (the bus), 1..10
    int32_t house = 0;             // home owned, 0 = none (a rented room), 1..9
    int64_t total_life_spend = 0;  // living costs, money a week
    int32_t job_pos = 0;           // job position, 0 = no job, 1..5
    int32_t former_job = 0;        // the highest position reached; a new job starts there
    float promotion_chns = 0;      // chance of promotion, a fraction
    int32_t freel_pay_set = 0;     // the freelance pay asked, an index into the pay list
    // Skill levels 0..5: time management, business, analytics, charisma,
    // management, profession, freelancing.
    int32_t sk_time_man = 0, sk_business = 0, sk_analyt = 0, sk_charism = 0, sk_manag = 0,
            sk_prof = 0, sk_freel = 0;
    std::array<int32_t, 7> skill_progress{};  // points towards each skill's next level
    int32_t book_progress = 0;                // points written of the book (4 a session)
    // Personal staff levels, 0 = nobody hired, 1..5: accountant, lawyer,
    // manager, PR manager, security chief.
    int32_t accountant = 0, lawyer = 0, manager = 0, PR_man = 0, security = 0;
    // What each staff level does, by level (0 = nobody): fractions off taxes
    // (acc_) and court fines (law_), the share of the weekly loss of renown
    // the PR manager shows as saved (PR_), the extra skill progress (sec_),
    // and free asset analyses a week (man_, a count).
    std::array<float, 6> acc_bonus{}, law_bonus{}, PR_bonus{}, sec_bonus{};
    std::array<int32_t, 6> man_bonus{};
    int64_t total_staff_salary = 0;  // the personal staff's salaries, money a week

    // Politics and score.
    float party_1_relations = 0;    // relations with party 1, points -100..100
    float party_2_relations = 0;    // and with party 2
    int32_t elect_cnt = 0;          // weeks to the next election
    int32_t party_member = 0;       // the party the player belongs to: 0 none, 1 or 2
    bool party1rules = false;       // party 1 governs (else party 2)
    float goverment_relations = 0;  // relations with the government: those with the ruling party
    float gov_rating = 0;           // the government's rating, a fraction of the vote
    bool peace_achieved = false;    // the world-peace goal is reached
    bool warm_stopped = false;      // the stop-global-warming goal is reached
    int64_t total_score = 0;        // score of the whole game, points
    int64_t score_p_turn = 0;       // score earned each week at present, points
    int64_t score_luxury = 0;       // its part from the car and the home, points a week

    // Companies.
    std::vector<Bus_data> bus_data;  // the player's companies, in founding order
    int32_t bus_sw = 0;              // index in bus_data of the company the panels show
    int32_t bus_exp = 0;             // the largest company size reached so far, 0..6
    int32_t bus_man_ap = 8;          // AP a week each company run in person takes
    int32_t bus_stock_lim = 52;      // weeks a company exists before its shares trade
    // Competitor activity in each business industry, 0..2 (the higher, the
    // more it wears a company's effort down): agriculture, IT, biotech,
    // finance, production.
    int32_t compet_agro = 0, compet_it = 0, compet_bio = 0, compet_fin = 0, compet_prod = 0;

    // A company loan's yearly interest rate, by the player's country.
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
