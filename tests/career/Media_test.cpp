/*
 * Drives the renown rules through console commands, then checks the record, the notices and the
 * panel texts they leave. Cases write renown, charisma, points and money into the record through
 * V(), queue a random draw with "rand" where the result depends on one, and call an operation.
 * Renown ties the tests together: the weekly move lowers it, interviews and finished books raise
 * it, and its value decides which operations are open and what a book pays. Cases in one test
 * share a record, so the loops reset the fields under test before each call.
 */
#include <map>

#include "career/Career_fixture.h"
#include "platform/Number_format.h"

class Media : public Career {};

// In these cases the wear works out as trunc(v × (band + 0.9) × (1 - PR / 10)), then renown is
// held at 20. The pairs 49/50 and 74/75 pin the edges where the band changes.
TEST_F(Media, RenownWearsDownToTwentyAndNoFurther) {
    struct Case {
        int renown, pr;
        float v;
        int after;
    };
    const Case cases[] = {{21, 0, 0.69f, 20},  // a wear of 2 from 21 stops at 20, not 19
                          {20, 0, 1, 20},      // 20 never wears
                          {19, 0, 1, 19},     {49, 0, 1, 47},  // band 2: at most trunc(2.9) = 2
                          {50, 0, 1, 46},                      // band 4
                          {74, 0, 0.5f, 72},                   // trunc(4.9 / 2)
                          {75, 0, 1, 67},                      // band 8
                          {80, 5, 1, 76},  // trunc(8.9 × 0.5) = 4 with the best PR manager
                          {80, 3, 1, 74},  // trunc(8.9 × 0.7) = 6
                          {100, 0, 0, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "renown " << c.renown << " PR " << c.pr);
        V().renown = c.renown;
        V().PR_man = c.pr;
        // The draw has to be queued before the move that takes it. Six decimals from to_string are
        // enough for the closest case: 0.69 × 2.9 = 2.001, which still truncates to 2.
        Run("rand " + std::to_string(c.v) + "\ncall SMI_move.Next_move");
        EXPECT_EQ(V().renown, c.after);
        // The week's draw is taken whether or not renown wears.
        EXPECT_EQ(Queued(), 0u);
    }
}

// The renown held when the last page is written sets the royalty, and charisma alone sets the
// gain. At 74 the book pays 350000 although its gain of 1 lifts renown to 75, where the next book
// would pay 1500000.
TEST_F(Media, BookRoyaltiesFollowRenownBeforeTheBooksOwnGain) {
    struct Case {
        int renown, charism;
        int64_t royalty;
        int gain, after;
    };
    // Renown values sit on both sides of each pay step: 19 and 20, 49 and 50, 74 and 75.
    const Case cases[] = {{74, 0, 350000, 1, 75},   {75, 0, 1500000, 1, 76}, {50, 2, 350000, 3, 53},
                          {49, 5, 45000, 8, 57},    {20, 1, 45000, 2, 22},   {19, 3, 2000, 4, 23},
                          {100, 5, 1500000, 8, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "renown " << c.renown);
        V().renown = c.renown;
        V().sk_charism = c.charism;
        // One spell short of the end: writing adds 4, and 236 + 4 = 240 finishes the book, which
        // pays out and puts progress back to 0.
        V().book_progress = 236;
        V().money = 0;
        V().act_points = 4;
        Run("call SMI_show.Write_book");
        EXPECT_EQ(V().money, c.royalty);
        EXPECT_EQ(V().renown, c.after);
        EXPECT_EQ(V().book_progress, 0);
        EXPECT_EQ(V().act_points, 0);
        // The notice names the full gain even when renown is capped: from 100 with charisma 5 it
        // says 8, while renown stays 100.
        EXPECT_EQ(Notices(), "notice: book_pub_txt(" + num::Group(c.royalty) + "; " +
                                 std::to_string(c.gain) + ")\n");
    }
}

