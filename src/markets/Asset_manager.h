#pragma once
// The asset list of the trading tab: the player's holdings, or every asset of
// one class, with price, average purchase price, quantity, unrealised gain
// and an arrow; the total gain; and the insider tip for sale. Picking a line
// opens the trading panel of that asset.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Controller.h"
#include "markets/Asset_class.h"
#include "markets/Asset_pref.h"
#include "platform/Ui_model.h"

class Court_events;
class PriceChanger;
class Trade_table_manager;

class Asset_manager : public Controller {
public:
    Asset_manager(Game_context& g, Court_events& court_events, PriceChanger& price_changer,
                  Trade_table_manager& trade_table_manager);

    // Scene start: the list is what the trading tab opens.
    void Start();
    void Set_industry(int set);
    void Sort_assets();
    void Change_text();
    // Sort_assets and Change_text as they stand now. Out of sight, the list
    // is written from a copy of today's figures when it is first read
    // (shown, printed, drawn, or one of its lines asked for), so that it
    // reads as it would have been written now. A continue refreshes so.
    void Refresh_list();
    void Insider_btn();
    void Calculate_earns();
    void Check_earns();
    void Call_table(int asset_set, int industry_set);
    // After the weekly price step: the open list and trading panel redraw.
    void Market_moved();
    // Back from the trading panel: the list is the tab's panel again.
    void Show_list();
    void Close_tbl();
    void Open_help();
    void Close_help();
    void Register(Commands& c) override;

    int industry = 0;          // 0 all assets held, 1..3 every asset of that class
    int insider_price = 20;    // influence points
    int insider_ap_price = 4;  // action points
    bool init_text = false;

    struct Asset_panel : Panel {
        Asset_panel() : Panel("asset_tbl") {}
        Label assets_header{this, "assets_header"};
        Button help_btn{this, "help_btn"};
        Dropdown industry_select{this, "industry_select"};
        Button insider_btn{this, "insider_btn"};
        Label total_earned_txt{this, "total_earned_txt"};
        Label asset_name_txt{this, "asset_name_txt"};
        Label curr_price_txt{this, "curr_price_txt"};
        Label bought_price_txt{this, "bought_price_txt"};
        Label quantity_txt{this, "quantity_txt"};
        Label earned_txt{this, "earned_txt"};
        Button close_m_tbl{this, "close_m_tbl"};
        // The shown lines, in the order crypto, commodities, stocks.
        List<Asset_pref> lines{
            this,
            "lines",
            {&asset_name_txt, &curr_price_txt, &bought_price_txt, &quantity_txt, &earned_txt}};

        struct Help_tbl : Panel {
            explicit Help_tbl(Panel* p) : Panel("asset_help_tbl", p) {}
            Label asset_help{this, "asset_help"};
            Button close_btn{this, "close_btn"};
        } help_tbl{this};
    } panel;

private:
    // The figures the list out of sight is to be written from.
    struct Figures {
        std::array<std::vector<float>, 4> prices, last_prices, avg;
        std::array<std::vector<int64_t>, 4> hold, earned;
        int64_t total_earned = 0;
    };
    // The lists of each class code (1..3) to write the lines from.
    using Class_set = std::array<assets::Class_lists, 4>;
    void Build_lines(const Class_set& lists);
    void Write_texts(int64_t total_earned);
    // Writes the noted list, if any: before anything else writes or reads it.
    void Write_noted();
    std::unique_ptr<Figures> noted_;

public:
    // Peers, wired by the scene.
    Court_events& court_events;
    PriceChanger& price_changer;
    Trade_table_manager& trade_table_manager;
};
