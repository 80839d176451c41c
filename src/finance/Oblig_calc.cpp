/*
 * Runs the life of a bond from configuration to settlement. The constructor loads prices, limits,
 * rates and default risks; Open_buy_tbl leads to the purchase panel, which appends to the six
 * parallel lists in Variables. Each Next_move counts the terms down, refreshes the risks and hands
 * matured bonds to Check_payment, which either reports a default or pays out. One index means the
 * same bond in all six lists, so whatever adds or removes a bond must touch all of them.
 */
#include "finance/Oblig_calc.h"

#include <algorithm>

#include "core/Game_config.h"
#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "finance/Finance_config.h"
#include "platform/Number_format.h"
#include "platform/Random.h"
#include "text/Tab_names.h"
#include "text/Text_manager.h"

Oblig_calc::Oblig_calc(Game_context& g) : Controller(g) {
    const Game_config& c = ctx.config;
    auto b = finance_config::Block(c, "bonds");
    obl_limit = c.Int(b, "obl_limit");
    obl_price = c.Long(b, "obl_price");
    if (obl_limit < 1) c.Fail(b, "obl_limit must be at least 1");
    if (obl_price < 1) c.Fail(b, "obl_price must be positive");
    // The order of states must match e_ind_translate, because Risk uses the position found there
    // as the index here: -2 reads the crisis column and 2 the boom column.
    std::array<float, 5>* risks[3] = {&tier_1_c_risks, &tier_2_c_risks, &tier_3_c_risks};
    static const char* states[5] = {"crisis", "stagnation", "stable", "growth", "boom"};
    auto tiers = finance_config::Rows(c, b, "tier", 3);
    for (size_t t = 0; t < tiers.size(); ++t) {
        income_rates[t] = finance_config::Fraction(c, tiers[t], "income");
        for (size_t k = 0; k < 5; ++k)
            (*risks[t])[k] = finance_config::Fraction(c, tiers[t], states[k]);
    }
    auto taxes = finance_config::Rows(c, b, "tax", 3);
    for (size_t i = 0; i < taxes.size(); ++i)
        tax_rates[i] = finance_config::Fraction(c, taxes[i], "rate");
    ctx.tab_panels[Tab_names::Oblig] = &obligations_show;
}

void Oblig_calc::Start() {
    country_names = {text.country_t1, text.country_t2, text.country_t3};
}

// The economy index becomes a position in the risk row, so -1 gives position 1, stagnation. A tier
// other than 0 or 1 reads the third row.
float Oblig_calc::Risk(int32_t tier) const {
    // An economy outside the ring (only from a damaged save) reads the
    // nearest state.
    int32_t e = std::clamp(V.e_index, e_ind_translate.front(), e_ind_translate.back());
    size_t pos = size_t(std::find(e_ind_translate.begin(), e_ind_translate.end(), e) -
                        e_ind_translate.begin());
    pos = std::min(pos, tier_1_c_risks.size() - 1);
    switch (tier) {
        case 0:
            return tier_1_c_risks[pos];
        case 1:
            return tier_2_c_risks[pos];
        default:
            return tier_3_c_risks[pos];
    }
}

// The accountant's bonus is the fraction of the tax that is saved. With a bonus of 0.2, a rate of
// 0.1 and interest of 500, the tax is 0.8 * 50 = 40. Both indices are clamped, so an odd saved
// value reads the nearest entry.
int64_t Oblig_calc::Tax(int64_t income) const {
    float acc = V.acc_bonus[size_t(std::clamp(V.accountant, 0, int32_t(V.acc_bonus.size()) - 1))];
    float rate = tax_rates[size_t(std::clamp(V.country, 0, 2))];
    return num::To_long((1.0f - acc) * (rate * float(income)));
}

// This changes the lists as well as counting them: lengths 4, 4, 3, 4, 4, 4 all become 3, and the
// fourth bond is dropped.
size_t Oblig_calc::Held() {
    size_t n = std::min({V.obl_countries.size(), V.obl_terms_cnt.size(), V.obl_risks.size(),
                         V.obl_sums.size(), V.obl_interests.size(), V.obl_incomes.size()});
    V.obl_countries.resize(n);
    V.obl_terms_cnt.resize(n);
    V.obl_risks.resize(n);
    V.obl_sums.resize(n);
    V.obl_interests.resize(n);
    V.obl_incomes.resize(n);
    return n;
}

