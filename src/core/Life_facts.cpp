// The life's facts by name: a table of what each reads.
#include "core/Life_facts.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "core/Net_worth.h"
#include "core/Variables.h"

namespace {

using Reader = double (*)(const Life_facts&, int arg);

// The reader is a plain function pointer, so its lambda cannot capture anything. arg carries the
// index instead, which lets one lambda serve a whole run of facts.
struct Entry {
    std::string name;
    Reader get;
    int arg = 0;
};

// Same order as the worth names in Table, which pairs them by index. The held parts come first so
// that a loop up to kHeld leaves out the loan and the total.
constexpr int64_t Net_worth::*kParts[] = {
    &Net_worth::cash,  &Net_worth::crypto,  &Net_worth::commod, &Net_worth::stocks,
    &Net_worth::bonds, &Net_worth::deposit, &Net_worth::estate, &Net_worth::companies,
    &Net_worth::loan,  &Net_worth::total};
constexpr int kHeld = 8;  // the parts held: all but the loan and the total

// A negative part counts as 0 above and below the line. With cash 300, stocks 100 and companies
// -50, the whole is 400, so cash gives 0.75, stocks 0.25 and companies 0. When nothing is positive
// the share is 0, which avoids dividing by zero.
double Part_share(const History_row& r, int part) {
    const Net_worth& w = r.worth;
    double positive = 0;
    for (int p = 0; p < kHeld; ++p) positive += double(std::max<int64_t>(w.*kParts[p], 0));
    return positive > 0 ? double(std::max<int64_t>(w.*kParts[part], 0)) / positive : 0;
}

}  // namespace

// The table's lambdas are not members, so they reach the private parts through this friend. Life
// may start the summing on its first call; the other two only hand back what is there.
struct Life_facts::Access {
    static const Input& In(const Life_facts& f) { return f.in_; }
    static const History_row& Now(const Life_facts& f) { return f.now_; }
    static const Sums& Life(const Life_facts& f) { return f.Life_sums(); }
};

namespace {

using A = Life_facts::Access;

// The table: every fact's name and how it is read. The row's names are the
// history's own (print history), so a condition reads like its columns.
const std::vector<Entry>& Table() {
    // Built once, on first use, and not changed after. A fact's place here is its id, so ids hold
    // only while the program runs the same table.
    static const auto table = [] {
        std::vector<Entry> t;
        const char* worth[] = {"cash",    "crypto", "commod",    "stocks", "bonds",
                               "deposit", "estate", "companies", "loan",   "net_worth"};
        for (int p = 0; p < 10; ++p)
            t.push_back(
                {worth[p],
                 [](const Life_facts& f, int a) { return double(A::Now(f).worth.*kParts[a]); }, p});
        // Each part's share of what the life holds (the loan aside), 0..1.
        for (int p = 0; p < kHeld; ++p)
            t.push_back({std::string("share_") + worth[p],
                         [](const Life_facts& f, int a) { return Part_share(A::Now(f), a); }, p});
        // Two facts for each source: "salary" reads the week's row, "life_salary" the sum over the
        // life.
        for (int k = 0; k < Ledger::kIn; ++k) {
            t.push_back(
                {Ledger::in_names[k],
                 [](const Life_facts& f, int a) { return double(A::Now(f).income[size_t(a)]); },
                 k});
            t.push_back({std::string("life_") + Ledger::in_names[k],
                         [](const Life_facts& f, int a) { return A::Life(f).in[size_t(a)]; }, k});
        }
        for (int k = 0; k < Ledger::kOut; ++k) {
            t.push_back(
                {Ledger::out_names[k],
                 [](const Life_facts& f, int a) { return double(A::Now(f).spending[size_t(a)]); },
                 k});
            t.push_back({std::string("life_") + Ledger::out_names[k],
                         [](const Life_facts& f, int a) { return A::Life(f).out[size_t(a)]; }, k});
        }
        using F = const Life_facts&;
        t.push_back({"income", [](F f, int) { return double(A::Now(f).Income()); }});
        t.push_back({"spending", [](F f, int) { return double(A::Now(f).Spending()); }});
        t.push_back({"company_count", [](F f, int) { return double(A::Now(f).companies); }});
        t.push_back({"founded", [](F f, int) { return double(A::In(f).week.founded); }});
        // Counts the weeks in the rows only; unlike the peak, it does not take in the current
        // standing.
        t.push_back({"founded_total", [](F f, int) { return A::Life(f).founded; }});
        t.push_back({"weeks", [](F f, int) { return double(A::In(f).rows.size()); }});
        t.push_back({"peak_worth", [](F f, int) { return A::Life(f).peak; }});
        t.push_back({"fell_ill", [](F f, int) { return double(A::In(f).week.fell_ill); }});
        t.push_back({"illnesses", [](F f, int) { return double(A::In(f).progress.illnesses); }});
        t.push_back(
            {"bonds_to_term", [](F f, int) { return double(A::In(f).progress.bonds_to_term); }});
        t.push_back({"crises", [](F f, int) { return double(A::In(f).progress.crises); }});
        t.push_back(
            {"in_crisis", [](F f, int) { return A::In(f).progress.in_crisis ? 1.0 : 0.0; }});
        t.push_back({"ended", [](F f, int) { return A::In(f).ended ? 1.0 : 0.0; }});
        // 0 retired at 65, 1 ended early, 2 bankrupt, 3 given up, 4 a weekly
        // challenge played to its goal; -1 while the life goes on.
        t.push_back({"ending", [](F f, int) {
                         // The ending field holds a default before the life ends, so it is read
                         // only once ended is set.
                         return A::In(f).ended ? double(int(A::In(f).ending)) : -1.0;
                     }});
        t.push_back({"weekly", [](F f, int) { return A::In(f).weekly ? 1.0 : 0.0; }});
        t.push_back({"life_number", [](F f, int) { return double(A::In(f).progress.life); }});
        t.push_back(
            {"milestones_life", [](F f, int) { return double(A::In(f).progress.earned.size()); }});
        t.push_back({"milestones_ever", [](F f, int) { return double(A::In(f).earned_ever); }});
        return t;
    }();
    return table;
}

// The keys are views into the table's own strings. That holds because the table is a static
// finished before this index and never altered.
const std::unordered_map<std::string_view, size_t>& Index() {
    static const auto index = [] {
        std::unordered_map<std::string_view, size_t> m;
        const auto& t = Table();
        for (size_t i = 0; i < t.size(); ++i) m.emplace(t[i].name, i);
        return m;
    }();
    return index;
}

}  // namespace

