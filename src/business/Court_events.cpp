/*
 * Draws random fines and reports them to the player. Next_move may fine one of the player's
 * companies, paid from its account and likelier the worse the government relations are. The three
 * other triggers share Fine_base_meth, which takes a personal fine from the cash and enters it in
 * the ledger.
 */
#include "business/Court_events.h"

#include <algorithm>
#include <cmath>

#include "core/Bus_data.h"
#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "platform/Number_format.h"
#include "platform/Random.h"
#include "text/Text_manager.h"

namespace {
// Tables by country; a country outside the three (a damaged save) reads the nearest.
float By_country(const std::array<float, 3>& t, int country) {
    return t[size_t(std::clamp(country, 0, 2))];
}
}  // namespace

void Court_events::Next_move() {
    if (!V.bus_data.empty()) Bus_fine();
}

void Court_events::Bus_fine() {
    if (V.bus_data.empty()) return;
    // Relations of -50 with a country rate of 0.4 give 0.5 * 0.4 = 0.2; relations of zero or
    // better give no chance.
    const float chance = (V.goverment_relations / -100.0f) * By_country(fine_chances, V.country);
    const float v = rnd.value();
    // A chance of zero or less means never, even for a draw of exactly 0.
    if (chance <= 0 || v > chance) return;
    const int n = int(V.bus_data.size());
    // The clamp keeps the index valid should the draw reach n itself.
    const int i = std::clamp(num::To_int(rnd.range(0, float(n))), 0, n - 1);
    Bus_data& b = V.bus_data[size_t(i)];
    if (b.balance <= 0) return;
    // With a rate of 0.1 and a minimum of 500, an account of 2000 pays 500, not 200.
    const int64_t fine = std::max(num::To_long(bus_fine_perc * float(b.balance)), min_bus_fine);
    b.balance -= fine;
    msg.Standart_msg(
        text.bad_gov_rel + " " +
            text.Format(text.bus_fined_txt, {text.Company_name(b.bus_name), num::Group(fine)}),
        Notice_kind::Fine);
}

void Court_events::Check_forecast() {
    Fine_base_meth(By_country(ins_trade_fine_chns, V.country), min_ins_t_fine, max_ins_t_fine,
                   text.ins_trade_fine, personal_fine_perc);
}

void Court_events::Compromate_responce() {
    Fine_base_meth(By_country(compr_fine_chns, V.country), min_comp_fine, max_comp_fine,
                   text.compr_fine, personal_fine_perc);
}

void Court_events::Competition_responce() {
    Fine_base_meth(By_country(bus_pref_fine_chns, V.country), min_bus_pref_fine, max_bus_pref_fine,
                   text.bus_pref_fine, personal_fine_perc);
}

// With 100000 in cash, a rate of 0.05 and bounds of 1000 and 3000, the base of 5000 is cut to
// 3000; a lawyer bonus of 0.2 then leaves 2400. The cut comes after the bounds, so the final fine
// can fall below min_fine.
void Court_events::Fine_base_meth(float chance, float min_fine, float max_fine,
                                  const std::string& text_var, float fine_perc) {
    const float v = rnd.value();
    if (chance <= 0 || v > chance) return;
    const float base = std::floor(float(V.money) * fine_perc);
    int64_t fine = num::To_long(std::floor(std::clamp(base, min_fine, max_fine)));
    std::string m = text_var + " " + num::Group(fine) + ".";
    if (V.lawyer > 0) {
        // A lawyer level beyond the table earns no reduction.
        const float bonus = V.lawyer < int(V.law_bonus.size()) ? V.law_bonus[size_t(V.lawyer)] : 0;
        fine = num::To_long((1 - bonus) * float(fine));
        m += " " + text.Format(text.lawyer_cut_txt, {num::Group(fine)});
    }
    money::Take(V.money, fine);
    ctx.ledger.Spend(Ledger::Fines, fine);
    msg.Standart_msg(m, Notice_kind::Fine);
}

void Court_events::Register(Commands& c) {
    c.Add("Court_events.Next_move", this, &Court_events::Next_move);
    c.Add("Court_events.Check_forecast", this, &Court_events::Check_forecast);
    c.Add("Court_events.Compromate_responce", this, &Court_events::Compromate_responce);
    c.Add("Court_events.Competition_responce", this, &Court_events::Competition_responce);
}
