/*
 * Moves the markets of coins, commodities and shares one week at a time, working directly on the
 * shared record V. The weekly step first moves prices by trend, industry state, news and one-week
 * flags, then clears news and flags, lets trends turn and shifts the histories. After that it
 * draws new offers and works out gains and dividends from the new prices. Industry states are
 * redrawn by a command of their own, and the weekly step only reads them. Start gives an empty
 * record its first histories, trends and industry states.
 */
#include "markets/PriceChanger.h"

#include <algorithm>
#include <cmath>

#include "core/Game_config.h"
#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "markets/Asset_class.h"
#include "platform/Number_format.h"
#include "platform/Random.h"
#include "text/Text_manager.h"

namespace {
// Reads a table entry by an index that comes from the record; a damaged save
// must not read outside the table.
template <class T, size_t N>
const T& Entry(const std::array<T, N>& a, int i) {
    // The index is pulled into the table: with three entries, 7 reads the last one and -1 the
    // first.
    return a[size_t(std::clamp(i, 0, int(N) - 1))];
}

template <class T>
void Fit(std::vector<T>& v, size_t n) {
    // Growing a list fills the new places with zero and shrinking it drops the tail; a list that
    // already has the right length keeps its values.
    if (v.size() != n) v.resize(n);
}

// Weekly range of units the market offers and demands, per cryptocurrency.
struct Range {
    float lo, hi;
};
// The rows follow the order of the coin lists, because Set_offers_demands picks a row by the
// coin's index.
constexpr std::array<Range, kCrypto> crypto_volume = {{{100000, 180000},
                                                       {700000, 1000000},
                                                       {800000, 1500000},
                                                       {4000000, 6000000},
                                                       {20000000, 40000000},
                                                       {1500000, 4000000},
                                                       {1500000, 4000000}}};
constexpr Range stock_volume{100000, 150000};
}  // namespace

// The tax table and the limits are copies of the config. Fit_lists does not touch the limit lists,
// so the config must supply an entry for each coin and commodity: the price steps index them by
// asset.
PriceChanger::PriceChanger(Game_context& g)
    : Controller(g),
      taxes(ctx.config.dividend_taxes),
      lower_crypto_lims(ctx.config.lower_crypto_lims),
      lower_commod_lims(ctx.config.lower_commod_lims),
      upper_commod_lims(ctx.config.upper_commod_lims) {}

// ---- Scene start -----------------------------------------------------------

std::array<float, kGraphPoints> PriceChanger::Generate_graphs(float price) {
    // A zig-zag of five rises and five falls, so a new game opens on graphs
    // that look like a market rather than a flat line.
    std::array<float, kGraphPoints> out{};
    // From a price of 100 the first point is 110, the fifth about 161 and the tenth about 85, so a
    // full cycle ends some 15 % lower. The given price itself is not stored.
    bool up = true;
    int run = 0;
    float p = price;
    for (int i = 0; i < kGraphPoints; ++i) {
        p = up ? p * 1.1f : p * 0.88f;
        out[size_t(i)] = p;
        if (++run == 5) {
            up = !up;
            run = 0;
        }
    }
    return out;
}

// The lists are fitted first because the graphs below are seeded from the prices by index.
void PriceChanger::Start() {
    Fit_lists();
    auto fill = [](auto& graph, const std::vector<float>& prices) {
        // Two sample points decide whether a history exists; if either is not zero, the whole
        // class keeps its graphs.
        if (graph[0][0] != 0 || graph[1][1] != 0) return;
        for (size_t k = 0; k < graph.size(); ++k) graph[k] = Generate_graphs(prices[k]);
    };
    fill(V.crpyto_graph, V.crypto_cur_prices);
    fill(V.commod_graph, V.commod_cur_prices);
    fill(V.stocks_graph, V.stocks_cur_prices);
    // Drawn strengths run from 1 to 3, so zeros here mean that no trends have been drawn yet.
    if (V.trends_crypto[0] == 0 && V.trends_commod[0] == 0) Set_init_nums();
}

