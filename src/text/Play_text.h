#pragma once
// The texts of Play on (several weeks in a row until something needs the
// player) and of the price alerts, read from the same language resources as
// the rest of the game. The controllers compose them; the console prints
// them as the window shows them.
#include <filesystem>
#include <string>
#include <vector>

// clang-format off
#define WF_PLAY_TEXTS(X) \
    X(po_play_on) X(po_weeks4) X(po_weeks13) X(po_year) X(po_until) X(po_stop) X(po_progress) \
    X(po_progress_until) X(po_stops_btn) X(po_stops_header) X(po_stops_help) X(po_floor_auto) \
    X(po_floor) X(po_floor_now) X(po_points) X(po_quiet) X(po_played) X(po_line) \
    X(po_r_illness) X(po_r_grow_up) X(po_r_bus_bankrupt) X(po_r_bond_default) \
    X(po_r_stock_bankrupt) X(po_r_fine) X(po_r_alert) X(po_r_notice) X(po_r_negative) \
    X(po_r_bus_warn) X(po_r_early_end) X(po_r_won) X(po_r_rate) X(po_r_panel) X(po_r_floor) \
    X(po_r_deposit) X(po_r_bond_due) X(po_r_shares) X(po_r_goal) X(po_r_election_same) \
    X(po_r_election_new) X(po_r_points) X(po_r_player) X(po_r_limit) \
    X(po_k_illness) X(po_k_grow_up) X(po_k_bus_bankrupt) X(po_k_bond_default) \
    X(po_k_stock_bankrupt) X(po_k_fine) X(po_k_alert) X(po_k_notice) X(po_k_deposit) \
    X(po_k_bond_due) X(po_k_shares) X(po_k_goal) X(po_k_election) \
    X(po_card_header) X(po_card_cash) X(po_card_calm) \
    X(alert_header) X(alert_help) X(alert_price) X(alert_above) X(alert_below) X(alert_list) \
    X(alert_none) X(alert_line_above) X(alert_line_below) X(alert_remove) X(alert_fired_above) \
    X(alert_fired_below) X(alert_is_above) X(alert_is_below) X(alert_no_price) X(alert_limit) \
    X(alert_write_fail)
// clang-format on

class Play_text {
public:
#define WF_PLAY_DECLARE(name) std::string name;
    WF_PLAY_TEXTS(WF_PLAY_DECLARE)
#undef WF_PLAY_DECLARE

    // The texts of language `lang` (an index of Text_manager::lang_codes)
    // from resources/Lang/<code>.xml; English where that resource is
    // missing or broken. Every text is emptied first.
    void Load(const std::filesystem::path& resources, int lang);
    int lang = 0;  // the language loaded

    // Every key, for the catalogue's checks and the identity resource.
    static const std::vector<std::string>& Keys();
};
