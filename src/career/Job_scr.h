#pragma once
// The job: the ladder of positions and its weekly salary, looking for work,
// promotion, hard work, contracts, freelance orders on the side and
// quitting; and the career panel that offers them.
#include <array>
#include <cstdint>

#include "core/Controller.h"
#include "platform/Ui_model.h"

class Charecter_man;
class Skills;

struct Job_panel : Panel {
    Job_panel() : Panel("Job_scr") {}
    Label header{this, "header"};
    Label position{this, "position"};
    Label salary{this, "salary"};
    Label time{this, "time"};
    Button search_btn{this, "search_btn"};
    Button quit_btn{this, "quit_btn"};
    Button prom_btn{this, "prom_btn"};
    Button hard_btn{this, "hard_btn"};
    Button contract_btn{this, "contract_btn"};
    Label freel_header{this, "freel_header"};
    Label freel_payment{this, "freel_payment"};
    Dropdown freel_pay{this, "freel_pay", In_row{&freel_payment}};
    Label freel_chance{this, "freel_chance"};
    Button freel_btn{this, "freel_btn"};
    Label help{this, "help", Role::help};
    Button close_btn{this, "close_btn"};
};

class Job_scr;

// Sits on the career panel: each time the panel is shown it brings the
// panel's texts up to date.
class Job_trigger {
public:
    explicit Job_trigger(Job_scr& j) : job(j) {}
    void On_show();
    Job_scr& job;
};

class Job_scr : public Controller {
public:
    Job_scr(Game_context& g, Charecter_man& charecter_man, Skills& skills);
    // Game screen start: the panel's fixed texts.
    void Start();
    void Next_move();
    void Change_text();
    void Set_freelance_pay(int set);
    void Search_work();
    void Ask_prom();
    void Work_hard();
    void Get_contract();
    void Freelance();
    void Quit_job();
    void Register(Commands& c) override;

    // Weekly salary by position and freelance pay by level: configuration.
    std::array<int64_t, 6> salary{};
    std::array<int64_t, 6> freel_pay{};
    float skill_bonus = 0.22f;
    float payment_pen = 0.2f;
    int job_ap_price = 10;
    int job_search_ap = 8;
    // The chance that a search finds a job: one in two, less on a hard start.
    float search_chance = 0.5f;
    int work_hard_ap = 6;
    int contr_ip_price = 10;
    int freel_ap_price = 4;
    int64_t CEO_bonus = 450000;

    float free_jod_cnhs = 0;
    // Recomputes the freelance success chance from the skill and the pay.
    void Calc_freel_chance();

    Job_panel panel;
    Job_trigger trigger{*this};

private:
    int Pos() const;      // job_pos as a safe index into the ladder
    int Pay_set() const;  // freel_pay_set as a safe index into the pay list

public:
    // Peers, wired by the scene.
    Charecter_man& charecter_man;
    Skills& skills;
};
