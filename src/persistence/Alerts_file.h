#pragma once
// The player's price alerts on disk: a small file of their own beside the
// save, never inside it, and gone with it. Outside input like the save: read
// bounded, every alert checked, a damaged entry left out.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// "Tell me when the price of this asset goes above (or below) this price."
struct Price_alert {
    int32_t industry = 1;  // the trading panels' class code: 1 crypto, 2 commodity, 3 stock
    int32_t asset = 0;     // index in its class
    bool above = true;
    float price = 0;
    bool operator==(const Price_alert&) const = default;
};

class Alerts_file {
public:
    static constexpr const char* filename = "Alerts.xml";
    // As many as a player keeps an eye on; a longer file is no list of ours.
    static constexpr size_t max_alerts = 20;
    static constexpr size_t max_bytes = 16 * 1024;

    // A missing file holds no alerts; a damaged one gives what can be read,
    // with `why` said.
    static std::vector<Price_alert> Read(const std::filesystem::path& file,
                                         std::string* why = nullptr);
    static std::vector<Price_alert> Parse(std::string_view text, std::string* why = nullptr);
    static std::string Text(const std::vector<Price_alert>& alerts);
    // Atomic replace; the reason in *why when the disk refuses.
    static bool Write(const std::filesystem::path& file, const std::vector<Price_alert>& alerts,
                      std::string* why = nullptr);
    // The alerts go with the save: deleted whenever the save is.
    static void Delete(const std::filesystem::path& data_dir);
    // An alert the game can watch: a known class and asset, a price above 0.
    static bool Valid(const Price_alert& a);
};
