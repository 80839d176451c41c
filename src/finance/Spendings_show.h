#pragma once
// The living-costs panel: what the way of life costs each week, the food,
// insurance and maids choices, and the car and house purchase panels.
#include <array>
#include <string>

#include "core/Charecter_man.h"
#include "core/Controller.h"
#include "finance/Car_pref.h"
#include "finance/House_pref.h"
#include "platform/Ui_model.h"

class Charecter_man;
class Spendings_calc;

struct Buy_car_tbl : Panel {
    explicit Buy_car_tbl(Panel* parent) : Panel("buy_car_tbl", parent) {}
    Label header{this, "header"};
    List<Car_pref> cars{this, "cars"};
    Button close_btn{this, "close_btn"};
};

struct Buy_house_tbl : Panel {
    explicit Buy_house_tbl(Panel* parent) : Panel("buy_house_tbl", parent) {}
    Label header{this, "header"};
    List<House_pref> houses{this, "houses"};
    Button close_btn{this, "close_btn"};
};

struct Spendings_tbl : Panel {
    Spendings_tbl() : Panel("Spendings_show") {}
    Label header{this, "header"};
    Image house_picture{this, "house_picture"};
    Image car_picture{this, "car_picture"};
    Label housing{this, "housing"};
    Label housing_cost{this, "housing_cost"};
    Button buy_house_btn{this, "buy_house_btn"};
    Button sell_house_btn{this, "sell_house_btn"};
    Label transport{this, "transport"};
    Label transport_cost{this, "transport_cost"};
    Button buy_car_btn{this, "buy_car_btn"};
    Button sell_car_btn{this, "sell_car_btn"};
    Label transp_bonus{this, "transp_bonus"};
    Label food{this, "food"};
    Dropdown food_set{this, "food_set", In_row{&food}};
    Label food_cost{this, "food_cost"};
    Label med_ins{this, "med_ins"};
    Toggle insurance_tog{this, "insurance_tog"};
    Label insurance_cost{this, "insurance_cost"};
    Label maids{this, "maids"};
    Toggle maids_tog{this, "maids_tog"};
    Label maids_cost{this, "maids_cost"};
    Label maids_bonus{this, "maids_bonus"};
    Label total{this, "total"};
    Label total_sum{this, "total_sum"};
    Label help{this, "help", Role::help};
    Button close_btn{this, "close_btn"};

    Buy_car_tbl buy_car_tbl{this};
    Buy_house_tbl buy_house_tbl{this};
};

class Spendings_show : public Controller {
public:
    Spendings_show(Game_context& g, Charecter_man& charecter_man, Spendings_calc& spendings_calc);
    // Refreshes the panel from the record.
    void Change_text();
    void Set_cars();
    void Set_homes();
    // The buy buttons of the panel: open a purchase panel.
    void Show_buy_car();
    void Show_buy_house();
    void Register(Commands& c) override;

    std::array<std::string, 4> food_names;
    bool init_text = false;
    Spendings_tbl panel;

private:
    // The fixed texts and the purchase entries, once.
    void Init();
    // The texts from the figures noted by the last Change_text.
    void Compose();
    struct Shown {
        int64_t transp_ap_bonus = 0, maids_ap_bonus = 0;
        bool maids = false, insurance = false, car = false;
        int64_t maids_cost = 0, insurance_cost = 0, housing_cost = 0, transport_cost = 0,
                food_cost = 0, total = 0, home_score = 0, car_score = 0;
        Charecter_man::Way_of_life way;
    } shown_;

public:
    // Peers, wired by the scene.
    Charecter_man& charecter_man;
    Spendings_calc& spendings_calc;
};
