/*
 * Turns a country tier, a term and a slider position into a bond quote, and on purchase into one
 * more entry in the six parallel bond lists of Variables. Each input handler checks its own value
 * and then calls Calculate, which rebuilds the whole quote from country_set, term_set and sum.
 * Opening the panel resets the choices and fixes the unit limit that Set_sum clamps to, so it has
 * to run before the slider is used. Buy repeats the quote, checks sum, bond limit and cash in that
 * order, and changes nothing until all three pass.
 */
#include "finance/Oblig_buy_tbl.h"

#include <algorithm>
#include <cmath>

#include "core/Charge.h"
#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "finance/Oblig_calc.h"
#include "platform/Number_format.h"
#include "text/Text_manager.h"

namespace {
std::string Pos0(int64_t v) {
    return v > 0 ? num::Group(v) : "0";
}
}  // namespace

Oblig_buy_tbl::Oblig_buy_tbl(Oblig_calc& o, Panel* parent)
    : Panel("Oblig_buy_tbl", parent), obl(o) {
    table_header.heading = true;
    country.same_line = true;
    term_drop.same_line = true;
    close_btn.same_line = true;
    country.on_change = [this](int i) { Set_country(i); };
    term_drop.on_change = [this](int i) { Set_term(i); };
    slider.on_change = [this](float v) { Set_sum(v); };
    invest_btn.on_click = [this] { Buy(); };
    close_btn.on_click = [this] { Hide(); };
    on_show = [this] {
        const Text_manager& t = obl.text;
        if (!init_text) {
            init_text = true;
            table_header.text = t.buy_oblig;
            country_txt.text = t.country;
            term_txt.text = t.term_header;
            country.options = {t.country_t1, t.country_t2, t.country_t3};
            term_drop.options.clear();
            for (int32_t w : terms) term_drop.options.push_back(t.Count(t.n_weeks, w));
            close_btn.caption = t.close;
            invest_btn.caption = t.invest;
        }
        // Both indices go back to 0 before either drop-down moves, so a quote made by the first
        // handler does not mix in the term of an earlier opening.
        country_set = 0;
        term_set = 0;
        country.Set_value(0);
        term_drop.Set_value(0);
        sum_txt.text = t.Labelled(t.sum, "0");
        slider.min = 0;
        slider.max = float(std::max<int64_t>(0, obl.V.money) / obl.obl_price);
        // The single-precision sum of the last units can round above the cash.
        units_most_ = charge::Affordable(std::max<int64_t>(0, obl.V.money) / obl.obl_price,
                                         obl.V.money, [this](int64_t u) { return Units_sum(u); });
        slider.Set_value(0);
    };
}

// An index out of range keeps the earlier choice, and writing country_set back to the widget makes
// the drop-down show what is really quoted.
void Oblig_buy_tbl::Set_country(int i) {
    if (i >= 0 && i < int(obl.income_rates.size())) country_set = i;
    country.value = country_set;
    if (size_t(country_set) < country.options.size())
        country.caption = country.options[size_t(country_set)];
    Calculate();
}

void Oblig_buy_tbl::Set_term(int i) {
    if (i >= 0 && i < int(terms.size())) term_set = i;
    term_drop.value = term_set;
    if (size_t(term_set) < term_drop.options.size())
        term_drop.caption = term_drop.options[size_t(term_set)];
    Calculate();
}

void Oblig_buy_tbl::Set_sum(float v) {
    // The slider counts whole bond units, no more than the cash pays for.
    sum = Units_sum(std::clamp<int64_t>(num::To_long(std::trunc(v)), 0, units_most_));
    Calculate();
}

// The product is taken in single precision, which holds whole numbers exactly only up to
// 16,777,216. At a price of 1, 16,777,219 units come to 16,777,220.
int64_t Oblig_buy_tbl::Units_sum(int64_t u) const {
    return num::To_long(float(obl.obl_price) * float(u));
}

void Oblig_buy_tbl::Calculate() {
    const Text_manager& t = obl.text;
    year_rate = obl.income_rates[size_t(country_set)];
    term = terms[size_t(term_set)];
    risk = obl.Risk(country_set);
    // Simple interest for the part of a 52-week year: a rate of 0.10 for 24 weeks on 1000 gives
    // about 46.
    income = num::To_long(year_rate * (float(term) / 52.0f) * float(sum));
    tax_sum = obl.Tax(income);
    risk_level_txt.text = t.Labelled(t.risk_header, num::Percent(risk));
    year_rate_txt.text = t.Labelled(t.year_rate, num::Percent(year_rate));
    income_sum_txt.text = t.Labelled(t.income, num::Group(income));
    sum_txt.text = t.Labelled(t.sum, Pos0(sum));
    tax_sum_txt.text = t.Labelled(t.taxes, Pos0(tax_sum));
}

void Oblig_buy_tbl::Buy() {
    // A closed panel's button cannot be pressed: no second purchase.
    if (!shown) return;
    Variables& V = obl.V;
    Calculate();  // the quote of the economy as it is now
    if (sum <= 0) {
        obl.msg.Standart_msg(obl.text.less_zero);
        return;
    }
    // Held evens out the six lists before the new bond is appended, so the pushes below all land
    // at the same index.
    if (obl.Held() >= size_t(std::max(0, obl.obl_limit))) {
        obl.msg.Standart_msg(obl.text.oblig_limit_reach);
        return;
    }
    // The slider stops at the cash when the panel opens; a script may not.
    if (V.money < sum) {
        obl.msg.Standart_msg(obl.text.no_money);
        return;
    }
    money::Take(V.money, sum);
    obl.ctx.ledger.Spend(Ledger::Purchases, sum);
    V.obl_countries.push_back(country_set);
    V.obl_sums.push_back(sum);
    V.obl_risks.push_back(risk);
    V.obl_terms_cnt.push_back(term);
    V.obl_interests.push_back(year_rate);
    V.obl_incomes.push_back(income);
    obl.obligations_show.Show_bought_obl();
    sum = 0;
    Hide();
}
