#include <limits>

#include "core/Money.h"
#include "support/Game_fixture.h"

namespace {
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
}  // namespace

TEST(Money, SumsStopAtTheEndsInsteadOfWrapping) {
    struct Case {
        int64_t a, b, plus, minus;
    } cases[] = {
        {100, 25, 125, 75},
        {-100, 25, -75, -125},
        {kMax - 10, 5, kMax - 5, kMax - 15},
        {kMax - 10, 11, kMax, kMax - 21},
        {kMax, kMax, kMax, 0},
        {kMin + 10, -11, kMin, kMin + 21},
        {kMin, 1, kMin + 1, kMin},
        {kMax, kMin, -1, kMax},
        {0, kMin, kMin, kMax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " and " << c.b);
        EXPECT_EQ(money::Plus(c.a, c.b), c.plus);
        EXPECT_EQ(money::Minus(c.a, c.b), c.minus);
    }
}

// The richest player's week: the living costs go out, a deposit comes back
// with its interest, and the fortune stays the greatest sum rather than
// turning into the deepest debt and a bankruptcy.
class Money_game : public Game_fixture {};

TEST_F(Money_game, AFortuneAtTheTopStaysThereThroughAWeek) {
    New_game();
    Run("set deposit_sum 1000000\nset deposit_count 1\nset lend_percent_num 5000");
    V().money = kMax - 1000;
    Run("next");
    EXPECT_EQ(app->Scene_index(), App::kGame);
    EXPECT_GT(V().money, kMax - 2000000);
    EXPECT_EQ(Run("get deposit_sum"), "deposit_sum = 0\n");
    // A loan taken on top cannot push it over either.
    Run("set credit_score 4\ncall Bank_calc.Take_loan 1000000");
    EXPECT_EQ(V().money, kMax);
}
