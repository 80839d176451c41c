#pragma once
// The money that moved since the last row of the life's history, by source
// and by kind. The controllers add to it at the very moment they move cash,
// with the amount they move, so the history tells where the money went
// without computing anything a second way. Not part of the save.
#include <array>
#include <cstdint>

struct Ledger {
    // Income by source.
    enum In {
        Salary,       // the job's salary, a chief executive's pay, the top-position bonus
        Freelance,    // freelance orders
        Dividends,    // dividends of listed stocks, after tax
        Rent,         // rent of the properties, after tax
        Returns,      // bond interest after tax and deposit interest
        Company_div,  // dividends the player's companies pay the player
        Sales,        // assets sold: trading, property, car, house, shares, bonds paid back
        Other_in,     // book royalties, diamonds sold
        kIn
    };
    // Spending by kind.
    enum Out {
        Living,     // the weekly living costs
        Staff,      // the personal employees' salaries
        Interest,   // interest on the bank loan
        Fines,      // court fines
        Purchases,  // assets bought: trading, property, car, house, bonds, companies, shares
        Other_out,  // illness, leisure, courses, events, media, politics
        kOut
    };
    static constexpr const char* in_names[kIn] = {
        "salary", "freelance", "dividends", "rent", "returns", "company_div", "sales", "other_in"};
    static constexpr const char* out_names[kOut] = {"living", "staff",     "interest",
                                                    "fines",  "purchases", "other_out"};

    std::array<int64_t, kIn> income{};
    std::array<int64_t, kOut> spending{};
    int64_t borrowed = 0;   // loans taken, less repaid
    int64_t deposited = 0;  // put on deposit, less paid back
    int32_t founded = 0;    // companies founded
    // What else the week held that the life's milestones count.
    int32_t fell_ill = 0;       // illnesses
    int32_t bonds_to_term = 0;  // bonds paid back at their term

    void Earn(In k, int64_t amount) { Add(income[k], amount); }
    void Spend(Out k, int64_t amount) { Add(spending[k], amount); }
    void Borrow(int64_t amount) { Add(borrowed, amount); }
    void Deposit(int64_t amount) { Add(deposited, amount); }
    void Found() { ++founded; }
    void Fell_ill() { ++fell_ill; }
    void Bond_to_term() { ++bonds_to_term; }
    int64_t Total_in() const;
    int64_t Total_out() const;
    void Clear() { *this = Ledger{}; }

    // Saturating, so a record set to absurd sums cannot overflow.
    static void Add(int64_t& to, int64_t amount);
};
