#pragma once
// The list of companies a bought business preference can go to: one entry
// for each company below full competitive effort.
#include "core/Controller.h"
#include "platform/Ui_model.h"

class Pol_pref_tbl;
class Politics_table;

// One entry: the company's name on a button that grants it the preference.
struct Bus_pref_btn : Widget_group {
    Button name_btn{this, "name_btn"};
    Pol_pref_tbl* tbl = nullptr;
    int sw = -1;
    // Binds the entry to company number set.
    void Set_sw(int set);
    void Set_prefs();
};

class Pol_pref_tbl : public Controller {
public:
    Pol_pref_tbl(Game_context& g, Politics_table& owner, Panel* parent);
    // Rebuilds the list from the companies as they are now.
    void Rebuild();
    // The entry at index i (the console's way to press it).
    void Set_prefs(int i);
    void Register(Commands& c) override;

    static constexpr float pref_step = 0.25f;

    struct List_panel : Panel {
        explicit List_panel(Panel* parent) : Panel("Pol_pref_tbl", parent) {}
        Label header{this, "header"};
        List<Bus_pref_btn> entries{this, "entries"};
        Button close_btn{this, "close_btn"};
    } panel;

    // The politics panel the list belongs to.
    Politics_table& owner;
};
