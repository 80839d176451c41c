#pragma once
// One entry of the car purchase panel: the picture, the price, the weekly
// cost and the buy button of one car of the catalogue.
#include "platform/Ui_model.h"

class Spendings_calc;
class Text_manager;

struct Car_pref : Widget_group {
    Image picture{this, "picture"};
    Label price{this, "price"};
    Label weekly{this, "weekly"};
    Button buy_btn{this, "buy_btn"};

    // Fills the entry for car number setter (1..10) and binds its button.
    void Activate_text(int setter);

    Spendings_calc* calc = nullptr;
    const Text_manager* text = nullptr;
    int num = 0;
};
