// A life's card: its lines from the archive, in the player's language.
#include "core/Card_face.h"

#include "core/Life_summary.h"
#include "platform/Number_format.h"
#include "text/Lives_text.h"
#include "text/Story_text.h"

namespace {

// The words come from two text tables, and the reference returned points into them, so they must
// outlive its use. Won leaves the switch for the last return, which also serves a value outside
// the enum.
const std::string& Ending(const Story_text& t, const Lives_text& l, Life_end e) {
    switch (e) {
        case Life_end::Early:
            return t.end_early;
        case Life_end::Bankrupt:
            return t.end_bankrupt;
        case Life_end::Given_up:
            return l.end_given_up;
        case Life_end::Challenge:
            return l.end_challenge;
        case Life_end::Won:
            break;
    }
    return t.end_won;
}

}  // namespace

Card_face Card_face::Of(const Lives_archive::Loaded& l, const Story_text& t, const Lives_text& x,
                        const std::function<std::string(const std::string&)>& icon_of) {
    const Past_life& p = l.life;
    const Fame_entry& e = p.life;
    Card_face c;
    c.title = "Weekly Fortune";
    c.name = e.name;
    c.ribbon = e.ribbon.empty() ? std::string() : x.Get("rb_" + e.ribbon);
    c.head = c.ribbon.empty() ? c.name : x.Format(x.card_head, {c.name, c.ribbon});
    std::string about = x.Country(e.country);
    std::string bio = x.Biography(e.biography);
    // A life retired at 65 says its age in its ending ("Retired at 65").
    c.about = e.ending == Life_end::Won
                  ? x.Format(x.card_life_won, {about, bio, Ending(t, x, e.ending)})
                  : x.Format(x.card_life, {about, bio, Ending(t, x, e.ending), num::Int(e.age)});
    const std::string rules = Rules_names(t, e.challenges, e.scenario_title);
    if (!rules.empty()) c.rules = t.Labelled(t.life_rules, rules);
    c.worth = x.Format(x.card_worth,
                       {num::Group0(p.final_worth), num::Group0(e.peak), num::Int(e.peak_age)});
    c.score = x.Format(x.card_score, {num::Group0(e.score)});
    c.milestones_caption = x.life_milestones;
    for (const std::string& k : p.milestones) {
        c.milestones.push_back(x.Get("ms_" + k));
        // An icon is pushed even when it is empty, so icons[i] stays the icon of milestones[i].
        c.icons.push_back(icon_of ? icon_of(k) : std::string());
    }
    std::string list;
    for (const std::string& m : c.milestones) list += (list.empty() ? "" : ", ") + m;
    c.milestones_line = x.Labelled(x.life_milestones, list.empty() ? x.life_none : list);
    const Weekly_claim& w = p.weekly;
    // A filled week marks a weekly challenge. For another life weekly and proof stay empty, and
    // Text leaves their lines out.
    if (!w.week.empty()) {
        c.weekly = x.Format(x.card_weekly, {w.week, x.Get("wg_" + w.goal),
                                            w.has_result ? num::Group0(w.result) : x.life_none});
        c.proof = x.Format(x.card_proof, {std::to_string(w.seed), w.checksum});
    }
    c.chart_title = t.hist_worth;
    c.age_caption = t.hist_age_axis;
    const auto& rows = l.rows;
    // A life without rows gives no buckets: the loop is skipped, nothing is divided by zero and
    // the curve stays empty.
    size_t n = rows.size(), buckets = std::min(n, Life_summary::max_points);
    for (size_t b = 0; b < buckets; ++b) {
        // Takes the last row of each bucket, so the curve ends on the life's last row. Ten rows in
        // four buckets would give rows 1, 4, 6 and 9; with no more rows than max_points each row
        // is taken once.
        const History_row& r = rows[(b + 1) * n / buckets - 1];
        c.curve.push_back(double(r.worth.total));
        c.curve_ages.push_back(r.age);
    }
    return c;
}

// Optional lines vanish when empty rather than leave a blank line. The text ends with a line
// break, which life_card::Write counts on when it appends the claim.
std::string Card_face::Text() const {
    std::string s = head + "\n" + about + "\n";
    if (!rules.empty()) s += rules + "\n";
    s += worth + "\n" + score + "\n" + milestones_line + "\n";
    if (!weekly.empty()) s += weekly + "\n";
    if (!proof.empty()) s += proof + "\n";
    return s;
}

// One painter for the whole program, empty until something is assigned through this reference.
// Callers must test it before the call, as an empty std::function throws.
Card_face::Painter& Card_face::Paint() {
    static Painter p;
    return p;
}
