// Per-strategy outcome tables of a balance run.
#include "balance/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "platform/Number_format.h"

namespace {

// Gives 0 for an empty list, as Percentile does, so a caller has to check a count to tell "no
// data" from a real zero.
double Median(std::vector<double> v) {
    return Report::Percentile(std::move(v), 50);
}

std::string Pct(int part, int whole) {
    // The whole is 0 when every life of a strategy crashed; the dash avoids a division by zero.
    if (whole <= 0) return "-";
    char b[16];
    std::snprintf(b, sizeof b, "%.0f %%", 100.0 * part / whole);
    return b;
}

std::string Fixed(double v, int decimals) {
    char b[32];
    std::snprintf(b, sizeof b, "%.*f", decimals, v);
    return b;
}

// Columns padded to their widest cell; the first column left-aligned.
std::string Layout(const std::vector<std::vector<std::string>>& rows) {
    std::vector<size_t> w;
    for (auto& r : rows)
        for (size_t i = 0; i < r.size(); ++i) {
            // The width list grows with the longest row seen, so rows may differ in length. Widths
            // are counted in bytes, which equals the columns shown for plain ASCII text.
            if (w.size() <= i) w.push_back(0);
            w[i] = std::max(w[i], r[i].size());
        }
    std::string out;
    for (size_t k = 0; k < rows.size(); ++k) {
        const auto& r = rows[k];
        for (size_t i = 0; i < r.size(); ++i) {
            std::string pad(w[i] - r[i].size(), ' ');
            out += i == 0 ? r[i] + pad : pad + r[i];
            if (i + 1 < r.size()) out += "  ";
        }
        out += "\n";
        if (k == 0) {
            // The rule under the heading spans all the columns and the two-space gaps between
            // them. Widths of 8 and 5 give 10 + 7 - 2 = 15 dashes. At least one column must exist,
            // or the unsigned subtraction wraps around.
            size_t total = 0;
            for (size_t x : w) total += x + 2;
            out += std::string(total - 2, '-') + "\n";
        }
    }
    return out;
}

}  // namespace

double Report::Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Interpolates between the two nearest ranks. For 10, 20, 30, 40 and p = 90 the position is
    // 0.9 × 3 = 2.7, so the result is 30 + (40 - 30) × 0.7 = 37. p must lie between 0 and 100 to
    // stay inside the list.
    double pos = p / 100.0 * double(v.size() - 1);
    size_t lo = size_t(std::floor(pos));
    // Held at the last element: with p = 100 or a single value, lo is already the last index and
    // lo + 1 would read past the end.
    size_t hi = std::min(lo + 1, v.size() - 1);
    double f = pos - double(lo);
    return v[lo] + (v[hi] - v[lo]) * f;
}

Spread Report::Spread_of(std::vector<double> v) {
    Spread s;
    // The count goes with the percentiles so that Text and Csv can show an age nobody reached as
    // missing and not as a worth of zero.
    s.n = int(v.size());
    if (v.empty()) return s;
    s.p10 = Percentile(v, 10);
    s.p50 = Percentile(v, 50);
    s.p90 = Percentile(v, 90);
    return s;
}

std::string Report::Short_money(double v) {
    // Infinity and NaN have no integer value for llround to return, so they are caught before any
    // rounding.
    if (!std::isfinite(v)) return "?";
    double a = std::fabs(v);
    const char* sign = v < 0 ? "-" : "";
    if (a < 1e3) return sign + num::Int(int64_t(std::llround(a)));
    // Beyond the trillions the count of trillions grows ("2,741 T").
    double size = a < 1e6 ? 1e3 : a < 1e9 ? 1e6 : a < 1e12 ? 1e9 : 1e12;
    // The same limits as for the size above; the two chains must change together or the number and
    // its letter disagree.
    const char* unit = a < 1e6 ? "K" : a < 1e9 ? "M" : a < 1e12 ? "B" : "T";
    double x = a / size;
    // From 9.95 up, one decimal would round to "10.0", so whole units take over there: 9,940
    // becomes "9.9 K" and 12,600 becomes "13 K".
    std::string n = x < 9.95 ? Fixed(x, 1) : num::Group(int64_t(std::llround(x)));
    return sign + n + " " + unit;
}

