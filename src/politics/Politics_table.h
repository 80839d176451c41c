#pragma once
// The politics panel: the government and the parties, and every political
// operation of the player: joining, donating, supporting, compromising
// material, leaving; help for an industry, the global projects and business
// preferences. Two pages share the panel: the actions (shown first) and the
// relations with each party.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Controller.h"
#include "platform/Ui_model.h"
#include "politics/Pol_pref_tbl.h"

class Court_events;

// A confirm dialog: a header or description, its terms and two buttons.
struct Pol_dialog : Panel {
    // The name is a parameter because six dialogs of the panel use this type; Don_dialog and
    // Global_dialog occur once and fix their own.
    Pol_dialog(const std::string& name, Panel* parent) : Panel(name, parent) {}
    // Child names such as header and confirm_btn return in other dialogs, so a name identifies a
    // widget only together with its parent.
    Label header{this, "header"};
    Label descr{this, "descr"};
    Button confirm_btn{this, "confirm_btn"};
    Button close_btn{this, "close_btn"};
};

struct Don_dialog : Panel {
    explicit Don_dialog(Panel* parent) : Panel("don_tbl", parent) {}
    Label descr{this, "descr"};
    Slider slider{this, "slider", Told_by{&sum_txt}};
    Label max_txt{this, "max_txt"};
    Label sum_txt{this, "sum_txt"};
    Button confirm_btn{this, "confirm_btn"};
    Button close_btn{this, "close_btn"};
};

// Two projects share one dialog, each with its own name, terms and button, so no selection has to
// be remembered: the button pressed decides between Global_warm and World_peace.
struct Global_dialog : Panel {
    explicit Global_dialog(Panel* parent) : Panel("global_proj_tbl", parent) {}
    Label header{this, "header"};
    Label warm_name{this, "warm_name"};
    Label warm_terms{this, "warm_terms"};
    Button warm_btn{this, "warm_btn"};
    Label peace_name{this, "peace_name"};
    Label peace_terms{this, "peace_terms"};
    Button peace_btn{this, "peace_btn"};
    Button close_btn{this, "close_btn"};
};

struct Politics_panel : Panel {
    Politics_panel() : Panel("Politics_table") {}
    Label header{this, "header"};
    Label ruling_party{this, "ruling_party"};
    Label gov_relations{this, "gov_relations"};
    Label rating{this, "rating"};
    Label next_elect{this, "next_elect"};
    Label your_party{this, "your_party"};
    // Actions page.
    Button change_rel_btn{this, "change_rel_btn"};
    Button support_btn{this, "support_btn"};
    Button compromat_btn{this, "compromat_btn"};
    Label alt_ind{this, "alt_ind"};
    Dropdown ind_dropdown{this, "ind_dropdown"};
    Label donate_proj{this, "donate_proj"};
    Button global_proj_btn{this, "global_proj_btn"};
    Button bus_pref_btn{this, "bus_pref_btn"};
    // Relations page.
    Label party_rel_header{this, "party_rel_header"};
    Label party1_name{this, "party1_name"};
    Label party1_rel{this, "party1_rel"};
    Button join1_btn{this, "join1_btn"};
    Button leave1_btn{this, "leave1_btn"};
    Button donate1_btn{this, "donate1_btn"};
    Label party2_name{this, "party2_name"};
    Label party2_rel{this, "party2_rel"};
    Button join2_btn{this, "join2_btn"};
    Button leave2_btn{this, "leave2_btn"};
    Button donate2_btn{this, "donate2_btn"};
    Button back_btn{this, "back_btn"};
    Button help_btn{this, "help_btn"};
    Button close_btn{this, "close_btn"};

    // The string is the widget's name and need not match the member: global_tbl is named
    // global_proj_tbl and pref_tbl is named bus_pref_tbl.
    Pol_dialog join_tbl{"join_tbl", this};
    Don_dialog don_tbl{this};
    Pol_dialog support_tbl{"support_tbl", this};
    Pol_dialog compr_tbl{"compr_tbl", this};
    Pol_dialog leave_tbl{"leave_tbl", this};
    Pol_dialog ind_tbl{"ind_tbl", this};
    Global_dialog global_tbl{this};
    Pol_dialog pref_tbl{"bus_pref_tbl", this};
    struct Help : Panel {
        explicit Help(Panel* parent) : Panel("polit_help_tbl", parent) {}
        Label help1{this, "help1"};
        Label help2{this, "help2"};
        Button close_btn{this, "close_btn"};
    } help_tbl{this};

    // Plain pointers that own nothing. They start empty and may only point to widgets that live as
    // long as this panel; a copy of the panel would still point into the first one.
    std::vector<Widget*> actions_page, relations_page;
};

