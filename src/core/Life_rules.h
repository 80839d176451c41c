#pragma once
// The rules a life is played by beyond the standard game: the challenges
// chosen at its start and the scenario it started from. They are kept in a
// small file of their own beside the save (never inside it), written when
// the life starts and deleted with the save; a standard life has no such
// file, so its data folder is exactly what it always was.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class Game_config;

struct Life_rules {
    enum Challenge : uint32_t {
        Thin_markets = 1u << 0,   // a limit on the worth of each commodity held
        Costly_goals = 1u << 1,   // the two global projects cost many times more
        Wear_and_tear = 1u << 2,  // health wears down every week from middle age
        Hard_start = 1u << 3,     // no biography's head start, a hard job search
    };
    static constexpr std::array<Challenge, 4> kChallenges{Thin_markets, Costly_goals, Wear_and_tear,
                                                          Hard_start};
    static constexpr const char* filename = "Life_rules.xml";
    static constexpr size_t max_bytes = 64 * 1024;

    uint32_t challenges = 0;
    // The scenario's name (its file's, without ".xml"); empty: the standard start.
    std::string scenario;
    // Its title as the new-game panel showed it, for the lists that name it.
    std::string scenario_title;
    // The scenario's changes to the configuration, as the life started with
    // them: a continued life is played by the rules it began with.
    std::string overlay;
    // Why the rules of a continued life could not be read (they are then
    // the standard ones); never written.
    std::string problem;

    bool Has(Challenge c) const { return (challenges & c) != 0; }
    bool Standard() const { return challenges == 0 && scenario.empty(); }
    // A challenge's word in files, recordings and the console: "thin_markets".
    static const char* Word(Challenge c);
    static bool From_word(std::string_view w, Challenge& c);
    // The challenges as words, one space apart, in their order ("" for none).
    std::string Words() const;
    // The words back; false for a word that names no challenge.
    static bool Parse_words(std::string_view words, uint32_t& out);

    // The file's text, and back (nothing, with the reason, when it is damaged).
    std::string Text() const;
    static bool Parse(std::string_view text, Life_rules& out, std::string& why);
    // The rules beside the save in dir: the standard ones when there is no
    // file; a damaged file gives the standard ones with `problem` said.
    static Life_rules Read(const std::filesystem::path& dir);
    // Atomic replace; false with the reason.
    bool Write(const std::filesystem::path& dir, std::string* why = nullptr) const;
    // The rules go with the save: deleted whenever it is.
    static void Delete(const std::filesystem::path& dir);

    // What the new-game panel has chosen for the next new game. Class-wide,
    // like the scene parameters the menu hands to the game scene.
    static Life_rules& Chosen();
    // The rules of the game scene about to start: the chosen ones for a new
    // game, else those kept beside the save.
    static Life_rules For_scene(const std::filesystem::path& dir, bool continued);
};

// The values of the challenges, from the configuration's <challenges>
// section, checked once per configuration.
struct Challenge_values {
    // Thin markets: the most a commodity may be worth in the player's hands
    // after a purchase, at the price paid.
    int64_t commodity_limit = 0;
    // Costly goals: the factor on the price of each global project.
    int64_t goals_factor = 1;
    // Wear and tear: health lost every week from this age on, and more with
    // food or a home below what the age expects.
    int32_t wear_from_age = 0;
    float wear_weekly = 0, wear_poor_food = 0, wear_poor_house = 0;
    // Hard start: the chance that a job search finds a job.
    float hard_job_chance = 0;

    static const Challenge_values& Of(const Game_config& cfg);
};
