#pragma once
// A chart of the life's history for the widget model: several named series
// over the same weeks (stacked areas or lines), the time axis's ticks in
// years and age, and the text a pointer over a week shows. The controller
// fills it; the window draws it; the console prints it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Ui_model.h"

struct History_chart : Widget {
    using Widget::Widget;

    // Which colour of the palette a series takes: the view maps them.
    enum Color {
        Cash,
        Crypto,
        Commod,
        Stocks,
        Bonds,
        Deposit,
        Estate,
        Companies,
        Loan,
        Total,
        Income,
        Spending,
        Health,
        Happiness,
        Worth /* net worth drawn alone */
    };
    struct Series {
        std::string name;
        Color color = Total;
        bool area = false;  // stacked with the other areas, from zero outwards
        std::vector<double> values;
    };
    // A mark on the time axis at a point: the calendar year and the age.
    struct Tick {
        double at = 0;  // point index, fractional between points
        int32_t year = 0, age = 0;
    };

    std::string title;
    std::vector<Series> series;
    std::vector<Tick> ticks;
    std::string year_caption, age_caption;  // the time axis's two rows
    // The value axis: fixed bounds (health 0..100) or fitted to the values.
    bool fixed_range = false;
    double min = 0, max = 0;
    // The figures of the week(s) behind a point, one line each.
    std::function<std::vector<std::string>(size_t point)> hover;
    int version = 0;  // bumped at every refill, so views can cache

    // Marks the time axis where a calendar year begins: every first, second,
    // fifth or tenth year, so that no more than max_ticks show. years and
    // ages hold each point's.
    void Set_ticks(const std::vector<int32_t>& years, const std::vector<int32_t>& ages,
                   size_t max_ticks = 8);
    size_t Points() const { return series.empty() ? 0 : series.front().values.size(); }
    void Print(std::vector<std::string>& out, const std::string& prefix) const override;
};
