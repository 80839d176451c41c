/*
 * Checks how the status bar turns the game's values into text, including zero, negative and
 * grouped amounts.
 */
#include "../support/Game_fixture.h"

TEST_F(Game_fixture, StatusBarMoneyShowsZeroAndTheMinusSign) {
    New_game();
    struct Case {
        int64_t money;
        const char* text;
    } cases[] = {{0, "0"}, {-1234, "-1,234"}, {-5, "-5"}, {1234567, "1,234,567"}};
    auto& bar = G().scene_data_display.bar;
    for (const Case& c : cases) {
        V().money = c.money;
        // The labels are read only after Frame, which carries the new values into the bar.
        G().scene_data_display.Frame();
        EXPECT_EQ(bar.money.text, c.text);
    }
    V().health = 87.5f;
    V().act_points = 0;
    G().scene_data_display.Frame();
    EXPECT_EQ(bar.health.text, "87.5%");
    EXPECT_EQ(bar.act_points.text, "0");
}
