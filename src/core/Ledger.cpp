// The week's money by source and kind.
#include "core/Ledger.h"

#include <limits>

void Ledger::Add(int64_t& to, int64_t amount) {
    int64_t r;
    // A sum overflows only when both operands have the same sign, so the amount's sign alone picks
    // the limit: the maximum plus 5 stays the maximum.
    if (__builtin_add_overflow(to, amount, &r))
        r = amount > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    to = r;
}

int64_t Ledger::Total_in() const {
    int64_t s = 0;
    for (int64_t v : income) Add(s, v);
    return s;
}

int64_t Ledger::Total_out() const {
    int64_t s = 0;
    for (int64_t v : spending) Add(s, v);
    return s;
}
