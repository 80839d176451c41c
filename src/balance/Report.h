#pragma once
// The outcome of a balance run per strategy: how many lives reach 65, how
// many go bankrupt and when, the spread of net worth at 30, 45 and 64, the
// global goals, the score and the character's condition. As a text table,
// as CSV, and as the series the chart draws.
#include <array>
#include <string>
#include <vector>

#include "balance/Life.h"

struct Spread {
    double p10 = 0, p50 = 0, p90 = 0;
    int n = 0;  // lives the figures are taken over; 0: none
};

struct Strategy_summary {
    std::string name;
    int lives = 0;
    int won = 0, bankrupt = 0, cut = 0, jammed = 0, crashed = 0;
    double bankrupt_age = 0;           // median age of the bankrupt lives
    double bankrupt_weeks = 0;         // and median weeks they played
    int bankrupt_first = 0;            // the fewest weeks a bankrupt life played
    std::array<Spread, 3> net_worth;   // at 30, 45, 64: lives alive at that age
    int goals = 0;                     // lives that reached both global goals
    double goals_age = 0;              // median age they did
    double score = 0;                  // median final score
    double health = 0, happiness = 0;  // medians of each life's average
    // Illnesses a year from 50 on: the median over the lives that lived a
    // year or more past 50 (how many they were).
    double ill_50 = 0;
    int ill_50_lives = 0;
    double top_bonus = 0;  // median promotion-bonus money at the top, lives that had any
    int top_bonus_lives = 0;
    // Influence points put into contracts at the top: the median over the
    // lives that had bonuses, and the bonus money per point over all of them.
    double top_ip = 0;
    double money_per_ip = 0;
    std::array<Spread, Life_result::kAges> by_age;  // the chart's series
};

class Report {
public:
    static constexpr std::array<int, 3> kAges{30, 45, 64};

    // Lives grouped by strategy, in the order given (unknown names last).
    static std::vector<Strategy_summary> Summarise(const std::vector<Life_result>& lives,
                                                   const std::vector<std::string>& order);
    static std::string Text(const std::vector<Strategy_summary>& s);
    static std::string Csv(const std::vector<Strategy_summary>& s);
    // One row per life, for a closer look or another tool.
    static std::string Lives_csv(const std::vector<Life_result>& lives);
    // Lives that jammed or crashed, with the seed to replay them by.
    static std::string Problems(const std::vector<Life_result>& lives);

    // The p-th percentile (0..100) of the values, linear between ranks.
    static double Percentile(std::vector<double> v, double p);
    static Spread Spread_of(std::vector<double> v);
    // "6.8 M", "707 B", "2,741 T": money in a few characters.
    static std::string Short_money(double v);
};