// The input is copied, but its record, rows, ledger and progress are references and rows_sums is a
// pointer, so they must outlive this object. now_ is a snapshot: later changes to the record do
// not reach it.
Life_facts::Life_facts(const Input& in) : in_(in), now_(History_row::Of(in.V, in.week)) {}

namespace {

// Any figure added here must also be compared in Same_for_sums, or kept sums could miss that it
// changed.
void Add_week(Life_facts::Sums& s, const History_row& r) {
    for (size_t k = 0; k < s.in.size(); ++k) s.in[k] += double(r.income[k]);
    for (size_t k = 0; k < s.out.size(); ++k) s.out[k] += double(r.spending[k]);
    s.peak = std::max(s.peak, double(r.worth.total));
    s.founded += double(r.founded);
}

// The same week for the sums: the figures they add up are the same.
bool Same_for_sums(const History_row& a, const History_row& b) {
    return a.income == b.income && a.spending == b.spending && a.worth.total == b.worth.total &&
           a.founded == b.founded;
}

}  // namespace

// The peak starts below every number, so a life always in debt keeps its true peak: after weeks at
// -500 and -200 it is -200, where a start of 0 would give 0.
Life_facts::Sums Life_facts::No_weeks() {
    Sums s;
    s.peak = -std::numeric_limits<double>::infinity();
    return s;
}

// The life's income by source, its spending by kind, its peak (now
// included) and the companies it founded: summed over the weeks once, when
// first asked, unless they are kept.
const Life_facts::Sums& Life_facts::Life_sums() const {
    if (!sums_) {
        // A copy, so that raising the peak to the current worth below leaves the kept sums as they
        // were, covering the rows alone.
        Sums s = in_.rows_sums ? *in_.rows_sums : No_weeks();
        if (!in_.rows_sums)
            for (size_t i = 0; i < in_.rows.size(); ++i) Add_week(s, in_.rows.At(i));
        s.peak = std::max(s.peak, double(now_.worth.total));
        sums_ = s;
    }
    return *sums_;
}

// Returns a reference to its own sums, which the next call may change.
const Life_facts::Sums& Life_sums_kept::Over(const History_rows& rows) {
    const size_t n = rows.size();
    // The size is tested first, so the last summed row is looked up only when it exists. Either
    // mismatch drops the sums and the loop below starts from the first row.
    if (n < count_ || (count_ > 0 && !Same_for_sums(rows.At(count_ - 1), last_))) {
        sums_ = Life_facts::No_weeks();
        count_ = 0;
    }
    // count_ is both the number of weeks summed and the next index: with 10 summed and 12 rows,
    // only rows 10 and 11 are added.
    for (; count_ < n; ++count_) {
        last_ = rows.At(count_);
        Add_week(sums_, last_);
    }
    return sums_;
}

// An id past the end reads as 0, the same as a fact that is truly 0; Get tells an unknown name
// apart by returning nothing.
double Life_facts::At(size_t id) const {
    const auto& t = Table();
    return id < t.size() ? t[id].get(*this, t[id].arg) : 0;
}

// Finds the name once, so that a caller can keep the id and ask At without another lookup.
std::optional<size_t> Life_facts::Id(std::string_view name) {
    const auto& index = Index();
    auto it = index.find(name);
    if (it == index.end()) return std::nullopt;
    return it->second;
}

std::optional<double> Life_facts::Get(std::string_view name) const {
    std::optional<size_t> id = Id(name);
    if (!id) return std::nullopt;
    return At(*id);
}

bool Life_facts::Known(std::string_view name) {
    return Index().count(name) > 0;
}

// In table order, so the name at place i has the id i.
const std::vector<std::string>& Life_facts::Names() {
    static const auto names = [] {
        std::vector<std::string> n;
        for (const Entry& e : Table()) n.push_back(e.name);
        return n;
    }();
    return names;
}
