#pragma once
// The business engine: the weekly step of every company, the derived weekly
// rates the company panels show, and the guard of the next-move button while
// a company's account is negative.
#include <array>
#include <cstdint>

#include "business/Bus_tables.h"
#include "core/Controller.h"
#include "platform/Ui_model.h"

class Bus_set_tbl;
class Bus_manage_tbl;
class Bus_stocks_tbl;

struct Bus_data;

class Bus_manager : public Controller {
public:
    Bus_manager(Game_context& g, Bus_set_tbl& bus_set_tbl, Bus_manage_tbl& bus_manage_tbl,
                Bus_stocks_tbl& bus_stocks_tbl);
    void Next_move();
    // Recomputes the derived weekly rates of company `set` from its state.
    void Calculate(int set);
    // True when some company's account is negative.
    bool Check_bus_bankr();
    // Shows the warning frame and remembers that it was shown this turn.
    void Show_bankr_warn();
    // A copy of the starting turnover of each size.
    std::array<int64_t, 7> Get_ob_data() const { return oborot_st; }
    // A row of the company list: the management panel opens on that company.
    void Open_bus_man_tbl(int set);
    float St_price_calc(float ob_price, int bus_type, int forecast);
    float Obj_price_calc(int64_t oborot, int cnt, int64_t your_st, int64_t stocks_av) const;
    // Draws a new competitor activity for one industry.
    void Set_competition(int type);
    float Set_max_rent(int type) const;
    void Register(Commands& c) override;

    // The industry cycle (-1, 0, +1) and competitor activity (0..2) of a
    // company type; types outside 1..4 read agro.
    int Cycle(int type) const;
    int Compet(int type) const;
    int32_t& Compet_field(int type);

    std::array<int64_t, 7> oborot_st{}, porog_rent{}, upgrade_levels{};
    std::array<float, 5> max_rents{};
    std::array<float, 4> strat_effort{}, strat_wages{};
    std::array<float, 6> bus_skill_saving{};
    static constexpr float rent_start = -0.5f;
    std::array<float, 3> base_val{};

    bool bank_warned = false;
    bool bus_bankr = false;

    // The warning frame over the game screen: go on with the turn, or open
    // the companies.
    struct Warn_panel : Panel {
        Warn_panel() : Panel("Bus_bankr_warn") {}
        Label text_lbl{this, "message"};
        Button next_btn{this, "next_btn"};
        Button to_bus_btn{this, "to_bus_btn"};
    } bus_warn;
    // The warning's to-the-companies button.
    void Open_bus_tbl();

public:
    // Peers, wired by the scene.
    Bus_set_tbl& bus_set_tbl;
    Bus_manage_tbl& bus_manage_tbl;
    Bus_stocks_tbl& bus_stocks_tbl;
};
