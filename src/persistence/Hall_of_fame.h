#pragma once
// The ten best finished lives, kept across games in their own small file in
// the data directory (never in the save). Best means the highest score; a
// higher peak net worth breaks a tie, then the life finished first.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// How a life ended: won at 65, ended early after both goals, bankrupt,
// given up for a new game, or a weekly challenge played to its goal.
enum class Life_end { Won, Early, Bankrupt, Given_up, Challenge };

// One finished life, as the hall of fame and the end of a life show it.
struct Fame_entry {
    std::string name;
    int32_t country = 0;
    int32_t biography = -1;  // -1 when the history that knew it was lost
    int32_t age = 0;         // at the end
    Life_end ending = Life_end::Won;
    int64_t peak = 0;  // peak net worth, and when it came
    int32_t peak_age = 0, peak_year = 0;
    int64_t score = 0;
    int32_t founded = 0;  // companies founded
    bool warm_stopped = false, peace_achieved = false;
    std::string date;  // when it was played, YYYY-MM-DD ("" when not known)
    // The life's identity (Life_record), so that no life is kept twice; ""
    // for a life kept before lives had one.
    std::string id;
    // The challenges it was played with (Life_rules' bits) and the scenario
    // it started from, by name and title; none for a standard life.
    uint32_t challenges = 0;
    std::string scenario, scenario_title;
    std::string ribbon;  // one word for how it was lived, a ribbon's key ("" when none)
    // A weekly challenge's life: its ISO week ("2025-W07"), its goal's key
    // and what the goal measured. It goes into its week's table, not among
    // all lives; a challenge that never reached its goal goes into neither.
    std::string week, goal;
    int64_t result = 0;
};

namespace pugi {
class xml_node;
}

// The lives of one week's weekly challenge, every player's start the same,
// ranked by what its goal measures: the highest first.
struct Weekly_table {
    std::string week;                 // the ISO week, "2025-W07"
    std::string goal;                 // the goal's key
    std::vector<Fame_entry> entries;  // best first, at most max_entries
};

class Hall_of_fame {
public:
    static constexpr const char* filename = "Fame.xml";
    static constexpr size_t max_entries = 10;
    static constexpr size_t max_weeks = 26;
    static constexpr size_t max_bytes = 256 * 1024;
    // The figures a life is kept with are bounded to what the table shows
    // without squeezing its columns: no life of the game comes near them.
    static constexpr int64_t max_amount = 999'999'999'999;  // peak and score
    static constexpr int32_t max_age = 999;

    std::vector<Fame_entry> entries;  // best first, at most max_entries
    std::vector<Weekly_table> weeks;  // the newest week first, at most max_weeks

    // A missing file is an empty hall; a damaged one too, with `why` said.
    static Hall_of_fame Read(const std::filesystem::path& file, std::string* why = nullptr);
    // The file's text, and back; Parse bounds nothing, Read does.
    static Hall_of_fame Parse(std::string_view text, std::string* why = nullptr);
    std::string Text() const;
    // Atomic replace.
    bool Write(const std::filesystem::path& file) const;
    // Puts a life in its place, its figures bounded; its rank from 0, or -1
    // when it is not among the best. A life the hall holds already (the same
    // identity) is not added again: its rank is the one it has.
    int Add(const Fame_entry& e);
    // The rank of the life with this identity, or -1.
    int Rank_of(const std::string& id) const;
    // A weekly challenge's life (its week set) in its week's table, made
    // when it is the first, by its result; its rank there from 0, or -1
    // when it is not among the best, or its week's table is too old to keep.
    int Add_weekly(const Fame_entry& e);
    const Weekly_table* Week(std::string_view week) const;
    // Either table, by the life: a weekly challenge's, or all lives'.
    int Add_any(const Fame_entry& e);
    // A life with this identity is in one of the tables.
    bool Holds(const std::string& id) const;
    // Every life of every table.
    std::vector<Fame_entry> All() const;

    static bool Better(const Fame_entry& a, const Fame_entry& b);
    // A day of the calendar written YYYY-MM-DD, years 1 to 9999: the form
    // of the "played on" date.
    static bool Is_date(std::string_view d);
    // "won", "early", "bankrupt", "given_up", "challenge"
    static const char* Ending_name(Life_end e);
    static bool Ending_of(std::string_view name, Life_end& e);

    // One life as an element's attributes, and back: every attribute
    // checked, false when one cannot be read. The archive of past lives
    // keeps the same figures of every life.
    static bool Read_entry(const pugi::xml_node& n, Fame_entry& e);
    static void Write_entry(pugi::xml_node& n, const Fame_entry& e);
};
