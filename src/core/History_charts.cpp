// The charts of a life's history, from its rows: net worth by asset class,
// cash, income against spending, health with happiness.
#include "core/History_charts.h"

#include <algorithm>
#include <cstdint>

#include "core/Ledger.h"
#include "core/Life_summary.h"
#include "platform/Number_format.h"
#include "text/Story_text.h"

namespace {

// Minus, saturating: a damaged record may hold the lowest long.
int64_t Neg(int64_t v) {
    // The negation of INT64_MIN does not fit in int64_t, and signed overflow is undefined.
    return v == INT64_MIN ? INT64_MAX : -v;
}

std::string Money(double v) {
    return num::Group(v);
}

// Indexed by History_charts::Range, so the order must follow Year, Five_years, Life.
constexpr size_t kWindow[] = {52, 260, 0};  // weeks per range; 0 is the whole life

}  // namespace

// The panel, rows and texts are held by reference and must outlive this object. range indexes
// kWindow unchecked, so it must be one of the Range values.
History_charts::History_charts(History_panel& panel, const History_rows& rows,
                               const Story_text& t, Date_text date, int range)
    : panel_(panel), rows_(rows), t_(t), date_(std::move(date)), range_(range) {}

// Takes the newest w weeks and cuts them into at most max_points adjoining buckets. With 300 rows,
// Year starts at row 248 and gives 52 buckets of one week. With 1300 rows, Life gives 520 buckets
// of two or three weeks: [0, 2), [2, 5) and so on.
History_charts::Buckets History_charts::Make_buckets() const {
    const auto& rows = rows_;
    size_t n = rows.size();
    size_t w = kWindow[range_] == 0 ? n : std::min(n, kWindow[range_]);
    size_t first = n - w;
    size_t points = std::min(w, max_points);
    Buckets b;
    b.reserve(points);
    // As points never exceeds w, each bucket holds at least one row; the fillers rely on this when
    // they read rows[last - 1] or divide by last - first. Each end is the next bucket's start, so
    // no week is lost or counted twice. With no rows the loop does not run, and nothing is divided
    // by zero.
    for (size_t i = 0; i < points; ++i)
        b.emplace_back(first + i * w / points, first + (i + 1) * w / points);
    return b;
}

// Can be called again after the rows change: the charts are emptied first, then refilled from one
// shared set of buckets, so point i covers the same weeks in all four.
void History_charts::Fill() {
    const auto& t = t_;
    panel_.header.text = t.hist_header;
    panel_.year_btn.caption = t.hist_year;
    panel_.five_btn.caption = t.hist_five;
    panel_.life_btn.caption = t.hist_life;
    // The range on show cannot be pressed again and is marked as chosen.
    panel_.year_btn.interactable = range_ != Year;
    panel_.five_btn.interactable = range_ != Five_years;
    panel_.life_btn.interactable = range_ != Life;
    using Side = Button::Side;
    panel_.year_btn.side = range_ == Year ? Side::chosen : Side::offered;
    panel_.five_btn.side = range_ == Five_years ? Side::chosen : Side::offered;
    panel_.life_btn.side = range_ == Life ? Side::chosen : Side::offered;
    panel_.empty.text = t.hist_empty;
    bool any = !rows_.empty();
    panel_.empty.visible = !any;
    // The fillers append their series, so old ones must go first or they would show twice. The old
    // hover goes too, as it holds the previous buckets. The version rises even when there are no
    // rows, so a caching view notices that the chart was emptied.
    for (History_chart* c : {&panel_.worth, &panel_.cash, &panel_.flow, &panel_.body}) {
        c->visible = any;
        c->series.clear();
        c->ticks.clear();
        c->hover = nullptr;
        c->year_caption = t.hist_year_axis;
        c->age_caption = t.hist_age_axis;
        ++c->version;
    }
    if (!any) return;
    Buckets b = Make_buckets();
    Fill_worth(b);
    Fill_cash(b);
    Fill_flow(b);
    Fill_body(b);
}

