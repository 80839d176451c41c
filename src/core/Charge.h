#pragma once
// What a purchase of some units costs, kept honest. A price times a quantity
// is worked out in single precision and truncated, as the rules say; at great
// sums that rounds by thousands, sometimes above the cash the quantity's limit
// was computed from, and a price below one rounds a single unit down to
// nothing. The buying dialogs share these two guards.
#include <algorithm>
#include <cstdint>

namespace charge {

// Something bought never comes free: a cost that truncates to 0 is 1.
inline int64_t At_least_one(int64_t units, int64_t cost) {
    return units > 0 ? std::max<int64_t>(cost, 1) : cost;
}

// The most units in 0..limit whose cost stays within `cash`. `cost` must not
// fall as the units grow (a rounded product does not). When the limit itself
// is affordable, as it is but at great sums, it is returned unchanged.
template <class Cost>
int64_t Affordable(int64_t limit, int64_t cash, Cost cost) {
    if (limit <= 0 || cash < 0) return 0;
    if (cost(limit) <= cash) return limit;
    int64_t lo = 0, hi = limit;  // cost(lo) fits, cost(hi) does not
    while (hi - lo > 1) {
        int64_t mid = lo + (hi - lo) / 2;
        if (cost(mid) <= cash)
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

}  // namespace charge