// Each asset takes two draws, strength and then direction: 0.7 gives strength 3, 0.45 gives 2 and
// 0.1 gives 1, while a second draw of 0.5 or more points the trend up.
void PriceChanger::Set_init_nums() {
    auto draw_trends = [this](auto& strength, auto& direction) {
        for (size_t k = 0; k < strength.size(); ++k) {
            float s = rnd.value();
            strength[k] = s >= 0.6f ? 3 : s >= 0.3f ? 2 : 1;
            float d = rnd.value();
            direction[k] = d >= 0.5f ? 1 : -1;
        }
    };
    draw_trends(V.trends_crypto, V.tr_d_crypto);
    draw_trends(V.trends_commod, V.tr_d_commod);
    draw_trends(V.trends_stocks, V.tr_d_stocks);
    for (int32_t* ind : {&V.ind_c_crypto, &V.ind_c_raw, &V.ind_c_metal, &V.ind_c_agro, &V.ind_c_it,
                         &V.ind_c_bio, &V.ind_c_prod, &V.ind_c_fin, &V.ind_c_energy})
        *ind = Set_idustry();
}

void PriceChanger::Fit_lists() {
    for (auto* v : {&V.crypto_cur_prices, &V.crypto_last_m_price, &V.crypto_bought_pr_av})
        Fit(*v, kCrypto);
    for (auto* v : {&V.commod_cur_prices, &V.commod_last_m_price, &V.commod_bought_pr_av})
        Fit(*v, kCommod);
    for (auto* v : {&V.stocks_cur_prices, &V.stocks_last_m_price, &V.stocks_bought_pr_av})
        Fit(*v, kStocks);
    for (auto* v : {&V.crypto_hold, &V.crypto_earned, &V.crypto_offers, &V.crypto_demands})
        Fit(*v, kCrypto);
    for (auto* v : {&V.commod_hold, &V.commod_earned}) Fit(*v, kCommod);
    for (auto* v : {&V.stocks_hold, &V.stocks_earned, &V.stocks_offers, &V.stocks_demands})
        Fit(*v, kStocks);
    Fit(V.commod_inds_num, kCommod);
    Fit(V.stocks_inds_num, kStocks);
    // An empty dividend list is legal (it pays nothing); only cut a long one.
    if (V.didvidends_nums.size() > size_t(kStocks)) V.didvidends_nums.resize(kStocks);
}

// ---- The weekly step -------------------------------------------------------

void PriceChanger::Next_move() {
    // The price steps read the week's news and flags, so they must run before Refresh_kefs wipes
    // them. Bankruptcies, trend checks and offers all draw random numbers, so moving one of these
    // steps also changes how a saved seed plays out.
    Fit_lists();
    Calculate_crypto_price();
    Calculate_commod_price();
    Calculate_stocks_prices();
    Refresh_kefs();
    // Trends are tested against the counters as they stood before this week's increase, and a
    // trend that turns here first acts on next week's prices.
    Check_crypto_trend();
    Check_commod_trend();
    Check_stocks_trend();
    Increase_trend_counts();
    for (int code : {assets::kCryptoCode, assets::kCommodCode, assets::kStockCode})
        Refresh_graph(code);
    Set_offers_demands();
    // Gains need the new prices and the holdings left after bankruptcies, so a holding lost this
    // week counts as zero.
    Calculate_earns();
    Check_dividends();
    // The open asset list and trading panel redraw themselves from the new
    // prices (their controllers hook in here).
    if (on_market_moved) on_market_moved();
    V.pers_analys = Entry(V.man_bonus, V.manager);
}

// Codes other than 1 and 2 fall to ind_c_raw, including the 0 that Fit_lists puts in a place it
// adds.
int PriceChanger::Industry_of_commod(int k) const {
    switch (V.commod_inds_num[size_t(k)]) {
        case 1:
            return V.ind_c_metal;
        case 2:
            return V.ind_c_agro;
        default:
            return V.ind_c_raw;
    }
}

// Same rule as for commodities, with ind_c_it as the state for code 0 and for unknown codes.
int PriceChanger::Industry_of_stock(int k) const {
    switch (V.stocks_inds_num[size_t(k)]) {
        case 1:
            return V.ind_c_bio;
        case 2:
            return V.ind_c_prod;
        case 3:
            return V.ind_c_fin;
        case 4:
            return V.ind_c_energy;
        default:
            return V.ind_c_it;
    }
}

