#pragma once
// Living costs: the price catalogue of food, insurance, maids, cars and
// houses, every change the player makes to the way of life, and the weekly
// payment of the total.
#include <cstdint>
#include <vector>

#include "core/Controller.h"

class Spendings_show;

class Spendings_calc : public Controller {
public:
    Spendings_calc(Game_context& g, Spendings_show& spendings_show);

    // Recomputes total_life_spend from what is owned and chosen now.
    void Calculate();
    // What the living costs of a week come to now (what Calculate stores).
    int64_t Weekly_total() const;
    void Next_move();
    void Set_food(int setter);
    void Set_insurance(bool set);
    void Set_maids(bool set);
    void Buy_car(int setter);
    void Buy_house(int setter);
    void Sell_car();
    void Sell_house();
    void Register(Commands& c) override;

    // Catalogue entries by an index that a damaged save could put out of
    // range: the nearest entry rather than a read past the table.
    static int64_t Entry(const std::vector<int64_t>& table, int i);

    static constexpr int kCars = 11;    // 0 = none, cars 1..10
    static constexpr int kHouses = 10;  // 0 = none of one's own, houses 1..9
    static constexpr int kFood = 4;
    static constexpr int kInsurance = 5;  // by insurance_set

    // The catalogue, read from the <living> section of the configuration.
    std::vector<int64_t> car_buy_price, car_weekly_spent;
    std::vector<int64_t> house_buy_price, house_weekly_spent;
    std::vector<int64_t> food_cost, insurance_cost, maids_cost;
    // Picture of each entry (the window draws "car"/"house" by this index).
    std::vector<int> car_images, house_images;
    int maids_ap_bonus = 0;
    int transp_ap_bonus = 0;

private:
    void Changed();

public:
    // Peers, wired by the scene.
    Spendings_show& spendings_show;
};
