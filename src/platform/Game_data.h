#pragma once
// Where the game's own data is (the texts and the configuration): a folder
// named on the command line always, else <prefix>/share/weekly-fortune beside
// the running executable (so an installed or moved game finds its own), else
// the source tree of a build that is not installed.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

namespace game_data {

// The files that tell a data folder: the English texts and the configuration.
inline const std::filesystem::path kTexts = "Lang/EN.xml";
inline const std::filesystem::path kConfig = "config/game.xml";

struct Found {
    std::filesystem::path dir;                 // empty when no folder holds the file
    std::vector<std::filesystem::path> tried;  // every folder looked in, in order
    explicit operator bool() const { return !dir.empty(); }
};

// The folders looked in when none is named, in order.
std::vector<std::filesystem::path> Default_folders();

// The folder that holds `file` (a path inside a data folder, as kTexts): only
// `named` when it is given, else the first of Default_folders().
Found Find(const std::filesystem::path& file, const std::filesystem::path& named = {});

// The texts folder and the configuration file a run of the game uses.
struct Paths {
    std::filesystem::path resources, config;
};
// `resources` and `config` are the command line's (empty when not given;
// $WF_RESOURCES and $WF_CONFIG stand in for them). When the texts or the
// configuration cannot be found, says on `err` where it looked and returns
// nothing.
std::optional<Paths> Locate(const std::filesystem::path& resources,
                            const std::filesystem::path& config, std::ostream& err);

}  // namespace game_data
