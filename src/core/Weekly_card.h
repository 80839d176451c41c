#pragma once
// What a weekly challenge's card claims, in lines a program reads at the
// foot of the card's text: the week, the goal, the seed, the name, the
// result, the diamonds the player began with, and the recording beside the
// card with its checksum. `weekly-fortune --headless --verify CARD` replays
// the recording and says whether it gives what the card claims.
#include <cstdint>
#include <string>
#include <string_view>

struct Weekly_card {
    std::string week, goal, name;
    uint64_t seed = 0;
    bool has_result = false;
    int64_t result = 0;
    int32_t diamonds = 0;
    std::string recording;  // a file name in the card's folder
    std::string checksum;

    static constexpr const char* mark = "card: weekly-fortune 1";
    static constexpr size_t max_bytes = 64 * 1024;

    // The claim's lines, with a line saying how to check them.
    std::string Claim() const;
    // Reads the claim from a card's text (its other lines are for people);
    // false, with the reason, when the claim is missing or malformed. The
    // recording must be a plain file name: a card never points elsewhere.
    static bool Parse(std::string_view text, Weekly_card& out, std::string& why);
};
