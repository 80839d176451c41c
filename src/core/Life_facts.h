#pragma once
// The figures of a life that the record does not hold, by name, for the
// milestones' conditions, the ribbons and the weekly challenge's goals:
// the week's row of the history (what everything is worth, where the week's
// money came from and went), the life so far (weeks, peak, money earned by
// source, illnesses, bonds paid at term, crises lived through) and how it
// ended. A condition reads the record's own fields by their names, and
// these beside them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/History_row.h"
#include "core/Ledger.h"
#include "core/Record_condition.h"
#include "persistence/Hall_of_fame.h"
#include "persistence/History_file.h"
#include "persistence/Milestone_file.h"

class Variables;

class Life_facts final : public Condition_facts {
public:
    // The life's income by source, its spending by kind, its peak and the
    // companies it founded.
    struct Sums {
        std::array<double, Ledger::kIn> in{};
        std::array<double, Ledger::kOut> out{};
        double peak = 0, founded = 0;
    };
    // Over no week at all: what a week's sums start from.
    static Sums No_weeks();
    struct Input {
        const Variables& V;
        const History_rows& rows;  // the weeks played so far
        const Ledger& week;        // the money of the week just played
        const Life_progress& progress;
        bool ended = false;
        Life_end ending = Life_end::Won;
        bool weekly = false;     // a weekly challenge
        size_t earned_ever = 0;  // milestones earned in any life
        // The sums over `rows` when they are kept (Life_sums_kept); else
        // they are summed when first asked.
        const Sums* rows_sums = nullptr;
    };
    explicit Life_facts(const Input& in);

    // A fact by name; nothing for a name that is none.
    std::optional<double> Get(std::string_view name) const;
    // A fact by its place in the table (Id), as a condition bound when it
    // was read asks for it.
    double At(size_t id) const override;
    static std::optional<size_t> Id(std::string_view name);
    static bool Known(std::string_view name);
    // Every name, in the order of the table.
    static const std::vector<std::string>& Names();

    struct Access;

private:
    friend struct Access;
    const Sums& Life_sums() const;
    Input in_;
    History_row now_;  // the standing now, with the week's money
    // The life's income by source, its spending by kind, its peak and the
    // companies it founded: summed over the weeks once, when first asked.
    mutable std::optional<Sums> sums_;
};

// The sums of a life's weeks kept from one week to the next, so that a long
// life is not summed again every week: the weeks added since are summed
// alone, in order, to the same figures. Rows that are not the ones summed
// (fewer, or another last row) are summed again from the first.
class Life_sums_kept {
public:
    const Life_facts::Sums& Over(const History_rows& rows);

private:
    Life_facts::Sums sums_ = Life_facts::No_weeks();
    size_t count_ = 0;
    History_row last_;
};