// Settles bond i without removing it; the caller does that. A draw at or below risk is a default,
// so with a risk of 0.05 a draw of 0.03 loses the bond. Nothing is deducted then, because the sum
// already left the cash at purchase.
void Oblig_calc::Check_payment(float risk, size_t i) {
    float r = rnd.value();
    if (r <= risk) {
        int32_t tier = std::clamp(V.obl_countries[i], 0, 2);
        // One whole sentence per kind of country, so that each language can
        // give it the article and agreement it needs.
        const std::string* defaulted[] = {&text.obl_default_t1, &text.obl_default_t2,
                                          &text.obl_default_t3};
        msg.Standart_msg(*defaulted[size_t(tier)], Notice_kind::Bond_default);
        return;
    }
    int64_t payout = V.obl_sums[i] + V.obl_incomes[i];
    money::Add(V.money, payout);
    // Only the interest is taxed, at the rate of the player's own country.
    int64_t tax = Tax(V.obl_incomes[i]);
    money::Take(V.money, tax);
    // The two ledger entries add up to the change in cash. A sum of 1000 with interest 46 and tax
    // 5 books 1000 and 41, matching 1046 paid in and 5 taken out.
    ctx.ledger.Earn(Ledger::Sales, V.obl_sums[i]);
    ctx.ledger.Earn(Ledger::Returns, V.obl_incomes[i] - tax);
    ctx.ledger.Bond_to_term();
    msg.Log_msg(text.Labelled(text.obl_pay_1, num::Group(payout)) + ". " +
                text.Labelled(text.taxes, num::Group(std::max<int64_t>(tax, 0))));
}

void Oblig_calc::Next_move() {
    closer.Close_tables();
    size_t n = Held();
    data_to_clear.assign(n, false);
    // Matured bonds are only marked here, since removing one inside the loop would shift the
    // indices still to be visited. The risk is refreshed before the payment check, so the default
    // draw uses the present economy and not the risk quoted at purchase. A term of 1 drops to 0
    // and is settled in this call.
    for (size_t i = 0; i < n; ++i) {
        V.obl_terms_cnt[i] -= 1;
        V.obl_risks[i] = Risk(V.obl_countries[i]);
        if (V.obl_terms_cnt[i] < 1) {
            Check_payment(V.obl_risks[i], i);
            data_to_clear[i] = true;
        }
    }
    // Closes the gaps in place and keeps the order. kept never passes i, so no unread entry is
    // overwritten: with the middle of three bonds marked, bond 2 moves to slot 1 and kept ends at
    // 2.
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        if (data_to_clear[i]) continue;
        V.obl_countries[kept] = V.obl_countries[i];
        V.obl_terms_cnt[kept] = V.obl_terms_cnt[i];
        V.obl_risks[kept] = V.obl_risks[i];
        V.obl_sums[kept] = V.obl_sums[i];
        V.obl_interests[kept] = V.obl_interests[i];
        V.obl_incomes[kept] = V.obl_incomes[i];
        ++kept;
    }
    V.obl_countries.resize(kept);
    V.obl_terms_cnt.resize(kept);
    V.obl_risks.resize(kept);
    V.obl_sums.resize(kept);
    V.obl_interests.resize(kept);
    V.obl_incomes.resize(kept);
    if (obligations_show.shown) obligations_show.Show_bought_obl();
}

// Cash equal to the price of one unit is enough to open the panel. The bond limit is checked
// later, in Buy.
void Oblig_calc::Open_buy_tbl() {
    if (V.money < obl_price) {
        msg.Standart_msg(text.no_money);
        return;
    }
    obligations_show.buy_tbl.Show();
}

void Oblig_calc::Register(Commands& c) {
    c.Add("Oblig_calc.Next_move", this, &Oblig_calc::Next_move);
    c.Add("Oblig_calc.Open_buy_tbl", this, &Oblig_calc::Open_buy_tbl);
    auto& b = obligations_show.buy_tbl;
    // Drop-downs and the slider are moved as a player moves them.
    c.Add("Oblig_buy_tbl.Set_country", [&b](int i) { b.country.Set_value(i); });
    c.Add("Oblig_buy_tbl.Set_term", [&b](int i) { b.term_drop.Set_value(i); });
    c.Add("Oblig_buy_tbl.Set_sum", [&b](float v) { b.slider.Set_value(v); });
    c.Add("Oblig_buy_tbl.Buy", &b, &Oblig_buy_tbl::Buy);
    c.Add("Obligations_show.Show_bought_obl", &obligations_show,
          &Obligations_show::Show_bought_obl);
    c.Add_panel("Oblig_calc", obligations_show);
    c.Add_panel("Obligations_show", obligations_show);
    c.Add_panel("Oblig_buy_tbl", b);
}