void PriceChanger::Calculate_crypto_price() {
    for (int k = 0; k < kCrypto; ++k) {
        size_t i = size_t(k);
        float& price = V.crypto_cur_prices[i];
        // The price is a reference into the record, so the old value has to be saved before the
        // new one overwrites it.
        V.crypto_last_m_price[i] = price;
        // The parts add up to one weekly rate. A trend of strength 3 upwards gives 0.03 and an
        // industry state of 1 gives 0.01, so without news or flags a price of 100 becomes 104;
        // with the bought flag set it becomes 114.
        float r = float(V.trends_crypto[i]) * 0.01f * float(V.tr_d_crypto[i]) +
                  float(V.ind_c_crypto) * 0.01f + float(V.crypto_news[i]) * 0.1f;
        if (V.ins_crypto[i]) r += 0.07f;
        if (V.bought_crypto[i]) r += 0.1f;
        if (V.sold_crypto[i]) r -= 0.1f;
        price = price + r * price;
        if (price < lower_crypto_lims[i]) price = lower_crypto_lims[i];
    }
}

void PriceChanger::Calculate_commod_price() {
    for (int k = 0; k < kCommod; ++k) {
        size_t i = size_t(k);
        float& price = V.commod_cur_prices[i];
        V.commod_last_m_price[i] = price;
        // The industry weighs more than the trend here: strength 2 downwards is -0.01 and an
        // industry state of 1 is +0.03, so a price of 100 ends at 102.
        float r = float(V.trends_commod[i]) * 0.005f * float(V.tr_d_commod[i]) +
                  float(Industry_of_commod(k)) * 0.03f + float(V.commod_news[i]) * 0.05f;
        if (V.ins_commod[i]) r += 0.04f;
        price = price + r * price;
        // Commodities are held between two limits, while coins have only a lower one.
        if (price < lower_commod_lims[i]) price = lower_commod_lims[i];
        if (price > upper_commod_lims[i]) price = upper_commod_lims[i];
    }
}

void PriceChanger::Calculate_stocks_prices() {
    for (int k = 0; k < kStocks; ++k) {
        size_t i = size_t(k);
        float& price = V.stocks_cur_prices[i];
        V.stocks_last_m_price[i] = price;
        // A trend of strength 3 upwards gives 0.021 and an industry state of 1 gives 0.015, so a
        // price of 1000 rises to 1036 before news and flags.
        float r = float(V.trends_stocks[i]) * 0.007f * float(V.tr_d_stocks[i]) +
                  float(Industry_of_stock(k)) * 0.015f + float(V.stock_news[i]) * 0.1f;
        if (V.ins_stocks[i]) r += 0.05f;
        if (V.bought_stocks[i]) r += 0.07f;
        if (V.sold_stocks[i]) r -= 0.07f;
        price = price + r * price;
        // A company worth less than 50 a share goes under and is relisted.
        if (price < 50) Bankruptcy(k);
        if (price > upper_stock_price) price = upper_stock_price;
    }
}

// The new price lies between 70 and 770, for example 420 on a draw of 0.5. That is above the
// bankruptcy mark, and the caller sees it at once through its reference to the same price.
void PriceChanger::Bankruptcy(int set) {
    size_t i = size_t(set);
    float r = rnd.value();
    V.stocks_cur_prices[i] = 70 + 700 * r;
    // The relisted share pays nothing until Calclucate_dividends sets a new amount. The dividend
    // list may be shorter than the share lists, hence the check.
    if (i < V.didvidends_nums.size()) V.didvidends_nums[i] = 0;
    std::string line = text.Format(text.stock_bankr_txt, {text.stock_names[i]});
    V.news_cont.push_back(line);
    // Text and colour are parallel lists, so each news line needs one push to both.
    V.news_colors.push_back(-1);
    // The news line appears for any bankrupt share, but the notice is only for a player who held
    // some. The average price is cleared with the holding so that a later purchase starts afresh.
    if (V.stocks_hold[i] >= 1) {
        V.stocks_hold[i] = 0;
        V.stocks_bought_pr_av[i] = 0;
        msg.Standart_msg(line, Notice_kind::Stock_bankrupt);
    }
}

