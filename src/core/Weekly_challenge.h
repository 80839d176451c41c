#pragma once
// The weekly challenge: the same start for every player in a calendar week,
// with no network: the seed of the random source, the country, the biography
// and one goal come from the ISO year and week alone. The goal is measured
// the week the character reaches its age, which ends the challenge.
//
// A challenge life keeps, beside the save (never inside it, and gone with
// it), what it was started as and how many times a game scene has begun on
// it: each start seeds the random source anew from the challenge, so that
// a life continued after the game was closed replays as one. Everything the
// player does in it is written down as console commands (its recording), so
// that anyone can replay the recording and check the result its card claims.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Record_condition.h"

struct Iso_week {
    int32_t year = 0, week = 0;  // week 1..53
    std::string Text() const;    // "2025-W07"
    static std::optional<Iso_week> Parse(std::string_view text);
    // The ISO week of a day, "YYYY-MM-DD"; nothing for what is no day.
    static std::optional<Iso_week> Of_date(std::string_view date);
    // Its Monday, "YYYY-MM-DD".
    std::string Monday() const;
    bool operator==(const Iso_week&) const = default;
};

// A goal of the weekly challenge: at which age, and what is measured then
// (an expression over the record and the life's facts, as the milestones'
// conditions are written); the higher, the better.
struct Weekly_goal {
    std::string key;
    int32_t age = 0;
    std::string measure;
    Record_condition value;  // the measure, parsed
};

class Weekly_challenge {
public:
    static constexpr const char* filename = "Weekly.xml";
    static constexpr const char* log_name = "Weekly_play.txt";

    Iso_week week;
    uint64_t seed = 0;
    int32_t country = 0, biography = 0;
    Weekly_goal goal;
    std::string name;      // the character's name
    int32_t starts = 0;    // game scenes begun on this life so far
    int32_t diamonds = 0;  // the diamonds the player had when it began

    // The challenge of a week, from the goals of the data file in their
    // order; nothing when there are none.
    static std::optional<Weekly_challenge> For(Iso_week w, const std::vector<Weekly_goal>& goals);
    // The seed of the random source for the start-th game scene of the life.
    uint64_t Seed_of_start(int32_t start) const;

    // The file beside the save.
    std::string Text() const;
    static bool Parse(std::string_view text, const std::vector<Weekly_goal>& goals,
                      Weekly_challenge& out, std::string& why);
    static std::optional<Weekly_challenge> Read(const std::filesystem::path& dir,
                                                const std::vector<Weekly_goal>& goals,
                                                std::string* why = nullptr);
    bool Write(const std::filesystem::path& dir, std::string* why = nullptr) const;
    // Gone with the save, its recording too.
    static void Delete(const std::filesystem::path& dir);

    // The goals of the data file (its <goal> elements); throws
    // std::runtime_error naming the file and the fault.
    static std::vector<Weekly_goal> Read_goals(const std::filesystem::path& file);
    // The shipped goals, read once per run: resources/milestones.xml, else
    // the game's data folder; none when it cannot be read.
    static const std::vector<Weekly_goal>& Shipped_goals(const std::filesystem::path& resources);

    // What the menu starts next, for the game scene that begins it.
    static std::optional<Weekly_challenge>& Chosen();

    // ---- The recording ----
    // Starts one beside the save, its first command the challenge's start.
    static void Begin_log(const std::filesystem::path& dir, const Weekly_challenge& c);
    // Goes on with the one beside the save, if a challenge life is saved
    // there (`saved`: the save is there too): after a start of the game, a
    // line that says the game was closed and started again.
    static void Resume_log(const std::filesystem::path& dir, bool saved);
    // One command line, while a recording is on.
    static void Log(std::string_view line);
    static bool Logging();
    // The recording so far, and no more of it: the challenge has ended.
    static std::string End_log();

    // The check of a recording: FNV-1a, 64 bits, as 16 hexadecimal digits.
    static std::string Checksum(std::string_view bytes);

    // How the latest challenge of this run ended, for a replay that checks a card.
    struct Result {
        std::string week, goal, name;
        bool has_result = false;
        int64_t result = 0;
    };
    static std::optional<Result>& Last_result();
};
