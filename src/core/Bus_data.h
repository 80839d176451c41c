#pragma once
// One company of the player: a plain record owned by Variables::bus_data, in
// founding order, addressed by its index.
#include <cstdint>
#include <string>
#include <vector>

// Money is whole currency units, a rate or a share a fraction (0.05 = 5 %),
// "a week" per turn; oborot is turnover and rentabeln profitability.
struct Bus_data {
    std::string bus_name;       // the company's name
    int64_t balance = 0;        // the company's own account, money (apart from the player's)
    int32_t type = 0;           // industry: 0 agriculture, 1 IT, 2 biotech, 3 finance, 4 production
    int32_t bus_size = 0;       // size, 0..6
    bool you_ceo = false;       // the player runs it as chief executive
    int64_t salary = 0;         // the chief executive's salary, money a week
    bool pay_salary = false;    // the company pays that salary
    int32_t strategy = 0;       // 0 aggressive .. 3 idle: more effort for more wages
    int64_t oborot = 0;         // turnover, money a week
    float ob_delta = 0;         // the turnover's growth rate, a fraction a week
    float comp_effort = 0;      // the company's effort, 0..1
    float effort_delta = 0;     // the effort's change a week
    float rentabeln = 0;        // profitability: the margin of profit on the turnover, -0.5 up
                                // to the industry's ceiling
    int64_t addit_wages = 0;    // costs beside the margin (salary, strategy wages, loan
                                // interest, less the business skill's saving), money a week
    int64_t balance_delta = 0;  // the week's profit or loss, the account's change, money
    float your_share = 0;       // the player's fraction of all shares, 0..1
    std::vector<float> price_hist;  // the last 25 weekly share prices, oldest first
    float stock_price = 0;          // the share price now, money
    int64_t stocks_av = 0;          // shares held by the other owners, a count
    int64_t your_stocks = 0;        // shares the player holds, a count
    int32_t forecast = 0;           // a published forecast's push on the next price: -1, 0 or +1
    int32_t cnt = 0;                // weeks the company has existed, counted up to 260
    float obj_price = 0;            // the fundamental value of a share: yearly turnover per share
    int64_t loan_sum = 0;           // the company's loan outstanding, money
    int64_t loan_percent = 0;       // the loan's interest, money a week

    const std::string& Get_name() const { return bus_name; }
    void Set_name(const std::string& s) { bus_name = s; }
    // Compares every member, floats exactly, so a field added later joins the comparison without
    // further work here.
    bool operator==(const Bus_data&) const = default;
};