// News, flags and analysis marks last for one price step; left standing, they would push the price
// again next week.
void PriceChanger::Refresh_kefs() {
    V.ins_crypto.fill(false);
    V.ins_commod.fill(false);
    V.ins_stocks.fill(false);
    V.bought_crypto.fill(false);
    V.bought_stocks.fill(false);
    V.sold_crypto.fill(false);
    V.sold_stocks.fill(false);
    V.crypto_analysed.fill(false);
    V.commod_analysed.fill(false);
    V.stocks_analysed.fill(false);
    V.crypto_news.fill(0);
    V.commod_news.fill(0);
    V.stock_news.fill(0);
}

// ---- Trends ----------------------------------------------------------------

void PriceChanger::Check_trend(int& strength, int& direction, float& counter) {
    // The counter serves as the chance of a turn: at 0.15 a draw of 0.1 turns the trend and a draw
    // of 0.4 leaves it. The second draw is made only on a turn.
    float r = rnd.value();
    if (r > counter) return;
    // A change always reverses the trend; only its strength is drawn anew.
    direction = -direction;
    // A new trend starts again from zero, so it is most stable right after the turn.
    counter = 0;
    float s = rnd.value();
    strength = s >= 0.6f ? 3 : s >= 0.3f ? 2 : 1;
}

void PriceChanger::Check_crypto_trend() {
    for (size_t k = 0; k < size_t(kCrypto); ++k)
        Check_trend(V.trends_crypto[k], V.tr_d_crypto[k], V.tr_cnt_crypto[k]);
}

void PriceChanger::Check_commod_trend() {
    for (size_t k = 0; k < size_t(kCommod); ++k)
        Check_trend(V.trends_commod[k], V.tr_d_commod[k], V.tr_cnt_commod[k]);
}

void PriceChanger::Check_stocks_trend() {
    for (size_t k = 0; k < size_t(kStocks); ++k)
        Check_trend(V.trends_stocks[k], V.tr_d_stocks[k], V.tr_cnt_stocks[k]);
}

// The gap is measured against the price, not the limit. For a limit of 100, a price of 120 is near
// (20/120 is about 0.17) and 130 is not (30/130 is about 0.23).
bool PriceChanger::Check_lim(float price, float lim) {
    return std::fabs(price - lim) / price <= 0.2f;
}

void PriceChanger::Increase_trend_counts() {
    // Every week a trend is more likely to turn; near a limit the price is
    // pushed back much sooner.
    for (size_t k = 0; k < size_t(kCrypto); ++k) {
        // From zero, a counter reaches 0.05 after one ordinary week but 0.30 after a week near a
        // limit.
        V.tr_cnt_crypto[k] += 0.05f;
        if (Check_lim(V.crypto_cur_prices[k], lower_crypto_lims[k]) && V.tr_d_crypto[k] == -1)
            V.tr_cnt_crypto[k] += 0.25f;
    }
    for (size_t k = 0; k < size_t(kCommod); ++k) {
        V.tr_cnt_commod[k] += 0.05f;
        // The extra push applies only to a trend heading into the limit; one already moving away
        // keeps its normal pace.
        if (Check_lim(V.commod_cur_prices[k], upper_commod_lims[k]) && V.tr_d_commod[k] == 1)
            V.tr_cnt_commod[k] += 0.25f;
        if (Check_lim(V.commod_cur_prices[k], lower_commod_lims[k]) && V.tr_d_commod[k] == -1)
            V.tr_cnt_commod[k] += 0.25f;
    }
    for (size_t k = 0; k < size_t(kStocks); ++k) {
        V.tr_cnt_stocks[k] += 0.05f;
        // Shares have no lower limit to turn at, since Bankruptcy handles the bottom.
        if (Check_lim(V.stocks_cur_prices[k], upper_stock_price) && V.tr_d_stocks[k] == 1)
            V.tr_cnt_stocks[k] += 0.25f;
    }
}

// ---- Histories, offers, gains ----------------------------------------------

