/*
 * Checks which text keys the tab bar carries after a new game, and that closing tables reaches
 * just the shown direct children of a panel.
 */
#include "support/Game_fixture.h"
#include "text/Tables_closer.h"

class Tabs : public Game_fixture {};

TEST_F(Tabs, NextMoveTabReadsNextM) {
    New_game();
    auto& bar = G().tab_names.bar;
    EXPECT_EQ(bar.next_move.text, "next_m");
    EXPECT_EQ(bar.to_menu.text, "to_menu");
    ASSERT_EQ(bar.tabs.Size(), 16u);
    EXPECT_EQ(bar.tabs[0].label.text, "news_tab_1_txt");
    EXPECT_EQ(bar.tabs[14].label.text, "bank_tab_1_txt");
    EXPECT_EQ(bar.tabs[15].label.text, "hist_tab");
}

TEST(Tables_closer, HidesOnlyShownDirectChildren) {
    Panel root("root");
    Panel a("a", &root), b("b", &root), deep("deep", &a);
    int hides = 0;
    b.on_hide = [&] { ++hides; };
    Tables_closer closer(root);
    closer.Close_tables();  // nothing shown: nothing happens
    EXPECT_EQ(hides, 0);
    a.shown = b.shown = deep.shown = true;
    closer.Close_tables();
    EXPECT_FALSE(a.shown);
    EXPECT_FALSE(b.shown);
    // deep hangs under a, not root, so its own flag survives although its parent is hidden.
    EXPECT_TRUE(deep.shown);
    EXPECT_EQ(hides, 1);
}
