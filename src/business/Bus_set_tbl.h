#pragma once
// The company list (one row per company, then the found button) and the
// founding panel: pay the full price, or bring in investors and keep part of
// the shares.
#include <array>
#include <cstdint>

#include "business/Bus_tables.h"
#include "core/Controller.h"
#include "platform/Ui_model.h"

class Bus_manage_tbl;
class Bus_manager;
class Bus_set_tbl;

// One row of the company list.
// The found button, a line of its own so that it comes after the rows.
struct Found_line : Widget_group {
    Button found_btn{this, "found_btn"};
};

struct Bus_cont_btn : Widget_group {
    int bus_num = 0;
    Label name{this, "name"};
    Label industry{this, "industry"};
    Label size{this, "size"};
    Label account{this, "account"};
    Button open_btn{this, "open_btn"};
};

class Open_bus_tbl : public Controller, public Panel {
public:
    Open_bus_tbl(Game_context& g, Bus_set_tbl& owner, Panel* parent);
    void Set_bus_type(int type);
    void Set_bus_size(int size);
    void Pay_for_bus();
    void Investors_bus();
    void Open_business(float share);
    // The investors button: shows the terms.
    void Open_investors();
    void Change_text();
    void Register(Commands& c) override;

    std::array<int64_t, 7> start_prices{}, start_balance{}, salaries{}, stocks_av_start{},
        start_oborot{};
    std::array<int32_t, 7> inv_prices{};
    std::array<float, 3> share{};
    // The name a company has until the player names it.
    static constexpr const char* kFounded_name = "Default business";
    int32_t inv_ap_price = 10;
    int bus_type = 0, bus_size = 0, inv_inp_price = 0;

    Label header{this, "header"};
    Label ind_lbl{this, "ind_lbl"};
    Dropdown type_dd{this, "type_dd", In_row{&ind_lbl}};
    Label size_lbl{this, "size_lbl"};
    Dropdown size_dd{this, "size_dd", In_row{&size_lbl}};
    Label price_lbl{this, "price"};
    // What the price buys: the company's first account and its weekly salary.
    Label terms{this, "terms"};
    Label descr{this, "descr"};
    // Before paying: the company is named next, and what it is called if not.
    Label name_note{this, "name_note"};
    Button close_btn{this, "close_btn"};
    Button investors_btn{this, "investors_btn"};
    Button pay_btn{this, "pay_btn"};

    struct Investor_terms : Panel {
        explicit Investor_terms(Panel* parent) : Panel("investor_terms", parent) {}
        Label head{this, "head"};
        Label terms{this, "terms"};
        Button close_btn{this, "close_btn"};
        Button confirm_btn{this, "confirm_btn"};
    } inv_tbl{this};

    // The business tab the dialog belongs to.
    Bus_set_tbl& owner;
};

// The business tab itself: the list stays underneath while a company's
// management or shares are open over it, as dialogs of this panel.
class Bus_set_tbl : public Controller {
public:
    Bus_set_tbl(Game_context& g, Bus_manager& bus_manager, Bus_manage_tbl& bus_manage_tbl);
    // The window's close button gets its text when the scene starts.
    void Start();
    void Change_text();
    void Start_new_bus();
    // A row's button (Bus_cont_btn.Open_bus_tbl).
    void Open_row(int row);
    void Register(Commands& c) override;

    std::array<int32_t, 6> bus_limits{};

    struct Set_panel : Panel {
        Set_panel() : Panel("Bus_set_tbl") {}
        Label header{this, "header"};
        Label help{this, "help", Role::help};
        List<Bus_cont_btn> rows{this, "rows"};
        List<Found_line> found{this, "found"};
        Button& found_btn() { return found[0].found_btn; }
    } panel;
    Open_bus_tbl open_tbl{ctx, *this, &panel};

    // Peers, wired by the scene.
    Bus_manager& bus_manager;
    Bus_manage_tbl& bus_manage_tbl;
};
