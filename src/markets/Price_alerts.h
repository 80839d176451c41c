#pragma once
// Price alerts: "tell me when the price goes above (or below) this". Set on
// an asset's trading panel, listed on the Trading tab, watched after every
// week: an alert whose price is crossed shows its notice and goes. They are
// kept in a file of their own beside the save (Alerts_file), gone with it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Controller.h"
#include "persistence/Alerts_file.h"
#include "platform/Ui_model.h"

class Play_text;
class Trade_table_manager;

// One alert of a list: what it waits for, and a way to drop it.
struct Alert_line : Widget_group {
    Label text{this, "text"};
    Button remove_btn{this, "remove_btn"};
    size_t index = 0;  // in Price_alerts::alerts
};

class Price_alerts : public Controller {
public:
    Price_alerts(Game_context& g, const Play_text& play_text,
                 Trade_table_manager& trade_table_manager);

    // Scene start: a continued game reads its alerts, a new game has none.
    void Start();
    // The trading panel's alert: the price as typed (in the language's
    // marks), then above or below it, for the asset the panel shows.
    void Set_price(const std::string& typed);
    void Add_above();
    void Add_below();
    // An alert on any asset, by class code and index. Refused with a notice
    // (and nothing kept) when the price is not above 0, when the price is
    // already past it, or when the list is full.
    void Add(int industry, int asset, bool above, float price);
    // Drops the alert at index i of the whole list.
    void Remove(int i);
    // The week's last look, after its save: every alert whose price has
    // been crossed shows its notice and is dropped.
    void Check();
    // Redraws both panels; the trading panel's for the asset it shows now.
    void Change_text();
    void Register(Commands& c) override;

    // Under the trading panel: the alerts of its asset and a new one.
    struct Alert_panel : Panel {
        Alert_panel() : Panel("alert_tbl") {}
        Label header{this, "header"};
        Label help{this, "help"};
        Text_field price{this, "price"};
        Button above_btn{this, "above_btn"};
        Button below_btn{this, "below_btn"};
        List<Alert_line> lines{this, "lines"};
    } alert_tbl;
    // On the Trading tab: every alert.
    struct Alerts_list : Panel {
        Alerts_list() : Panel("alerts_list") {}
        Label header{this, "header"};
        Label none{this, "none"};
        List<Alert_line> lines{this, "lines"};
    } alerts_list;

    std::vector<Price_alert> alerts;
    float typed_price = 0;  // 0 when what was typed is no price

    // The price a player typed, in the marks of the language shown: its
    // group marks and blanks left out, its decimal mark read as the point.
    static bool Parse_typed(const std::string& typed, float& out);

private:
    float Price_of(const Price_alert& a) const;
    std::string Line(const Price_alert& a) const;
    // Refills a list. Its old lines are kept until the next refill: the
    // remove button that asked for this one is still running.
    void Fill(List<Alert_line>& list, std::vector<std::unique_ptr<Alert_line>>& retired,
              bool only_shown_asset);
    void Write();
    int shown_industry_ = -1, shown_asset_ = -1;  // the asset alert_tbl was filled for
    bool told_failure_ = false;
    std::vector<std::unique_ptr<Alert_line>> retired_tbl_, retired_list_;

public:
    // Peers, wired by the scene.
    const Play_text& pt;
    Trade_table_manager& trade_table_manager;
};
