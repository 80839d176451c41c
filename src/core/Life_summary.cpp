// The end of a life in numbers: the chart of its net worth and its figures.
#include "core/Life_summary.h"

#include <algorithm>
#include <climits>

#include "core/Life_rules.h"
#include "core/Net_worth.h"
#include "core/Variables.h"
#include "platform/Number_format.h"
#include "text/Lives_text.h"
#include "text/Story_text.h"
#include "text/Text_manager.h"

// Builds the summary from the closing record and the weekly rows. Rank, milestones, weekly and
// recording keep their defaults here, so a fresh summary has rank -1.
Life_summary Life_summary::Of(const Variables& V, const History_header& h,
                              const History_rows& rows, Life_end how,
                              const std::string& today) {
    Life_summary s;
    Fame_entry& e = s.life;
    e.name = V.player_name;
    e.country = V.country;
    e.biography = h.biography;
    e.age = V.age;
    e.ending = how;
    e.score = V.total_score;
    e.warm_stopped = V.warm_stopped;
    e.peace_achieved = V.peace_achieved;
    e.date = today;
    const int64_t now = Net_worth::Of(V).total;
    // The closing worth is the first candidate for the peak, so a life without rows still has one.
    // A row must be strictly higher to replace it: on a tie the closing standing wins, and among
    // equal rows the earliest.
    e.peak = now;
    e.peak_age = V.age;
    e.peak_year = V.year;
    for (const History_row& r : rows) {
        e.founded += r.founded;
        if (r.worth.total > e.peak) {
            e.peak = r.worth.total;
            e.peak_age = r.age;
            e.peak_year = r.year;
        }
    }
    // At most max_points buckets, and never more than there are rows. With no rows the loop does
    // not run, so nothing is divided by zero.
    size_t n = rows.size(), buckets = std::min(n, max_points);
    for (size_t b = 0; b < buckets; ++b) {
        // For 1000 rows and 480 buckets, b = 0 takes row 1000 / 480 - 1 = 1 and b = 479 takes row
        // 999, so the curve always ends on the last week. Up to 480 rows the index is simply b. As
        // buckets never exceeds n, the quotient is at least 1 and the subtraction cannot wrap.
        const History_row& r = rows[(b + 1) * n / buckets - 1];  // the bucket's last week
        s.curve.push_back({r.year, r.age, r.worth.total});
    }
    s.number = h.life;
    s.identity = std::to_string(h.life);
    s.final_worth = now;
    s.weeks = int32_t(std::min<size_t>(rows.size(), INT32_MAX));
    return s;
}

// Leaves out the rank, the curve and the recording, so whoever needs those must take them from the
// summary itself.
Past_life Life_summary::Past() const {
    Past_life p;
    p.number = number;
    p.identity = identity;
    p.life = life;
    p.final_worth = final_worth;
    p.weeks = weeks;
    p.milestones = milestones;
    p.weekly = weekly;
    return p;
}

std::string Year_and_age(const Story_text& t, int32_t year, int32_t age) {
    return t.hist_year_axis + " " + std::to_string(year) + " · " + t.hist_age_axis + " " +
           std::to_string(age);
}

// Hard_start is reached through the default, as is any unknown value, so a new challenge needs its
// own case here and in Challenge_about or it shows as a hard start. The reference points into t
// and lasts only as long as t does.
const std::string& Challenge_title(const Story_text& t, uint32_t c) {
    switch (c) {
        case Life_rules::Thin_markets:
            return t.chal_thin_markets;
        case Life_rules::Costly_goals:
            return t.chal_costly_goals;
        case Life_rules::Wear_and_tear:
            return t.chal_wear_and_tear;
        default:
            return t.chal_hard_start;
    }
}

const std::string& Challenge_about(const Story_text& t, uint32_t c) {
    switch (c) {
        case Life_rules::Thin_markets:
            return t.chal_thin_markets_about;
        case Life_rules::Costly_goals:
            return t.chal_costly_goals_about;
        case Life_rules::Wear_and_tear:
            return t.chal_wear_and_tear_about;
        default:
            return t.chal_hard_start_about;
    }
}