// Uses each bucket's last week, the same row the standing values come from, so a tick's index
// lines up with the chart's points.
void History_charts::Set_axis(History_chart& c, const Buckets& b) {
    const auto& rows = rows_;
    std::vector<int32_t> years, ages;
    for (const auto& [first, last] : b) {
        years.push_back(rows[last - 1].year);
        ages.push_back(rows[last - 1].age);
    }
    c.Set_ticks(years, ages);
}

namespace {

// The parts of net worth, bottom to top; the loan goes below zero.
struct Part {
    // Members are named by pointer, so one table serves both the drawn series and the readout,
    // with whichever texts and row are passed in.
    std::string Story_text::*name;
    History_chart::Color color;
    int64_t Net_worth::*field;
    // -1 for a part stored as a positive amount but counted against the worth: a loan of 5000 is
    // drawn at -5000.
    int sign;
};
const Part kParts[] = {
    {&Story_text::hist_cash, History_chart::Cash, &Net_worth::cash, 1},
    {&Story_text::hist_deposit, History_chart::Deposit, &Net_worth::deposit, 1},
    {&Story_text::hist_bonds, History_chart::Bonds, &Net_worth::bonds, 1},
    {&Story_text::hist_stocks, History_chart::Stocks, &Net_worth::stocks, 1},
    {&Story_text::hist_crypto, History_chart::Crypto, &Net_worth::crypto, 1},
    {&Story_text::hist_commod, History_chart::Commod, &Net_worth::commod, 1},
    {&Story_text::hist_estate, History_chart::Estate, &Net_worth::estate, 1},
    {&Story_text::hist_companies, History_chart::Companies, &Net_worth::companies, 1},
    {&Story_text::hist_loan, History_chart::Loan, &Net_worth::loan, -1},
};

// Entry j is the caption for income[j] of a row, so the order must match the ledger's income
// indexes; kOut pairs with spending[j] in the same way.
std::string Story_text::*const kIn[Ledger::kIn] = {
    &Story_text::hist_in_salary, &Story_text::hist_in_freelance, &Story_text::hist_in_dividends,
    &Story_text::hist_in_rent,   &Story_text::hist_in_returns,   &Story_text::hist_in_company,
    &Story_text::hist_in_sales,  &Story_text::hist_in_other};
std::string Story_text::*const kOut[Ledger::kOut] = {
    &Story_text::hist_out_living, &Story_text::hist_out_staff,     &Story_text::hist_out_interest,
    &Story_text::hist_out_fines,  &Story_text::hist_out_purchases, &Story_text::hist_out_other};

// A chart's readout under the pointer, for bucket i: the date and age of its
// last week ("Week 3, May 2031 · Age 24"), then what `more` adds from the
// bucket's rows [first, last).
// Empty when the history has changed under a chart drawn earlier.
template <class Buckets, class More>
void Set_hover(History_chart& c, const Buckets& b, const History_rows& rows_of,
               const Story_text& story, const History_charts::Date_text& date, More more) {
    // The buckets, the date function and `more` are copied because the readout runs after the
    // filling call has returned. The rows and texts are only referred to, so they must still exist
    // when it runs.
    c.hover = [rows_p = &rows_of, &story, date, b, more](size_t i) -> std::vector<std::string> {
        const auto& rows = *rows_p;
        // The bucket's end is checked against the present row count, since the rows may have
        // become fewer since the chart was filled.
        if (i >= b.size() || b[i].second > rows.size()) return {};
        const auto& t = story;
        // The end is exclusive, so the last week is one before it. A stored week of 2 is passed on
        // as 3.
        const History_row& r = rows[b[i].second - 1];
        std::vector<std::string> out = {date(r.week + 1, r.month, r.year) + " · " +
                                        t.hist_age_axis + " " + std::to_string(r.age)};
        more(t, rows, b[i].first, b[i].second, out);
        return out;
    };
}

}  // namespace

