#pragma once
// The one source of every random draw in the game. A seeded generator, with a
// queue of exact values in front of it so that tests and the console can pin
// what the next draws return.
#include <cstdint>
#include <deque>
#include <random>

class Random {
public:
    explicit Random(uint64_t seed = 1);

    // Uniform in [0, 1], both ends included.
    float value();
    // a + value() * (b - a): uniform in [a, b], both ends included.
    float range(float a, float b);

    void Queue(float v) { queued_.push_back(v); }
    void Clear_queue() { queued_.clear(); }
    size_t Queued() const { return queued_.size(); }
    void Reseed(uint64_t seed);
    uint64_t Seed() const { return seed_; }

private:
    uint64_t seed_;
    std::mt19937_64 gen_;
    std::deque<float> queued_;
};
