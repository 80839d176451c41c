// The weekly challenge: a calendar week is one start for everyone, a life
// played as it ends at its goal's age with the goal measured, and its card
// verifies by replaying its recording, also across a closed and restarted
// game; a card or recording that was changed is refused or found false.
#include "core/Weekly_challenge.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "console/Verify.h"
#include "core/Game_config.h"
#include "core/Life_rules.h"
#include "persistence/Lives_archive.h"
#include "support/Game_fixture.h"

namespace fs = std::filesystem;

// ISO weeks run from Monday to Sunday and belong to the year that holds their Thursday. 2024-12-30
// is a Monday whose Thursday is 2025-01-02, so it falls in 2025-W01; 2021-01-03 is a Sunday whose
// Thursday was 2020-12-31, so it falls in 2020-W53.
TEST(Iso_week, ADayIsInTheWeekOfItsThursday) {
    struct Case {
        const char* date;
        const char* week;  // "" for no day
    };
    // The dates without a week are a 29 February outside a leap year, a month 13, a month written
    // with one digit and an empty text.
    const Case cases[] = {
        {"2025-01-01", "2025-W01"}, {"2024-12-30", "2025-W01"}, {"2025-02-12", "2025-W07"},
        {"2021-01-03", "2020-W53"}, {"2026-12-31", "2026-W53"}, {"2027-01-03", "2026-W53"},
        {"2027-01-04", "2027-W01"}, {"2024-02-29", "2024-W09"}, {"2025-02-29", ""},
        {"2025-13-01", ""},         {"2025-1-01", ""},          {"", ""},
    };
    for (const Case& c : cases) {
        auto w = Iso_week::Of_date(c.date);
        EXPECT_EQ(w ? w->Text() : std::string(), c.week) << c.date;
        if (w) {
            // The Monday of a week must lead back to the same week, also where that Monday lies in
            // the year before.
            EXPECT_EQ(Iso_week::Of_date(w->Monday())->Text(), c.week) << c.date;
        }
    }
    // Week 1 of 2025 starts on 2024-12-30, and six weeks of 7 days later is 2025-02-10.
    EXPECT_EQ(Iso_week::Parse("2025-W07")->Monday(), "2025-02-10");
    for (const char* bad : {"2025-W53", "2025-W00", "2025-W1", "2025W07", "abcd-W07", "2025-W-1"})
        EXPECT_FALSE(Iso_week::Parse(bad)) << bad;
    // 2026 begins on a Thursday and so has 53 weeks; 2025 has 52, which is why its W53 is refused
    // above.
    EXPECT_TRUE(Iso_week::Parse("2026-W53"));
}

TEST(Weekly_challenge, AWeekIsOneStartForEveryone) {
    const auto& goals = Weekly_challenge::Shipped_goals(fs::path(WF_SOURCE_ASSETS));
    ASSERT_GE(goals.size(), 2u);
    auto a = Weekly_challenge::For(*Iso_week::Parse("2025-W07"), goals);
    auto b = Weekly_challenge::For(*Iso_week::Parse("2025-W07"), goals);
    auto c = Weekly_challenge::For(*Iso_week::Parse("2025-W08"), goals);
    // Stops before the optionals are read, as reading an empty one is undefined.
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->Text(), b->Text());
    EXPECT_NE(a->seed, c->seed);
    // Over a year every week is a start of the game and every goal comes up.
    std::set<std::string> seen;
    for (int w = 1; w <= 52; ++w) {
        auto x = Weekly_challenge::For({2026, w}, goals);
        EXPECT_TRUE(x->country >= 0 && x->country <= 2 && x->biography >= 0 && x->biography <= 5);
        // The seed depends on the number of the start as well, so a second start in the same week
        // is a different life.
        EXPECT_NE(x->Seed_of_start(1), x->Seed_of_start(2));
        seen.insert(x->goal.key);
    }
    // One goal may stay unseen in these 52 weeks and the check still holds.
    EXPECT_GE(seen.size(), goals.size() - 1);
    // With no goals to choose from, the answer is an empty optional and not a challenge without a
    // goal.
    EXPECT_FALSE(Weekly_challenge::For({2026, 1}, {}));
}

