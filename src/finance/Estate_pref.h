#pragma once
// One line of the list of properties owned: its kind, rent, prices and a
// sell button.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Ui_model.h"

struct Estate_pref : Widget_group {
    Label est_name{this, "est_name"};
    Label rent_txt{this, "rent_txt", Role::figure};
    Label curr_price_txt{this, "curr_price_txt", Role::figure};
    Label bought_price_txt{this, "bought_price_txt", Role::figure};
    Button sell_btn{this, "sell_btn"};

    Estate_pref();
    void Set_values(int set, const std::string& sell_btn_txt, const std::string& est_name_set,
                    int64_t rent, int64_t curr_price, int64_t bought);
    // The sell button: opens the sale dialog for this line.
    void Sell() {
        if (on_sell) on_sell(setter);
    }

    int setter = 0;
    std::function<void(int)> on_sell;
};
