#include "platform/Random.h"

Random::Random(uint64_t seed) : seed_(seed), gen_(seed) {}

float Random::value() {
    if (!queued_.empty()) {
        float v = queued_.front();
        queued_.pop_front();
        return v;
    }
    // An integer in [0, 2^24], both ends included, over 2^24: every result is
    // an exact float and 1 is as reachable as 0. The 64x64 -> 128 bit product
    // maps the generator's output onto the 2^24 + 1 outcomes with a bias of
    // about 2^-40, and, unlike std::uniform_int_distribution, gives the same
    // draws with every standard library.
    constexpr uint64_t outcomes = (uint64_t(1) << 24) + 1;
    uint64_t u = uint64_t((unsigned __int128)gen_() * outcomes >> 64);
    return float(u) / float(uint64_t(1) << 24);
}

float Random::range(float a, float b) { return a + value() * (b - a); }

void Random::Reseed(uint64_t seed) {
    seed_ = seed;
    gen_.seed(seed);
}
