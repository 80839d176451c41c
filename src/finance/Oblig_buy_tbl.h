#pragma once
// The bond purchase panel: a country tier, a term and a number of bond
// units, with the quote (rate, risk, interest, tax) redone on every change.
#include <array>
#include <cstdint>

#include "platform/Ui_model.h"

class Oblig_calc;

struct Oblig_buy_tbl : Panel {
    Oblig_buy_tbl(Oblig_calc& o, Panel* parent);
    Label table_header{this, "table_header"};
    Label country_txt{this, "country_txt"};
    Dropdown country{this, "country", In_row{&country_txt}};
    Label term_txt{this, "term_txt"};
    Dropdown term_drop{this, "term", In_row{&term_txt}};
    Slider slider{this, "slider", Told_by{&sum_txt}};
    Label sum_txt{this, "sum_txt"};
    Label year_rate_txt{this, "year_rate_txt"};
    Label risk_level_txt{this, "risk_level_txt"};
    Label income_sum_txt{this, "income_sum_txt"};
    Label tax_sum_txt{this, "tax_sum_txt"};
    Button invest_btn{this, "invest_btn"};
    Button close_btn{this, "close_btn"};

    void Set_country(int i);
    void Set_term(int i);
    void Set_sum(float v);
    void Calculate();
    void Buy();

    static constexpr std::array<int32_t, 3> terms{12, 24, 36};
    int country_set = 0;
    int term_set = 0;
    float year_rate = 0;
    float risk = 0;
    int64_t income = 0;
    int32_t term = 0;
    int64_t sum = 0;
    int64_t tax_sum = 0;
    bool init_text = false;

private:
    // The sum of u bond units, as the rules round it.
    int64_t Units_sum(int64_t u) const;
    Oblig_calc& obl;
    // The most units the cash pays for, fixed when the panel opens.
    int64_t units_most_ = 0;
};
