/*
 * Builds two tables of field descriptors, one for the game state and one for a company, whose
 * lambdas get and set a member as text. Scalar, Ranged, Vec, Arr and Grf wrap a member pointer
 * with the converters To_text, To_chars and From_text, and Build and Build_bus list the results in
 * save order. A descriptor holds no game data; the record is passed in on each call. Each table is
 * made on first use and then stays as it is. A setter answers only true or false, so Field_refusal
 * works out the reason from the text.
 */
#include "core/Variables_fields.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include "core/Bus_data.h"
#include "core/Variables.h"
#include "platform/Number_format.h"
#include "text/Text_manager.h"

namespace {

// Whatever is not one of the four tested types counts as String, so a new member type needs a
// branch here and in the three converters. A double would be String here, then fail to compile in
// To_text.
template <class T>
constexpr Field_kind Kind_of() {
    if constexpr (std::is_same_v<T, bool>)
        return Field_kind::Bool;
    else if constexpr (std::is_same_v<T, int32_t>)
        return Field_kind::Int;
    else if constexpr (std::is_same_v<T, int64_t>)
        return Field_kind::Long;
    else if constexpr (std::is_same_v<T, float>)
        return Field_kind::Float;
    else
        return Field_kind::String;
}

template <class T>
std::string To_text(const T& v) {
    if constexpr (std::is_same_v<T, bool>)
        return num::Bool(v);
    else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>)
        return num::Int(v);
    else if constexpr (std::is_same_v<T, float>)
        return num::Float(v);
    else
        return v;
}

// What To_text writes, into a buffer of Field::kChars bytes; 0 for texts,
// which have no such form.
template <class T>
size_t To_chars(const T& v, char* out) {
    if constexpr (std::is_same_v<T, bool>) {
        // These must be the words num::Bool gives, or get and chars would differ. No zero byte is
        // added; callers go by the length, 4 or 5.
        const std::string_view t = v ? std::string_view("True") : std::string_view("False");
        std::memcpy(out, t.data(), t.size());
        return t.size();
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
        return num::Int_chars(int64_t(v), out);
    } else if constexpr (std::is_same_v<T, float>) {
        return num::Float_chars(v, out);
    } else {
        return 0;
    }
}

template <class T>
constexpr bool kNumber = !std::is_same_v<T, std::string>;

// On failure out may already be changed: a NaN is parsed into it and only then refused. Setters
// therefore parse into a local first. A string target takes any text.
template <class T>
bool From_text(std::string_view s, T& out) {
    if constexpr (std::is_same_v<T, bool>)
        return num::Parse_bool(s, out);
    else if constexpr (std::is_same_v<T, int32_t>)
        return num::Parse_int(s, out);
    else if constexpr (std::is_same_v<T, int64_t>)
        return num::Parse_long(s, out);
    // NaN and the infinities have text forms but no place in the game: a
    // health of NaN would play on as if it were a number.
    else if constexpr (std::is_same_v<T, float>)
        return num::Parse_float(s, out) && std::isfinite(out);
    else {
        out = std::string(s);
        return true;
    }
}

// The lambdas capture just the member pointer, so one descriptor serves every record of type R.
// With a single entry, both indexes are ignored.
template <class R, class T>
Field_desc<R> Scalar(std::string name, T R::*m) {
    Field_desc<R> f;
    f.name = f.entry = std::move(name);
    f.kind = Kind_of<T>();
    f.size = [](const R&) -> size_t { return 1; };
    f.get = [m](const R& r, size_t, size_t) { return To_text(r.*m); };
    // For a text, chars stays an empty std::function, which throws if called, so callers must test
    // it.
    if constexpr (kNumber<T>)
        f.chars = [m](const R& r, size_t, size_t, char* out) { return To_chars(r.*m, out); };
    f.set = [m](R& r, size_t, size_t, std::string_view s) {
        T v{};
        if (!From_text(s, v)) return false;
        r.*m = v;
        return true;
    };
    return f;
}

// A whole-number field the rules keep within lo..hi.
template <class R, class T>
Field_desc<R> Ranged(std::string name, T R::*m, int64_t lo, int64_t hi) {
    Field_desc<R> f = Scalar(std::move(name), m);
    f.lo = lo;
    f.hi = hi;
    // Only the setter is replaced, so get still shows a value that is already out of range. Both
    // bounds are allowed: with week's 0..3, the text 3 is stored, while 4 converts but is refused
    // and week keeps its value.
    f.set = [m, lo, hi](R& r, size_t, size_t, std::string_view s) {
        T v{};
        if (!From_text(s, v) || v < lo || v > hi) return false;
        r.*m = v;
        return true;
    };
    return f;
}

