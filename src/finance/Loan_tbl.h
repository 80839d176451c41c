#pragma once
// The take-a-loan dialog of the bank: a slider up to the loan limit of the
// current rating, a take button and a take-the-most button.
#include <cstdint>

#include "platform/Ui_model.h"

class Bank_calc;

struct Loan_tbl : Panel {
    Loan_tbl(Bank_calc& b, Panel* parent);
    Label header{this, "header"};
    Label max_txt{this, "max_txt"};
    Slider slider{this, "slider", Told_by{&sum_txt}};
    Label sum_txt{this, "sum_txt"};
    // What the chosen sum costs a week, before the player takes it.
    Label terms{this, "terms"};
    Button take_btn{this, "take_btn"};
    Button take_max_btn{this, "take_max_btn"};
    Button close_btn{this, "close_btn"};

    void Set_sum(float v);
    void Take_it();
    void Take_max();

    int64_t sum = 0;
    int64_t max_sum = 0;  // the limit when the dialog opened

private:
    Bank_calc& bank;
};
