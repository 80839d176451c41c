#pragma once
// The sell dialog of the trading panel, the mirror of the buy dialog, and the
// receipt of a sale with the tax on its gain. Selling into the whole weekly
// demand pushes the price down next week.
#include <array>
#include <cstdint>

#include "core/Controller.h"
#include "platform/Ui_model.h"

class Asset_manager;
class Trade_table_manager;

class Sell_scr : public Controller {
public:
    // turns_played: the turns played in this scene, to tell a dialog left open
    // across a turn.
    Sell_scr(Game_context& g, Asset_manager& asset_manager,
             Trade_table_manager& trade_table_manager, const int& turns_played);

    void Receive_data(int asset_set, int industry_set);
    void Set_sell_quant(float set);
    void Add_nums(float setter);
    void Confirm_sell();
    // The tax on the gain of selling `quant` units bought at `avg_price`
    // for `price_quant`; fills and shows the receipt.
    int64_t Calculate_tax(float avg_price, int64_t quant);
    // The tax the sale set in the dialog would pay, without showing or
    // changing anything (the window shows the money after the sale).
    int64_t Tax_for(float avg_price, int64_t quant) const;
    void Close_tbl();
    void Close_tax_table();
    void Register(Commands& c) override;

    static constexpr float kSmallStep = 1, kBigStep = 100;

    int asset_num = 0;
    int ind_num = 0;
    float price = 0;
    int64_t asset_lim = 0;
    int64_t sell_quant = 0;
    int64_t price_quant = 0;
    bool asset_demand = false;
    std::array<float, 3> tax_rates{};  // trading-gain tax by country, from the configuration
    bool init_text = false;

    struct Sell_tbl : Panel {
        explicit Sell_tbl(Panel* parent) : Panel("sell_tbl", parent) {}
        Label asset_txt{this, "asset_txt"};
        Slider slider{this, "slider", Told_by{&sell_show_txt}};
        Button minus_big{this, "minus_big"};
        Button minus_btn{this, "minus_btn"};
        Button plus_btn{this, "plus_btn"};
        Button plus_big{this, "plus_big"};
        Label sell_show_txt{this, "sell_show_txt"};
        Button sell_btn{this, "sell_btn"};
        Button close_btn{this, "close_btn"};
    } panel;

    // The receipt, shown over the trading panel once the sell dialog closes.
    struct Tax_table : Panel {
        explicit Tax_table(Panel* parent) : Panel("tax_table", parent) {}
        Label asset_txt{this, "asset_txt"};
        Label sell_sum{this, "sell_sum"};
        Label bought_for_txt{this, "bought_for_txt"};
        Label gain_txt{this, "gain_txt"};
        Label tax_sum_txt{this, "tax_sum_txt"};
        Button close_btn{this, "close_btn"};
    } tax_table;

private:
    // The data part of Receive_data: price, limit, slider; false for an
    // asset that cannot be traded.
    bool Prepare(int asset_set, int industry_set);
    bool prepared = false;
    int opened_turn = -1;

public:
    // Peers, wired by the scene.
    Asset_manager& asset_manager;
    Trade_table_manager& trade_table_manager;
    const int& turns_played;
};
