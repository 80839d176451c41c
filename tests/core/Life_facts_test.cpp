// The life's facts: a condition bound to the facts' numbers when it is read
// reads what one asking by name reads, for every fact; and the sums over a
// life's weeks, kept from week to week, are those of summing afresh, also
// when the weeks are not the ones summed before.
#include "core/Life_facts.h"

#include <gtest/gtest.h>

#include "core/Milestone_book.h"
#include "core/Variables.h"

namespace {

History_row Week(int64_t salary, int64_t living, int64_t worth, int32_t founded) {
    History_row r;
    r.income[0] = salary;
    r.spending[0] = living;
    r.worth.total = worth;
    r.founded = founded;
    return r;
}

History_rows Rows(std::initializer_list<History_row> rows) {
    return History_rows(std::vector<History_row>(rows));
}

}  // namespace

TEST(Life_facts, ABoundConditionReadsEveryFactAsItsNameDoes) {
    Variables V;
    V.money = 12345;
    V.loan_sum = 300;
    V.health = 80;
    const History_rows rows = Rows({Week(100, 40, 5000, 1), Week(250, 60, 90000, 0)});
    Ledger week;
    week.fell_ill = 1;
    Life_progress p;
    p.life = 7;
    p.illnesses = 2;
    p.crises = 1;
    p.earned = {"first_job"};
    const Life_facts facts({V, rows, week, p, true, Life_end::Bankrupt, true, 5});
    Condition_scene by_name;
    by_name.fact = [&facts](std::string_view f) { return facts.Get(f); };
    Condition_scene by_number = by_name;
    by_number.facts = &facts;
    for (const std::string& name : Life_facts::Names()) {
        SCOPED_TRACE(name);
        const std::string text = name + " * 3 + 1";
        const Record_condition bound = Record_condition::Parse(text, Milestone_book::Names());
        const Record_condition unbound = Record_condition::Parse(text);
        const double want = unbound.Value(V, by_name);
        EXPECT_DOUBLE_EQ(bound.Value(V, by_number), want);
        // A scene that gives no numbers is asked by name, bound or not.
        EXPECT_DOUBLE_EQ(bound.Value(V, by_name), want);
    }
    EXPECT_DOUBLE_EQ(*facts.Get("life_salary"), 350);
    EXPECT_DOUBLE_EQ(*facts.Get("peak_worth"), 90000);
    EXPECT_DOUBLE_EQ(*facts.Get("founded_total"), 1);
    EXPECT_DOUBLE_EQ(*facts.Get("ending"), double(int(Life_end::Bankrupt)));
}

TEST(Life_facts, KeptSumsAreThoseOfSummingAfresh) {
    Variables V;
    const Ledger week;
    const Life_progress p;
    using Sums = std::pair<double, double>;  // life_salary, peak_worth
    auto fresh = [&](const History_rows& rows) {
        const Life_facts f({V, rows, week, p});
        return Sums(*f.Get("life_salary"), *f.Get("peak_worth"));
    };
    Life_sums_kept k;
    auto kept = [&](const History_rows& rows) {
        const Life_facts f({V, rows, week, p, false, Life_end::Won, false, 0, &k.Over(rows)});
        return Sums(*f.Get("life_salary"), *f.Get("peak_worth"));
    };
    const double now = *Life_facts({V, History_rows(), week, p}).Get("net_worth");
    History_rows rows;
    EXPECT_EQ(kept(rows), Sums(0, now));  // no week yet: the peak is now's
    for (int w = 1; w <= 5; ++w) {
        rows.push_back(Week(10 * w, 1, int64_t(now) + 100 * w, 0));
        EXPECT_EQ(kept(rows), fresh(rows));
    }
    EXPECT_EQ(kept(rows).first, 150);
    // A week dropped at the end, another in its place, or other weeks
    // altogether: summed again, not added to what was kept.
    rows.pop_back();
    EXPECT_EQ(kept(rows), fresh(rows));
    EXPECT_EQ(kept(rows).first, 100);
    rows.push_back(Week(7, 1, 50, 0));
    EXPECT_EQ(kept(rows).first, 107);
    rows.pop_back();
    rows.push_back(Week(8, 1, 50, 0));
    EXPECT_EQ(kept(rows), fresh(rows));
    EXPECT_EQ(kept(rows).first, 108);
    const History_rows other = Rows({Week(1, 1, 1, 0), Week(2, 1, 2, 0), Week(3, 1, 3, 0),
                                     Week(4, 1, 4, 0), Week(5, 1, 5, 0), Week(6, 1, 6, 0)});
    EXPECT_EQ(kept(other), fresh(other));
    EXPECT_EQ(kept(other).first, 21);
}