std::array<float, kGraphPoints> PriceChanger::Write_down_graphs(
    const std::array<float, kGraphPoints>& input_mas) {
    // The oldest point drops out: 1, 2, 3 becomes 2, 3, 0. The zero at the end is for the caller
    // to fill.
    std::array<float, kGraphPoints> out{};
    for (size_t j = 0; j + 1 < size_t(kGraphPoints); ++j) out[j] = input_mas[j + 1];
    return out;
}

void PriceChanger::Refresh_graph(int code) {
    // Each history moves one week on, and this week's price comes last.
    assets::Class_lists c = assets::Lists(V, code);
    for (size_t k = 0; k < size_t(c.size); ++k) {
        c.graph[k] = Write_down_graphs(c.graph[k]);
        c.graph[k][kGraphPoints - 1] = (*c.prices)[k];
    }
}

void PriceChanger::Set_offers_demands() {
    // Saved seeds replay a game only if this order never changes: stocks
    // first, then coins, each offer before its demand.
    for (size_t k = 0; k < size_t(kStocks); ++k) {
        V.stocks_offers[k] = num::To_long(rnd.range(stock_volume.lo, stock_volume.hi));
        V.stocks_demands[k] = num::To_long(rnd.range(stock_volume.lo, stock_volume.hi));
    }
    for (size_t k = 0; k < size_t(kCrypto); ++k) {
        const Range& v = crypto_volume[k];
        V.crypto_offers[k] = num::To_long(rnd.range(v.lo, v.hi));
        V.crypto_demands[k] = num::To_long(rnd.range(v.lo, v.hi));
    }
}

void PriceChanger::Calculate_earns() {
    // This also runs as a command outside the weekly step, so it cannot rely on Next_move having
    // fitted the lists.
    Fit_lists();
    // The total is summed up below, so without this reset repeated calls would add to the old one.
    V.total_earned_trade = 0;
    auto gains = [this](const std::vector<float>& price, const std::vector<float>& avg,
                        const std::vector<int64_t>& hold, std::vector<int64_t>& earned) {
        for (size_t k = 0; k < earned.size(); ++k) {
            // Five units bought at an average of 100 show +100 at a price of 120 and -100 at 80.
            earned[k] = num::To_long((price[k] - avg[k]) * float(hold[k]));
            V.total_earned_trade += earned[k];
        }
    };
    gains(V.crypto_cur_prices, V.crypto_bought_pr_av, V.crypto_hold, V.crypto_earned);
    gains(V.commod_cur_prices, V.commod_bought_pr_av, V.commod_hold, V.commod_earned);
    gains(V.stocks_cur_prices, V.stocks_bought_pr_av, V.stocks_hold, V.stocks_earned);
}

// ---- Dividends -------------------------------------------------------------

void PriceChanger::Check_dividends() {
    V.div_pay_cnt -= 1;
    if (V.div_pay_cnt > 0) return;
    // The counter restarts at 12, so the next payment comes on the twelfth weekly step from now.
    V.div_pay_cnt = div_pay_lim;
    // The amounts paid are those fixed at the previous payment; only afterwards are new ones set
    // from today's prices.
    Pay_dividends();
    Calclucate_dividends();
}

void PriceChanger::Pay_dividends() {
    float tax_rate = Entry(taxes, V.country);
    float saving = Entry(V.acc_bonus, V.accountant);
    for (size_t j = 0; j < V.didvidends_nums.size(); ++j) {
        if (V.stocks_hold[j] <= 0) continue;
        int64_t income = num::To_long(V.didvidends_nums[j] * float(V.stocks_hold[j]));
        money::Add(V.money, income);
        // The accountant's share reduces the tax, not the income: on 1000 with a rate of 0.2 and a
        // saving of 0.25, the tax is 150.
        int64_t tax = num::To_long((1 - saving) * (tax_rate * float(income)));
        money::Take(V.money, tax);
        // The money takes the gross income and the tax as two steps, while the ledger records only
        // the net sum.
        ctx.ledger.Earn(Ledger::Dividends, income - tax);
        msg.Log_msg(text.Format(text.div_paid_txt,
                                {text.stock_names[j], num::Group(income), num::Group(tax)}));
    }
}