// The bound and fixed_len are only recorded. Neither append nor resize below looks at them, so the
// code that fills a list must keep to its limit.
template <class R, class T>
Field_desc<R> Vec(std::string name, std::vector<T> R::*m, List_bound bound, size_t fixed_len = 0,
                  std::string container = "") {
    Field_desc<R> f;
    f.bound = bound;
    f.fixed_len = fixed_len;
    // Entry and container need name before it is moved away below. With no container given,
    // estate_rates gets estate_rates_node.
    f.entry = name;
    f.container = container.empty() ? name + "_node" : std::move(container);
    f.name = std::move(name);
    f.shape = Field_shape::List;
    f.kind = Kind_of<T>();
    f.size = [m](const R& r) { return (r.*m).size(); };
    // A bad index throws std::out_of_range here but makes set return false, so readers must keep i
    // below size.
    f.get = [m](const R& r, size_t i, size_t) { return To_text((r.*m).at(i)); };
    if constexpr (kNumber<T>)
        f.chars = [m](const R& r, size_t i, size_t, char* out) {
            return To_chars((r.*m).at(i), out);
        };
    f.set = [m](R& r, size_t i, size_t, std::string_view s) {
        T v{};
        if (i >= (r.*m).size() || !From_text(s, v)) return false;
        (r.*m)[i] = v;
        return true;
    };
    f.clear = [m](R& r) { (r.*m).clear(); };
    f.append = [m](R& r, std::string_view s) {
        T v{};
        if (!From_text(s, v)) return false;
        (r.*m).push_back(v);
        return true;
    };
    // Growing adds zeros, false or empty texts at the end, which set can then fill; set itself
    // never lengthens the list.
    f.resize = [m](R& r, size_t n) { (r.*m).resize(n); };
    return f;
}

// The length is part of the type, so clear, append and resize stay empty and callers must look at
// shape before using them. An empty entry or container asks for the default: sold_stocks takes its
// own name for the entries but gives another container.
template <class R, class T, size_t N>
Field_desc<R> Arr(std::string name, std::array<T, N> R::*m, std::string entry = "",
                  std::string container = "") {
    Field_desc<R> f;
    f.entry = entry.empty() ? name : std::move(entry);
    f.container = container.empty() ? name + "_node" : std::move(container);
    f.name = std::move(name);
    f.shape = Field_shape::Array;
    f.kind = Kind_of<T>();
    f.rows = N;
    f.size = [](const R&) { return N; };
    f.get = [m](const R& r, size_t i, size_t) { return To_text((r.*m).at(i)); };
    if constexpr (kNumber<T>)
        f.chars = [m](const R& r, size_t i, size_t, char* out) {
            return To_chars((r.*m).at(i), out);
        };
    f.set = [m](R& r, size_t i, size_t, std::string_view s) {
        T v{};
        if (i >= N || !From_text(s, v)) return false;
        (r.*m)[i] = v;
        return true;
    };
    return f;
}

template <size_t N>
Field Grf(std::string name, Graph<N> Variables::*m) {
    Field f;
    f.name = f.entry = name;
    f.container = name + "_node";
    f.shape = Field_shape::Graph;
    f.kind = Field_kind::Float;
    f.rows = N;
    f.cols = kGraphPoints;
    // Counts all cells, so it is no limit for i. With 3 assets of 10 points it would be 30, yet i
    // must stay below 3 and j below 10.
    f.size = [](const Variables&) { return N * kGraphPoints; };
    f.get = [m](const Variables& r, size_t i, size_t j) { return To_text((r.*m).at(i).at(j)); };
    f.chars = [m](const Variables& r, size_t i, size_t j, char* out) {
        return To_chars((r.*m).at(i).at(j), out);
    };
    f.set = [m](Variables& r, size_t i, size_t j, std::string_view s) {
        float v{};
        if (i >= N || j >= kGraphPoints || !From_text(s, v)) return false;
        (r.*m)[i][j] = v;
        return true;
    };
    return f;
}

