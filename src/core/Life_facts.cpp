// The life's facts by name: a table of what each reads.
#include "core/Life_facts.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "core/Net_worth.h"
#include "core/Variables.h"

namespace {

struct Ctx {
    const Life_facts::Input& in;
    const History_row& now;
    std::function<const Life_facts::Sums&()> sums;
};

using Get = double (*)(const Ctx&);

double Part_share(const History_row& r, int64_t Net_worth::*part) {
    const Net_worth& w = r.worth;
    double positive = 0;
    for (int64_t Net_worth::*p :
         {&Net_worth::cash, &Net_worth::crypto, &Net_worth::commod, &Net_worth::stocks,
          &Net_worth::bonds, &Net_worth::deposit, &Net_worth::estate, &Net_worth::companies})
        positive += double(std::max<int64_t>(w.*p, 0));
    return positive > 0 ? double(std::max<int64_t>(w.*part, 0)) / positive : 0;
}

// The table: every fact's name and how it is read. The row's names are the
// history's own (print history), so a condition reads like its columns.
const std::vector<std::pair<std::string, std::function<double(const Ctx&)>>>& Table() {
    static const auto table = [] {
        std::vector<std::pair<std::string, std::function<double(const Ctx&)>>> t;
        auto worth = [&t](const char* name, int64_t Net_worth::*part) {
            t.emplace_back(name, [part](const Ctx& c) { return double(c.now.worth.*part); });
        };
        worth("cash", &Net_worth::cash);
        worth("crypto", &Net_worth::crypto);
        worth("commod", &Net_worth::commod);
        worth("stocks", &Net_worth::stocks);
        worth("bonds", &Net_worth::bonds);
        worth("deposit", &Net_worth::deposit);
        worth("estate", &Net_worth::estate);
        worth("companies", &Net_worth::companies);
        worth("loan", &Net_worth::loan);
        worth("net_worth", &Net_worth::total);
        // Each part's share of what the life holds (the loan aside), 0..1.
        auto share = [&t](const char* name, int64_t Net_worth::*part) {
            t.emplace_back(name, [part](const Ctx& c) { return Part_share(c.now, part); });
        };
        share("share_cash", &Net_worth::cash);
        share("share_crypto", &Net_worth::crypto);
        share("share_commod", &Net_worth::commod);
        share("share_stocks", &Net_worth::stocks);
        share("share_bonds", &Net_worth::bonds);
        share("share_deposit", &Net_worth::deposit);
        share("share_estate", &Net_worth::estate);
        share("share_companies", &Net_worth::companies);
        for (int k = 0; k < Ledger::kIn; ++k) {
            t.emplace_back(Ledger::in_names[k],
                           [k](const Ctx& c) { return double(c.now.income[size_t(k)]); });
            t.emplace_back(std::string("life_") + Ledger::in_names[k],
                           [k](const Ctx& c) { return c.sums().in[size_t(k)]; });
        }
        for (int k = 0; k < Ledger::kOut; ++k) {
            t.emplace_back(Ledger::out_names[k],
                           [k](const Ctx& c) { return double(c.now.spending[size_t(k)]); });
            t.emplace_back(std::string("life_") + Ledger::out_names[k],
                           [k](const Ctx& c) { return c.sums().out[size_t(k)]; });
        }
        t.emplace_back("income", [](const Ctx& c) { return double(c.now.Income()); });
        t.emplace_back("spending", [](const Ctx& c) { return double(c.now.Spending()); });
        t.emplace_back("company_count", [](const Ctx& c) { return double(c.now.companies); });
        t.emplace_back("founded", [](const Ctx& c) { return double(c.in.week.founded); });
        t.emplace_back("founded_total", [](const Ctx& c) { return c.sums().founded; });
        t.emplace_back("weeks", [](const Ctx& c) { return double(c.in.rows.size()); });
        t.emplace_back("peak_worth", [](const Ctx& c) { return c.sums().peak; });
        t.emplace_back("fell_ill", [](const Ctx& c) { return double(c.in.week.fell_ill); });
        t.emplace_back("illnesses", [](const Ctx& c) { return double(c.in.progress.illnesses); });
        t.emplace_back("bonds_to_term",
                       [](const Ctx& c) { return double(c.in.progress.bonds_to_term); });
        t.emplace_back("crises", [](const Ctx& c) { return double(c.in.progress.crises); });
        t.emplace_back("in_crisis",
                       [](const Ctx& c) { return c.in.progress.in_crisis ? 1.0 : 0.0; });
        t.emplace_back("ended", [](const Ctx& c) { return c.in.ended ? 1.0 : 0.0; });
        // 0 retired at 65, 1 ended early, 2 bankrupt, 3 given up, 4 a weekly
        // challenge played to its goal; -1 while the life goes on.
        t.emplace_back("ending",
                       [](const Ctx& c) { return c.in.ended ? double(int(c.in.ending)) : -1.0; });
        t.emplace_back("weekly", [](const Ctx& c) { return c.in.weekly ? 1.0 : 0.0; });
        t.emplace_back("life_number", [](const Ctx& c) { return double(c.in.progress.life); });
        t.emplace_back("milestones_life",
                       [](const Ctx& c) { return double(c.in.progress.earned.size()); });
        t.emplace_back("milestones_ever", [](const Ctx& c) { return double(c.in.earned_ever); });
        return t;
    }();
    return table;
}

const std::unordered_map<std::string_view, size_t>& Index() {
    static const auto index = [] {
        std::unordered_map<std::string_view, size_t> m;
        const auto& t = Table();
        for (size_t i = 0; i < t.size(); ++i) m.emplace(t[i].first, i);
        return m;
    }();
    return index;
}

}  // namespace

Life_facts::Life_facts(const Input& in) : in_(in), now_(History_row::Of(in.V, in.week)) {}

std::optional<double> Life_facts::Get(std::string_view name) const {
    const auto& index = Index();
    auto it = index.find(name);
    if (it == index.end()) return std::nullopt;
    Ctx c{in_, now_, [this]() -> const Sums& {
              if (!sums_) {
                  Sums s;
                  s.peak = double(now_.worth.total);
                  for (const History_row& r : in_.rows) {
                      for (size_t k = 0; k < s.in.size(); ++k) s.in[k] += double(r.income[k]);
                      for (size_t k = 0; k < s.out.size(); ++k) s.out[k] += double(r.spending[k]);
                      s.peak = std::max(s.peak, double(r.worth.total));
                      s.founded += double(r.founded);
                  }
                  sums_ = s;
              }
              return *sums_;
          }};
    return Table()[it->second].second(c);
}

bool Life_facts::Known(std::string_view name) {
    return Index().count(name) > 0;
}

const std::vector<std::string>& Life_facts::Names() {
    static const auto names = [] {
        std::vector<std::string> n;
        for (const auto& [name, get] : Table()) n.push_back(name);
        return n;
    }();
    return names;
}
