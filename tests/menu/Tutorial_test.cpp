/*
 * Drives the tutorial scene through console commands: paging must stop at the last page, quitting
 * must lead to the menu, and the help texts must carry their figures. The scene index is asserted
 * before each static_cast, which itself checks nothing.
 */
#include "Menu_fixture.h"

TEST_F(Menu_fixture, TutorialPagesThenBackToTheMenu) {
    Run("call Start_lang.Set_lang 0\ncall Game_launcher.Tutorial\nwait 1");
    ASSERT_EQ(app->Scene_index(), App::kTutorial);
    auto& t = static_cast<Tutorial_scene&>(app->Current()).tutorial_manage;
    EXPECT_EQ(t.Pages(), 20);
    EXPECT_EQ(t.page_no.text, "1 / 20");
    EXPECT_TRUE(t.help_msg_1.visible);
    EXPECT_FALSE(t.news_help.visible);
    // Thirty calls against twenty pages: nineteen go from page 0 to page 19, and the other eleven
    // must leave it there.
    for (int i = 0; i < 30; ++i) Run("call Tutorial_manage.Next_page");
    EXPECT_EQ(t.page, 19);
    EXPECT_TRUE(t.bank_help.visible);
    EXPECT_FALSE(t.help_msg_1.visible);
    EXPECT_FALSE(t.next_btn.visible);
    Run("call Tutorial_manage.Quit_to_menu");
    EXPECT_EQ(app->Scene_index(), App::kMenu);
}

// The topic pages quote the configuration as the game's own panels do.
TEST_F(Game_fixture, TutorialHelpQuotesTheConfiguration) {
    Run("call Game_launcher.Tutorial\nwait 1");
    ASSERT_EQ(app->Scene_index(), App::kTutorial);
    auto& t = static_cast<Tutorial_scene&>(app->Current()).tutorial_manage;
    EXPECT_EQ(t.trade_help.text, "trade_help(15; 25; 40)");
    EXPECT_EQ(t.job_help.text, "job_help(10)");
    EXPECT_EQ(t.polit_help.text, "polit_help1(208)");
    EXPECT_EQ(t.bus_help.text, "bus_help_1(15; 30; 1; 6)");
    EXPECT_EQ(t.bank_help.text, "bank_help");
}
