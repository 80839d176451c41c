/*
 * Checks how the economy climbs from crisis (-2) to boom (2) and drops back to crisis, and how the
 * nine industries react to its state. Next_move first compares one random draw with the week
 * counter; when the economy steps, or the counter is 0, nine more draws reset the industries
 * through a cyclic, countercyclic or stable rule. The tests queue these draws to fix the outcome,
 * so they must be queued in the order the code takes them. An empty queue afterwards shows how
 * many were used.
 */
#include "markets/Market_fixture.h"

class Economy : public Market_fixture {
protected:
    // Sets every industry to a value no redraw can produce.
    void Mark_industries() {
        // Redrawn indexes lie between -1 and 1, so a 5 that survives proves that the industry was
        // not touched.
        for (int32_t* i : Industries()) *i = 5;
    }
    std::vector<int32_t*> Industries() {
        auto& v = V();
        // The arrays of expected values in the step test follow this order, so a change here must
        // be made there too.
        return {&v.ind_c_crypto, &v.ind_c_raw, &v.ind_c_metal, &v.ind_c_agro, &v.ind_c_it,
                &v.ind_c_bio,    &v.ind_c_prod, &v.ind_c_fin, &v.ind_c_energy};
    }
};

TEST_F(Economy, BoomWithAHighCounterFallsIntoCrisisInOneTurn) {
    // The chance to step is the counter in percent, so 200 beats any draw and no queue is needed.
    // After the step the counter restarts at 1.
    Run("set e_index 2\nset e_index_count 200\nnext");
    EXPECT_EQ(V().e_index, -2);
    EXPECT_EQ(V().e_index_count, 1);
    // The same turn's page already reports it.
    EXPECT_EQ(V().news_cont[0], "economy_state: crisis");
    EXPECT_EQ(V().news_colors[0], -1);
    for (int32_t* i : Industries()) EXPECT_TRUE(*i >= -1 && *i <= 1);
}