// Works on a copy and returns it, so it can wrap a builder's call inside the list. The field can
// still be found by name, read and set; just the two save flags change.
template <class F>
F Unsaved(F f) {
    f.saved = false;
    f.read = false;
    return f;
}

// The strings become names in the save, odd spellings such as happines included, so changing one
// breaks the match with saves already written. A member can be renamed without touching its
// string.
std::vector<Field> Build() {
    using V = Variables;
    std::vector<Field> t;
    auto diamonds = Scalar("diamonds", &V::diamonds);
    // saved stays true, so the value is written but not read back, unlike an Unsaved field, which
    // is neither.
    diamonds.read = false;
    // Put together by hand because the entries are whole records, which To_text cannot turn into
    // one value. get gives the number of companies whatever the indexes, and chars and append stay
    // empty.
    Field companies;
    companies.name = "bus_data";
    companies.entry = "bus_data_count";
    companies.container = "bus_data_node";
    companies.shape = Field_shape::Companies;
    companies.size = [](const V& v) { return v.bus_data.size(); };
    companies.get = [](const V& v, size_t, size_t) { return num::Int(int64_t(v.bus_data.size())); };
    // The count follows from the vector and cannot be set as text; clear and resize change it.
    companies.set = [](V&, size_t, size_t, std::string_view) { return false; };
    companies.clear = [](V& v) { v.bus_data.clear(); };
    companies.resize = [](V& v, size_t n) { v.bus_data.resize(n); };

    t = {
        Scalar("player_name", &V::player_name),
        Ranged("year", &V::year, 0, 9999),
        Ranged("week", &V::week, 0, 3),
        Ranged("month", &V::month, 0, 10),
        Scalar("act_points", &V::act_points),
        Scalar("money", &V::money),
        Scalar("health", &V::health),
        Scalar("happines", &V::happines),
        diamonds,
        Scalar("country", &V::country),
        Scalar("e_index", &V::e_index),
        Scalar("e_index_count", &V::e_index_count),
        Ranged("age", &V::age, 0, 65),
        Ranged("till_age_turns", &V::till_age_turns, 1, 52),
        Scalar("insurance_set", &V::insurance_set),
        Scalar("in_points", &V::in_points),
        Scalar("renown", &V::renown),
        Scalar("credit_score", &V::credit_score),
        Scalar("loan_sum", &V::loan_sum),
        Scalar("deposit_sum", &V::deposit_sum),
        Scalar("deposit_count", &V::deposit_count),
        Scalar("b_rating_cnt", &V::b_rating_cnt),
        Scalar("lend_percent_num", &V::lend_percent_num),
        Scalar("loan_percent_num", &V::loan_percent_num),
        Scalar("lend_count", &V::lend_count),
        Vec("estate_sizes", &V::estate_sizes, List_bound::Properties),
        Vec("estate_bought_prices", &V::estate_bought_prices, List_bound::Properties),
        Vec("estate_rates", &V::estate_rates, List_bound::Properties),
        Vec("estate_prices", &V::estate_prices, List_bound::Fixed, kProperty_kinds),
        Scalar("total_rent", &V::total_rent),
        Scalar("total_rent_taxed", &V::total_rent_taxed),
        Vec("obl_countries", &V::obl_countries, List_bound::Bonds),
        Vec("obl_terms_cnt", &V::obl_terms_cnt, List_bound::Bonds),
        Vec("obl_risks", &V::obl_risks, List_bound::Bonds),
        Vec("obl_sums", &V::obl_sums, List_bound::Bonds),
        Vec("obl_interests", &V::obl_interests, List_bound::Bonds),
        Vec("obl_incomes", &V::obl_incomes, List_bound::Bonds),
        Scalar("food", &V::food),
        Scalar("insurance", &V::insurance),
        Scalar("maids", &V::maids),
        Scalar("car", &V::car),
        Scalar("house", &V::house),
        Scalar("total_life_spend", &V::total_life_spend),
        Scalar("sk_time_man", &V::sk_time_man),
        Scalar("sk_business", &V::sk_business),
        Scalar("sk_analyt", &V::sk_analyt),
        Scalar("sk_charism", &V::sk_charism),
        Scalar("sk_manag", &V::sk_manag),
        Scalar("sk_prof", &V::sk_prof),
        Scalar("sk_freel", &V::sk_freel),
        Arr("skill_progress", &V::skill_progress),
        Scalar("accountant", &V::accountant),
        Scalar("lawyer", &V::lawyer),
        Scalar("manager", &V::manager),
        Scalar("PR_man", &V::PR_man),
        Scalar("security", &V::security),
        Scalar("total_staff_salary", &V::total_staff_salary),
        Scalar("job_pos", &V::job_pos),
        Scalar("promotion_chns", &V::promotion_chns),
        Scalar("freel_pay_set", &V::freel_pay_set),
        Scalar("former_job", &V::former_job),
        Scalar("total_earned_trade", &V::total_earned_trade),
        Vec("crypto_earned", &V::crypto_earned, List_bound::Fixed, kCrypto),
        Vec("commod_earned", &V::commod_earned, List_bound::Fixed, kCommod),
        Vec("stocks_earned", &V::stocks_earned, List_bound::Fixed, kStocks),
        Vec("crypto_hold", &V::crypto_hold, List_bound::Fixed, kCrypto),
        Vec("commod_hold", &V::commod_hold, List_bound::Fixed, kCommod),
        Vec("stocks_hold", &V::stocks_hold, List_bound::Fixed, kStocks),
        // Saved games carry this container name as it is.
        Vec("crypto_bought_pr_av", &V::crypto_bought_pr_av, List_bound::Fixed, kCrypto,
            "rypto_bought_pr_av_node"),
        Vec("commod_bought_pr_av", &V::commod_bought_pr_av, List_bound::Fixed, kCommod),
        Vec("stocks_bought_pr_av", &V::stocks_bought_pr_av, List_bound::Fixed, kStocks),
        Vec("crypto_cur_prices", &V::crypto_cur_prices, List_bound::Fixed, kCrypto),
        Vec("commod_cur_prices", &V::commod_cur_prices, List_bound::Fixed, kCommod),
        Vec("stocks_cur_prices", &V::stocks_cur_prices, List_bound::Fixed, kStocks),
        Vec("crypto_last_m_price", &V::crypto_last_m_price, List_bound::Fixed, kCrypto),
        Vec("commod_last_m_price", &V::commod_last_m_price, List_bound::Fixed, kCommod),
        Vec("stocks_last_m_price", &V::stocks_last_m_price, List_bound::Fixed, kStocks),
        Vec("crypto_offers", &V::crypto_offers, List_bound::Fixed, kCrypto),
        Vec("stocks_offers", &V::stocks_offers, List_bound::Fixed, kStocks),
        Vec("crypto_demands", &V::crypto_demands, List_bound::Fixed, kCrypto),
        Vec("stocks_demands", &V::stocks_demands, List_bound::Fixed, kStocks),
        Vec("commod_inds_num", &V::commod_inds_num, List_bound::Fixed, kCommod),
        Vec("stocks_inds_num", &V::stocks_inds_num, List_bound::Fixed, kStocks),
        Vec("didvidends_nums", &V::didvidends_nums, List_bound::Fixed, kStocks),
        Scalar("div_pay_cnt", &V::div_pay_cnt),
        Scalar("pers_analys", &V::pers_analys),
        Grf("crpyto_graph", &V::crpyto_graph),
        Grf("commod_graph", &V::commod_graph),
        Grf("stocks_graph", &V::stocks_graph),
        Scalar("ind_c_crypto", &V::ind_c_crypto),
        Scalar("ind_c_raw", &V::ind_c_raw),
        Scalar("ind_c_metal", &V::ind_c_metal),
        Scalar("ind_c_agro", &V::ind_c_agro),
        Scalar("ind_c_it", &V::ind_c_it),
        Scalar("ind_c_bio", &V::ind_c_bio),
        Scalar("ind_c_prod", &V::ind_c_prod),
        Scalar("ind_c_fin", &V::ind_c_fin),
        Scalar("ind_c_energy", &V::ind_c_energy),
        Arr("crypto_news", &V::crypto_news),
        Arr("commod_news", &V::commod_news),
        Arr("stock_news", &V::stock_news),
        Arr("ins_crypto", &V::ins_crypto),
        Arr("ins_commod", &V::ins_commod),
        Arr("ins_stocks", &V::ins_stocks),
        Arr("bought_crypto", &V::bought_crypto),
        Arr("bought_stocks", &V::bought_stocks),
        Arr("sold_crypto", &V::sold_crypto),
        // Saved games hold the sold stocks in a second "sold_crypto_node".
        Arr("sold_stocks", &V::sold_stocks, "", "sold_crypto_node"),
        Arr("trends_crypto", &V::trends_crypto),
        Arr("trends_commod", &V::trends_commod),
        Arr("trends_stocks", &V::trends_stocks),
        Arr("tr_d_crypto", &V::tr_d_crypto),
        Arr("tr_d_commod", &V::tr_d_commod),
        Arr("tr_d_stocks", &V::tr_d_stocks),
        Arr("tr_cnt_crypto", &V::tr_cnt_crypto),
        Arr("tr_cnt_commod", &V::tr_cnt_commod),
        Arr("tr_cnt_stocks", &V::tr_cnt_stocks),
        Arr("crypto_analysed", &V::crypto_analysed),
        Arr("commod_analysed", &V::commod_analysed),
        Arr("stocks_analysed", &V::stocks_analysed),
        Vec("news_cont", &V::news_cont, List_bound::News_lines),
        Vec("news_colors", &V::news_colors, List_bound::News_lines),
        Scalar("economy_analysed", &V::economy_analysed),
        Scalar("book_progress", &V::book_progress),
        Scalar("party_1_relations", &V::party_1_relations),
        Scalar("party_2_relations", &V::party_2_relations),
        Scalar("elect_cnt", &V::elect_cnt),
        Scalar("party_member", &V::party_member),
        Scalar("party1rules", &V::party1rules),
        Scalar("goverment_relations", &V::goverment_relations),
        Scalar("gov_rating", &V::gov_rating),
        Scalar("peace_achieved", &V::peace_achieved),
        Scalar("warm_stopped", &V::warm_stopped),
        Scalar("total_score", &V::total_score),
        Scalar("score_p_turn", &V::score_p_turn),
        Scalar("score_luxury", &V::score_luxury),
        Scalar("bus_sw", &V::bus_sw),
        Scalar("bus_exp", &V::bus_exp),
        companies,
        Scalar("compet_agro", &V::compet_agro),
        Scalar("compet_it", &V::compet_it),
        Scalar("compet_bio", &V::compet_bio),
        Scalar("compet_fin", &V::compet_fin),
        Scalar("compet_prod", &V::compet_prod),
        // Scene values the save leaves out.
        Unsaved(Scalar("bus_man_ap", &V::bus_man_ap)),
        Unsaved(Scalar("bus_stock_lim", &V::bus_stock_lim)),
        Unsaved(Arr("acc_bonus", &V::acc_bonus)),
        Unsaved(Arr("law_bonus", &V::law_bonus)),
        Unsaved(Arr("man_bonus", &V::man_bonus)),
        Unsaved(Arr("PR_bonus", &V::PR_bonus)),
        Unsaved(Arr("sec_bonus", &V::sec_bonus)),
    };
    return t;
}

