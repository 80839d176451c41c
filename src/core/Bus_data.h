/*
 * Keeps a company's figures as plain values that start at zero, false or empty; the record checks
 * no ranges itself, so the code that writes a field must do so.
 */
#pragma once
// One company of the player: a plain record owned by Variables::bus_data, in
// founding order, addressed by its index.
#include <cstdint>
#include <string>
#include <vector>

struct Bus_data {
    std::string bus_name;
    int64_t balance = 0;
    int32_t type = 0;
    int32_t bus_size = 0;
    bool you_ceo = false;
    int64_t salary = 0;
    bool pay_salary = false;
    int32_t strategy = 0;
    int64_t oborot = 0;
    float ob_delta = 0;
    float comp_effort = 0;
    float effort_delta = 0;
    float rentabeln = 0;
    int64_t addit_wages = 0;
    int64_t balance_delta = 0;
    float your_share = 0;
    std::vector<float> price_hist;
    float stock_price = 0;
    int64_t stocks_av = 0;
    int64_t your_stocks = 0;
    int32_t forecast = 0;
    int32_t cnt = 0;
    float obj_price = 0;
    int64_t loan_sum = 0;
    int64_t loan_percent = 0;

    const std::string& Get_name() const { return bus_name; }
    void Set_name(const std::string& s) { bus_name = s; }
    // Compares every member, floats exactly, so a field added later joins the comparison without
    // further work here.
    bool operator==(const Bus_data&) const = default;
};
