#include "text/Help_texts.h"

#include <algorithm>
#include <cmath>

#include "core/Game_config.h"
#include "platform/Number_format.h"

const Help_texts& Help_texts::Read(const Game_config& cfg) {
    return Once_per_config<Help_texts>(cfg, Check);
}

Help_texts Help_texts::Check(const Game_config& cfg) {
    // The same entries the trading, career, politics and business readers
    // take; those check the values, the help only quotes them.

    // A rate as percent, to a hundredth: 0.15f reads 15, not 15.0000006.
    auto percent = [](float rate) { return std::round(double(rate) * 10000) / 100; };
    std::vector<double> trade_taxes;
    for (const auto& r : cfg.Rows("taxes", "country", 3))
        trade_taxes.push_back(percent(cfg.Float(r, "trade")));

    const int32_t job_ap = cfg.Int(cfg.Section("career"), "job_ap_price");
    const int32_t period = cfg.Int(cfg.Rows("politics", "elections", 1)[0], "period");

    // The founder keeps a share that depends on the country, and the
    // business skill (0..5) sets how many companies may be owned: the help
    // names the range of each.
    std::vector<double> shares, companies;
    for (const auto& r : cfg.Rows("business", "country", 3))
        shares.push_back(percent(cfg.Float(r, "founder_share")));
    for (const auto& r : cfg.Rows("business", "skill", 6))
        companies.push_back(cfg.Int(r, "companies"));
    const auto [share_lo, share_hi] = std::minmax_element(shares.begin(), shares.end());
    const auto [fewest, most] = std::minmax_element(companies.begin(), companies.end());
    const auto forecast = cfg.Rows("business", "forecast", 1)[0];

    Help_texts h;
    h.entries = {
        {"trade_help", &Text_manager::trade_help, trade_taxes},
        {"job_help", &Text_manager::job_help, {double(job_ap)}},
        {"polit_help1", &Text_manager::polit_help1, {double(period)}},
        {"bus_help_1", &Text_manager::bus_help_1, {*share_lo, *share_hi, *fewest, *most}},
        {"bus_help_3",
         &Text_manager::bus_help_3,
         {double(cfg.Int(forecast, "ap")), double(cfg.Int(forecast, "ip"))}},
    };
    return h;
}

std::string Help_texts::Fill(const Text_manager& t, std::string Text_manager::*text) const {
    const std::string& pattern = t.*text;
    // A text missing from the language file stays empty rather than
    // showing bare figures.
    if (pattern.empty()) return pattern;
    for (const Entry& e : entries) {
        if (e.text != text) continue;
        // At most two decimals, grouped, in the marks of the language the
        // sentence around them is written in.
        std::vector<std::string> figures;
        for (double f : e.figures) figures.push_back(num::Number(f));
        return t.Format(pattern, figures);
    }
    return pattern;
}