// Some names, such as loan_sum, stand in both tables, so the caller must know which record a name
// is meant for.
std::vector<Bus_field> Build_bus() {
    using B = Bus_data;
    // Tied to no member: get counts price_hist each time, so count and list cannot disagree.
    Bus_field his;
    his.name = his.entry = "his_count";
    his.read = false;
    his.size = [](const B&) -> size_t { return 1; };
    his.get = [](const B& b, size_t, size_t) { return num::Int(int64_t(b.price_hist.size())); };
    // Reports success but changes nothing, whereas the bus_data setter refuses. The count moves
    // when price_hist does.
    his.set = [](B&, size_t, size_t, std::string_view) { return true; };
    // Vec takes an empty container as a request for price_hist_node, so a placeholder goes in and
    // is cleared afterwards.
    auto hist = Vec("price_hist", &B::price_hist, List_bound::Price_hist, 0, "-");
    hist.container.clear();  // its entries sit directly among the company's elements
    return {Scalar("bus_name", &B::bus_name),
            Scalar("balance", &B::balance),
            Scalar("type", &B::type),
            Scalar("bus_size", &B::bus_size),
            Scalar("you_ceo", &B::you_ceo),
            Scalar("salary", &B::salary),
            Scalar("pay_salary", &B::pay_salary),
            Scalar("strategy", &B::strategy),
            Scalar("oborot", &B::oborot),
            Scalar("ob_delta", &B::ob_delta),
            Scalar("comp_effort", &B::comp_effort),
            Scalar("effort_delta", &B::effort_delta),
            Scalar("rentabeln", &B::rentabeln),
            Scalar("addit_wages", &B::addit_wages),
            Scalar("balance_delta", &B::balance_delta),
            Scalar("your_share", &B::your_share),
            his,
            hist,
            Scalar("stock_price", &B::stock_price),
            Scalar("stocks_av", &B::stocks_av),
            Scalar("your_stocks", &B::your_stocks),
            Scalar("forecast", &B::forecast),
            Scalar("cnt", &B::cnt),
            Scalar("obj_price", &B::obj_price),
            Scalar("loan_sum", &B::loan_sum),
            Scalar("loan_percent", &B::loan_percent)};
}

}  // namespace

