#include "platform/Scheduler.h"

#include <gtest/gtest.h>

TEST(Scheduler, WaitsFallDueInOrderAndFramesRunFirst) {
    Scheduler s;
    std::string seen;
    s.After(1.0, [&] { seen += "b"; });
    s.After(0.5, [&] { seen += "a"; });
    auto f = s.Every_frame([&] { seen += "."; });
    for (int i = 0; i < 60; ++i) s.Advance(Scheduler::frame_seconds);
    s.Cancel(f);
    s.Advance(0.1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), '.'), 60);
    EXPECT_NE(seen.find('a'), std::string::npos);
    EXPECT_LT(seen.find('a'), seen.find('b'));
    EXPECT_FALSE(s.Busy());
}

// The window sleeps until the next wait falls due, so that time must be
// right whatever was added, cancelled or already ran.
TEST(Scheduler, TellsHowLongUntilTheNextWait) {
    Scheduler s;
    EXPECT_EQ(s.Until_next(), Scheduler::never);
    EXPECT_FALSE(s.Advance(1.0));
    auto late = s.After(120.0, [] {});
    s.After(2.0, [] {});
    EXPECT_DOUBLE_EQ(s.Until_next(), 2.0);
    EXPECT_FALSE(s.Advance(0.5));
    EXPECT_DOUBLE_EQ(s.Until_next(), 1.5);
    EXPECT_TRUE(s.Advance(5.0));  // the short wait ran, a little late
    EXPECT_DOUBLE_EQ(s.Until_next(), 120.0 - 5.5);
    s.Cancel(late);
    EXPECT_EQ(s.Until_next(), Scheduler::never);
    // A routine that waits again at once (the advert service's) keeps the
    // next deadline in the future, never a busy zero.
    std::function<void()> again = [&] { s.After(120.0, again); };
    s.After(0.0, again);
    EXPECT_DOUBLE_EQ(s.Until_next(), 0.0);
    EXPECT_TRUE(s.Advance(0.01));
    EXPECT_NEAR(s.Until_next(), 120.0, 1e-9);
    EXPECT_FALSE(s.Animating());
    auto f = s.Every_frame([] {});
    EXPECT_TRUE(s.Animating());
    s.Cancel(f);
    EXPECT_FALSE(s.Animating());
}
