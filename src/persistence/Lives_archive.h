#pragma once
// The archive of past lives, in the folder lives/ of the data directory:
// every life that ends (won, ended early, bankrupt, given up for a new game,
// or a weekly challenge played to its goal) keeps its summary and its weekly
// history there, two files a life:
//
//   lives/life-000012.xml   what the life was: name, figures, ribbon,
//                           milestones, the challenge it was
//   lives/life-000012.bin   its weeks, in the form of the life's history
//   lives/life-000012.rec   a weekly challenge's recording, as it was played
//
// The folder is bounded (Archive_bounds): the newest 100 lives, and no more than
// 48 MB together; the oldest go first. Its files are outside input (a
// player may copy them in): each is read bounded and checked, and a damaged
// or foreign one is left out with one line said, never a failed start.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/History_row.h"
#include "persistence/Hall_of_fame.h"
#include "persistence/History_file.h"

// The weekly challenge a life was played as.
struct Weekly_claim {
    std::string week;  // the ISO week, "2025-W07"; empty: no weekly challenge
    std::string goal;  // the goal's key
    uint64_t seed = 0;
    bool has_result = false;  // the goal's age was reached
    int64_t result = 0;       // what the goal measures, at its age
    std::string recording;    // the recording's file name, beside the card
    std::string checksum;     // of the recording's bytes
    int32_t diamonds = 0;     // diamonds when the life began
};

// One life of the archive.
struct Past_life {
    int64_t number = 0;    // from 1, in the order the lives began in this folder
    std::string identity;  // which life it is: the archive holds each once
    Fame_entry life;       // name, country, biography, age, ending, figures, ribbon
    int64_t final_worth = 0;
    int32_t weeks = 0;                    // weeks played
    std::vector<std::string> milestones;  // keys earned in this life, as earned
    Weekly_claim weekly;
};

// How much the archive keeps: the newest lives, and their bytes together.
struct Archive_bounds {
    size_t lives = 100;
    uintmax_t bytes = 48u << 20;
};

class Lives_archive {
public:
    static constexpr const char* folder = "lives";
    static constexpr size_t max_summary_bytes = 64 * 1024;
    static constexpr size_t max_milestones = 256;

    using Log = std::function<void(const std::string&)>;

    // The summaries in the folder, newest first; a file that cannot be read
    // is left out with one line to `log`.
    static std::vector<Past_life> List(const std::filesystem::path& data_dir, const Log& log = {});
    // One life by its number, with its weeks; nothing when it is not there
    // or its summary is damaged. Weeks that cannot be read are left empty,
    // with the reason in `why`.
    struct Loaded {
        Past_life life;
        History_header header;
        History_rows rows;
        std::string recording;  // a weekly challenge's; empty for another life
        std::string why;
    };
    static std::optional<Loaded> Load(const std::filesystem::path& data_dir, int64_t number,
                                      const Log& log = {});
    // Keeps a life: its weeks first, then its summary, each replaced
    // atomically; a life already kept under the same identity is replaced.
    // Then the oldest go until the folder is within its bounds. False, with
    // the reason, when a file could not be written.
    static bool Add(const std::filesystem::path& data_dir, const Past_life& p,
                    const History_header& h, const History_rows& rows,
                    const std::string& recording = {}, std::string* why = nullptr,
                    const Archive_bounds& bounds = {});
    static constexpr size_t max_recording_bytes = 32u << 20;

    // The summary's text, and back; Parse bounds nothing, List does.
    static std::string Text(const Past_life& p);
    static bool Parse(std::string_view text, Past_life& p, std::string& why);
    static std::string File_stem(int64_t number);  // "life-000012"
    // The highest number of a life in the folder, 0 when there is none.
    static int64_t Newest_number(const std::filesystem::path& data_dir);
};
