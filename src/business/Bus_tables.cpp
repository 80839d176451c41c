/*
 * Loads the business section of the configuration into fixed-size tables and rejects values the
 * formulas could not work with. Read passes Check to Once_per_config; Check walks the section one
 * kind of entry at a time, and Children collects the entries of each kind. An entry's position
 * among its kind is its table index, so reordering entries in the configuration changes their
 * meaning. A broken rule ends in cfg.Fail, so callers do not get a partly filled table.
 */
#include "business/Bus_tables.h"

#include <string>
#include <vector>

#include "core/Game_config.h"
#include "text/Text_manager.h"

namespace {
// The exact count is what lets Check index its arrays without a bounds test: one entry too many
// would write past the end, one too few would leave zeros.
std::vector<pugi::xml_node> Children(const Game_config& cfg, const pugi::xml_node& s,
                                     const char* child, size_t n) {
    std::vector<pugi::xml_node> rows;
    for (auto c = s.child(child); c; c = c.next_sibling(child)) rows.push_back(c);
    if (rows.size() != n)
        cfg.Fail(s, "expected " + std::to_string(n) + " <" + child + "> entries, found " +
                        std::to_string(rows.size()));
    return rows;
}
}  // namespace

const Bus_tables& Bus_tables::Read(const Game_config& cfg) {
    return Once_per_config<Bus_tables>(cfg, Check);
}

Bus_tables Bus_tables::Check(const Game_config& cfg) {
    Bus_tables t;
    auto s = cfg.Section("business");
    auto fraction = [&](const pugi::xml_node& n, const char* a) {
        float f = cfg.Float(n, a);
        // Written as a negated range test so that NaN fails too: every comparison with NaN is
        // false.
        if (!(f >= 0 && f <= 1)) cfg.Fail(n, std::string(a) + " must be a fraction 0..1");
        return f;
    };
    int i = 0;
    for (auto& r : Children(cfg, s, "size", kSizes)) {
        t.oborot_st[i] = cfg.Long(r, "oborot_st");
        t.porog_rent[i] = cfg.Long(r, "porog_rent");
        t.upgrade_levels[i] = cfg.Long(r, "upgrade_level");
        t.start_prices[i] = cfg.Long(r, "start_price");
        t.start_balance[i] = cfg.Long(r, "start_balance");
        t.salaries[i] = cfg.Long(r, "salary");
        t.stocks_av_start[i] = cfg.Long(r, "stocks");
        t.inv_prices[i] = cfg.Int(r, "inv_price");
        // The margin formula divides by (break-even - start), and the share
        // price divides by the share count.
        if (!(0 < t.oborot_st[i] && t.oborot_st[i] < t.porog_rent[i] &&
              t.porog_rent[i] < t.upgrade_levels[i]))
            cfg.Fail(r, "needs 0 < oborot_st < porog_rent < upgrade_level");
        // Sizes form an unbroken ladder: if size 0 ends at 5000, size 1 has to start at 5000. The
        // smallest size has nothing below it to match.
        if (i > 0 && t.upgrade_levels[i - 1] != t.oborot_st[i])
            cfg.Fail(r, "oborot_st must equal the upgrade_level of the size below");
        if (t.start_prices[i] <= 0 || t.start_balance[i] <= 0 || t.stocks_av_start[i] <= 0)
            cfg.Fail(r, "start_price, start_balance and stocks must be positive");
        if (t.salaries[i] < 0 || t.inv_prices[i] < 0)
            cfg.Fail(r, "salary and inv_price must not be negative");
        ++i;
    }
    i = 0;
    for (auto& r : Children(cfg, s, "industry", kTypes)) t.max_rents[i++] = fraction(r, "max_rent");
    i = 0;
    for (auto& r : Children(cfg, s, "strategy", kStrats)) {
        // Effort is a plain factor and may exceed 1, while wages must stay within 0..1.
        t.strat_effort[i] = cfg.Float(r, "effort");
        t.strat_wages[i] = fraction(r, "wages");
        if (t.strat_effort[i] < 0) cfg.Fail(r, "effort must not be negative");
        ++i;
    }
    i = 0;
    for (auto& r : Children(cfg, s, "skill", kSkill)) {
        t.bus_skill_saving[i] = fraction(r, "saving");
        t.bus_limits[i] = cfg.Int(r, "companies");
        if (t.bus_limits[i] < 1) cfg.Fail(r, "companies must be at least 1");
        ++i;
    }
    i = 0;
    for (auto& r : Children(cfg, s, "country", kCountries)) {
        t.share[i] = fraction(r, "founder_share");
        t.tax_rates[i] = fraction(r, "tax");
        ++i;
    }
    // Taking element 0 is valid because Children has already insisted on exactly one entry.
    auto inv = Children(cfg, s, "investors", 1)[0];
    t.inv_ap_price = cfg.Int(inv, "ap");
    auto fc = Children(cfg, s, "forecast", 1)[0];
    t.forecast_ap = cfg.Int(fc, "ap");
    t.forecast_ip = cfg.Int(fc, "ip");
    if (t.inv_ap_price < 0 || t.forecast_ap < 0 || t.forecast_ip < 0)
        cfg.Fail(fc, "prices must not be negative");
    i = 0;
    // The order here is the first index of staff_salary and has to match the order given in the
    // header; swapping two names would swap their salaries.
    static const char* kinds[kStaff] = {"acc", "lawyer", "manager", "PR", "security"};
    // Each entry is one level and holds an attribute for each kind, so the table is filled column
    // by column.
    for (auto& r : Children(cfg, s, "staff_salary", kLevels)) {
        for (int k = 0; k < kStaff; ++k) {
            t.staff_salary[k][i] = cfg.Long(r, kinds[k]);
            if (t.staff_salary[k][i] < 0) cfg.Fail(r, "salaries must not be negative");
            if (i == 0 && t.staff_salary[k][0] != 0)
                cfg.Fail(r, "level 0 (nobody hired) costs nothing");
        }
        ++i;
    }
    i = 0;
    for (auto& r : Children(cfg, s, "manag_skill", kSkill))
        t.skill_bonus[i++] = fraction(r, "staff_discount");
    return t;
}
