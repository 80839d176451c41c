// Price alerts: set on the trading panel, kept beside the save and gone with
// it, fired after a week's save.
#include <gtest/gtest.h>

#include "markets/Price_alerts.h"
#include "persistence/Alerts_file.h"
#include "platform/Files.h"
#include "support/Game_fixture.h"

// Gives the tests the path of the alerts file, so that they can compare what is on disk with the
// alerts in memory.
class Alerts : public Game_fixture {
protected:
    std::filesystem::path File() const { return dir / Alerts_file::filename; }
    // The trading panel of commodity 0 at a known price.
    void Trade_commodity(float price) {
        // The price has to be set before the panel opens, since the field's hint shows it.
        // Call_table takes the asset first and then the class, the reverse of Price_alerts.Add.
        V().commod_cur_prices[0] = price;
        Run("call Asset_manager.Call_table 0 2");
    }
};

// Follows alerts through their whole life: typed on the panel, written to the file, loaded by a
// continued game, then fired or removed. The file is compared after changes because it has to
// follow the list in memory.
TEST_F(Alerts, SetOnTheTradingPanelListedKeptAndFired) {
    New_game();
    Run("set money 10000000");
    Trade_commodity(200);
    // The field's hint is the price of now.
    EXPECT_EQ(G().price_alerts.alert_tbl.price.placeholder, "alert_price: 200");
    // Typed as the player types it, in the language's marks.
    Run("put alert_tbl.price \"1,220\"\npress alert_tbl.above_btn\n"
        "put alert_tbl.price 150.5\npress alert_tbl.below_btn");
    // An ASSERT, because the next lines index both entries.
    ASSERT_EQ(G().price_alerts.alerts.size(), 2u);
    EXPECT_EQ(G().price_alerts.alerts[0], (Price_alert{2, 0, true, 1220}));
    EXPECT_EQ(G().price_alerts.alerts[1], (Price_alert{2, 0, false, 150.5f}));
    std::string list = Run("print panel alerts_list");
    EXPECT_NE(list.find("lines[0].text: alert_line_above("), std::string::npos) << list;
    EXPECT_NE(list.find("none: alert_none (hidden)"), std::string::npos) << list;
    EXPECT_EQ(Alerts_file::Read(File()), G().price_alerts.alerts);

    // A continued game finds them again.
    Run("menu\ncontinue\nwait 1.2");
    ASSERT_EQ(G().price_alerts.alerts.size(), 2u);

    // The price jumps over 80 (this commodity's market allows 93.75 at most,
    // not 1,220): the notice, the alert gone, the other kept.
    V().commod_cur_prices[0] = 70;
    // Index 1 is removed first; removing 0 first would move the other alert down to 0 and leave
    // nothing at 1. At a price of 70 neither new alert is met yet, so both are accepted.
    Run("call Price_alerts.Remove 1\ncall Price_alerts.Remove 0\n"
        "call Price_alerts.Add 2 0 false 61\ncall Price_alerts.Add 2 0 true 80");
    // Close to the ceiling, so the week's own step cannot easily undo the jump: the price would
    // have to fall by more than 14 % to be under 80 again.
    V().commod_cur_prices[0] = 93.7f;
    // Old notices are closed first, so that the print below shows what the week raised.
    Run("close notices\nnext");
    std::string notices = Run("print notices");
    EXPECT_NE(notices.find("notice: alert_fired_above("), std::string::npos) << notices;
    ASSERT_EQ(G().price_alerts.alerts.size(), 1u);
    EXPECT_FALSE(G().price_alerts.alerts[0].above);
    // Firing also rewrites the file; otherwise a continued game would bring the fired alert back.
    EXPECT_EQ(Alerts_file::Read(File()).size(), 1u);
    Run("call Price_alerts.Remove 0");
    EXPECT_TRUE(Alerts_file::Read(File()).empty());
}

