#pragma once
// The personal staff panel: five kinds of employee, each hired at a level
// 1..5 on its own hire panel and fired from the main panel, and the weekly
// salary total.
#include <array>
#include <cstdint>

#include "business/Bus_tables.h"
#include "core/Controller.h"
#include "platform/Ui_model.h"

class Staff_move;

// One kind of employee on the staff panel.
struct Staff_line : Widget_group {
    Label name{this, "name"};
    Label current{this, "current"};
    Label descr{this, "descr"};
    Button hire_btn{this, "hire_btn"};
    Button fire_btn{this, "fire_btn"};
};

// One level of a hire panel.
struct Hire_row : Widget_group {
    Label level{this, "level"};
    Label salary{this, "salary"};
    Label bonus{this, "bonus"};
    Button hire_btn{this, "hire_btn"};
};

struct Hire_tbl : Panel {
    Hire_tbl(const char* n, Panel* parent) : Panel(n, parent) {}
    Label header{this, "header"};
    List<Hire_row> rows{this, "rows"};
    Button close_btn{this, "close_btn"};
};

class Staff_txt : public Controller {
public:
    // Order of the kinds everywhere: the staff panel, the no-fire flags.
    enum Kind { Acc, Law, Man, Pr, Sec, kKinds };

    Staff_txt(Game_context& g, Staff_move& staff_move);

    // total_staff_salary = the week's salaries after the management discount.
    void Calculate();
    void Change_text();
    // Each fire button takes a click only when there is someone to let go
    // and they were not hired this week; the button says why it does not.
    void Fire_state();

    void Open_acc_tbl() { Open_tbl(Acc); }
    void Open_law_tbl() { Open_tbl(Law); }
    void Open_man_tbl() { Open_tbl(Man); }
    void Open_pr_tbl() { Open_tbl(Pr); }
    void Open_sec_tbl() { Open_tbl(Sec); }
    void Hire_accountant(int setter) { Hire(Acc, setter); }
    void Hire_lawyer(int setter) { Hire(Law, setter); }
    void Hire_manager(int setter) { Hire(Man, setter); }
    void Hire_PR(int setter) { Hire(Pr, setter); }
    void Hire_security(int setter) { Hire(Sec, setter); }
    void Fire_acc() { Fire(Acc); }
    void Fire_lawyer() { Fire(Law); }
    void Fire_man() { Fire(Man); }
    void Fire_pr() { Fire(Pr); }
    void Fire_sec() { Fire(Sec); }

    void Register(Commands& c) override;

    // The level of a kind in the record.
    int32_t& Level(int kind);
    const std::array<int64_t, 6>& Salaries(int kind) const;
    // The salary of a kind at a level after the management discount.
    int64_t Discounted(int kind, int level) const;
    // The bonus row text of a kind at a level 1..5.
    std::string Bonus_text(int kind, int level) const;

    std::array<int64_t, 6> acc_salary{}, lawyer_salary{}, manager_salary{}, PR_salary{},
        security_salary{};
    std::array<float, 6> skill_bonus{};
    bool init_text = false;

    struct Staff_panel : Panel {
        Staff_panel() : Panel("Staff_txt") {}
        Label header{this, "header"};
        Label help{this, "help", Role::help};
        List<Staff_line> kinds{this, "kinds"};
        Hire_tbl acc_tbl{"acc_tbl", this};
        Hire_tbl law_tbl{"law_tbl", this};
        Hire_tbl man_tbl{"man_tbl", this};
        Hire_tbl pr_tbl{"pr_tbl", this};
        Hire_tbl sec_tbl{"sec_tbl", this};
        Hire_tbl& Tbl(int kind);
    } panel;

private:
    void Init_text();
    void Open_tbl(int kind);
    void Hire(int kind, int setter);
    void Fire(int kind);

public:
    // Peers, wired by the scene.
    Staff_move& staff_move;
};
