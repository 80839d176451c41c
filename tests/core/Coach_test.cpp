#include "core/Coach.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/Coach_prefs.h"
#include "platform/Files.h"
#include "support/Game_fixture.h"

namespace {

// A first life that does what each step of the shipped tour asks, in its
// order; `coach` lines and `print coach` are the coach's alone.
const char* const kTour =
    "coach on\n"
    "new 0 4 \"Ann Lee\"\n"
    "print coach\n"
    "show Job_scr\n"
    "print coach\n"
    "rand 0.9\n"
    "call Job_scr.Search_work\n"
    "close notices\n"
    "hide Job_scr\n"
    "print coach\n"
    "next\n"
    "close notices\n"
    "print coach\n"
    "coach skip\n"
    "print coach\n"
    "show Spendings_show\n"
    "press Spendings_show.buy_car_btn\n"
    "print coach\n"
    "press buy_car_tbl.cars[0].buy_btn\n"
    "hide Spendings_show\n"
    "print coach\n"
    "show Skills\n"
    "press Skills.attend_btn\n"
    "close notices\n"
    "hide Skills\n"
    "print coach\n"
    "show Asset_manager\n"
    "put Asset_manager.industry_select 3\n"
    "print coach\n"
    "press Asset_manager.lines[0].trade_btn\n"
    "print coach\n"
    "coach skip\n"
    "print coach\n"
    "press Trade_table_manager.buy_btn\n"
    "put buy_tbl.slider 2\n"
    "press buy_tbl.buy_btn\n"
    "hide Trade_table_manager\n"
    "print coach\n"
    "show Bus_set_tbl\n"
    "press Bus_set_tbl.found[0].found_btn\n"
    "print coach\n"
    "press Open_bus_tbl.pay_btn\n"
    "close notices\n"
    "hide Bus_set_tbl\n"
    "print coach\n"
    "coach skip\n"
    "next\n"
    "close notices\n"
    "print coach\n"
    "show Bank_show\n"
    "print coach\n"
    "call Bank_calc.Open_loan_tbl\n"
    "call Loan_tbl.Take_max\n"
    "close notices\n"
    "hide Bank_show\n"
    "next\n"
    "next\n"
    "close notices\n"
    "print coach\n"
    "coach skip\n"
    "print coach\n"
    "show History_show\n"
    "print coach\n";

// The `step:` and `showing:` lines of what `print coach` printed, in order.
std::vector<std::string> Steps(const std::string& out) {
    std::vector<std::string> steps;
    std::istringstream in(out);
    std::string line, step;
    for (std::string l; std::getline(in, l);) {
        if (l.rfind("step: ", 0) == 0) {
            step = l.substr(6);
            if (step == "none") steps.push_back("none");
        }
        if (l.rfind("showing: ", 0) == 0) steps.push_back(step + " " + l.substr(9));
    }
    return steps;
}

// The script without the coach's lines.
std::string Without_coach(const std::string& script) {
    std::istringstream in(script);
    std::string out;
    for (std::string l; std::getline(in, l);)
        if (l.rfind("coach", 0) != 0 && l != "print coach") out += l + "\n";
    return out;
}

}  // namespace

class Coach_tour : public Game_fixture {};

TEST_F(Coach_tour, EachStepEndsWhenItsConditionIsMetAndPointsOnTheWayThere) {
    const std::string out = Run(kTour);
    EXPECT_FALSE(con->had_error) << out;
    const std::vector<std::string> expected = {
        "job Tab_names.label[4]",           // the way to the job panel
        "job Job_scr.search_btn",           // and on it, the button
        "next_week Tab_names.next_move",    // a job found
        "week_card Tab_names.label[0]",     // a week played
        "costs Tab_names.label[1]",         // the card read
        "costs buy_car_tbl.buy_btn",        // the car dialog open
        "skill Tab_names.label[2]",         // a car bought
        "market Tab_names.label[3]",        // a course taken
        "market asset_tbl.trade_btn",       // the stocks listed
        "trade_figures trade_tbl.buy_btn",  // a line opened
        "market trade_tbl.buy_btn",         // the figures read
        "company Tab_names.label[5]",       // shares bought, money for a company
        "company Open_bus_tbl.pay_btn",     // the founding panel open
        "company_care -",                   // a company founded
        "bank Tab_names.label[14]",         // a second week
        "bank Bank_show.take_loan_btn",     //
        "play_on Play_on.header",           // a loan taken, four weeks
        "history Tab_names.label[15]",      // Play on's button seen
        "none",                             // the history open
    };
    EXPECT_EQ(Steps(out), expected) << out;
    EXPECT_NE(out.find("done: 12/12"), std::string::npos) << out;
    EXPECT_NE(out.find("text: coach_job\n"), std::string::npos);
}

