#pragma once
// The game screen's configuration (assets/config/game.xml): the starting
// record of a new game and the tables left to us, read once at scene start
// and checked for the lengths and orders the game expects. Subsystems read
// their own sections from `doc` through the helpers below.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Variables.h"

struct Config_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Game_config {
public:
    // Reads and checks the file; throws Config_error naming the file, the
    // entry and what is wrong.
    explicit Game_config(const std::filesystem::path& file);
    // The same from the file's text.
    Game_config(const std::filesystem::path& file, std::string_view text);
    // The file read and checked as by the constructor, shared: a scene that
    // starts on a file whose text has not changed since the last one takes
    // the configuration already checked.
    static std::shared_ptr<const Game_config> Shared(const std::filesystem::path& file);
    // The shipped configuration: $WF_CONFIG, else config/game.xml of the game's
    // data folder (platform/Game_data.h).
    static std::filesystem::path Default_path();

    // Writes the starting record of a new game into V.
    void Apply_start(Variables& V) const;

    std::filesystem::path file;
    pugi::xml_document doc;
    // Tells configurations apart for what is worked out from one once.
    uint64_t serial = 0;
    Variables start;  // the starting values, checked
    std::vector<std::string> crypto_names, stock_names;
    std::vector<float> lower_crypto_lims, lower_commod_lims, upper_commod_lims;
    // Tax on dividends, by the player's country (0..2).
    std::array<float, 3> dividend_taxes{};
    int diamond_reward = 0;
    std::string store_url, dev_url;

    // Section access for subsystems: the named child of the root, or a
    // Config_error when it is missing.
    pugi::xml_node Section(const char* name) const;
    // Attribute readers that throw Config_error with the entry's path.
    float Float(const pugi::xml_node& n, const char* attr) const;
    int64_t Long(const pugi::xml_node& n, const char* attr) const;
    int32_t Int(const pugi::xml_node& n, const char* attr) const;
    bool Bool(const pugi::xml_node& n, const char* attr) const;
    std::string String(const pugi::xml_node& n, const char* attr) const;
    // The children of a section named `child`, checked to number exactly n.
    std::vector<pugi::xml_node> Rows(const char* section, const char* child, size_t n) const;
    [[noreturn]] void Fail(const pugi::xml_node& n, const std::string& what) const;
};

// Tables read and checked out of a configuration, worked out once per
// configuration (by its serial) and handed to every scene built from it:
// several controllers read the same tables at each scene start. `read` is
// called again for a configuration without a serial.
template <class T, class Read>
const T& Once_per_config(const Game_config& cfg, Read read) {
    static uint64_t kept_serial = 0;
    static T kept;
    if (cfg.serial == 0 || cfg.serial != kept_serial) {
        kept = read(cfg);
        kept_serial = cfg.serial;
    }
    return kept;
}
