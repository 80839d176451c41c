/*
 * Checks a seedable random source that can also be fed fixed values from a queue. Equal seeds must
 * give equal sequences, queued values must be served first and leave the generator untouched, and
 * a large sample must stay in bounds and spread evenly.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<float> Draws(Random& r, int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) out.push_back(r.value());
    return out;
}

TEST(Random, QueuedValuesComeFirstThenTheSeededSequence) {
    Random fresh(7);
    std::vector<float> expected = Draws(fresh, 5);

    Random r(7);
    r.Queue(0.25f);
    r.Queue(1.0f);
    r.Queue(0.0f);
    EXPECT_EQ(r.Queued(), 3u);
    EXPECT_EQ(r.value(), 0.25f);
    // The queued 1.0 maps to the upper bound, 10 + 1.0 * 10 = 20, and the 0.0 after it to the
    // lower one.
    EXPECT_EQ(r.range(10.0f, 20.0f), 20.0f);  // a queued value feeds range too
    EXPECT_EQ(r.range(10.0f, 20.0f), 10.0f);
    EXPECT_EQ(r.Queued(), 0u);
    // The queue did not consume anything from the generator.
    EXPECT_EQ(Draws(r, 5), expected);

    r.Queue(0.5f);
    r.Clear_queue();
    EXPECT_EQ(r.Queued(), 0u);
}

TEST(Random, SameSeedSameDrawsAndReseedRestarts) {
    Random a(42), b(42), c(43);
    std::vector<float> da = Draws(a, 100);
    EXPECT_EQ(da, Draws(b, 100));
    EXPECT_NE(da, Draws(c, 100));
    c.Reseed(42);
    EXPECT_EQ(c.Seed(), 42u);
    EXPECT_EQ(Draws(c, 100), da);
}

TEST(Random, DrawsStayInsideTheirBoundsAndSpreadEvenly) {
    Random r(1);
    constexpr int n = 200000;
    double sum = 0;
    int low = 0, high = 0;
    for (int i = 0; i < n; ++i) {
        float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // Every draw is a whole number of 2^-24 steps.
        ASSERT_EQ(std::ldexp(v, 24), std::floor(std::ldexp(v, 24)));
        sum += v;
        low += v < 0.1f;
        high += v >= 0.9f;
        float x = r.range(-3.0f, 5.0f);
        ASSERT_GE(x, -3.0f);
        ASSERT_LE(x, 5.0f);
    }
    EXPECT_NEAR(sum / n, 0.5, 0.01);
    // About 20000 of the 200000 draws should fall in each outer tenth; the tolerance of 0.01
    // allows 2000 either way.
    EXPECT_NEAR(double(low) / n, 0.1, 0.01);
    EXPECT_NEAR(double(high) / n, 0.1, 0.01);
}

}  // namespace
