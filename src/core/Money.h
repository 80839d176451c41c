#pragma once
// Money that is added or taken away never wraps: a fortune past the largest
// sum the record holds stays there instead of turning into the deepest debt,
// and a debt stops at the smallest sum likewise. Below those ends it is plain
// integer arithmetic, so every sum a game really reaches is as before.
#include <cstdint>
#include <limits>
#include <type_traits>

namespace money {

inline int64_t Plus(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_add_overflow(a, b, &r))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return r;
}

inline int64_t Minus(int64_t a, int64_t b) {
    int64_t r;
    if (__builtin_sub_overflow(a, b, &r))
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return r;
}

// Whole sums only: a float amount would round differently from `+=`.
template <class T>
void Add(int64_t& to, T amount) {
    static_assert(std::is_integral_v<T>, "money is added in whole units");
    to = Plus(to, int64_t(amount));
}

template <class T>
void Take(int64_t& from, T amount) {
    static_assert(std::is_integral_v<T>, "money is taken in whole units");
    from = Minus(from, int64_t(amount));
}

}  // namespace money
