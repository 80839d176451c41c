#pragma once
// Managing one company: who runs it, its salary, strategy and size, money in
// and out (put money, dividends, bought turnover, a company loan), its name,
// and forecasts that move its next share price.
#include <array>
#include <cstdint>
#include <string>

#include "business/Amount_ctl.h"
#include "business/Bus_tables.h"
#include "core/Controller.h"
#include "platform/Ui_model.h"

class Bus_manage_tbl;
class Bus_manager;
class Bus_set_tbl;
class Bus_stocks_tbl;
class Charecter_man;

// A forward declaration is enough because only pointers to Bus_data appear here; a source file
// that reads its fields needs the full type.
struct Bus_data;

// The company being managed, or null when the index does not name one.
Bus_data* Company_at(Variables& V, int i);

// The player's money into the company's account.
class Put_money_tbl : public Controller, public Panel {
public:
    Put_money_tbl(Game_context& g, Bus_manage_tbl& owner, Panel* parent);
    void Set_sum(float set);
    void Plus_1000();
    void Minus_1000();
    void Confrm();
    void Change_text();
    void Register(Commands& c) override;

    int switcher = 0;
    int64_t my_inp_sum = 0, max_sum = 0;
    Label header{this, "header"};
    Label sum_lbl{this, "sum"};
    Slider slider{this, "slider", Told_by{&sum_lbl}};
    Button minus_btn{this, "minus_btn"};
    Button plus_btn{this, "plus_btn"};
    Button loan_btn{this, "loan_btn"};
    Button close_btn{this, "close_btn"};
    Button confirm_btn{this, "confirm_btn"};
    // Must stay below `slider` and `my_inp_sum`: members are built in declaration order, and this
    // one is built from both. The same holds for `amount` in the other dialogs.
    Amount_ctl amount{slider, my_inp_sum};

    // The panel the dialog belongs to.
    Bus_manage_tbl& owner;
};

// A dividend from the company's account; the player receives their share
// after tax.
class Pay_div_tbl : public Controller, public Panel {
public:
    Pay_div_tbl(Game_context& g, Bus_manage_tbl& owner, Panel* parent);
    void Set_sum(float set);
    void Plus_1000();
    void Minus_1000();
    void Confirm();
    void Change_text();
    void Register(Commands& c) override;

    int switcher = 0;
    int64_t pay_sum = 0, your_share = 0, taxes_sum = 0;
    std::array<float, 3> tax_rates{};
    Label header{this, "header"};
    Label pay_lbl{this, "pay"};
    Label receive_lbl{this, "receive"};
    Label taxes_lbl{this, "taxes"};
    Slider slider{this, "slider", Told_by{&pay_lbl}};
    Button minus_btn{this, "minus_btn"};
    Button plus_btn{this, "plus_btn"};
    Button close_btn{this, "close_btn"};
    Button confirm_btn{this, "confirm_btn"};
    Amount_ctl amount{slider, pay_sum};

    // The panel the dialog belongs to.
    Bus_manage_tbl& owner;
};

// Money from the account buys turnover, 50 to 1.
class Upgr_ob_tbl : public Controller, public Panel {
public:
    Upgr_ob_tbl(Game_context& g, Bus_manage_tbl& owner, Panel* parent);
    void Set_sum(float set);
    void Plus_1000();
    void Minus_1000();
    void Confirm();
    void Change_text();
    void Register(Commands& c) override;

    int switcher = 0;
    int64_t pay_sum = 0, up_ob_sum = 0;
    Label header{this, "header"};
    Label pay_lbl{this, "pay"};
    Label grow_lbl{this, "grow"};
    Slider slider{this, "slider", Told_by{&pay_lbl}};
    Button minus_btn{this, "minus_btn"};
    Button plus_btn{this, "plus_btn"};
    Button close_btn{this, "close_btn"};
    Button confirm_btn{this, "confirm_btn"};
    Amount_ctl amount{slider, pay_sum};

