// The history chart's printed form: what it shows, in words and figures.
#include "core/History_chart.h"

#include <algorithm>

#include "platform/Number_format.h"
#include "text/Text_manager.h"

void History_chart::Print(std::vector<std::string>& out, const std::string& prefix) const {
    std::string s = prefix + name + ": " + title + ", " + std::to_string(Points()) + " points";
    for (const Series& x : series) {
        // A series without values prints a dash; a last value whose grouped text comes out empty
        // prints 0.
        std::string v = x.values.empty() ? std::string("-") : num::Group(x.values.back());
        s += "; " + x.name + " " + (v.empty() ? std::string("0") : v);
    }
    out.push_back(s + Suffix());
    if (ticks.empty()) return;
    std::string t = prefix + name + ".ticks:";
    for (const Tick& k : ticks) t += " " + std::to_string(k.year) + "/" + std::to_string(k.age);
    out.push_back(t);
}

void History_chart::Set_ticks(const std::vector<int32_t>& years, const std::vector<int32_t>& ages,
                              size_t max_ticks) {
    ticks.clear();
    size_t n = std::min(years.size(), ages.size());
    if (n == 0) return;
    std::vector<size_t> starts;
    // Point 0 has no predecessor to compare with, so it is not taken as a year's start.
    for (size_t i = 1; i < n; ++i)
        if (years[i] != years[i - 1]) starts.push_back(i);
    if (starts.empty()) {
        ticks.push_back({0, years[0], ages[0]});
        return;
    }
    // Tries coarser steps until the marks fit. Year starts 2031 to 2050 with room for 8 give 20
    // marks at step 1, 10 at step 2, and 4 at step 5, which is kept. A step that leaves no marks
    // is passed over too.
    for (int32_t step : {1, 2, 5, 10, 20, 50}) {
        std::vector<Tick> t;
        for (size_t i : starts)
            if (years[i] % step == 0) t.push_back({double(i), years[i], ages[i]});
        ticks = std::move(t);
        if (ticks.size() <= max_ticks && !ticks.empty()) return;
    }
}
