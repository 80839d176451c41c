#pragma once
// The deposit dialog of the bank: any part of the cash, for 24 weeks.
#include <cstdint>

#include "platform/Ui_model.h"

class Bank_calc;

struct Lend_tbl : Panel {
    Lend_tbl(Bank_calc& b, Panel* parent);
    Label header{this, "header"};
    Label max_txt{this, "max_txt"};
    Slider slider{this, "slider", Told_by{&sum_txt}};
    Label sum_txt{this, "sum_txt"};
    // How long the sum is locked and what it earns, before it is lent.
    Label terms{this, "terms"};
    Button lend_btn{this, "lend_btn"};
    Button close_btn{this, "close_btn"};

    void Set_lend_sum(float v);
    void Lend_it();

    int64_t sum = 0;
    int64_t max_sum = 0;

private:
    Bank_calc& bank;
};