// At a price of 520 the amount is 52 a year, 1 a week and so 12 per share for the period.
void PriceChanger::Calclucate_dividends() {
    // A 10 % yearly yield for the next twelve weeks, on today's price.
    for (size_t j = 0; j < V.didvidends_nums.size(); ++j)
        V.didvidends_nums[j] = V.stocks_cur_prices[j] * 0.1f / 52 * 12;
}

// ---- Industry states -------------------------------------------------------

int PriceChanger::Set_idustry() {
    // A draw of 0.7 gives 1, 0.45 gives 0 and 0.1 gives -1.
    float v = rnd.value();
    if (v >= 0.6f) return 1;
    if (v >= 0.3f) return 0;
    return -1;
}

int PriceChanger::Cyclic_indexes() {
    // Cyclic industries follow the economy.
    float v = rnd.value();
    // Better states of the economy widen the range for +1: a draw of 0.55 gives 0 at index 0 but
    // +1 at index 1. Index -2 and unknown values take the default.
    switch (V.e_index) {
        case -1:
            return v <= 0.2f ? 1 : v > 0.55f ? -1 : 0;
        case 0:
            return v > 0.6f ? 1 : v <= 0.25f ? -1 : 0;
        case 1:
            return v > 0.5f ? 1 : v <= 0.1f ? -1 : 0;
        case 2:
            return v > 0.4f ? 1 : v <= 0.1f ? -1 : 0;
        default:
            return v <= 0.1f ? 1 : v > 0.5f ? -1 : 0;  // crisis
    }
}

int PriceChanger::Contrcyclic_indexes() {
    // Safe havens: they do well when the economy does badly.
    float v = rnd.value();
    // The default here is the top of the scale, not the bottom as in Cyclic_indexes. A draw of
    // 0.52 gives +1 at index -1 and -1 in the default case.
    switch (V.e_index) {
        case -2:
            return v > 0.45f ? 1 : v <= 0.2f ? -1 : 0;
        case -1:
            return v > 0.5f ? 1 : v <= 0.25f ? -1 : 0;
        case 0:
            return v > 0.25f ? 1 : 0;
        case 1:
            return v <= 0.15f ? 1 : v <= 0.55f ? -1 : 0;
        default:
            return v <= 0.15f ? 1 : v > 0.5f ? -1 : 0;  // boom
    }
}

int PriceChanger::Stable_indexes() {
    // Food and medicine hardly care about the cycle.
    float v = rnd.value();
    // The range for -1 stays at 0.2 from index 0 upwards, and only the range for +1 grows, from
    // 0.3 to 0.4. A draw of 0.58 therefore gives 0 at index 1 and +1 in a boom.
    switch (V.e_index) {
        case -2:
            return v <= 0.2f ? 1 : v <= 0.5f ? -1 : 0;
        case -1:
            return v <= 0.25f ? -1 : v <= 0.5f ? 1 : 0;
        case 0:
            return v <= 0.2f ? -1 : v <= 0.5f ? 1 : 0;
        case 1:
            return v <= 0.2f ? -1 : v <= 0.55f ? 1 : 0;
        default:
            return v <= 0.2f ? -1 : v <= 0.6f ? 1 : 0;  // boom
    }
}

// Each line uses one draw, so the order decides which industry gets which number of a seed.
void PriceChanger::Change_industry_indexes() {
    V.ind_c_crypto = Contrcyclic_indexes();
    V.ind_c_raw = Cyclic_indexes();
    V.ind_c_metal = Contrcyclic_indexes();
    V.ind_c_agro = Stable_indexes();
    V.ind_c_it = Cyclic_indexes();
    V.ind_c_bio = Stable_indexes();
    V.ind_c_prod = Cyclic_indexes();
    V.ind_c_fin = Cyclic_indexes();
    V.ind_c_energy = Contrcyclic_indexes();
}

void PriceChanger::Register(Commands& c) {
    c.Add("PriceChanger.Next_move", this, &PriceChanger::Next_move);
    c.Add("PriceChanger.Change_industry_indexes", this, &PriceChanger::Change_industry_indexes);
    c.Add("PriceChanger.Calculate_earns", this, &PriceChanger::Calculate_earns);
}