// The static is built on the first call, once even when threads meet here, and is not changed
// later. Pointers from Find_field stay good because of that.
const std::vector<Field>& Variables_fields() {
    static const std::vector<Field> t = Build();
    return t;
}

const std::vector<Bus_field>& Bus_fields() {
    static const std::vector<Bus_field> t = Build_bus();
    return t;
}

// Only name is compared, so bus_data is found and bus_data_count, its entry, is not. The match is
// exact, case included, and nullptr means there is no such field.
const Field* Find_field(std::string_view name) {
    for (auto& f : Variables_fields())
        if (f.name == name) return &f;
    return nullptr;
}

// The result is a view into s, so the text behind s must outlive it.
std::string_view Cut_text(std::string_view s, size_t max) {
    if (s.size() <= max) return s;
    // s[n] is the first byte to go, and exists because s is longer than max. While it is a
    // continuation byte the cut is inside a character and moves back. Take a, then a two-byte
    // character, with max 2: s[2] continues the character, s[1] starts it, so n ends at 1 and just
    // a is kept.
    size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

namespace {

// Quotes the text for a message, cut to 40 bytes so a long input cannot fill it. Dots mark a cut;
// with the two quotes they make the 5 spare bytes.
std::string Shown(std::string_view v) {
    std::string_view c = Cut_text(v, 40);
    std::string out;
    out.reserve(c.size() + 5);
    out += '"';
    out.append(c.data(), c.size());
    if (c.size() < v.size()) out += "...";
    out += '"';
    return out;
}

// Separates text that looks like a number but did not convert from text that is none. It checks
// characters, not grammar: with fraction set, points, exponents and signs may stand anywhere after
// the first sign, so even 1e-2- passes.
bool Number_form(std::string_view s, bool fraction) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    size_t start = i;
    while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') ||
                            (fraction && (s[i] == '.' || s[i] == 'e' || s[i] == 'E' ||
                                          s[i] == '-' || s[i] == '+'))))
        ++i;
    while (i < s.size() && s[i] == ' ') ++i;
    // Something must follow the sign, so an empty text or a lone minus fails. Anything left over
    // fails too, as in 12a, or 1 2 with its space inside.
    return i > start && i == s.size();
}

}  // namespace

