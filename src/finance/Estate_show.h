#pragma once
// The real-estate panel: the properties owned with their rents, the taxes,
// and the purchase and sale dialogs.
#include <cstdint>
#include <vector>

#include "finance/Estate_pref.h"
#include "platform/Ui_model.h"

class Estate_calc;

struct Estate_buy_tbl : Panel {
    explicit Estate_buy_tbl(Panel* parent) : Panel("estate_buy_tbl", parent) {
        buy_tbl_header.heading = true;
        close_tbl_btn.same_line = true;
    }
    Label buy_tbl_header{this, "buy_tbl_header"};
    Dropdown options{this, "options"};
    Label est_price_buy_tbl{this, "est_price_buy_tbl"};
    // The rent it brings at today's price, before and after tax.
    Label est_rent{this, "est_rent"};
    Label est_time_price{this, "est_time_price"};
    Button buy_tbl_btn{this, "buy_tbl_btn"};
    Button close_tbl_btn{this, "close_tbl_btn"};
};

struct Estate_sell_tbl : Panel {
    explicit Estate_sell_tbl(Panel* parent) : Panel("estate_sell_tbl", parent) {
        close_btn.same_line = true;
    }
    Label question{this, "question"};
    Button sell_btn{this, "sell_btn"};
    Button close_btn{this, "close_btn"};
};

struct Estate_show : Panel {
    explicit Estate_show(Estate_calc& e);
    Label header{this, "header"};
    Label taxes_show_txt{this, "taxes_show_txt"};
    Label estate_bought_txt{this, "estate_bought_txt"};
    Label asset_name{this, "asset_name"};
    Label rent_name{this, "rent_name"};
    Label curr_price_name{this, "curr_price_name"};
    Label bought_price{this, "bought_price"};
    List<Estate_pref> estate_spawn_point{
        this, "estate_spawn_point", {&asset_name, &rent_name, &curr_price_name, &bought_price}};
    Label total_rent{this, "total_rent"};
    Label rent_no_tax{this, "rent_no_tax"};
    Button buy_btn_txt{this, "buy_btn_txt"};
    Label estate_help{this, "estate_help", Role::help};
    Button close_big_tbl_btn{this, "close_big_tbl_btn"};

    Estate_buy_tbl buy_tbl{this};
    Estate_sell_tbl sell_tbl{this};

    void Open_buy_tbl();
    // Brings the property lists to order, works out the rent after tax and
    // notes what the panel shows; the texts follow when they can be read.
    void Change_text();

    int64_t total_rent_num = 0;
    int est_num = 0;
    int est_size = 0;
    bool init_text = false;

private:
    // The texts from the figures noted by the last Change_text.
    void Compose();
    struct Row {
        size_t kind;
        int64_t rent, price, bought;
    };
    std::vector<Row> rows_;
    float tax_rate_ = 0;
    int64_t rent_taxed_ = 0;
    Estate_calc& est;
};
