#pragma once
// The leisure panel: eight actions that trade action points, money, health,
// happiness and diamonds against each other, each confirmed on its own
// sub-panel; all but the potion once a turn.
#include <array>
#include <cstdint>

#include "core/Charecter_man.h"
#include "core/Controller.h"
#include "platform/Ui_model.h"

class Charecter_man;
class Saver;

// The confirmation sub-panel of one action: its terms and the confirm button.
struct Action_tbl : Panel {
    Action_tbl(const char* name, Panel* parent) : Panel(name, parent) {}
    Label title{this, "title"};
    Label terms{this, "terms"};
    Button confirm_btn{this, "confirm_btn"};
    Button close_btn{this, "close_btn"};
};

struct Actions_tbl : Panel {
    Actions_tbl() : Panel("Actions") {}
    Label header{this, "header"};
    Label health{this, "health"};
    Label happy{this, "happy"};
    Label ap{this, "ap"};
    Button less_sleep_btn{this, "less_sleep_btn"};
    Button less_ent_btn{this, "less_ent_btn"};
    Button party_btn{this, "party_btn"};
    Button videogames_btn{this, "videogames_btn"};
    Button sport_btn{this, "sport_btn"};
    Button doctor_btn{this, "doctor_btn"};
    Button vacation_btn{this, "vacation_btn"};
    Button potion_btn{this, "potion_btn"};
    Label help{this, "help", Role::help};
    Button close_btn{this, "close_btn"};

    Action_tbl less_sleep_tbl{"less_sleep_tbl", this};
    Action_tbl less_ent_tbl{"less_ent_tbl", this};
    Action_tbl party_tbl{"party_tbl", this};
    Action_tbl videogames_tbl{"videogames_tbl", this};
    Action_tbl sport_tbl{"sport_tbl", this};
    Action_tbl doctor_tbl{"doctor_tbl", this};
    Action_tbl vacation_tbl{"vacation_tbl", this};
    Action_tbl potion_tbl{"potion_tbl", this};
};

class Actions : public Controller {
public:
    Actions(Game_context& g, Charecter_man& charecter_man, Saver& saver);

    static constexpr int kActions = 8;
    enum Action { Sleep, No_fun, Party_n, Videog, Sport_n, Doctor_n, Vac, Potion_n };

    // Opens action num's sub-panel unless it was taken this turn.
    void Activate(int num);
    void Less_sleep();
    void Less_ent();
    void Party();
    void Videogames();
    void Sport();
    void Doctor();
    void Vacation();
    void Potion();
    void Next_move();
    void Calculate();
    void Change_text();
    void Register(Commands& c) override;

    // Age bracket of the doctor's fee: 0 below 25 … 4 from 55.
    int Bracket() const;

    static constexpr float sleep_h_price = 10;
    static constexpr int sleep_bonus_ap = 5;
    static constexpr float no_fun_h_price = 10;
    static constexpr int no_fun_bonus_ap = 5;
    static constexpr int party_ap_price = 4;
    static constexpr float party_h_bonus = 7;
    static constexpr int videog_ap_price = 3;
    static constexpr float videog_h_bonus = 3;
    static constexpr int sport_ap_price = 4;
    static constexpr float sport_hap_bonus = 3;
    static constexpr float sport_h_bonus = 3;
    static constexpr int doctor_ap_price = 2;
    static constexpr float doctor_h_bonus = 5;
    static constexpr int vac_ap_price = 10;
    static constexpr float vac_h_bonus = 15;
    static constexpr int potion_price = 2;

    static constexpr std::array<int64_t, 10> party_price{120,  150,  450,  700,   1200,
                                                         2000, 4000, 7000, 12000, 20000};
    static constexpr std::array<int64_t, 10> vac_price{650,   1300,  2000,  3500,  5000,
                                                       10000, 15000, 25000, 30000, 35000};
    static constexpr std::array<int64_t, 5> doc_price{600, 1200, 2500, 5000, 12000};
    static constexpr std::array<int64_t, 5> doc_price_ins{120, 250, 300, 350, 400};

    int64_t party_price_res = 0, vac_price_res = 0, doc_price_res = 0;
    std::array<bool, kActions> act_used{};
    bool init_text = false;

    Actions_tbl panel;
    std::array<Action_tbl*, kActions> sub_tables;
    std::array<Button*, kActions> act_btns;

private:
    void Init();
    // The texts from the figures noted by the last Change_text.
    void Compose();
    struct Shown {
        int64_t party_price = 0, vac_price = 0, doc_price = 0;
        float health = 0, happines = 0;
        int32_t act_points = 0;
        Charecter_man::Way_of_life way;
        Charecter_man::Ap_parts ap;
    } shown_;
    // The end of a successful action: flag it (not the potion), close its
    // sub-panel, refresh.
    void Done(int num);
    // Refusals shared by the actions: already taken this turn.
    bool Used(int num);

public:
    // Peers, wired by the scene.
    Charecter_man& charecter_man;
    Saver& saver;
};