TEST_F(Economy, StepMovesOnlyWhenTheCounterBeatsTheDraw) {
    auto& ec = G().e_ind_change;
    auto& v = V();
    // Counter 0: even a draw of 0 cannot move it, but the industries are
    // redrawn (nine draws) and the counter starts.
    v.e_index = 0;
    v.e_index_count = 0;
    Mark_industries();
    // The first draw is for the step: 0 is not below a chance of 0. The next nine go to the
    // industries.
    Queue({0.0f});
    Queue_n(9, 0.0f);
    ec.Next_move();
    EXPECT_EQ(v.e_index, 0);
    EXPECT_EQ(v.e_index_count, 1);
    EXPECT_EQ(Queued(), 0u);
    for (int32_t* i : Industries()) EXPECT_NE(*i, 5);

    // 50 weeks: a 50 % chance; 0.5 is not below it, 0.49 is.
    v.e_index_count = 50;
    Mark_industries();
    // Only one draw is queued, because a turn without a step redraws no industry once the counter
    // is running.
    Queue({0.5f});
    ec.Next_move();
    EXPECT_EQ(v.e_index, 0);
    EXPECT_EQ(v.e_index_count, 51);
    for (int32_t* i : Industries()) EXPECT_EQ(*i, 5);

    // The failed attempt raised the counter to 51, so it is set back to keep the chance at exactly
    // 50 %.
    v.e_index_count = 50;
    Queue({0.49f});
    Queue_n(9, 1.0f);
    ec.Next_move();
    EXPECT_EQ(v.e_index, 1);
    EXPECT_EQ(v.e_index_count, 1);
    EXPECT_EQ(Queued(), 0u);
    // Growth, every draw 1: cyclic +1, countercyclic 0 (v > 0.55), stable 0.
    const int expected[9] = {0, 1, 0, 0, 1, 0, 1, 1, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(*Industries()[size_t(i)], expected[i]) << i;
}

TEST_F(Economy, RingRunsCrisisToBoomAndBack) {
    auto& v = V();
    v.e_index = -2;
    int seen[5] = {};
    for (int step = 0; step < 5; ++step) {
        // Each step resets the counter to 1, so it is raised again every time to make the next
        // step certain.
        v.e_index_count = 1000;
        Queue({0.0f});
        Queue_n(9, 0.5f);
        G().e_ind_change.Next_move();
        // Checked before the line below uses the value as an array index: -2 to 2 maps to slots 0
        // to 4.
        ASSERT_GE(v.e_index, -2);
        ASSERT_LE(v.e_index, 2);
        ++seen[v.e_index + 2];
    }
    // Five steps visit each of the five states once and end where they began, which rules out
    // skipped or repeated states.
    for (int s : seen) EXPECT_EQ(s, 1);
    EXPECT_EQ(v.e_index, -2);
}

TEST_F(Economy, ReactionTypesMapTheDrawByTheEconomy) {
    enum Type { Cyc, Contr, Stab };
    struct Case { Type type; int e; float v; int expected; };
    // Many rows come in pairs around a limit. For the cyclic type in a crisis, 0.1 gives 1 but
    // 0.11 gives 0, and 0.5 gives 0 but 0.51 gives -1, so moving either limit breaks a row.
    const Case cases[] = {
        // Cyclic.
        {Cyc, -2, 0.1f, 1},   {Cyc, -2, 0.11f, 0},  {Cyc, -2, 0.5f, 0},  {Cyc, -2, 0.51f, -1},
        {Cyc, -1, 0.2f, 1},   {Cyc, -1, 0.55f, 0},  {Cyc, -1, 0.56f, -1},
        {Cyc, 0, 0.61f, 1},   {Cyc, 0, 0.6f, 0},    {Cyc, 0, 0.25f, -1}, {Cyc, 0, 0.26f, 0},
        {Cyc, 1, 0.51f, 1},   {Cyc, 1, 0.1f, -1},   {Cyc, 1, 0.3f, 0},
        {Cyc, 2, 0.41f, 1},   {Cyc, 2, 0.4f, 0},    {Cyc, 2, 0.1f, -1},
        {Cyc, 7, 0.05f, 1},   {Cyc, -9, 0.9f, -1},  // outside the ring: as crisis
        // Countercyclic.
        {Contr, -2, 0.46f, 1}, {Contr, -2, 0.2f, -1}, {Contr, -2, 0.3f, 0},
        {Contr, -1, 0.51f, 1}, {Contr, -1, 0.25f, -1}, {Contr, -1, 0.4f, 0},
        {Contr, 0, 0.26f, 1},  {Contr, 0, 0.0f, 0},
        {Contr, 1, 0.15f, 1},  {Contr, 1, 0.55f, -1}, {Contr, 1, 0.56f, 0},
        {Contr, 2, 0.15f, 1},  {Contr, 2, 0.51f, -1}, {Contr, 2, 0.5f, 0},
        {Contr, -9, 0.1f, 1},  {Contr, 7, 0.9f, -1},  // outside the ring: as boom
        // Stable.
        {Stab, -2, 0.2f, 1},  {Stab, -2, 0.5f, -1},  {Stab, -2, 0.51f, 0},
        {Stab, -1, 0.25f, -1}, {Stab, -1, 0.5f, 1},  {Stab, -1, 0.51f, 0},
        {Stab, 0, 0.2f, -1},  {Stab, 0, 0.5f, 1},    {Stab, 0, 0.51f, 0},
        {Stab, 1, 0.55f, 1},  {Stab, 1, 0.56f, 0},
        {Stab, 2, 0.6f, 1},   {Stab, 2, 0.61f, 0},   {Stab, 2, 0.2f, -1},
        {Stab, -9, 0.6f, 1},  // outside the ring: as boom
    };
    auto& pc = PC();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " e " << c.e << " v " << c.v);
        V().e_index = c.e;
        Queue({c.v});
        int got = c.type == Cyc ? pc.Cyclic_indexes()
                  : c.type == Contr ? pc.Contrcyclic_indexes()
                                    : pc.Stable_indexes();
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(Economy, CountercyclicNeverDeclinesInAStableEconomy) {
    V().e_index = 0;
    for (int i = 0; i <= 100; ++i) {
        Queue({float(i) / 100});
        EXPECT_GE(PC().Contrcyclic_indexes(), 0) << i;
    }
}

TEST_F(Economy, RedrawUsesEachIndustrysTypeInOrder) {
    // In a stable economy a draw of 0.22 gives: cyclic -1 (<= 0.25),
    // countercyclic 0 (not > 0.25), stable +1 (0.2 < v <= 0.5).
    V().e_index = 0;
    // 0.22 gives each of the three types a different result, so the expected values also tell
    // which type every industry has. Change_industry_indexes is called directly, without the step
    // draw, so nine draws are enough.
    Queue_n(9, 0.22f);
    PC().Change_industry_indexes();
    const int expected[9] = {0, -1, 0, 1, -1, 1, -1, -1, 0};
    auto& v = V();
    const int got[9] = {v.ind_c_crypto, v.ind_c_raw, v.ind_c_metal, v.ind_c_agro, v.ind_c_it,
                        v.ind_c_bio,    v.ind_c_prod, v.ind_c_fin, v.ind_c_energy};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(got[i], expected[i]) << "industry " << i;
}
