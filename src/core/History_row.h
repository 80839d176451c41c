#pragma once
// One played week of a life, as the history keeps it: the date and age, what
// everything was worth, where the week's money came from and went, and how
// the character stood. Built from the record and the week's ledger right
// after the week's save.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Ledger.h"
#include "core/Net_worth.h"

class Variables;

struct History_row {
    int32_t year = 0, month = 0, week = 0, age = 0;
    Net_worth worth;  // cash, every asset class, the loan and the total
    std::array<int64_t, Ledger::kIn> income{};
    std::array<int64_t, Ledger::kOut> spending{};
    int64_t borrowed = 0, deposited = 0;
    float health = 0, happines = 0;
    int32_t renown = 0, in_points = 0, act_points = 0;
    int32_t companies = 0;  // companies held at the end of the week
    int32_t founded = 0;    // companies founded during the week
    int64_t score = 0;      // total score so far
    uint32_t flags = 0;

    // The week's money is not known: the row was rebuilt from the save after
    // the game stopped between the save and the history's write.
    static constexpr uint32_t kRebuilt = 1;

    static History_row Of(const Variables& V, const Ledger& week);
    // Weeks since the calendar's year 0; one more every turn.
    int64_t Week_index() const { return Week_index(year, month, week); }
    // Eleven months of four weeks make the game's year.
    static int64_t Week_index(int32_t year, int32_t month, int32_t week) {
        return int64_t(year) * 44 + int64_t(month) * 4 + int64_t(week);
    }
    int64_t Income() const;
    int64_t Spending() const;

    // The printed form: field names, and one row's values in the same order
    // (whole numbers, and the save's float form for health and happiness).
    static std::string Names();
    std::string Values() const;
};
