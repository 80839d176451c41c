/*
 * Draws the held bonds as a list with a count against the limit, and leads to the purchase panel.
 * Show_bought_obl rebuilds the list from Variables on opening, after a purchase and, while the
 * panel is shown, after the weekly settlement.
 */
#include "finance/Obligations_show.h"

#include "core/Variables.h"
#include "finance/Oblig_calc.h"
#include "platform/Number_format.h"
#include "text/Text_manager.h"

// The Oblig_calc passed in is still under construction, since this panel is one of its members.
// The constructor may therefore keep the reference, but reading members such as closer has to wait
// for the handlers.
Obligations_show::Obligations_show(Oblig_calc& o)
    : Panel("Obligations_show"), buy_tbl(o, this), obl(o) {
    header.heading = true;
    for (Label* l : {&invested_header, &term_header, &interest_header, &risk_header})
        l->same_line = true;
    buy_btn.on_click = [&o] { o.Open_buy_tbl(); };
    close_m_tbl.on_click = [this] { Hide(); };
    on_show = [this] {
        if (!init_text) {
            init_text = true;
            const Text_manager& t = obl.text;
            header.text = t.oblig_header;
            country_header.text = t.country;
            invested_header.text = t.invested;
            term_header.text = t.term_header;
            interest_header.text = t.interest_header;
            risk_header.text = t.risk_header;
            buy_btn.caption = t.buy;
            help_txt.text = t.oblig_help;
            close_m_tbl.caption = t.close;
            country_names = {t.country_t1, t.country_t2, t.country_t3};
        }
        Show_bought_obl();
    };
    on_hide = [this] { obl.closer.Close_tables(); };
}

void Obligations_show::Show_bought_obl() {
    const Variables& V = obl.V;
    size_t n = obl.Held();
    oblig_limit.text = obl.text.Labelled(obl.text.oblig_limit,
                                         num::Group(int64_t(n)) + "/" + num::Group(obl.obl_limit));
    // The rows are rebuilt from nothing, so settled bonds disappear and none is listed twice. Held
    // has already made the lists equal in length, which keeps every index below n valid in all of
    // them.
    spawn_pos.Clear();
    for (size_t i = 0; i < n; ++i) {
        int32_t tier = std::clamp(V.obl_countries[i], 0, 2);
        spawn_pos.Add().Set_text(country_names[size_t(tier)], num::Group(V.obl_sums[i]),
                                 num::Group(V.obl_terms_cnt[i]), num::Percent(V.obl_interests[i]),
                                 num::Percent(V.obl_risks[i]));
    }
}