TEST_F(Coach_tour, TheSameGameWithAndWithoutTheCoachSavesTheSameBytes) {
    const std::string end = "print state\nmenu\n";
    const std::string coached = Run(std::string(kTour) + end);
    ASSERT_FALSE(con->had_error) << coached;
    const auto save = files::Read_all(dir / "Save.xml", 1u << 26);
    const auto state = coached.substr(coached.find("<GameSettings>"));

    const auto first_dir = dir;
    dir = Fresh_dir("coach-off");
    Boot();
    const std::string plain = Run(Without_coach(kTour) + end);
    ASSERT_FALSE(con->had_error) << plain;
    EXPECT_EQ(plain.find("coach"), std::string::npos);
    EXPECT_EQ(plain.substr(plain.find("<GameSettings>")), state);
    ASSERT_TRUE(save);
    EXPECT_EQ(files::Read_all(dir / "Save.xml", 1u << 26), save);
    // Without the coach, none of its keys is written.
    EXPECT_FALSE(app->prefs.Has_key(coach_prefs::kOn_key));
    EXPECT_FALSE(app->prefs.Has_key(coach_prefs::kSteps_key));
    std::filesystem::remove_all(first_dir);
}

TEST_F(Coach_tour, AStepIsShownOncePerPlayerAndComesBackFromTheSettings) {
    Run("coach on\nnew 0 0 \"Ann Lee\"\ncoach skip\ncoach skip\n");
    EXPECT_EQ(app->prefs.Get_string(coach_prefs::kSteps_key), "job next_week");
    // Another game, another start of the application: the tour goes on.
    Run("menu\n");
    Boot();
    std::string o = Run("print coach\nnew 1 2 \"Bo Li\"\nprint coach\n");
    EXPECT_NE(o.find("coach: on\nstep: none\n"), std::string::npos) << o;  // no week played yet
    Run("next\nclose notices\n");
    EXPECT_EQ(Steps(Run("print coach\n")),
              std::vector<std::string>{"week_card Tab_names.label[0]"});
    // Off: nothing on the card, and the step is not marked.
    o = Run("coach off\nprint coach\ncoach skip\n");
    EXPECT_NE(o.find("coach: off\n"), std::string::npos);
    EXPECT_EQ(o.find("step:"), std::string::npos);
    EXPECT_EQ(app->prefs.Get_int(coach_prefs::kOn_key), 0);
    // Again, from the settings of the menu: every step, and the coach on.
    Run("menu\ncall Options_tbl.Show\n");
    o =
        Run("show Options_tbl\npress Options_tbl.coach_again_btn\nprint panel Options_tbl\nprint "
            "coach\n");
    EXPECT_NE(o.find("coach: on\n"), std::string::npos) << o;
    EXPECT_FALSE(app->prefs.Has_key(coach_prefs::kSteps_key));
    o = Run("continue\nwait 1.2\nprint coach\n");
    EXPECT_NE(o.find("step: job\n"), std::string::npos) << o;
}

TEST_F(Coach_tour, TheSwitchesOfTheMenuWriteTheSettingOnlyWhenMoved) {
    std::string o =
        Run("call Start_lang.Set_lang 0\nshow New_game_tbl\nprint panel New_game_tbl\n");
    EXPECT_NE(o.find("coach: off\ncoach_caption: coach_tour\n"), std::string::npos) << o;
    EXPECT_FALSE(app->prefs.Has_key(coach_prefs::kOn_key));
    Run("put New_game_tbl.coach true\n");
    EXPECT_TRUE(coach_prefs::On(app->prefs));
    o = Run("press New_game_tbl.continue_btn\nprint coach\n");
    EXPECT_NE(o.find("step: job\n"), std::string::npos) << o;
    Run("menu\nshow Options_tbl\nput Options_tbl.coach false\n");
    EXPECT_FALSE(coach_prefs::On(app->prefs));
}