namespace {

// A challenge that ends after a year: the identity texts, and a data file
// with one goal at 19.
class Weekly_life : public Game_fixture {
protected:
    // The folder is filled and resources set before the fixture's own SetUp, so that whatever it
    // starts already finds this data.
    void SetUp() override {
        res = Fresh_dir("weekly-res");
        fs::create_directories(res / "Lang");
        fs::copy_file(fs::path(WF_TEST_DATA) / "identity" / "Lang" / "EN.xml",
                      res / "Lang" / "EN.xml");
        // With a single goal in the data, every week asks for the same thing: the money held at
        // 19. Only country, biography and seed still depend on the week.
        std::ofstream(res / "milestones.xml")
            << "<Milestones><milestone key=\"rich\" icon=\"coins\" when=\"money >= 1000000\"/>"
               "<ribbon key=\"any\"/><goal key=\"cash_at_19\" age=\"19\" "
               "measure=\"money\"/></Milestones>";
        resources = res;
        Game_fixture::SetUp();
    }
    // The reverse of SetUp: the fixture is taken down first, while its resource folder still
    // exists.
    void TearDown() override {
        Game_fixture::TearDown();
        fs::remove_all(res);
    }
    // The verifier gets the same resources and configuration as the played game. With other goals
    // it would work out another challenge for the week and refuse a true card.
    App_options Options() const {
        App_options o;
        o.resources = res;
        o.config = Game_config::Default_path();
        return o;
    }
    // Plays weeks as a player would: a job search while there is none.
    void Play(int weeks) {
        // weeks is an upper limit, as the loop ends early once the challenge is over. The scene is
        // checked before G(), so the game is not asked for while the menu is up.
        for (int i = 0; i < weeks && app->Scene_index() == App::kGame && !G().weekly_run.over;
             ++i) {
            if (V().job_pos == 0 && V().act_points >= 8) Run("call Job_scr.Search_work");
            Run("close notices\nnext");
        }
    }
    // Returns what the verifier prints, with its closing line break, so that callers can compare
    // whole answers.
    std::string Verify(const fs::path& card) {
        std::ostringstream o;
        Verify_card(card, Options(), o);
        return o.str();
    }
    static std::string Read(const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Write(const fs::path& f, const std::string& s) {
        std::ofstream(f, std::ios::binary | std::ios::trunc) << s;
    }
    // Changes only the first match. A failed ASSERT leaves just this helper: the test is marked as
    // failed but runs on with the text unchanged.
    static void Replace(std::string& s, const std::string& from, const std::string& to) {
        size_t at = s.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        s.replace(at, from.size(), to);
    }
    fs::path res;
};

}  // namespace

TEST_F(Weekly_life, ItEndsAtItsGoalAndItsCardVerifiesAcrossARestart) {
    Boot();
    app->opt.today = "2025-02-12";
    app->prefs.Set_int("diamonds", 12);
    Run("new challenge \"Cy \"\"Q\"\" Doe\"");  // a name with its own quotes
    ASSERT_EQ(app->Scene_index(), App::kGame);
    auto c =
        Weekly_challenge::For(*Iso_week::Parse("2025-W07"), Weekly_challenge::Shipped_goals(res));
    EXPECT_EQ(V().country, c->country);
    EXPECT_EQ(V().player_name, "Cy \"Q\" Doe");
    Play(20);
    // The game closed in the middle of the week and started again.
    Boot();
    // Booting makes a new application, so the date has to be set again.
    app->opt.today = "2025-02-12";
    Run("continue\nwait 1.2");
    ASSERT_TRUE(G().weekly_run.current);
    Play(60);
    ASSERT_TRUE(G().weekly_run.over);
    EXPECT_EQ(V().age, 19);
    // Taken when the life has ended and before the extra next, so every later check compares with
    // the result at the goal's age.
    const int64_t money = V().money;
    // No week more; the save is gone; the week's table has the life.
    Run("next");
    EXPECT_EQ(V().age, 19);
    EXPECT_FALSE(app->prefs.Has_key("Saved"));
    EXPECT_NE(Run("print panels").find("weekly_end"), std::string::npos);
    // Its week's table, apart from the table of all lives.
    const std::string fame = Run("print fame");
    // The table puts a blank in place of each quote within a name, which gives the double blanks
    // around Q. The card keeps the name as it was typed.
    EXPECT_NE(fame.find("week 2025-W07 cash_at_19\n1 \"Cy  Q  Doe\" " + std::to_string(money) + " "),
              std::string::npos)
        << fame;
    EXPECT_EQ(fame.find("challenge"), std::string::npos) << fame;
    EXPECT_NE(Run("print life 1")
                  .find("weekly = 2025-W07 cash_at_19 seed " + std::to_string(c->seed) +
                        " result " + std::to_string(money)),
              std::string::npos);
    const fs::path card = dir / "card" / "cy.png";
    // The picture's path also names the other files: cy.txt for the claim and cy-recording.txt for
    // the moves, both beside cy.png.
    Run("export life 1 " + card.string());
    const fs::path text = dir / "card" / "cy.txt";
    EXPECT_NE(Read(text).find("diamonds: 12\n"), std::string::npos);
    // The untouched card has to verify first; otherwise the refusals below would prove nothing.
    EXPECT_EQ(Verify(text), "verified: Cy \"Q\" Doe, weekly challenge 2025-W07 (cash_at_19): " +
                                std::to_string(money) + "\n");

    // Changed after the fact: the card, the recording, or both together.
    const std::string card0 = Read(text), rec0 = Read(dir / "card" / "cy-recording.txt");
    // Makes a card match a changed recording. The checksum then agrees, and the change has to be
    // found by reading or replaying the moves. The card is taken by value, so card0 stays as
    // exported.
    auto with_checksum = [&](std::string card_text, const std::string& rec) {
        Replace(card_text, "checksum: " + Weekly_challenge::Checksum(rec0),
                "checksum: " + Weekly_challenge::Checksum(rec));
        return card_text;
    };
    std::string more = rec0;
    // An ordinary move a player could make, put in before the first week. It replays without error
    // but leads to a different life.
    Replace(more, "\nnext\n", "\ncall Spendings_calc.Set_food 3\nnext\n");
    std::string set = rec0;
    // Sets the record directly, which is no player's move, so the recording is refused at that
    // line and not played to a result.
    Replace(set, "\nnext\n", "\nset money 99999999\nnext\n");
    std::string richer = card0;
    Replace(richer, "result: " + std::to_string(money), "result: " + std::to_string(money + 1));
    std::string seed = card0;
    Replace(seed, "seed: " + std::to_string(c->seed), "seed: 12345");
    std::string path = card0;
    Replace(path, "recording: cy-recording.txt", "recording: ../cy-recording.txt");
    struct Case {
        const char* what;
        std::string card, rec, says;
    };
    // The answers are of two kinds. "refused" means the card or its recording is not accepted as
    // evidence, while "not verified" means the moves were replayed and gave something other than
    // the claim. Only the start of each answer is given, since the rest varies.
    const Case cases[] = {
        {"a higher result claimed", richer, rec0,
         "not verified: the recording gives Cy \"Q\" Doe "},
        {"another seed", seed, rec0, "refused: the card's seed and goal are not those of 2025-W07"},
        {"the recording changed", card0, more, "refused: the recording is not the one"},
        {"other moves, checksum made anew", with_checksum(card0, more), more, "not verified: "},
        {"the record set by hand", with_checksum(card0, set), set, "refused: line "},
        {"a recording elsewhere", path, rec0,
         "refused: the card's recording is not a plain file name"},
        {"no claim", "Cy Doe\n", rec0, "refused: it is no weekly challenge card"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Both files are written anew for each case, so no change carries over from the case
        // before.
        Write(text, k.card);
        Write(dir / "card" / "cy-recording.txt", k.rec);
        EXPECT_EQ(Verify(text).rfind(k.says, 0), 0u) << Verify(text);
    }
}

TEST_F(Weekly_life, ItIsPlayedByTheStandardRulesWhateverTheLastNewGameChose) {
    app->opt.today = "2025-02-12";
    Run("new 0 0 \"Ann\" thin_markets hard_start scenario=late_starter");
    // Makes sure the first life really has rules of its own; without that the checks on the second
    // would pass for nothing.
    ASSERT_FALSE(G().rules.Standard());
    Run("next\nmenu\nnew challenge \"Bo\"");
    ASSERT_EQ(app->Scene_index(), App::kGame);
    ASSERT_TRUE(G().weekly_run.current);
    EXPECT_TRUE(G().rules.Standard()) << G().rules.Words() << " " << G().rules.scenario;
    // The choice must be gone from the disk as well as from memory.
    EXPECT_FALSE(fs::exists(dir / Life_rules::filename));
    // late_starter begins at 40, so the configuration's own starting age shows that the scenario
    // was dropped too.
    EXPECT_EQ(V().age, Game_config::Shared(Game_config::Default_path())->start.age);
    // The life it replaced is kept with its own rules.
    EXPECT_NE(Run("print lives").find("\"Ann\""), std::string::npos);
    EXPECT_NE(Run("print life 1").find("rules = thin_markets hard_start scenario=late_starter"),
              std::string::npos);
}

// An empty date belongs to no week, so the command answers with an error and the menu stays as the
// current scene.
TEST_F(Weekly_life, WithoutADateOrAGoalThereIsNoChallenge) {
    app->opt.today = "";
    EXPECT_NE(Run("new challenge").find("error: no weekly challenge"), std::string::npos);
    EXPECT_EQ(app->Scene_index(), App::kMenu);
}
