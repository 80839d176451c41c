#pragma once
// One entry of the house purchase panel: the picture, the price, the weekly
// cost and the buy button of one house of the catalogue.
#include "platform/Ui_model.h"

class Spendings_calc;
class Text_manager;

struct House_pref : Widget_group {
    Image picture{this, "picture"};
    Label price{this, "price"};
    Label weekly{this, "weekly"};
    Button buy_btn{this, "buy_btn"};

    // Fills the entry for house number setter (1..9) and binds its button.
    void Activate_text(int setter);

    Spendings_calc* calc = nullptr;
    const Text_manager* text = nullptr;
    int num = 0;
};
