#pragma once
// The buy dialog of the trading panel: a quantity slider with step buttons
// and a confirm button. Buying at once at the current price lowers the
// market's weekly offer; buying up the whole offer pushes the price next week.
#include <cstdint>

#include "core/Controller.h"
#include "platform/Ui_model.h"

class Asset_manager;
class Trade_table_manager;

class Buy_scr : public Controller {
public:
    // turns_played: the turns played in this scene, to tell a dialog left open
    // across a turn.
    Buy_scr(Game_context& g, Asset_manager& asset_manager, Trade_table_manager& trade_table_manager,
            const int& turns_played);

    // The trading panel's buy button: checks the offer and the money, then
    // shows the dialog with the slider at 0.
    void Receive_data(int asset_set, int industry_set);
    // The slider's change event.
    void Set_buy_quant(float setter);
    // A step button: moves the quantity by `set` units within 0..the maximum.
    void Add_nums(float set);
    void Confirm_buy();
    void Close_tbl();
    void Register(Commands& c) override;

    // Steps of the two pairs of step buttons: one unit for the last touch,
    // a hundred for the big stock and coin offers.
    static constexpr float kSmallStep = 1, kBigStep = 100;

    int asset_num = 0;
    int ind_num = 0;
    float price = 0;
    int64_t asset_lim = 0;
    int64_t buy_quant = 0;
    int64_t price_quant = 0;
    bool asset_offer = false;
    bool init_text = false;
    // With thin markets: the most a commodity may be worth held, and that
    // the one chosen is already there.
    int64_t thin_limit = 0;
    bool thin_full = false;

    struct Buy_tbl : Panel {
        explicit Buy_tbl(Panel* parent) : Panel("buy_tbl", parent) {}
        Label asset_txt{this, "asset_txt"};
        Slider slider{this, "slider", Told_by{&buy_show_txt}};
        Button minus_big{this, "minus_big"};
        Button minus_btn{this, "minus_btn"};
        Button plus_btn{this, "plus_btn"};
        Button plus_big{this, "plus_big"};
        Label buy_show_txt{this, "buy_show_txt"};
        Button buy_btn{this, "buy_btn"};
        Button close_btn{this, "close_btn"};
    } panel;

private:
    // The data part of Receive_data: price, limit, slider; false for an
    // asset that cannot be traded.
    bool Prepare(int asset_set, int industry_set);
    // The price of q units at `price`: never nothing for something.
    int64_t Cost(int64_t q) const;
    bool prepared = false;
    // The turn in which the dialog was opened: a dialog left open over a
    // weekly step holds last week's price and limit.
    int opened_turn = -1;

public:
    // Peers, wired by the scene.
    Asset_manager& asset_manager;
    Trade_table_manager& trade_table_manager;
    const int& turns_played;
};
