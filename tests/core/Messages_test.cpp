/*
 * Checks two kinds of message in a running game: notices, which stay until they are closed, and
 * log lines, which the next turn drops.
 */
#include "support/Game_fixture.h"

class Messages_log : public Game_fixture {};

TEST_F(Messages_log, NoticesAreIndependentAndTheLogLivesOneTurn) {
    New_game();
    auto& m = G().msg;
    m.Standart_msg("first");
    m.Standart_msg("second");
    ASSERT_EQ(m.notices.size(), 2u);
    m.notices[0]->Destroy_tbl();
    // Destroy_tbl takes its notice out of the list, so "second" moves to index 0.
    ASSERT_EQ(m.notices.size(), 1u);
    EXPECT_EQ(m.notices[0]->msg_txt.text, "second");
    EXPECT_EQ(m.notices[0]->close_btn.caption, "close");

    m.Log_msg("between turns");
    m.Log_msg("");
    EXPECT_EQ(m.log.back(), "");
    Run("next");
    for (auto& l : m.log) EXPECT_NE(l, "between turns");
    // A turn does not close notices.
    EXPECT_EQ(m.notices.size(), 1u);
    EXPECT_EQ(Run("print notices"), "notice: second\n");
    Run("close notices");
    EXPECT_TRUE(m.notices.empty());

    m.No_diam_msg();
    m.No_diam_msg();
    // Both calls use the one no_diam_tbl, so a single line is printed.
    EXPECT_EQ(Run("print notices"), "no_diamonds\n");
    EXPECT_EQ(m.no_diam_tbl.no_diam_msg.text, "no_diamonds");
    EXPECT_EQ(m.no_diam_tbl.no_diam_get_btn.text, "get");
}