// Text that gives no positive price is refused, and so is an alert already met: at 1000 the price
// is above 900 and below 1,100.
TEST_F(Alerts, RefusedWithANoticeAndNothingKept) {
    New_game();
    Trade_commodity(1000);
    struct Case {
        const char* typed;
        const char* button;
        const char* notice;
    };
    const Case cases[] = {
        {"", "above_btn", "alert_no_price"},
        {"abc", "above_btn", "alert_no_price"},
        {"-5", "below_btn", "alert_no_price"},
        {"0", "below_btn", "alert_no_price"},
        {"900", "above_btn", "alert_is_above(900)"},
        {"1,100", "below_btn", "alert_is_below(1,100)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Closing the notices first lets the exact comparison below see just this case's notice.
        // The quotes carry the empty text and the comma through the console, and std::string is
        // needed because two C strings cannot be joined with +.
        Run("close notices\nput alert_tbl.price \"" + std::string(c.typed) +
            "\"\npress alert_tbl." + c.button);
        EXPECT_EQ(Run("print notices"), "notice: " + std::string(c.notice) + "\n");
    }
    EXPECT_TRUE(G().price_alerts.alerts.empty());
    EXPECT_FALSE(files::Exists(File()));
    // At most twenty, and no asset the panels cannot show.
    Run("close notices");
    // Stocks 0 to 24 all exist, so it is the limit that refuses the last five.
    for (int i = 0; i < 25; ++i) Run("call Price_alerts.Add 3 " + std::to_string(i) + " true 1e9");
    // Commodities run from 0 to 12 and classes from 1 to 3, so neither call names an asset.
    Run("call Price_alerts.Add 2 13 true 5\ncall Price_alerts.Add 9 0 true 5");
    EXPECT_EQ(G().price_alerts.alerts.size(), Alerts_file::max_alerts);
    EXPECT_NE(Run("print notices").find("alert_limit(20)"), std::string::npos);
}

// Three ways for a save to end: a new game over it, the end of a life, and bankruptcy. The target
// of 1e9 is far beyond the commodity's ceiling, so the alert cannot fire and vanish by itself.
TEST_F(Alerts, GoneWithTheSave) {
    New_game();
    Run("call Price_alerts.Add 2 0 true 1e9");
    // Without this check, the file's absence below would also hold if it had never been written.
    ASSERT_TRUE(files::Exists(File()));
    Run("menu\nnew 0 0 Bo");
    EXPECT_FALSE(files::Exists(File()));
    EXPECT_TRUE(G().price_alerts.alerts.empty());
    // A life that ends takes them along.
    Run("call Price_alerts.Add 2 0 true 1e9\nset age 65\nnext");
    EXPECT_FALSE(files::Exists(File()));
    Run("call Scene_manager.To_menu\nnew 0 0 Cy\ncall Price_alerts.Add 2 0 true 1e9\n"
        "call Scene_manager.Bankrupt");
    EXPECT_FALSE(files::Exists(File()));
}

TEST_F(Alerts, AFileFromOutsideIsReadBounded) {
    // Bad entries are left out; the good ones kept; past twenty, no more.
    std::string text =
        "<Price_alerts>"
        "<alert class=\"2\" asset=\"3\" above=\"True\" price=\"12.5\"/>"
        "<alert class=\"4\" asset=\"0\" above=\"True\" price=\"1\"/>"
        "<alert class=\"1\" asset=\"7\" above=\"True\" price=\"1\"/>"
        "<alert class=\"1\" asset=\"0\" above=\"maybe\" price=\"1\"/>"
        "<alert class=\"1\" asset=\"0\" above=\"False\" price=\"nan\"/>"
        "<alert class=\"1\" asset=\"0\" above=\"False\" price=\"-1\"/>";
    // One good entry comes before these, so 19 of the 30 fit under the limit of 20. They are
    // identical, and repeats are kept.
    for (int i = 0; i < 30; ++i)
        text += "<alert class=\"3\" asset=\"1\" above=\"False\" price=\"2\"/>";
    text += "</Price_alerts>";
    std::string why;
    auto a = Alerts_file::Parse(text, &why);
    ASSERT_EQ(a.size(), Alerts_file::max_alerts);
    EXPECT_EQ(a[0], (Price_alert{2, 3, true, 12.5f}));
    // The reason is filled in even though good entries were returned, so a non-empty result does
    // not mean that the whole file was read.
    EXPECT_NE(why.find("cannot be read"), std::string::npos);
    EXPECT_TRUE(Alerts_file::Parse("<<<", &why).empty());
    // Writing the alerts out and parsing them again must give the same list.
    EXPECT_EQ(Alerts_file::Parse(Alerts_file::Text(a)), a);
    // Too large a file is none of ours.
    files::Write_atomic(dir / "big.xml", std::string(Alerts_file::max_bytes + 1, ' '));
    EXPECT_TRUE(Alerts_file::Read(dir / "big.xml", &why).empty());
}

// Needs no game, hence TEST and not TEST_F. The same mark changes meaning with the language: a
// point groups thousands in DE and starts the decimals in EN. An exponent or a second decimal
// point makes the text no price.
TEST(Alerts_typed, APriceReadsInTheLanguagesMarks) {
    struct Case {
        const char* lang;
        const char* typed;
        float want;  // 0: no price
    };
    const Case cases[] = {
        {"EN", "1,200.5", 1200.5f},
        {"EN", " 0.25 ", 0.25f},
        {"EN", "12e3", 0},
        {"DE", "1.200,5", 1200.5f},
        {"FR", "1\u202F200,5", 1200.5f},
        {"FR", "1 200,5", 1200.5f},
        {"EN", "1.2.3", 0},
        {"EN", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.typed);
        num::Use_language(c.lang);
        float v = 0;
        EXPECT_EQ(Price_alerts::Parse_typed(c.typed, v), c.want > 0);
        if (c.want > 0) {
            EXPECT_FLOAT_EQ(v, c.want);
        }
    }
    // The language is shared by the whole program, so it is put back for the tests that follow.
    // The loop uses EXPECT, which does not return early, so this line is reached after a failed
    // case too.
    num::Use_language("EN");
}
