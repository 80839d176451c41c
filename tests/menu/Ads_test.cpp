/*
 * Replaces the advert service with one the test controls, and checks that what it reports reaches
 * the player's diamonds, the stored preference and the notices. Use_fake starts a game and hands
 * the fake to that game's advert manager; Finish then plays the service's part and notifies the
 * listeners. Other tests keep the shipped service and move the clock with wait. The last ones need
 * no game: they load altered configurations, look at the menu's start-up log, or run
 * Analytics_start against a fake.
 */
#include <algorithm>
#include <iterator>

#include "menu/Analytics_start.h"
#include "platform/Advert_service.h"
#include "support/Config_edit.h"
#include "support/Game_fixture.h"

namespace {
// An advert service whose readiness and outcomes the test decides.
struct Fake_ads : Advert_service {
    bool supported = true, ready = true;
    std::vector<std::string> inits, shown;
    bool Supported() const override { return supported; }
    void Initialise(const std::string& id, bool test_mode) override {
        // The suffix makes a test-mode start differ from the bare id, so comparing inits with
        // gameId also proves normal mode.
        inits.push_back(test_mode ? id + " test" : id);
    }
    // Any other placement reads as not ready whatever the flag says, so a manager asking about the
    // wrong one would be refused.
    bool Is_ready(const std::string& p) const override { return ready && p == "rewardedVideo"; }
    // Only recorded: no outcome follows until the test calls Finish.
    void Show(const std::string& p) override { shown.push_back(p); }
    // Does not check that Show came first, so a test can report an outcome for a placement nobody
    // started.
    void Finish(const std::string& p, Show_result r) {
        Each_listener([&](Advert_listener& l) { l.On_finish(p, r); });
    }
};

struct Fake_analytics : Analytics_service {
    Dependency_status status = Dependency_status::Available;
    bool defer = false, collecting = false;
    std::function<void(Dependency_status)> pending;
    void Check_dependencies_async(std::function<void(Dependency_status)> done) override {
        // When deferred, the callback is kept and status is not used; the test passes the answer
        // itself when it calls pending.
        if (defer) pending = std::move(done);
        else done(status);
    }
    void Set_collection_enabled(bool on) override { collecting = on; }
    std::string Default_instance() override { return "[DEFAULT]"; }
};
}  // namespace

class Ads : public Game_fixture {
protected:
    // Outlives the app: TearDown ends the scene before the fixture goes.
    Fake_ads fake;
    Ads_manager& M() { return G().ads_manager; }
    void Use_fake() {
        // The manager is reached through the running game, so the game must exist before the fake
        // can be attached.
        New_game();
        M().Use_service(fake);
    }
};