TEST_F(Media, WritingAddsFourPointsASpell) {
    V().book_progress = 0;
    V().act_points = 7;
    // Seven points cover one spell of 4. The second call finds 3 left and is refused, so progress
    // stays at 4.
    Run("show SMI_show\ncall SMI_show.Write_book\ncall SMI_show.Write_book");
    EXPECT_EQ(Notices(), "notice: no_AP\n");
    EXPECT_EQ(V().book_progress, 4);
    EXPECT_EQ(V().act_points, 3);
    // Progress is shown against the 240 a book needs: 4 / 240 = 1.67%.
    EXPECT_EQ(G().smi_show.panel.book.text, "book_progress: 1.67%");
    // An unfinished book pays nothing, so the starting money is unchanged.
    EXPECT_EQ(V().money, 10000000);
}

TEST_F(Media, AtFullRenownOnlyTheBookIsLeft) {
    // Charisma 1: TV brings 7 + trunc(v × 8.9); 0.6 gives 12, capped at 100.
    V().renown = 99;
    V().sk_charism = 1;
    Run("show SMI_show\nrand 0.6\ncall SMI_show.TV");
    EXPECT_EQ(V().renown, 100);
    EXPECT_EQ(V().money, 10000000 - 550000);
    EXPECT_EQ(G().smi_show.panel.renown.text, "renown: 100");
    Run("call SMI_show.Journal\ncall SMI_show.Blogger\ncall SMI_show.TV\ncall SMI_show.Social");
    EXPECT_EQ(Notices(),
              "notice: max_renown\nnotice: max_renown\nnotice: max_renown\n"
              "notice: max_renown\n");
    // Only the TV interview took its 3 points from 100; the four refusals took none.
    EXPECT_EQ(V().act_points, 97);
    Run("call SMI_show.Write_book");
    EXPECT_EQ(V().book_progress, 4);
}

TEST_F(Media, InterviewGainsByCharisma) {
    struct Case {
        const char* op;
        int charism;
        float v;
        int gain;
        int ap;
        int64_t price;
    };
    // Draws of 0 and 1 give the ends of a gain's range. TV runs from 5 (charisma 0, draw 0) to 20
    // (charisma 5, draw 1), the range its button caption states.
    const Case cases[] = {{"Journal", 0, 0, 0, 3, 10000},  // full price for no renown
                          {"Journal", 0, 1, 2, 3, 10000}, {"Journal", 5, 1, 5, 3, 10000},
                          {"Blogger", 0, 1, 5, 3, 75000}, {"Blogger", 3, 0, 6, 3, 75000},
                          {"TV", 0, 0, 5, 3, 550000},     {"TV", 5, 1, 20, 3, 550000},
                          {"Social", 1, 1, 3, 4, 0},      {"Social", 5, 1, 10, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << " charisma " << c.charism << " v " << c.v);
        // 20 is the least renown TV and Social accept; at 19 both refuse with no_renown.
        V().renown = 20;
        V().sk_charism = c.charism;
        V().act_points = 10;
        V().money = 1000000;
        Run("rand " + std::to_string(c.v) + "\ncall SMI_show." + c.op);
        EXPECT_EQ(V().renown, 20 + c.gain);
        EXPECT_EQ(V().act_points, 10 - c.ap);
        EXPECT_EQ(V().money, 1000000 - c.price);
        EXPECT_EQ(Notices(), "");
        // Paid for, perhaps for nothing: what it brought is told on the panel.
        const std::map<std::string, std::string> action = {{"Journal", "journal_interview"},
                                                           {"Blogger", "blogger_interview"},
                                                           {"TV", "TV_interview"},
                                                           {"Social", "own_social"}};
        EXPECT_EQ(G().smi_show.panel.outcome.text,
                  "smi_outcome_txt(" + action.at(c.op) + "; +" + std::to_string(c.gain) + ")");
        // Colour 1 marks a gain and 0 an interview that brought nothing, such as Journal at
        // charisma 0 with a draw of 0.
        EXPECT_EQ(G().smi_show.panel.outcome.color, c.gain > 0 ? 1 : 0);
    }
}

