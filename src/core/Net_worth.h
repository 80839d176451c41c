#pragma once
// What the player's life is worth right now, by asset class: the one
// definition every view, the weekly history and the balance runs use.
#include <cstdint>

class Variables;

struct Net_worth {
    int64_t cash = 0;
    int64_t crypto = 0, commod = 0, stocks = 0;  // holdings at current prices
    int64_t bonds = 0;                           // sums invested in bonds held
    int64_t deposit = 0;
    int64_t estate = 0;     // properties at the current price of their kind
    int64_t companies = 0;  // the player's stake at each company's share price
    int64_t loan = 0;       // the bank loan, owed (a company's loan is in its value)
    int64_t total = 0;      // everything above, less the loan

    // Adds it all up from the record. Amounts are summed in double precision
    // and each class truncated once, so a huge fortune saturates instead of
    // wrapping.
    static Net_worth Of(const Variables& V);
};
