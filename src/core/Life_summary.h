#pragma once
// A finished life in brief: what the hall of fame keeps, its place there,
// and its net worth week by week; and the widgets that show it at the end
// of the game (the end-of-game panel, or the menu after a bankruptcy).
#include <cstdint>
#include <string>
#include <vector>

#include "core/History_chart.h"
#include "core/History_row.h"
#include "persistence/Hall_of_fame.h"
#include "persistence/Lives_archive.h"
#include "platform/Ui_model.h"

class Story_text;
class Lives_text;
class Variables;

struct Life_summary {
    Fame_entry life;
    int rank = -1;  // place in the hall of fame from 0; -1 when not among the best
    struct Point {
        int32_t year = 0, age = 0;
        int64_t worth = 0;
    };
    std::vector<Point> curve;  // at most max_points, the whole life
    static constexpr size_t max_points = 480;

    // What the archive of past lives keeps beside the hall's figures.
    int64_t number = 0;  // the life's number in this data folder
    std::string identity;
    int64_t final_worth = 0;
    int32_t weeks = 0;
    std::vector<std::string> milestones;  // earned in this life, as earned
    Weekly_claim weekly;                  // the weekly challenge it was, if any
    std::string recording;                // a weekly challenge's, as played
    Past_life Past() const;

    // A life's summary from its record at the end and its weeks (the
    // standing at the end counts for the peak too).
    static Life_summary Of(const Variables& V, const History_header& h,
                           const History_rows& rows, Life_end how,
                           const std::string& today);
};

// Registered with the panel that shows them, after its own widgets; hidden
// until a life has ended (the chart also while the life has no week).
// "Year 2031 · Age 24": when a week of the history was.
std::string Year_and_age(const Story_text& t, int32_t year, int32_t age);
// A challenge's name and what it does, in the loaded language.
const std::string& Challenge_title(const Story_text& t, uint32_t challenge);
const std::string& Challenge_about(const Story_text& t, uint32_t challenge);
// "Thin markets, Hard start · Late starter": the rules a life is played by;
// "" for a standard life.
std::string Rules_names(const Story_text& t, uint32_t challenges,
                        const std::string& scenario_title);

struct Life_end_widgets {
    explicit Life_end_widgets(Widget_group* g);
    Label header;
    History_chart chart;
    Label peak, founded, goals, score, rank;
    // The challenges and the scenario, for a life that had them: a line of
    // its own, so that a standard life's panel reads as it always has.
    struct Rules_line : Widget_group {
        Label text{this, "text"};
    };
    List<Rules_line> rules;
    // How it was lived and what it earned, when the texts of lives are given.
    Label ribbon, milestones;

    void Fill(const Life_summary& s, const Story_text& t, const Lives_text* l = nullptr);
};