TEST_F(Coach_tour, AHintComesOnceWhenItsConditionHeldForItsWeeks) {
    // The job search's hint needs eight weeks without a job; action points
    // left unspent need four, counted as each week is left.
    Run("coach on\nnew 0 0 \"Ann Lee\"\n");
    for (int w = 0; w < 3; ++w) Run("set act_points 20\nnext\nclose notices\n");
    EXPECT_EQ(Run("print coach\n").find("hint:"), std::string::npos);
    Run("set act_points 20\nnext\nclose notices\n");
    std::string o = Run("print coach\n");
    EXPECT_NE(o.find("hint: idle_points\nhint_text: hint_idle_points\n"), std::string::npos) << o;
    // It goes when the points are used, and never comes again.
    Run("set act_points 0\nnext\nclose notices\n");
    EXPECT_EQ(Run("print coach\n").find("hint: idle_points"), std::string::npos);
    for (int w = 0; w < 5; ++w) Run("set act_points 20\nnext\nclose notices\n");
    o = Run("print coach\n");
    EXPECT_EQ(o.find("hint: idle_points"), std::string::npos) << o;
    // Eight weeks without a job by now: that hint, dismissed for good.
    EXPECT_NE(o.find("hint: no_job\n"), std::string::npos) << o;
    Run("coach dismiss\n");
    EXPECT_EQ(Run("print coach\n").find("hint:"), std::string::npos);
    EXPECT_EQ(app->prefs.Get_string(coach_prefs::kHints_key), "idle_points no_job");
}

TEST(Coach_book, ABadFileNamesTheFileTheStepAndTheFault) {
    Condition_names names;
    names.fact = [](std::string_view f) { return f == "turns"; };
    struct Case {
        const char* xml;
        const char* what;
    };
    const Case cases[] = {
        {"<coach><step id='job' text='t' done='jb_pos > 0'/></coach>",
         "coach.xml: step 'job': done: unknown name 'jb_pos' (at 1)"},
        {"<coach><step id='a' text='t' when='turns >'/></coach>",
         "coach.xml: step 'a': when: expected a value at the end (at 8)"},
        {"<coach><hint id='h' text='t' holds='money &lt; 1' weeks='0'/></coach>",
         "coach.xml: hint 'h': weeks must be a whole number from 1 to 520"},
        {"<coach><hint id='h' text='t' weeks='2'/></coach>",
         "coach.xml: hint 'h': needs a condition that holds"},
        {"<coach><step id='a' text='t'/><step id='a' text='u'/></coach>",
         "coach.xml: step 'a': the id is given twice"},
        {"<coach><step text='t'/></coach>", "coach.xml: step '': needs an id without spaces"},
        {"<coach><step id='a'/></coach>", "coach.xml: step 'a': needs a text key"},
        {"<coach><lesson id='a' text='t'/></coach>",
         "coach.xml: lesson 'a': unknown element, expected <step> or <hint>"},
        {"<tour/>", "coach.xml: the root element is not <coach>"},
        {"<coach>", "coach.xml: not a well-formed document"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        try {
            Coach_book::Parse(c.xml, "coach.xml", names);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.what);
        }
    }
}

TEST_F(Coach_tour, ABrokenBookLeavesTheGameAsItIs) {
    // The shipped book reads, with every name the scene knows.
    Run("new 0 0 \"Ann Lee\"\n");
    EXPECT_EQ(G().coach.error, "");
    EXPECT_GE(G().coach.book.steps.size(), 10u);
    // A book that does not read: said once, and the coach has nothing to show.
    const auto book = dir / "coach.xml";
    std::ofstream(book) << "<coach><step id='x' text='t' done='nope'/></coach>";
    G().coach.book_file = book;
    G().coach.Set_on(true);
    G().coach.Start();
    std::string o = Run("print coach\nnext\n");
    EXPECT_NE(o.find("coach: on\nbroken: coach.xml: step 'x': done: unknown name 'nope' (at 1)\n"
                     "step: none\n"),
              std::string::npos)
        << o;
    EXPECT_FALSE(con->had_error) << o;
}