class Politics_table : public Controller {
public:
    Politics_table(Game_context& g, Court_events& court_events);

    // Party relations, elections and government relations.
    void Change_text();
    void Open_join_party(bool party1);
    void Join_party();
    void Open_don_table(bool party1);
    void Set_don_sum(float sum);
    void Donate_to_party();
    void Support_party();
    void Search_dirt();
    void Leave_p_tbl_open(bool party1);
    void Leave_party();
    // Government projects and business preferences.
    void Select_ind(int set);
    // Takes no industry number, so one must have been selected before this is called.
    void Help_ind();
    void World_peace();
    void Global_warm();
    void Open_bus_pref_tbl();
    void Prefs_bus();
    bool Check_comp() const;
    void Clear_pref_tbl();
    // The panel's own buttons that only open or switch.
    void Show_actions();
    void Show_relations();
    void Open_support_tbl();
    void Open_compr_tbl();
    void Open_ind_tbl(int set);
    void Open_global_tbl();
    void Open_help();
    void Close_dialogs();
    // The game scene calls this once from its constructor body, when all its controllers exist.
    void Register(Commands& c) override;

    // The state field of industry number n (0..8; any other number is 0).
    int32_t& Industry(int n);
    // Index into sup_rat_bonus for the character's renown.
    int Renown_band() const;

    static constexpr float join_p_rel = 10;
    static constexpr int64_t join_p_price = 1000000;
    static constexpr int join_p_ap_price = 6;
    static constexpr int join_p_ip_price = 20;
    static constexpr float join_other_loss = 15;
    static constexpr int64_t rel_unit_price = 3000000;
    static constexpr float rel_bonus_lim = 20;
    static constexpr int64_t sup_party_price = 15000000;
    static constexpr int sup_party_ap_price = 20;
    static constexpr int sup_party_ip_price = 50;
    static constexpr float sup_rel_bonus = 10;
    static constexpr int64_t compr_price = 30000000;
    static constexpr int compr_ap_price = 6;
    static constexpr int compr_ip_price = 200;
    static constexpr float compr_rel_delta = 30;
    // The other party loses more than the own party gains.
    static constexpr float compr_other_factor = 1.3f;
    static constexpr float compr_rating_delta = 0.15f;
    static constexpr int early_elect_turns = 10;
    static constexpr float rel_lim = 100;

    // The industry and the two global projects have a money and an ip price but no ap price,
    // unlike joining, support, compromising material and business preferences.
    static constexpr int64_t industry_price = 25000000;
    static constexpr int industry_ip_price = 200;
    static constexpr float ind_rel_lim = 30;
    // Above 2,147,483,647, the largest 32-bit int, so money constants and sums taken from them
    // must stay int64_t.
    static constexpr int64_t warm_price = 20000000000;
    static constexpr int warm_ip_price = 2000;
    static constexpr float warm_rel_req = 10;
    static constexpr int64_t peace_price = 30000000000;
    static constexpr int peace_ip_price = 2200;
    static constexpr float peace_rel_req = 15;
    static constexpr int64_t bus_pref_price = 2000000;
    static constexpr int bus_pref_ip_price = 20;
    static constexpr int bus_pref_ap_price = 8;
    static constexpr float bus_rel_lim = 30;

    // What the two projects cost in this life: their prices, times the
    // factor of costly goals when the life is played with them.
    int64_t warm_cost = warm_price, peace_cost = peace_price;

    // Rating moved by support, by renown band (configuration).
    std::array<float, 5> sup_rat_bonus{};
    // Five entries like sup_rat_bonus, so an index into either must stay within 0..4.
    std::array<int, 5> renown_bands{};

    bool party_switch = true;
    bool donate_switch = true;
    bool leave_p_switch = true;
    // Whole numbers in int64_t, although Set_don_sum receives a float: a float holds every whole
    // number exactly only up to 16,777,216.
    int64_t rel_bonus_num = 0;
    int64_t rel_bonus_sum = 0;
    int ind_setter = 0;
    bool init_text = false;
    bool actions_shown = true;
    std::string party1_name, party2_name;

    Politics_panel panel;
    Pol_pref_tbl pref_list;

private:
    void Init_text();
    void Set_gov_relations();
    void Show_page(bool actions);
    // Page and membership decide which buttons a player sees.
    void Apply_visibility();
    // Takes the common base, so each of the dialog types can be passed.
    void Hide_dialog(Panel& d);
    bool Own_party_rules() const;
    // Returns a reference, so a change goes straight into the stored relation; through a plain
    // float it would be lost.
    float& Relations(bool party1);
    std::string Rel_text(float r) const;
    std::string Don_line() const;

public:
    // Peers, wired by the scene.
    Court_events& court_events;
};
