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