// Meant for text a setter has already refused; it parses again to find the reason and does not
// notice text that fits.
std::string Field_refusal(Field_kind kind, int64_t lo, int64_t hi, std::string_view text) {
    const std::string shown = Shown(text);
    switch (kind) {
        case Field_kind::Int:
        case Field_kind::Long: {
            int64_t v;
            // An Int is read as 64 bits so its size can be judged. For year, 12000 is outside
            // 0..9999 and the message names that range. 3000000000 does not fit 32 bits, so it is
            // called too large instead.
            if (num::Parse_long(text, v) && (v < lo || v > hi) &&
                (kind == Field_kind::Long || (v >= INT32_MIN && v <= INT32_MAX)))
                return shown + " is outside " + num::Int(lo) + ".." + num::Int(hi) + ".";
            return shown + (Number_form(text, false) ? " is too large or too small for this value."
                                                     : " is not a whole number.");
        }
        case Field_kind::Float: {
            float v;
            if (num::Parse_float(text, v) && !std::isfinite(v))
                return shown + " is not a finite number.";
            return shown + (Number_form(text, true) ? " is too large or not a number."
                                                    : " is not a number.");
        }
        case Field_kind::Bool:
            return shown + " is neither True nor False.";
        case Field_kind::String:
            // From_text takes any string, so a text field gets here when its setter failed for
            // another cause, such as a list index past the end.
            break;
    }
    return shown + " is not a valid text.";
}

const Bus_field* Find_bus_field(std::string_view name) {
    for (auto& f : Bus_fields())
        if (f.name == name) return &f;
    return nullptr;
}