std::vector<Strategy_summary> Report::Summarise(const std::vector<Life_result>& lives,
                                                const std::vector<std::string>& order) {
    // The given order comes first, then strategies it does not mention, in the order their lives
    // appear, so no life is dropped from the tables.
    std::vector<std::string> names = order;
    for (auto& l : lives)
        if (std::find(names.begin(), names.end(), l.strategy) == names.end())
            names.push_back(l.strategy);
    std::vector<Strategy_summary> out;
    for (const std::string& name : names) {
        Strategy_summary s;
        s.name = name;
        std::vector<double> bankrupt_ages, bankrupt_weeks, goal_ages, scores, health, happy, bonus,
            ill_50;
        double ip_bonus = 0, ip_total = 0;
        std::vector<double> ips;
        std::array<std::vector<double>, Life_result::kAges> at;
        for (const Life_result& l : lives) {
            if (l.strategy != name) continue;
            // Counts crashed lives too; Text subtracts them again before working out its
            // percentages.
            ++s.lives;
            switch (l.end) {
                case Life_result::Won:
                    ++s.won;
                    break;
                case Life_result::Bankrupt:
                    ++s.bankrupt;
                    bankrupt_ages.push_back(l.end_age);
                    bankrupt_weeks.push_back(l.weeks);
                    break;
                case Life_result::Cut:
                    ++s.cut;
                    break;
                case Life_result::Jammed:
                    ++s.jammed;
                    break;
                case Life_result::Crashed:
                    ++s.crashed;
                    // Inside the switch this continues the loop over the lives, so a crashed life
                    // adds to the two counts and to none of the medians.
                    continue;  // nothing else is known
            }
            // A negative age means the goals were never both reached in that life.
            if (l.goals_age >= 0) {
                ++s.goals;
                goal_ages.push_back(l.goals_age);
            }
            scores.push_back(double(l.score));
            health.push_back(l.health);
            happy.push_back(l.happiness);
            // A yearly rate: 3 illnesses in 104 weeks make 52 × 3 / 104 = 1.5. Lives with under 52
            // weeks from age 50 on are left out, since one illness in a few weeks would give a
            // huge rate; this also keeps the divisor above zero.
            if (l.weeks_50 >= 52) ill_50.push_back(52.0 * l.ill_50 / l.weeks_50);
            if (l.top_bonus > 0) bonus.push_back(double(l.top_bonus));
            // The same test as for the bonus list, so the median points and the median bonus
            // describe the same lives.
            if (l.top_bonus > 0) {
                ips.push_back(double(l.top_ip));
                ip_total += double(l.top_ip);
                ip_bonus += double(l.top_bonus);
            }
            // Ages without a sample are skipped, so each age has its own number of lives and its
            // percentiles cover just those.
            for (size_t a = 0; a < at.size(); ++a)
                if (l.net_worth[a] != Life_result::kNone) at[a].push_back(double(l.net_worth[a]));
        }
        // A strategy named in the order but without lives gets no row.
        if (s.lives == 0) continue;
        // The medians from here on are 0 when their list is empty. The matching counts, such as
        // bankrupt, goals and ill_50_lives, tell the printing code when to show a blank or a dash
        // instead.
        s.bankrupt_age = Median(bankrupt_ages);
        s.bankrupt_weeks = Median(bankrupt_weeks);
        // min_element on an empty list returns its end, which must not be dereferenced.
        if (!bankrupt_weeks.empty())
            s.bankrupt_first = int(*std::min_element(bankrupt_weeks.begin(), bankrupt_weeks.end()));
        s.goals_age = Median(goal_ages);
        s.score = Median(scores);
        s.health = Median(health);
        s.happiness = Median(happy);
        s.ill_50 = Median(ill_50);
        s.ill_50_lives = int(ill_50.size());
        s.top_bonus = Median(bonus);
        s.top_bonus_lives = int(bonus.size());
        s.top_ip = Median(ips);
        // Divides the totals and does not average each life's ratio, so lives that spent more
        // points weigh more: 100 for 10 points and 900 for 30 give 1000 / 40 = 25, where the mean
        // of the two ratios would be 20.
        if (ip_total > 0) s.money_per_ip = ip_bonus / ip_total;
        for (size_t a = 0; a < at.size(); ++a) s.by_age[a] = Spread_of(at[a]);
        // Picks the reported ages out of the full table, whose index 0 is age 18, so age 30 sits
        // at index 12. Each age in kAges must lie from 18 to 64.
        for (size_t k = 0; k < kAges.size(); ++k)
            s.net_worth[k] = s.by_age[size_t(kAges[k] - Life_result::kFirstAge)];
        out.push_back(std::move(s));
    }
    return out;
}