void History_charts::Fill_worth(const Buckets& b) {
    const auto& t = t_;
    const auto& rows = rows_;
    History_chart& c = panel_.worth;
    c.title = t.hist_worth;
    // Each part becomes an area with one value per bucket, taken from the bucket's last week. Cash
    // is kept even when it is zero throughout, so at least one area remains.
    for (const Part& p : kParts) {
        History_chart::Series x{t.*p.name, p.color, true, {}};
        bool any = false;
        for (const auto& [first, last] : b) {
            // Converted before the sign is applied, so the lowest long cannot overflow here.
            double v = double(p.sign) * double(rows[last - 1].worth.*p.field);
            any |= v != 0;
            x.values.push_back(v);
        }
        // A class never held stays off the chart and its legend.
        if (any || p.color == History_chart::Cash) c.series.push_back(std::move(x));
    }
    // Not an area: the total is drawn as a line and stays out of the stack, which would otherwise
    // count the worth twice.
    History_chart::Series total{t.hist_worth, History_chart::Total, false, {}};
    for (const auto& [first, last] : b) total.values.push_back(double(rows[last - 1].worth.total));
    c.series.push_back(std::move(total));
    Set_axis(c, b);
    Set_hover(c, b, rows_, t_, date_,
              [](const Story_text& t, const auto& rows, size_t, size_t last, auto& out) {
                  const History_row& r = rows[last - 1];
                  out.push_back(t.Labelled(t.hist_worth, num::Group(r.worth.total)));
                  // Parts at zero in this week are left out, even if the chart draws them for
                  // other weeks. The loan shows as a negative figure, through Neg because this
                  // value is still an integer.
                  for (const Part& p : kParts)
                      if (int64_t v = r.worth.*p.field; v != 0)
                          out.push_back(t.Labelled(t.*p.name, num::Group(p.sign < 0 ? Neg(v) : v)));
              });
}

void History_charts::Fill_cash(const Buckets& b) {
    const auto& t = t_;
    const auto& rows = rows_;
    History_chart& c = panel_.cash;
    c.title = t.hist_cash;
    History_chart::Series x{t.hist_cash, History_chart::Cash, true, {}};
    for (const auto& [first, last] : b) x.values.push_back(double(rows[last - 1].worth.cash));
    c.series.push_back(std::move(x));
    Set_axis(c, b);
    Set_hover(c, b, rows_, t_, date_,
              [](const Story_text& t, const auto& rows, size_t, size_t last, auto& out) {
                  const History_row& r = rows[last - 1];
                  out.push_back(t.Labelled(t.hist_cash, num::Group(r.worth.cash)));
                  // Both figures belong to the bucket's last week alone; they are not summed over
                  // a longer bucket.
                  if (r.borrowed != 0)
                      out.push_back(t.Labelled(t.hist_borrowed, num::Group(r.borrowed)));
                  if (r.deposited != 0)
                      out.push_back(t.Labelled(t.hist_deposited, num::Group(r.deposited)));
              });
}

