#pragma once
// The milestones kept across lives, in their own small file in the data
// directory (never in the save): when and in which life each was first
// earned and how many lives have earned it; the count that numbers the
// lives of this folder; and what the life being played has earned so far,
// with the few things it counts that the record does not keep (illnesses,
// bonds paid at term, crises lived through).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct Milestone_earned {
    std::string key;
    // When it was first earned: the day it was played, in which life (its
    // number and name), and the character's age and the game's year then.
    std::string date;
    int64_t life = 0;
    std::string name;
    int32_t age = 0, year = 0;
    int32_t lives = 0;      // how many lives have earned it
    int64_t last_life = 0;  // the latest of them, so that a life counts once
};

// The life being played, as far as the milestones follow it.
struct Life_progress {
    int64_t life = 0;  // its number; 0 before the first week
    int32_t illnesses = 0;
    int32_t bonds_to_term = 0;  // bonds paid back at their term
    int32_t crises = 0;         // crises lived through with the net worth higher at their end
    bool in_crisis = false;
    int64_t crisis_worth = 0;         // net worth when the crisis began
    std::vector<std::string> earned;  // milestones of this life, as earned
};

class Milestone_file {
public:
    static constexpr const char* filename = "Milestones.xml";
    static constexpr size_t max_bytes = 256 * 1024;
    static constexpr size_t max_entries = 512;

    int64_t next_life = 1;                 // the number the next life begun gets
    std::vector<Milestone_earned> earned;  // in the order first earned
    Life_progress current;

    // A missing file is an empty record; a damaged one too, with `why` said.
    static Milestone_file Read(const std::filesystem::path& file, std::string* why = nullptr);
    static Milestone_file Parse(std::string_view text, std::string* why = nullptr);
    std::string Text() const;
    // Atomic replace; false with the reason.
    bool Write(const std::filesystem::path& file, std::string* why = nullptr) const;

    const Milestone_earned* Find(std::string_view key) const;
    // The milestone earned by the current life: first earned ever (when no
    // life had it), one life more, and the life's own list. False when the
    // current life has it already.
    bool Earn(std::string_view key, const std::string& name, int32_t age, int32_t year,
              const std::string& date);

    // The number of a life begun now, taken from the file (which is written
    // back with the next number) and past `at_least` (the archive's newest
    // life, so that a lost file never numbers a new life as a kept one);
    // the current life's progress starts anew.
    static int64_t Take_life_number(const std::filesystem::path& data_dir, int64_t at_least,
                                    std::string* why = nullptr);
};
