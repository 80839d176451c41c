/*
 * Checks which reference height and scales Res_scaler::Pick chooses for a screen, from width
 * divided by height. Cases sit on both sides of the row bounds: 2100 x 1000 gives 2.1 and takes
 * the widest row, while 2099 x 1000 gives 2.099 and falls to the next.
 */
#include "menu/Res_scaler.h"

#include <gtest/gtest.h>

TEST(Res_scaler, PicksTheRowOfTheScreenRatio) {
    struct Case {
        int w, h, ref_h;
        float sx, sy;
    } cases[] = {
        {2400, 1080, 480, 1.14f, 0.94f},  // a wide phone, ratio 2.22
        {2100, 1000, 480, 1.14f, 0.94f},  // each row's lower bound is its own
        {2099, 1000, 480, 1.09f, 0.96f}, {1900, 1000, 480, 1.09f, 0.96f},
        {1899, 1000, 480, 1.0f, 1.0f},   {1740, 1000, 480, 1.0f, 1.0f},
        {1280, 768, 480, 0.96f, 1.02f},  // the window's default size
        {1620, 1000, 480, 0.96f, 1.02f}, {1619, 1000, 600, 1.07f, 1.2f},
        {1600, 1000, 600, 1.07f, 1.2f},  {1599, 1000, 600, 0.94f, 1.3f},
        {1024, 768, 600, 0.94f, 1.3f},  // a tablet, ratio 1.33
        {0, 0, 480, 1.0f, 1.0f},        // a minimised window
    };
    for (const Case& c : cases) {
        // The 0 x 0 case must return neutral scales, although no ratio exists for it.
        Res_scale s = Res_scaler::Pick(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(s.ref_width, 800);
        EXPECT_EQ(s.ref_height, c.ref_h);
        EXPECT_FLOAT_EQ(s.scale_x, c.sx);
        EXPECT_FLOAT_EQ(s.scale_y, c.sy);
        EXPECT_FLOAT_EQ(s.scale_z, 0.0f);
    }
}