    // The panel the dialog belongs to.
    Bus_manage_tbl& owner;
};

class Take_loan_bus : public Controller, public Panel {
public:
    Take_loan_bus(Game_context& g, Bus_manage_tbl& owner, Panel* parent);
    void Set_loan_sum(float set);
    void Set_max_loan_sum(int64_t set);
    void Plus_1000();
    void Minus_1000();
    void Confirm();
    void Change_text();
    void Terms_text();
    void Register(Commands& c) override;

    int64_t sum = 0;
    Label header{this, "header"};
    Label sum_lbl{this, "sum"};
    Slider slider{this, "slider", Told_by{&sum_lbl}};
    Button minus_btn{this, "minus_btn"};
    Button plus_btn{this, "plus_btn"};
    // The yearly rate and what the chosen sum costs the company a week.
    Label terms{this, "terms"};
    Button close_btn{this, "close_btn"};
    Button confirm_btn{this, "confirm_btn"};
    Amount_ctl amount{slider, sum};

    // The panel the dialog belongs to.
    Bus_manage_tbl& owner;
};

class Repay_loan_bus : public Controller, public Panel {
public:
    Repay_loan_bus(Game_context& g, Bus_manage_tbl& owner, Panel* parent);
    void Set_sum(float set);
    void Set_max_sum(int64_t set);
    void Plus_1000();
    void Minus_1000();
    void Confirm();
    void Change_text();
    void Register(Commands& c) override;

    int64_t repay_sum = 0;
    Label header{this, "header"};
    Label sum_lbl{this, "sum"};
    Slider slider{this, "slider", Told_by{&sum_lbl}};
    Button minus_btn{this, "minus_btn"};
    Button plus_btn{this, "plus_btn"};
    Button close_btn{this, "close_btn"};
    Button confirm_btn{this, "confirm_btn"};
    Amount_ctl amount{slider, repay_sum};

    // The panel the dialog belongs to.
    Bus_manage_tbl& owner;
};

// A published forecast shifts the company's next share-price draw.
class Forecast_bus_tbl : public Controller, public Panel {
public:
    Forecast_bus_tbl(Game_context& g, Bus_stocks_tbl& owner, Panel* parent);
    void Forecast(bool pos);
    void Register(Commands& c) override;

    int sw = 0;
    int32_t ap_price = 6, ip_price = 15;
    Label text_lbl{this, "text"};
    Button pos_btn{this, "pos_btn"};
    Button neg_btn{this, "neg_btn"};
    Button close_btn{this, "close_btn"};

    // The panel the dialog belongs to.
    Bus_stocks_tbl& owner;
};

// Naming a newly founded company.
class Input_name_tbl : public Controller, public Panel {
public:
    Input_name_tbl(Game_context& g, Bus_manage_tbl& owner, Panel* parent);
    void Set_name(const std::string& set);
    void Confirm_name();
    void Register(Commands& c) override;

    std::string company = "Default company";
    int sw = 0;
    // What the field shows: the last name accepted, or the language's own
    // for the start name.
    std::string Field_text() const;
    static constexpr size_t kMax_name = 24;
    Label caption{this, "caption"};
    Text_field field{this, "field"};
    // The company is paid for already: closing keeps the name it has.
    Label kept{this, "kept"};
    Button confirm_btn{this, "confirm_btn"};
    Button close_btn{this, "close_btn"};

    // The panel the dialog belongs to.
    Bus_manage_tbl& owner;
};

class Bus_manage_tbl : public Controller {
public:
    Bus_manage_tbl(Game_context& g, Bus_manager& bus_manager, Bus_set_tbl& bus_set_tbl,
                   Bus_stocks_tbl& bus_stocks_tbl, Charecter_man& charecter_man);