std::string Report::Text(const std::vector<Strategy_summary>& all) {
    std::vector<std::vector<std::string>> rows;
    // The headings spell out the ages as fixed text while the cells follow kAges, so a change to
    // one needs the other. Each row below must keep this column order.
    rows.push_back({"strategy", "lives", "to 65", "bankrupt", "at age (weeks; first)",
                    "net worth at 30", "at 45", "at 64", "both goals", "at age", "score", "health",
                    "happiness", "ill/yr 50+", "jammed", "crashed"});
    auto spread = [](const Spread& s) {
        if (s.n == 0) return std::string("-");
        return Short_money(s.p10) + " / " + Short_money(s.p50) + " / " + Short_money(s.p90);
    };
    for (const auto& s : all) {
        // Shares are taken over the lives that did not crash: with 10 lives, 2 crashed and 4
        // bankrupt, the bankrupt share is 4 / 8 = 50 %.
        int played = s.lives - s.crashed;
        rows.push_back(
            {s.name, std::to_string(s.lives), Pct(s.won, played), Pct(s.bankrupt, played),
             s.bankrupt ? Fixed(s.bankrupt_age, 0) + " (" + Fixed(s.bankrupt_weeks, 0) + "; " +
                              std::to_string(s.bankrupt_first) + ")"
                        : "-",
             spread(s.net_worth[0]), spread(s.net_worth[1]), spread(s.net_worth[2]),
             Pct(s.goals, played), s.goals ? Fixed(s.goals_age, 0) : "-", Short_money(s.score),
             Fixed(s.health, 0), Fixed(s.happiness, 0), s.ill_50_lives ? Fixed(s.ill_50, 1) : "-",
             std::to_string(s.jammed), std::to_string(s.crashed)});
    }
    std::string out = Layout(rows);
    out +=
        "bankrupt at: median age (median weeks played; fewest weeks). Net worth: p10 / median / "
        "p90 over the lives alive at that age. Ages and score are medians; health and "
        "happiness are medians of each life's average; ill/yr 50+: the median of the illnesses "
        "a year from 50 on.\n";
    // Strategies with no life that earned such a bonus get no sentence here.
    for (const auto& s : all)
        if (s.top_bonus_lives > 0)
            out += s.name + ": promotion bonuses at the top of the ladder brought a median " +
                   Short_money(s.top_bonus) + " over a life (" + std::to_string(s.top_bonus_lives) +
                   " lives)" +
                   // Bonuses also come without contracts, from the weekly
                   // growth of the chance: a ratio over a few points says little.
                   (s.top_ip >= 1000 ? ", a median " + Short_money(s.top_ip) +
                                           " influence points put into contracts there (" +
                                           Short_money(s.money_per_ip) + " for each)"
                                     : std::string()) +
                   ".\n";
    return out;
}

