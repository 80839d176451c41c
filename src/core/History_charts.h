#pragma once
// The charts of a life's history and the panel that holds them: net worth by
// asset class, cash, income against spending, health with happiness, over
// the last year, five years or the whole life. The History tab shows the
// life being played; a past life in the menu shows its own.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/History_chart.h"
#include "core/History_row.h"
#include "persistence/History_file.h"
#include "platform/Ui_model.h"

class Story_text;

struct History_panel : Panel {
    explicit History_panel(std::string name = "History_show", Panel* parent = nullptr)
        : Panel(std::move(name), parent) {}
    Label header{this, "header"};
    Button year_btn{this, "year_btn"};
    Button five_btn{this, "five_btn"};
    Button life_btn{this, "life_btn"};
    Label empty{this, "empty"};
    History_chart worth{this, "worth_chart"};
    History_chart cash{this, "cash_chart"};
    History_chart flow{this, "flow_chart"};
    History_chart body{this, "body_chart"};
};

class History_charts {
public:
    enum Range { Year, Five_years, Life };
    // Points a chart holds at most; longer ranges are summed up in buckets
    // of weeks (the last week's standing, the weeks' average money).
    static constexpr size_t max_points = 520;

    // A week's date as the language writes it ("Week 3, May 2031").
    using Date_text = std::function<std::string(int week, int month, int year)>;
    // The charts' readouts read `rows` and `t` when the pointer is over
    // them: both outlive what is filled, until the next fill.
    History_charts(History_panel& panel, const History_rows& rows, const Story_text& t,
                   Date_text date, int range);
    // Every text and chart of the panel, from the rows.
    void Fill();

private:
    using Buckets = std::vector<std::pair<size_t, size_t>>;  // [first, last) rows
    Buckets Make_buckets() const;
    void Fill_worth(const Buckets& b);
    void Fill_cash(const Buckets& b);
    void Fill_flow(const Buckets& b);
    void Fill_body(const Buckets& b);
    void Set_axis(History_chart& c, const Buckets& b);

    History_panel& panel_;
    const History_rows& rows_;
    const Story_text& t_;
    Date_text date_;
    int range_;
};
