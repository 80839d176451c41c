#pragma once
// The business tables of the game-screen configuration (the <business>
// section): company sizes, industries, strategies, skill effects, country
// rates and staff salaries, read once and checked for the lengths and orders
// the business engine relies on.
#include <array>
#include <cstdint>

class Game_config;

struct Bus_tables {
    static constexpr int kSizes = 7, kTypes = 5, kStrats = 4, kSkill = 6, kCountries = 3,
                         kStaff = 5, kLevels = 6;

    // Throws Config_error naming the entry and the problem.
    static const Bus_tables& Read(const Game_config& cfg);

    // By company size: the starting turnover, where the margin is -50 %
    // (oborot_st), the break-even turnover (porog_rent) and the size's
    // turnover ceiling, all money a week; the founding price, the first
    // account, the chief executive's weekly salary and the share count; the
    // influence points investors ask.
    std::array<int64_t, kSizes> oborot_st{}, porog_rent{}, upgrade_levels{};
    std::array<int64_t, kSizes> start_prices{}, start_balance{}, salaries{}, stocks_av_start{};
    std::array<int32_t, kSizes> inv_prices{};
    // By industry, strategy, business skill.
    std::array<float, kTypes> max_rents{};
    std::array<float, kStrats> strat_effort{}, strat_wages{};
    std::array<float, kSkill> bus_skill_saving{};
    std::array<int32_t, kSkill> bus_limits{};
    // By country.
    std::array<float, kCountries> share{}, tax_rates{};
    int32_t inv_ap_price = 0, forecast_ap = 0, forecast_ip = 0;
    // Staff salaries [kind][level] (accountant, lawyer, manager, PR, security)
    // and the salary discount by management skill.
    std::array<std::array<int64_t, kLevels>, kStaff> staff_salary{};
    std::array<float, kSkill> skill_bonus{};

private:
    // The reading and checks behind Read.
    static Bus_tables Check(const Game_config& cfg);
};

// An index clamped into 0..n-1: record fields that index a table may come
// from a save someone else wrote.
inline int Clamp_idx(int v, int n) {
    return v < 0 ? 0 : (v >= n ? n - 1 : v);
}
