#pragma once
// The lists of one asset class as the trading panels see them, reached by
// the panels' class code (1 cryptocurrency, 2 commodity, 3 stock). Every read
// is bounds-checked: a shared save may hold lists of the wrong length, and a
// panel must never index past them.
#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Variables.h"
#include "text/Text_manager.h"

namespace assets {

constexpr int kCryptoCode = 1;
constexpr int kCommodCode = 2;
constexpr int kStockCode = 3;

struct Class_lists {
    int size = 0;  // assets in the class; 0 for an unknown code
    std::vector<float>* prices = nullptr;
    std::vector<float>* last_prices = nullptr;
    std::vector<int64_t>* hold = nullptr;
    std::vector<float>* avg = nullptr;
    std::vector<int64_t>* earned = nullptr;
    // Only cryptocurrencies and stocks have a weekly offer and demand and the
    // flags a trade sets; for commodities these stay null.
    std::vector<int64_t>* offers = nullptr;
    std::vector<int64_t>* demands = nullptr;
    bool* bought = nullptr;
    bool* sold = nullptr;
    bool* ins = nullptr;
    bool* analysed = nullptr;
    int32_t* trends = nullptr;
    int32_t* dirs = nullptr;
    float* counters = nullptr;
    // The price history of each asset, `size` rows of the last weekly prices.
    std::array<float, kGraphPoints>* graph = nullptr;
};

inline Class_lists Lists(Variables& V, int code) {
    Class_lists c;
    switch (code) {
        case kCryptoCode:
            c = {kCrypto,
                 &V.crypto_cur_prices,
                 &V.crypto_last_m_price,
                 &V.crypto_hold,
                 &V.crypto_bought_pr_av,
                 &V.crypto_earned,
                 &V.crypto_offers,
                 &V.crypto_demands,
                 V.bought_crypto.data(),
                 V.sold_crypto.data(),
                 V.ins_crypto.data(),
                 V.crypto_analysed.data(),
                 V.trends_crypto.data(),
                 V.tr_d_crypto.data(),
                 V.tr_cnt_crypto.data(),
                 V.crpyto_graph.data()};
            break;
        case kCommodCode:
            c = {kCommod,
                 &V.commod_cur_prices,
                 &V.commod_last_m_price,
                 &V.commod_hold,
                 &V.commod_bought_pr_av,
                 &V.commod_earned,
                 nullptr,
                 nullptr,
                 nullptr,
                 nullptr,
                 V.ins_commod.data(),
                 V.commod_analysed.data(),
                 V.trends_commod.data(),
                 V.tr_d_commod.data(),
                 V.tr_cnt_commod.data(),
                 V.commod_graph.data()};
            break;
        case kStockCode:
            c = {kStocks,
                 &V.stocks_cur_prices,
                 &V.stocks_last_m_price,
                 &V.stocks_hold,
                 &V.stocks_bought_pr_av,
                 &V.stocks_earned,
                 &V.stocks_offers,
                 &V.stocks_demands,
                 V.bought_stocks.data(),
                 V.sold_stocks.data(),
                 V.ins_stocks.data(),
                 V.stocks_analysed.data(),
                 V.trends_stocks.data(),
                 V.tr_d_stocks.data(),
                 V.tr_cnt_stocks.data(),
                 V.stocks_graph.data()};
            break;
        default:
            break;
    }
    return c;
}

// The entry k of a list, or `def` when the list is missing or too short.
template <class T>
T Get(const std::vector<T>* v, int k, std::type_identity_t<T> def = T{}) {
    return v && k >= 0 && size_t(k) < v->size() ? (*v)[size_t(k)] : def;
}
template <class T>
T* At(std::vector<T>* v, int k) {
    return v && k >= 0 && size_t(k) < v->size() ? &(*v)[size_t(k)] : nullptr;
}
template <class T, size_t N>
T Get(const std::array<T, N>& a, int k, std::type_identity_t<T> def = T{}) {
    return k >= 0 && size_t(k) < N ? a[size_t(k)] : def;
}

// A tradeable asset: a known class, an index inside it, and every list a
// trade touches long enough to hold it.
inline bool Valid(Variables& V, int code, int k) {
    Class_lists c = Lists(V, code);
    if (k < 0 || k >= c.size) return false;
    auto has = [k](const auto* v) { return !v || size_t(k) < v->size(); };
    return size_t(k) < c.prices->size() && has(c.hold) && has(c.avg) && has(c.offers) &&
           has(c.demands);
}

// The display name of an asset ("" when the catalogue lacks it).
inline std::string Name(const Text_manager& text, int code, int k) {
    const std::vector<std::string>* names = code == kCryptoCode   ? &text.crypto_names
                                            : code == kCommodCode ? &text.commod_names
                                            : code == kStockCode  ? &text.stock_names
                                                                  : nullptr;
    return Get(names, k, std::string());
}

// The industry index that moves the asset's price.
inline int Industry_index(const Variables& V, int code, int k) {
    if (code == kCryptoCode) return V.ind_c_crypto;
    if (code == kCommodCode) {
        switch (Get(&V.commod_inds_num, k, 0)) {
            case 1:
                return V.ind_c_metal;
            case 2:
                return V.ind_c_agro;
            default:
                return V.ind_c_raw;
        }
    }
    switch (Get(&V.stocks_inds_num, k, 0)) {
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

}  // namespace assets
