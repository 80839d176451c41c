#pragma once
// A scenario start: a partial configuration laid over the game's own
// (assets/config/game.xml), with a title, a line saying what it changes and
// a difficulty. The game's scenarios sit beside its configuration
// (scenarios/*.xml of the game's data folder), a player's own in the
// scenarios folder of the data directory. A scenario is checked like the
// configuration before it is offered; a bad file is refused with the file,
// the entry and what is wrong. docs/scenarios.md tells how to write one.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Game_config;

struct Scenario {
    // The element that holds a scenario's changes in the rules of a life.
    static constexpr const char* kOverlay = "overlay";
    static constexpr size_t max_bytes = 64 * 1024;
    static constexpr size_t max_files = 64;  // looked at in each folder
    static constexpr int kEasy = 1, kHard = 3;

    std::string name;  // the file's name without ".xml"
    std::filesystem::path file;
    // The game's texts of a shipped scenario ("student_loan" for the texts
    // scen_student_loan and scen_student_loan_about), or the file's own.
    std::string text_key;
    std::string title, about;
    int difficulty = 2;  // 1 easy .. 3 hard
    // The changes, as an <overlay> element holding the sections they touch.
    std::string overlay;

    // Letters a..z, digits, '-' and '_', at most 40 of them.
    static bool Valid_name(std::string_view name);

    // Reads a scenario file; false with "file: what is wrong". The changes
    // are checked against a configuration by Config.
    static bool Read(const std::filesystem::path& file, Scenario& out, std::string& why);
    // The same from a file's text, `file` giving its name.
    static bool Parse(const std::filesystem::path& file, std::string_view text, Scenario& out,
                      std::string& why);

    // The configuration of a life: the file `base` with `overlay` laid over
    // it, checked like the configuration (the base itself when there is no
    // overlay). Throws Config_error naming `origin`, the entry and the fault.
    static std::shared_ptr<const Game_config> Config(const std::filesystem::path& base,
                                                     const std::string& overlay,
                                                     const std::string& origin);

    // Where the game's scenarios are: beside its configuration folder.
    static std::filesystem::path Shipped_dir(const std::filesystem::path& config_file);
    // Where a player puts their own.
    static std::filesystem::path Own_dir(const std::filesystem::path& data_dir);

    struct Listing {
        std::vector<Scenario> found;       // in the order to offer them
        std::vector<std::string> refused;  // one line each: file, entry, fault
    };
    // The scenarios of the folders, read and laid over the configuration
    // `base`; a name taken by an earlier folder is refused in a later one.
    static Listing Find(const std::vector<std::filesystem::path>& dirs,
                        const std::filesystem::path& base);
};