// Each case fails several conditions or sits just under one, so the single notice shows which
// check comes first. TV asks renown, money, time; Journal time, then money; Blogger money, then
// time; Social renown, time, charisma.
TEST_F(Media, RefusalsInTheirOwnOrder) {
    struct Case {
        const char* op;
        int renown, charism, ap;
        int64_t money;
        const char* notice;
    };
    const Case cases[] = {
        {"TV", 19, 5, 10, 1000000, "notice: no_renown\n"},  // money and time at hand
        {"TV", 20, 5, 2, 549999, "notice: no_money\n"},     // money before time
        {"TV", 20, 5, 2, 550000, "notice: no_AP\n"},
        {"Journal", 0, 5, 2, 0, "notice: no_AP\n"},  // time before money
        {"Journal", 0, 5, 3, 9999, "notice: no_money\n"},
        {"Blogger", 0, 5, 2, 74999, "notice: no_money\n"},  // money before time
        {"Blogger", 0, 5, 2, 75000, "notice: no_AP\n"},
        {"Social", 19, 5, 10, 0, "notice: no_renown\n"},
        {"Social", 20, 0, 3, 0, "notice: no_AP\n"},  // time before charisma
        {"Social", 20, 0, 4, 0, "notice: increase_charism\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << " " << c.notice);
        V().renown = c.renown;
        V().sk_charism = c.charism;
        V().act_points = c.ap;
        V().money = c.money;
        Run("rand 1\ncall SMI_show." + std::string(c.op));
        EXPECT_EQ(Notices(), c.notice);
        EXPECT_EQ(V().renown, c.renown);
        EXPECT_EQ(V().act_points, c.ap);
        EXPECT_EQ(V().money, c.money);
        // A refusal must come before the draw is taken: the queued 1 is still there.
        EXPECT_EQ(Queued(), 1u);
        // Left in the queue, this draw would be counted with the next case's own and break the
        // check for one.
        app->rnd.Clear_queue();
    }
}

TEST_F(Media, OpenPanelFollowsTheWeeklyWear) {
    V().renown = 60;
    Run("show SMI_show");
    EXPECT_EQ(G().smi_show.panel.renown.text, "renown: 60");
    // The same panel object is read through the hide, the show and the week below, so the
    // reference stays good for the whole test.
    auto& p = G().smi_show.panel;
    EXPECT_EQ(p.TV_btn.caption,
              "TV_interview\nn_AP(3) · price: 550,000 · renown ≥ 20 · renown_bonus5-20");
    EXPECT_EQ(p.social_btn.caption, "own_social\nrenown ≥ 20 · n_AP(4) · renown_bonus0-10");
    EXPECT_EQ(p.write_btn.caption, "write(n_AP(4))");
    // What the last interview brought is told until the week ends; a gain
    // cut at the top of renown is told as what it gave.
    V().renown = 99;
    V().money = 1000000;
    V().act_points = 10;
    // From 99 only one point fits under the cap of 100, so the text says +1 and not the 5 or more
    // that TV rolls.
    Run("rand 1\ncall SMI_show.TV");
    EXPECT_EQ(p.outcome.text, "smi_outcome_txt(TV_interview; +1)");
    Run("hide SMI_show\nshow SMI_show");
    EXPECT_EQ(p.outcome.text, "smi_outcome_txt(TV_interview; +1)");
    V().renown = 60;
    // The panel is still open and is not shown again: the move itself has to refresh it. Renown 60
    // is in band 4, so a draw of 1 takes trunc(4.9) = 4 and leaves 56.
    Run("rand 1\ncall SMI_move.Next_move");
    EXPECT_EQ(p.renown.text, "renown: 56");
    EXPECT_EQ(p.outcome.text, "");
}
