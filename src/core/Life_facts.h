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
#include "persistence/History_file.h"
#include "core/Ledger.h"
#include "persistence/Hall_of_fame.h"
#include "persistence/Milestone_file.h"

class Variables;

class Life_facts {
public:
    struct Input {
        const Variables& V;
        const History_rows& rows;  // the weeks played so far
        const Ledger& week;                    // the money of the week just played
        const Life_progress& progress;
        bool ended = false;
        Life_end ending = Life_end::Won;
        bool weekly = false;     // a weekly challenge
        size_t earned_ever = 0;  // milestones earned in any life
    };
    explicit Life_facts(const Input& in);

    // A fact by name; nothing for a name that is none.
    std::optional<double> Get(std::string_view name) const;
    static bool Known(std::string_view name);
    // Every name, in the order of the table.
    static const std::vector<std::string>& Names();

    struct Sums {
        std::array<double, Ledger::kIn> in{};
        std::array<double, Ledger::kOut> out{};
        double peak = 0, founded = 0;
    };

private:
    Input in_;
    History_row now_;  // the standing now, with the week's money
    // The life's income by source, its spending by kind, its peak and the
    // companies it founded: summed over the weeks once, when first asked.
    mutable std::optional<Sums> sums_;
};