// Money flows are averaged over a bucket, not read from its last week: incomes of 100, 200 and 600
// give a point at 300. This keeps the figures weekly whatever the range, so Year and Life can be
// compared.
void History_charts::Fill_flow(const Buckets& b) {
    const auto& t = t_;
    const auto& rows = rows_;
    History_chart& c = panel_.flow;
    c.title = t.hist_flow;
    History_chart::Series in{t.hist_income, History_chart::Income, false, {}};
    History_chart::Series out{t.hist_spending, History_chart::Spending, false, {}};
    for (const auto& [first, last] : b) {
        // Summed as doubles, so large amounts cannot overflow an integer total.
        double si = 0, so = 0;
        for (size_t k = first; k < last; ++k) {
            si += double(rows[k].Income());
            so += double(rows[k].Spending());
        }
        in.values.push_back(si / double(last - first));
        out.values.push_back(so / double(last - first));
    }
    c.series.push_back(std::move(in));
    c.series.push_back(std::move(out));
    Set_axis(c, b);
    Set_hover(
        c, b, rows_, t_, date_,
        [](const Story_text& t, const auto& rows, size_t first, size_t last, auto& lines) {
            const History_row& r = rows[last - 1];
            size_t k = last - first;
            // A one-week bucket whose row is flagged kRebuilt has no breakdown to list, so the
            // readout ends with income given as unknown.
            if (k == 1 && (r.flags & History_row::kRebuilt)) {
                lines.push_back(t.Labelled(t.hist_income, t.hist_unknown));
                return;
            }
            // Tells the player that the figures below are averages, and over how many weeks; a
            // single week needs no such line.
            if (k > 1) lines.push_back(t.Labelled(t.hist_average, num::Int(int64_t(k))));
            // The weeks' average of each source and kind, and of the bank's moves.
            auto avg = [&](auto get) {
                // With one week in the bucket this is simply that week's figure, so the lines
                // below need no separate case.
                double s = 0;
                for (size_t j = first; j < last; ++j) s += double(get(rows[j]));
                return s / double(k);
            };
            lines.push_back(t.Labelled(
                t.hist_income, Money(avg([](const History_row& x) { return x.Income(); }))));
            // Indented under the income line. Sources that average zero are dropped to keep the
            // readout short.
            for (int j = 0; j < Ledger::kIn; ++j)
                if (double v = avg([j](const History_row& x) { return x.income[size_t(j)]; });
                    v != 0)
                    lines.push_back("  " + t.Labelled(t.*kIn[j], Money(v)));
            lines.push_back(t.Labelled(
                t.hist_spending, Money(avg([](const History_row& x) { return x.Spending(); }))));
            for (int j = 0; j < Ledger::kOut; ++j)
                if (double v = avg([j](const History_row& x) { return x.spending[size_t(j)]; });
                    v != 0)
                    lines.push_back("  " + t.Labelled(t.*kOut[j], Money(v)));
            if (double v = avg([](const History_row& x) { return x.borrowed; }); v != 0)
                lines.push_back(t.Labelled(t.hist_borrowed, Money(v)));
            if (double v = avg([](const History_row& x) { return x.deposited; }); v != 0)
                lines.push_back(t.Labelled(t.hist_deposited, Money(v)));
        });
}

// Health and happiness are standings, so each point takes the bucket's last week, as with worth
// and cash.
void History_charts::Fill_body(const Buckets& b) {
    const auto& t = t_;
    const auto& rows = rows_;
    History_chart& c = panel_.body;
    c.title = t.hist_body;
    // With fixed bounds a drop from 80 to 75 looks as small as it is; fitted to the values, it
    // could fill the whole chart.
    c.fixed_range = true;
    c.min = 0;
    c.max = 100;
    History_chart::Series h{t.hist_health, History_chart::Health, false, {}};
    History_chart::Series p{t.hist_happy, History_chart::Happiness, false, {}};
    for (const auto& [first, last] : b) {
        h.values.push_back(double(rows[last - 1].health));
        p.values.push_back(double(rows[last - 1].happines));
    }
    c.series.push_back(std::move(h));
    c.series.push_back(std::move(p));
    Set_axis(c, b);
    Set_hover(c, b, rows_, t_, date_,
              [](const Story_text& t, const auto& rows, size_t, size_t last, auto& out) {
                  const History_row& r = rows[last - 1];
                  // Only health and happiness are drawn; the other figures of that week appear in
                  // this readout alone, zeros included.
                  out.insert(out.end(), {t.Labelled(t.hist_health, Money(r.health)),
                                         t.Labelled(t.hist_happy, Money(r.happines)),
                                         t.Labelled(t.hist_renown, num::Group(r.renown)),
                                         t.Labelled(t.hist_influence, num::Group(r.in_points)),
                                         t.Labelled(t.hist_ap, num::Group(r.act_points)),
                                         t.Labelled(t.hist_score, num::Group(r.score))});
              });
}
