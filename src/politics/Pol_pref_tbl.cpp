/*
 * Fills a panel with a button for each company whose comp_effort is below 1 and raises the chosen
 * one. Rebuild, run by on_show, stores a company index in each entry; a click and the console
 * command both end in the entry's Set_prefs, which checks that index and the effort again.
 */
#include "politics/Pol_pref_tbl.h"

#include "core/Messages.h"
#include "core/Variables.h"
#include "politics/Politics_table.h"
#include "text/Text_manager.h"

void Bus_pref_btn::Set_sw(int set) {
    sw = set;
    name_btn.on_click = [this] { Set_prefs(); };
}

void Bus_pref_btn::Set_prefs() {
    Pol_pref_tbl& t = *tbl;
    auto& bus = t.V.bus_data;
    // Only an entry of the open list grants anything: the price was paid
    // for one preference, and the company may be gone since.
    if (!t.panel.Shown() || sw < 0 || size_t(sw) >= bus.size()) return;
    auto& c = bus[size_t(sw)];
    if (c.comp_effort < 1) {
        // Not capped at 1: 0.75 becomes 1, 0.9 about 1.15, and Rebuild then skips the company.
        c.comp_effort += Pol_pref_tbl::pref_step;
        t.msg.Standart_msg(t.text.bus_pref_ach);
        t.owner.Clear_pref_tbl();
    } else {
        t.msg.Standart_msg(t.text.comp_ef_max);
    }
}

Pol_pref_tbl::Pol_pref_tbl(Game_context& g, Politics_table& o, Panel* parent)
    : Controller(g), panel(parent), owner(o) {
    panel.header.heading = true;
    panel.close_btn.heading = true;
    panel.close_btn.on_click = [this] { owner.Clear_pref_tbl(); };
    panel.on_show = [this] { Rebuild(); };
}

void Pol_pref_tbl::Rebuild() {
    panel.header.text = text.pref_header;
    panel.close_btn.caption = text.close;
    panel.entries.Clear();
    for (size_t i = 0; i < V.bus_data.size(); ++i) {
        if (V.bus_data[i].comp_effort >= 1) continue;
        Bus_pref_btn& e = panel.entries.Add();
        e.tbl = this;
        // The index in bus_data, not the place in the list: with efforts 1, 0.5 and 0.75, entries
        // 0 and 1 get 1 and 2.
        e.Set_sw(int(i));
        e.name_btn.caption = text.Company_name(V.bus_data[i].bus_name);
    }
}

void Pol_pref_tbl::Set_prefs(int i) {
    if (i < 0 || size_t(i) >= panel.entries.Size()) return;
    panel.entries[size_t(i)].Set_prefs();
}

void Pol_pref_tbl::Register(Commands& c) {
    // An entry of the list by its place in it.
    c.Add("Bus_pref_btn.Set_prefs", this, &Pol_pref_tbl::Set_prefs);
    c.Add_panel("Pol_pref_tbl", panel);
}