TEST_F(Ads, OnlyAFinishedRewardedVideoPays) {
    Use_fake();
    // A finished rewarded video turns 3 into 3 + 5 = 8. The interstitial rows expect neither
    // payment nor notice, even on failure.
    struct Case {
        const char* placement;
        Show_result result;
        const char* notices;
        int diamonds;
    } cases[] = {
        {"rewardedVideo", Show_result::Failed, "notice: ad_error_txt\n", 3},
        {"rewardedVideo", Show_result::Skipped, "notice: ad_skipped_txt\n", 3},
        {"rewardedVideo", Show_result::Finished, "", 8},
        {"interstitial", Show_result::Finished, "", 3},
        {"interstitial", Show_result::Failed, "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.placement) + " " + std::to_string(int(c.result)));
        // Both copies are put back, as the finished row leaves 8 in each and the next row expects
        // to start from 3.
        V().diamonds = 3;
        app->prefs.Set_int("diamonds", 3);
        fake.Finish(c.placement, c.result);
        EXPECT_EQ(Run("print notices"), c.notices);
        EXPECT_EQ(V().diamonds, c.diamonds);
        EXPECT_EQ(app->prefs.Get_int("diamonds"), c.diamonds);
        Run("close notices");
    }
}

TEST_F(Ads, WatchButtonFollowsReadinessAndStartsNothingWhenNotReady) {
    Use_fake();
    fake.ready = false;
    Run("show Buy_tbl_txt");
    EXPECT_EQ(Run("print panel Buy_tbl_txt"),
              "diamond: <diamond 0>\nmsg_txt: diamond_msg_txt\nclose_btn: close\n"
              "ad_btn: watch_ad_btn (hidden)\n");
    // Calls the manager directly, past the hidden button, so the refusal has to come from the
    // manager's own readiness check.
    Run("call Ads_manager.ShowRevAd");
    EXPECT_EQ(Run("print notices"), "notice: ad_error_txt\n");
    EXPECT_TRUE(fake.shown.empty());
    EXPECT_EQ(V().diamonds, 0);

    Run("close notices\nhide Buy_tbl_txt");
    // Readiness changes while the panel is closed; showing it again is what the test relies on to
    // reveal the button.
    fake.ready = true;
    Run("show Buy_tbl_txt");
    EXPECT_TRUE(M().ad_btn.visible);
    M().ad_btn.Click();
    EXPECT_EQ(fake.shown, std::vector<std::string>{"rewardedVideo"});
    EXPECT_EQ(Run("print notices"), "");
}

TEST_F(Ads, ServiceIsReinitialisedEveryTwoMinutesWhileSupported) {
    New_game();
    // The shipped service was initialised at scene start with the configured
    // id, in normal mode.
    EXPECT_EQ(M().local.Initialise_count(), 1);
    EXPECT_EQ(M().local.Game_id(), M().gameId);
    M().Use_service(fake);
    // Attaching the fake initialises nothing by itself. The period counts from the scene's start:
    // 119 seconds are too few, and one more makes 120.
    Run("wait 119");
    EXPECT_TRUE(fake.inits.empty());
    Run("wait 1");
    EXPECT_EQ(fake.inits, std::vector<std::string>{M().gameId});
    // An unsupported device is asked again later all the same.
    fake.supported = false;
    // A whole period passes unsupported and the count stays 1. The next 240 seconds hold two
    // periods, giving 1 + 2 = 3.
    Run("wait 120");
    EXPECT_EQ(fake.inits.size(), 1u);
    fake.supported = true;
    Run("wait 240");
    EXPECT_EQ(fake.inits.size(), 3u);
}

// The shipped service end to end, as a player meets it: out of diamonds, get
// diamonds, watch the break, five diamonds that outlive the game.
TEST_F(Ads, LocalBreakPaysFiveDiamondsOnceAndTheyOutliveTheGame) {
    New_game();
    G().msg.No_diam_msg();
    Run("call Messages.Get_diamonds");
    EXPECT_FALSE(G().msg.no_diam_tbl.shown);
    EXPECT_TRUE(M().panel.shown);
    EXPECT_TRUE(M().ad_btn.visible);

    Run("call Ads_manager.ShowRevAd");
    EXPECT_TRUE(M().local.break_panel.shown);
    // A second press during the break is refused and pays nothing extra.
    Run("call Ads_manager.ShowRevAd");
    EXPECT_EQ(Run("print notices"), "notice: ad_error_txt\n");
    // Brackets the end of the break: nothing is paid at 4.9 seconds, and all five diamonds are
    // there at 5.1.
    Run("close notices\nwait 4.9");
    EXPECT_EQ(V().diamonds, 0);
    Run("wait 0.2");
    EXPECT_EQ(V().diamonds, 5);
    EXPECT_FALSE(M().local.break_panel.shown);
    EXPECT_EQ(Run("print notices"), "");
    EXPECT_EQ(app->prefs.Get_int("diamonds"), 5);

    // Leaving in the middle of a break neither pays nor trips over the
    // scene that is gone.
    Run("call Ads_manager.ShowRevAd\nmenu\nwait 6");
    // Six seconds would have finished the break. A payment made after leaving would show here as
    // 10 instead of 5.
    New_game();
    EXPECT_EQ(V().diamonds, 5);
}

TEST_F(Ads, NoDiamondsCloseOnlyHides) {
    New_game();
    G().msg.No_diam_msg();
    Run("call Messages.Close_no_diam");
    EXPECT_FALSE(G().msg.no_diam_tbl.shown);
    EXPECT_FALSE(M().panel.shown);
}

TEST(Ads_config, GameIdMustBeSevenDigits) {
    const std::string shipped = Shipped_config();
    // Must repeat the shipped element exactly, since it is the text to be replaced. The variants
    // are six digits, eight digits, a letter among seven characters, no attribute, and no element.
    const std::string from = R"(<ads game_id="4120713"/>)";
    for (const char* bad : {R"(<ads game_id="412071"/>)", R"(<ads game_id="41207130"/>)",
                            R"(<ads game_id="41a0713"/>)", R"(<ads/>)", ""}) {
        SCOPED_TRACE(bad);
        const std::string what = Game_scene_error(Replaced(shipped, from, bad));
        EXPECT_TRUE(what.find("game_id") != std::string::npos ||
                    what.find("<ads>") != std::string::npos)
            << "reported: " << what;
    }
}

TEST_F(Game_fixture, MenuStartSwitchesAnalyticsOn) {
    // The fixture's app has started in the menu.
    const auto& log = app->debug_log;
    EXPECT_EQ(std::count(log.begin(), log.end(), "Analytics ready: [DEFAULT]"), 1);
}

TEST(Analytics_start, ReportsTheStatusAndEnablesCollectionEitherWay) {
    std::vector<std::string> log;
    Fake_analytics svc;
    svc.status = Dependency_status::Unavailable_missing;
    // With defer off the answer arrives inside Start, so the temporary object is still alive when
    // it logs.
    Analytics_start(svc, [&](const std::string& s) { log.push_back(s); }).Start();
    EXPECT_TRUE(svc.collecting);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Unavailable_missing"), std::string::npos) << log[0];

    // An answer that comes after the menu has gone tells nobody.
    log.clear();
    svc.defer = true;
    // The first half left this true; without the reset the last check could not tell whether the
    // late answer enabled collection.
    svc.collecting = false;
    {
        Analytics_start gone(svc, [&](const std::string& s) { log.push_back(s); });
        gone.Start();
    }
    // The callback outlives the object that registered it, and must neither log nor enable
    // collection once that object is destroyed.
    svc.pending(Dependency_status::Available);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(svc.collecting);
}
