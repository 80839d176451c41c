#pragma once
// One line of the asset list: name, price, average purchase price, quantity,
// unrealised gain, a rising or falling arrow, and the button to trade it.
#include "platform/Ui_model.h"

class Asset_manager;
namespace assets {
struct Class_lists;
}

class Asset_pref : public Widget_group {
public:
    Asset_pref();
    void Set_data(int asset_setter, int industry_setter);
    // The same from the lists of the asset's class given (figures noted
    // earlier rather than the record's own).
    void Set_data(int asset_setter, int industry_setter, const assets::Class_lists& c);
    // The line's trade button: opens the trading panel of its asset.
    void Open_trade_tbl();

    Asset_manager* owner = nullptr;
    int indusrty = 0;
    int asset_num = 0;

    Image up_arrow{this, "up_arrow"};
    Image low_arrow{this, "low_arrow"};
    Label asset_name{this, "asset_name"};
    Label asset_price{this, "asset_price"};
    Label bought_price{this, "bought_price"};
    Label asset_quant{this, "asset_quant"};
    Label earned{this, "earned"};
    Button trade_btn{this, "trade_btn"};
};
