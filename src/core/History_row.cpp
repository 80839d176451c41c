// One week of the life's history, taken from the record and the week's ledger.
#include "core/History_row.h"

#include <algorithm>
#include <cstdint>

#include "core/Ledger.h"
#include "core/Variables.h"
#include "platform/Number_format.h"

// Copies the player's record, its computed net worth and the ledger's sums into one flat row,
// which then stands apart from both sources. The row can add up its own income and spending and
// print itself as text. Names and Values each write 38 columns and nothing ties them together, so
// a new field must go in at the same place in both. flags stays 0 here and is not printed; a
// caller that rebuilds a week sets it afterwards.
History_row History_row::Of(const Variables& V, const Ledger& l) {
    History_row r;
    r.year = V.year;
    r.month = V.month;
    r.week = V.week;
    r.age = V.age;
    r.worth = Net_worth::Of(V);
    r.income = l.income;
    r.spending = l.spending;
    r.borrowed = l.borrowed;
    r.deposited = l.deposited;
    r.founded = l.founded;
    r.health = V.health;
    r.happines = V.happines;
    r.renown = V.renown;
    r.in_points = V.in_points;
    r.act_points = V.act_points;
    // Capped before the cast, since a size_t count above INT32_MAX would not fit the field.
    r.companies = int32_t(std::min<size_t>(V.bus_data.size(), INT32_MAX));
    r.score = V.total_score;
    return r;
}

int64_t History_row::Income() const {
    int64_t s = 0;
    for (int64_t v : income) Ledger::Add(s, v);
    return s;
}

int64_t History_row::Spending() const {
    int64_t s = 0;
    for (int64_t v : spending) Ledger::Add(s, v);
    return s;
}

std::string History_row::Names() {
    std::string s =
        "year month week age cash crypto commod stocks bonds deposit estate companies loan "
        "net_worth";
    for (const char* n : Ledger::in_names) s += std::string(" ") + n;
    for (const char* n : Ledger::out_names) s += std::string(" ") + n;
    // The count prints as company_count because "companies" is already the column for what they
    // are worth.
    s += " borrowed deposited health happines renown in_points act_points company_count founded "
         "score";
    return s;
}

std::string History_row::Values() const {
    std::string s;
    auto add = [&s](const std::string& v) {
        if (!s.empty()) s += ' ';
        s += v;
    };
    for (int32_t v : {year, month, week, age}) add(num::Int(v));
    for (int64_t v : {worth.cash, worth.crypto, worth.commod, worth.stocks, worth.bonds,
                      worth.deposit, worth.estate, worth.companies, worth.loan, worth.total})
        add(num::Int(v));
    for (int64_t v : income) add(num::Int(v));
    for (int64_t v : spending) add(num::Int(v));
    add(num::Int(borrowed));
    add(num::Int(deposited));
    add(num::Float(health));
    add(num::Float(happines));
    for (int32_t v : {renown, in_points, act_points, companies, founded}) add(num::Int(v));
    add(num::Int(score));
    return s;
}
