#pragma once
// A company's shares: the price, the fundamental value, who holds what, the
// price graph, and trading shares with the other owners once the company is
// old enough. Selling every own share sells the company.
#include <array>
#include <cstdint>

#include "business/Bus_manage_tbl.h"
#include "core/Controller.h"
#include "platform/Ui_model.h"

class Bus_stocks_tbl;
class Bus_set_tbl;
class Bus_manage_tbl;
class Court_events;

class Buy_stocks_bus : public Controller, public Panel {
public:
    Buy_stocks_bus(Game_context& g, Bus_stocks_tbl& owner, Panel* parent);
    void Set_buy_num(float set);
    void PLus_10();
    void Minus_10();
    void Confirm();
    void Change_text();
    void Register(Commands& c) override;

    int sw = 0;
    int64_t stocks_num = 0, stocks_price = 0;
    Label sum_lbl{this, "sum"};
    Slider slider{this, "slider", Told_by{&sum_lbl}};
    Button minus_btn{this, "minus_btn"};
    Button plus_btn{this, "plus_btn"};
    Button close_btn{this, "close_btn"};
    Button buy_btn{this, "buy_btn"};

private:
    // The price of n shares: never nothing for something.
    static int64_t Cost(const Bus_data& c, int64_t n);
    // The most shares the cash pays for, fixed when the panel opens.
    int64_t most_ = 0;

    // The panel the dialog belongs to.
    Bus_stocks_tbl& owner;
};

class Sell_stocks_tbl : public Controller, public Panel {
public:
    Sell_stocks_tbl(Game_context& g, Bus_stocks_tbl& owner, Panel* parent);
    void Set_sell_num(float set);
    void Plus_10();
    void Minus_10();
    void Confirm();
    // Sells every own share: the company leaves the game.
    void Sell_all();
    void Change_text();
    void Register(Commands& c) override;

    int sw = 0;
    int64_t stocks_num = 0, stocks_price = 0, taxes_num = 0, you_get_num = 0;
    std::array<float, 3> tax_rates{};
    Label sell_lbl{this, "sell"};
    Label taxes_lbl{this, "taxes"};
    Label receive_lbl{this, "receive"};
    Slider slider{this, "slider", Told_by{&sell_lbl}};
    Button minus_btn{this, "minus_btn"};
    Button plus_btn{this, "plus_btn"};
    Button close_btn{this, "close_btn"};
    Button sell_btn{this, "sell_btn"};

private:
    void Recompute();

    // The panel the dialog belongs to.
    Bus_stocks_tbl& owner;
};

class Sell_all : public Controller, public Panel {
public:
    Sell_all(Game_context& g, Bus_stocks_tbl& owner, Panel* parent);
    void Confirm_sell();
    void Register(Commands& c) override;

    int sw = 0;
    Label text_lbl{this, "text"};
    Button close_btn{this, "close_btn"};
    Button confirm_btn{this, "confirm_btn"};

    // The panel the dialog belongs to.
    Bus_stocks_tbl& owner;
};

class Bus_stocks_tbl : public Controller {
public:
    Bus_stocks_tbl(Game_context& g, Bus_set_tbl& bus_set_tbl, Bus_manage_tbl& bus_manage_tbl,
                   Court_events& court_events);
    void Change_text();
    void Open_buy_tbl();
    void Open_sell_tbl();
    void Open_forecast();
    void Management();
    void Comp_list();
    void Refresh_after_turn();
    void Register(Commands& c) override;

    int sw = 0;

    struct Stocks_panel : Panel {
        explicit Stocks_panel(Panel* parent) : Panel("Bus_stocks_tbl", parent) {}
        Label company{this, "company"};
        Label help{this, "help", Role::help};
        Label stock_price{this, "stock_price"};
        Label obj_price{this, "obj_price"};
        Label stocks_av{this, "stocks_av"};
        Label your_stocks{this, "your_stocks"};
        Chart graph{this, "graph"};
        Label graph_plashka{this, "graph_plashka"};
        Button buy_btn{this, "buy_btn"};
        Button sell_btn{this, "sell_btn"};
        Button forecast_btn{this, "forecast_btn"};
        Button management_btn{this, "management_btn"};
        Button comp_list_btn{this, "comp_list_btn"};
    } panel;

    Buy_stocks_bus buy_tbl{ctx, *this, &panel};
    Sell_stocks_tbl sell_tbl{ctx, *this, &panel};
    Sell_all sell_all_tbl{ctx, *this, &panel};
    Forecast_bus_tbl forecast_tbl{ctx, *this, &panel};

    // Peers, wired by the scene.
    Bus_set_tbl& bus_set_tbl;
    Bus_manage_tbl& bus_manage_tbl;
    Court_events& court_events;
};
