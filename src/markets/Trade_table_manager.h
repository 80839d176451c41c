#pragma once
// The trading panel of one asset: its 25-week price chart, its industry,
// dividends, the market's offer and demand, and the buy, sell and analyse
// buttons. An analysis reveals, by the analytics skill, what moves the price.
#include <array>

#include "core/Controller.h"
#include "platform/Ui_model.h"

class Asset_manager;
class Buy_scr;
class Sell_scr;

class Trade_table_manager : public Controller {
public:
    Trade_table_manager(Game_context& g, Asset_manager& asset_manager, Buy_scr& buy_scr,
                        Sell_scr& sell_scr);

    // Scene start: the fixed texts.
    void Start();
    void Set_vars(int asset, int industry);
    void Change_text();
    void Buy_tbl();
    void Sell_tbl();
    void Analyse();
    // Back to the asset list (the assets button and the close button).
    void Assets_btn();
    void Close_analys();
    // A dialog of this panel shown on its own (from the console, or to set
    // up a screenshot) brings the trading panel of its asset up under it.
    void Open_under(Panel& dialog, int asset, int industry);
    void Open_help();
    void Close_help();
    void Register(Commands& c) override;

    int indusrty = 0;
    int asset_num = 0;
    static constexpr std::array<int, 5> econ_ind{-2, -1, 0, 1, 2};
    // Position of an industry index (-1, 0, 1) in the state names.
    static constexpr std::array<int, 3> industr_names_ind{-1, 0, 1};

    struct Trade_panel : Panel {
        Trade_panel() : Panel("trade_tbl") {}
        Label table_header{this, "table_header"};
        // One block of labels per class; only the selected class's is
        // visible. Name and industry over the chart, the figures under it.
        Label crypto_name{this, "crypto_name"};
        Label commod_name{this, "commod_name"};
        Label stock_name{this, "stock_name"};
        Label commod_ind_txt{this, "commod_ind_txt"};
        Label stock_ind_branch_txt{this, "stock_ind_branch_txt"};
        Chart graph{this, "graph"};
        Label crypto_curr_price_txt{this, "crypto_curr_price_txt"};
        Label commod_curr_price_txt{this, "commod_curr_price_txt"};
        Label stock_cur_price_txt{this, "stock_cur_price_txt"};
        Label crypto_you_have_txt{this, "crypto_you_have_txt"};
        Label commod_you_have_txt{this, "commod_you_have_txt"};
        Label stock_you_have_txt{this, "stock_you_have_txt"};
        Label crypto_offer_txt{this, "crypto_offer_txt"};
        Label stock_offer_txt{this, "stock_offer_txt"};
        Label crypto_demand_txt{this, "crypto_demand_txt"};
        Label stock_demand_txt{this, "stock_demand_txt"};
        Label stock_divid_txt{this, "stock_divid_txt"};
        Label stock_div_pay_in_txt{this, "stock_div_pay_in_txt"};
        Label graphs_personal{this, "graphs_personal"};
        Button buy_btn{this, "buy_btn"};
        Button sell_btn{this, "sell_btn"};
        Button analyse_btn{this, "analyse_btn"};
        Button assets_btn{this, "assets_btn"};
        Button close_m_tbl{this, "close_m_tbl"};
        Button help_btn{this, "help_btn"};

        struct Analys_tbl : Panel {
            explicit Analys_tbl(Panel* p) : Panel("analys_tbl", p) {}
            Label asset_txt{this, "asset_txt"};
            Label sub_ind_txt{this, "sub_ind_txt"};
            Label trend_dir_txt{this, "trend_dir_txt"};
            Label trend_str_txt{this, "trend_str_txt"};
            Label trend_chng_txt{this, "trend_chng_txt"};
            Button close_btn{this, "close_btn"};
        } analys_tbl{this};

        struct Help_tbl : Panel {
            explicit Help_tbl(Panel* p) : Panel("trade_help", p) {}
            Label trade_help_txt{this, "trade_help_txt"};
            Button close_btn{this, "close_btn"};
        } help_tbl{this};
    } panel;

    // Hides every dialog of the panel.
    void Close_dialogs();

private:
    void Set_graph();
    void Analysis_result(int dir, int strength, float counter, int ind);

public:
    // Peers, wired by the scene.
    Asset_manager& asset_manager;
    Buy_scr& buy_scr;
    Sell_scr& sell_scr;
};