    void Set_strategy(int set);
    void Set_man_self(bool set);
    void Set_sal_pay(bool set);
    // A change of size swaps every per-size value the engine reads: the turnover cap, and the two
    // turnovers between which Calculate works out the margin.
    void Upgrade_bus();
    void Put_m();
    void Div_tbl();
    void Up_ob_tbl();
    void Open_loan_tbl();
    void Open_repay_tbl();
    void Take_loan(int64_t set);
    void Repay_loan(int64_t set);
    int64_t Calculate_loan_perc(int64_t set) const;
    void Change_text();
    // The upgrade button: asks first.
    void Open_up_tbl();
    void Trade_stocks();
    void Comp_list();
    // After the weekly step: dialogs opened on last week's numbers close,
    // the panel redraws (or goes back to the list if the company is gone).
    void Refresh_after_turn();
    void Register(Commands& c) override;

    int switcher = 0;
    // The founding tables this panel reads.
    std::array<int64_t, 7> start_balance{}, salaries{}, stocks_av_start{};

    struct Manage_panel : Panel {
        explicit Manage_panel(Panel* parent) : Panel("Bus_manage_tbl", parent) {}
        Label header{this, "header"};
        Label help{this, "help", Role::help};
        Label management{this, "management"};
        Label manage_pers_lbl{this, "manage_pers_lbl"};
        Toggle manage_personaly_tog{this, "manage_personaly_tog"};
        Label salary_lbl{this, "salary"};
        Label pay_salary_lbl{this, "pay_salary_lbl"};
        Toggle pay_salary_tog{this, "pay_salary_tog"};
        Label strat_caption{this, "strat_caption"};
        Dropdown strat_select{this, "strat_select", In_row{&strat_caption}};
        Label industry{this, "industry"};
        Label industry_state{this, "industry_state"};
        Label competitors{this, "competitors"};
        Label size{this, "size"};
        Button upgrade_btn{this, "upgrade_btn"};
        Label next_level{this, "next_level"};
        Label oborot{this, "oborot"};
        Button incr_oborot_btn{this, "incr_oborot_btn"};
        Label effort{this, "effort"};
        Label rentabeln{this, "rentabeln"};
        Label costs{this, "costs"};
        Label account{this, "account"};
        Button put_money_btn{this, "put_money_btn"};
        Button dividends_btn{this, "dividends_btn"};
        Label loan{this, "loan"};
        Label interest{this, "interest"};
        Button take_loan_btn{this, "take_loan_btn"};
        Button repay_btn{this, "repay_btn"};
        Button trade_stocks_btn{this, "trade_stocks_btn"};
        Button comp_list_btn{this, "comp_list_btn"};
    } panel;

    // The upgrade confirmation.
    struct Bus_up_tbl : Panel {
        explicit Bus_up_tbl(Panel* parent) : Panel("Bus_up_tbl", parent) {}
        Label text_lbl{this, "text"};
        Button close_btn{this, "close_btn"};
        Button confirm_btn{this, "confirm_btn"};
    } up_tbl{&panel};

    Put_money_tbl put_m_tbl{ctx, *this, &panel};
    Pay_div_tbl div_tbl{ctx, *this, &panel};
    Upgr_ob_tbl up_ob_tbl{ctx, *this, &panel};
    Take_loan_bus take_loan_tbl{ctx, *this, &panel};
    Repay_loan_bus repay_tbl{ctx, *this, &panel};
    Input_name_tbl name_tbl{ctx, *this, &panel};

    // Peers, wired by the scene.
    Bus_manager& bus_manager;
    Bus_set_tbl& bus_set_tbl;
    Bus_stocks_tbl& bus_stocks_tbl;
    Charecter_man& charecter_man;

private:
    // Look the company up afresh rather than keep the pointer: founding appends to V.bus_data and
    // a bankruptcy erases from it, and either can leave an old pointer dangling.
    Bus_data* Cur();
    // The recalculation has to come first, because the rates are stored values that do not follow
    // a change by themselves.
    void Recalc_and_redraw();
};
