#pragma once
// The repay dialog of the bank: at most the smaller of the debt and the cash.
#include <cstdint>

#include "platform/Ui_model.h"

class Bank_calc;

struct Repay_tbl : Panel {
    Repay_tbl(Bank_calc& b, Panel* parent);
    Label header{this, "header"};
    Label max_txt{this, "max_txt"};
    Slider slider{this, "slider", Told_by{&sum_txt}};
    Label sum_txt{this, "sum_txt"};
    Button repay_btn{this, "repay_btn"};
    Button repay_max_btn{this, "repay_max_btn"};
    Button close_btn{this, "close_btn"};

    void Set_repay_sum(float v);
    void Repay_it();
    void Repay_max();

    int64_t sum = 0;
    int64_t max_sum = 0;

private:
    Bank_calc& bank;
};
