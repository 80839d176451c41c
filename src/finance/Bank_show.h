#pragma once
// The bank panel: the debt, the deposit, the rates and limits of the current
// rating with its stars, and the buttons that open the four dialogs.
#include <array>

#include "finance/Lend_tbl.h"
#include "finance/Loan_tbl.h"
#include "finance/Repay_tbl.h"
#include "finance/Sell_diamonds.h"
#include "platform/Ui_model.h"

class Bank_calc;

struct Bank_show : Panel {
    explicit Bank_show(Bank_calc& b);
    Label header{this, "header"};
    Label credit_score_txt{this, "credit_score_txt"};
    Image star0{this, "star0"}, star1{this, "star1"}, star2{this, "star2"}, star3{this, "star3"},
        star4{this, "star4"};
    Label max_loan_sum_txt{this, "max_loan_sum_txt"};
    Label rating_price_txt{this, "rating_price_txt"};
    Button buy_rating_btn{this, "buy_rating_btn"};
    Button sell_diamonds_btn{this, "sell_diamonds_btn"};
    Label you_owe{this, "you_owe"};
    Label loan_percent_txt{this, "loan_percent_txt"};
    Button take_loan_btn{this, "take_loan_btn"};
    Button return_loan_btn{this, "return_loan_btn"};
    Label deposit_txt{this, "deposit_txt"};
    Label deposit_return_txt{this, "deposit_return_txt"};
    Label lend_percent_txt{this, "lend_percent_txt"};
    Label increase_deposit_txt{this, "increase_deposit_txt"};
    Button give_loan_btn{this, "give_loan_btn"};
    Label bank_help{this, "bank_help", Role::help};
    Button close_btn{this, "close_btn"};

    Loan_tbl loan_tbl;
    Repay_tbl repay_tbl;
    Lend_tbl lend_tbl;
    Sell_diamonds sell_diamonds;

    // Refreshes every variable text of the panel.
    void Show_text();
    std::array<Image*, 5> Stars() { return {&star0, &star1, &star2, &star3, &star4}; }

    bool init_text = false;

private:
    Bank_calc& bank;
};