// Challenges are joined with ", " and the scenario follows after " · ", but the separator is left
// out when no challenge came before it. The third parameter is text to show: Fill passes the
// scenario's title.
std::string Rules_names(const Story_text& t, uint32_t challenges, const std::string& scenario) {
    std::string out;
    for (Life_rules::Challenge c : Life_rules::kChallenges)
        if (challenges & c) out += (out.empty() ? "" : ", ") + Challenge_title(t, c);
    if (!scenario.empty()) out += (out.empty() ? "" : " · ") + scenario;
    return out;
}

Life_end_widgets::Life_end_widgets(Widget_group* g)
    : header(g, "life_header"),
      chart(g, "life_chart"),
      peak(g, "life_peak"),
      founded(g, "life_founded"),
      goals(g, "life_goals"),
      score(g, "life_score"),
      rank(g, "life_rank"),
      rules(g, "life_rules"),
      ribbon(g, "life_ribbon"),
      milestones(g, "life_milestones") {
    // The rules list is not in this loop: it has no line until Fill adds one.
    for (Widget* w : std::initializer_list<Widget*>{&header, &chart, &peak, &founded, &goals,
                                                    &score, &rank, &ribbon, &milestones})
        w->visible = false;
    header.heading = true;
}

// Can be called again for another life: the series is assigned rather than appended to, the rules
// are cleared, and each visibility is set anew.
void Life_end_widgets::Fill(const Life_summary& s, const Story_text& t, const Lives_text* l) {
    const Fame_entry& e = s.life;
    header.text = t.hist_header;
    chart.title = t.hist_worth;
    chart.year_caption = t.hist_year_axis;
    chart.age_caption = t.hist_age_axis;
    chart.series.assign(1, {t.hist_worth, History_chart::Worth, true, {}});
    std::vector<int32_t> years, ages;
    for (const Life_summary::Point& p : s.curve) {
        chart.series[0].values.push_back(double(p.worth));
        years.push_back(p.year);
        ages.push_back(p.age);
    }
    chart.Set_ticks(years, ages);
    // The curve is copied into the closure: the summary may not outlive it.
    chart.hover = [curve = s.curve, &t](size_t i) -> std::vector<std::string> {
        if (i >= curve.size()) return {};
        return {Year_and_age(t, curve[i].year, curve[i].age),
                t.Labelled(t.hist_worth, num::Group(curve[i].worth))};
    };
    ++chart.version;
    peak.text = t.Labelled(t.life_peak, num::Group(e.peak)) + " (" +
                Year_and_age(t, e.peak_year, e.peak_age) + ")";
    founded.text = t.Labelled(t.life_founded, num::Group(e.founded));
    std::string g;
    if (e.warm_stopped) g = t.life_warm;
    if (e.peace_achieved) g += (g.empty() ? "" : ", ") + t.life_peace;
    goals.text = t.Labelled(t.life_goals, g.empty() ? t.life_no_goals : g);
    score.text = t.Labelled(t.hist_score, num::Group(e.score));
    // Ranks count from 0, so the best life shows 1. For -1 this text would be 0, but the label is
    // hidden below.
    rank.text = t.Labelled(t.life_rank, num::Int(s.rank + 1));
    for (Widget* w : std::initializer_list<Widget*>{&header, &peak, &founded, &goals, &score})
        w->visible = true;
    // A life that ended before its first week was played has no curve.
    chart.visible = !s.curve.empty();
    rank.visible = s.rank >= 0;
    rules.Clear();
    const std::string names = Rules_names(t, e.challenges, e.scenario_title);
    if (!names.empty()) rules.Add().text.text = t.Labelled(t.life_rules, names);
    // Without the texts of lives both labels are hidden and the function stops, since their
    // wording comes from l.
    ribbon.visible = milestones.visible = l != nullptr;
    if (!l) return;
    ribbon.text =
        l->Labelled(l->lives_ribbon, e.ribbon.empty() ? l->life_none : l->Get("rb_" + e.ribbon));
    // A life without a ribbon hides that line, while the milestones line stays and says there are
    // none.
    ribbon.visible = !e.ribbon.empty();
    std::string earned;
    for (const std::string& k : s.milestones)
        earned += (earned.empty() ? "" : ", ") + l->Get("ms_" + k);
    milestones.text = l->Labelled(l->life_milestones, earned.empty() ? l->life_none : earned);
}