std::string Report::Csv(const std::vector<Strategy_summary>& all) {
    std::ostringstream o;
    o << "strategy,lives,won,bankrupt,bankrupt_age_median,bankrupt_weeks_median,"
         "bankrupt_weeks_fewest,cut,jammed,crashed";
    // Four columns for each reported age; the row loop below has to write exactly four as well.
    for (int a : kAges)
        o << ",nw" << a << "_p10,nw" << a << "_median,nw" << a << "_p90,nw" << a << "_lives";
    o << ",both_goals,goals_age_median,score_median,health_median,happiness_median,top_bonus_"
         "median,ill_a_year_from_50_median\n";
    for (const auto& s : all) {
        o << s.name << ',' << s.lives << ',' << s.won << ',' << s.bankrupt << ','
          << (s.bankrupt ? Fixed(s.bankrupt_age, 1) : "") << ','
          << (s.bankrupt ? Fixed(s.bankrupt_weeks, 1) : "") << ','
          << (s.bankrupt ? std::to_string(s.bankrupt_first) : "") << ',' << s.cut << ',' << s.jammed
          << ',' << s.crashed;
        for (const Spread& w : s.net_worth) {
            // Three empty percentiles and a count of 0 still fill the four columns, so later
            // fields stay under their headings.
            if (w.n == 0)
                o << ",,,,0";
            else
                o << ',' << Fixed(w.p10, 0) << ',' << Fixed(w.p50, 0) << ',' << Fixed(w.p90, 0)
                  << ',' << w.n;
        }
        o << ',' << s.goals << ',' << (s.goals ? Fixed(s.goals_age, 1) : "") << ','
          << Fixed(s.score, 0) << ',' << Fixed(s.health, 1) << ',' << Fixed(s.happiness, 1) << ','
          << (s.top_bonus_lives ? Fixed(s.top_bonus, 0) : "") << ','
          << (s.ill_50_lives ? Fixed(s.ill_50, 2) : "") << '\n';
    }
    return o.str();
}

std::string Report::Lives_csv(const std::vector<Life_result>& lives) {
    std::ostringstream o;
    o << "strategy,seed,country,biography,end,end_age,weeks,score,goals_age,health,happiness,"
         "top_bonus,top_ip,ill,ill_from_50,weeks_from_50";
    // One column for each age from 18 to 64, in the same order as the net_worth array that fills
    // them.
    for (int a = Life_result::kFirstAge; a <= Life_result::kLastAge; ++a) o << ",nw" << a;
    o << '\n';
    // Crashed lives are listed as well, with whatever was recorded before the failure. The note is
    // not written here; Problems prints it.
    for (const auto& l : lives) {
        o << l.strategy << ',' << l.seed << ',' << l.country << ',' << l.biogr << ','
          << Life_result::End_name(l.end) << ',' << l.end_age << ',' << l.weeks << ',' << l.score
          << ',' << (l.goals_age >= 0 ? std::to_string(l.goals_age) : "") << ','
          << Fixed(l.health, 1) << ',' << Fixed(l.happiness, 1) << ',' << l.top_bonus << ','
          << l.top_ip << ',' << l.ill << ',' << l.ill_50 << ',' << l.weeks_50;
        for (int64_t w : l.net_worth) {
            o << ',';
            // An age without a sample leaves its cell empty, so the marker value INT64_MIN never
            // reaches the table.
            if (w != Life_result::kNone) o << w;
        }
        o << '\n';
    }
    return o.str();
}

// Gives an empty string when no life jammed or crashed. Seed, country and biography identify the
// life to play again. Play_life normally sets the end age after its loop, a step an exception
// skips, so a crashed life can read "at age 0".
std::string Report::Problems(const std::vector<Life_result>& lives) {
    std::string out;
    for (const auto& l : lives)
        if (l.end == Life_result::Jammed || l.end == Life_result::Crashed)
            out += std::string(Life_result::End_name(l.end)) + ": " + l.strategy + " seed " +
                   std::to_string(l.seed) + " country " + std::to_string(l.country) +
                   " biography " + std::to_string(l.biogr) + " at age " +
                   std::to_string(l.end_age) + ": " + l.note + "\n";
    return out;
}
