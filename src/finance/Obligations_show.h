/*
 * Declares the panel that lists held bonds and owns the purchase panel opened from it.
 */
#pragma once
// The bonds panel: the bonds held, one line each, and the way to buy more.
#include <array>
#include <string>

#include "finance/Obl_pref.h"
#include "finance/Oblig_buy_tbl.h"
#include "platform/Ui_model.h"

// A forward declaration is needed because Oblig_calc.h includes this header to hold the panel by
// value.
class Oblig_calc;

struct Obligations_show : Panel {
    explicit Obligations_show(Oblig_calc& o);
    Label header{this, "header"};
    Label oblig_limit{this, "oblig_limit"};
    Label country_header{this, "country_header"};
    Label invested_header{this, "invested_header"};
    Label term_header{this, "term_header"};
    Label interest_header{this, "interest_header"};
    Label risk_header{this, "risk_header"};
    // The headers stand in the order in which Show_bought_obl passes the five values of a row;
    // change both together.
    List<Obl_pref> spawn_pos{
        this,
        "spawn_pos",
        {&country_header, &invested_header, &term_header, &interest_header, &risk_header}};
    Button buy_btn{this, "buy_btn"};
    Label help_txt{this, "help_txt", Role::help};
    Button close_m_tbl{this, "close_m_tbl"};

    Oblig_buy_tbl buy_tbl;

    void Show_bought_obl();

    std::array<std::string, 3> country_names;
    bool init_text = false;

private:
    Oblig_calc& obl;
};
