#pragma once
// The bank buys diamonds for money at a fixed price each.
#include <cstdint>

#include "platform/Ui_model.h"

class Bank_calc;

struct Sell_diamonds : Panel {
    Sell_diamonds(Bank_calc& b, Panel* parent);
    Label header{this, "header"};
    Slider slider{this, "slider", Told_by{&count_txt}};
    Label count_txt{this, "count_txt"};
    Button sell_btn{this, "sell_btn"};
    Button close_btn{this, "close_btn"};

    void Set_sell_quant(float v);
    void Sell_it();

    int diamonds_price = 0;  // money paid for one diamond
    int32_t count = 0;

private:
    Bank_calc& bank;
};
