#pragma once
// One life of a balance run: a new game played by one strategy from its first
// week to its end, and what the report needs to know about it.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct Life_plan {
    std::string strategy;
    uint64_t seed = 1;
    int country = 0;
    int biogr = 0;
    int max_weeks = 2600;  // a whole life is about 2,450 weeks
    std::filesystem::path data_dir;
    std::filesystem::path resources;
    std::filesystem::path config;
    // The rules of the life as the console's `new` takes them after the
    // name: challenges and scenario=NAME; none for the standard game.
    std::vector<std::string> rules;
    bool trace = false;  // one line a week on standard error
};

struct Life_result {
    enum End { Won, Bankrupt, Cut, Jammed, Crashed };
    static constexpr int kFirstAge = 18, kLastAge = 64;
    static constexpr int kAges = kLastAge - kFirstAge + 1;
    static constexpr int64_t kNone = INT64_MIN;  // not alive at that age

    std::string strategy;
    uint64_t seed = 0;
    int country = 0, biogr = 0;
    End end = Cut;
    int end_age = 0;
    int weeks = 0;
    int64_t score = 0;
    int goals_age = -1;               // age at which both global goals were reached
    float health = 0, happiness = 0;  // averages over the life's weeks
    int64_t top_bonus = 0;            // money won by promotion bonuses at the top of the ladder
    int64_t top_ip = 0;               // influence points spent on contracts there
    int ill = 0;                      // times the character fell ill
    int ill_50 = 0, weeks_50 = 0;     // illnesses and weeks played from 50 on
    // Net worth when the age was first reached.
    std::array<int64_t, kAges> net_worth;
    std::string note;  // why a life jammed or crashed

    Life_result() { net_worth.fill(kNone); }
    // Nothing played yet, but which life it is: strategy, seed, country, biography.
    explicit Life_result(const Life_plan& plan);

    // One line of text, and back: how a worker hands its result over.
    std::string Line() const;
    static bool From_line(const std::string& line, Life_result& out);
    static const char* End_name(End e);
};

// Plays the life; never throws (a failure is a Crashed result).
Life_result Play_life(const Life_plan& plan);
