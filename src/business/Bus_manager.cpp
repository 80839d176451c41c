#include "business/Bus_manager.h"

#include "scenes/Game_scene.h"

Bus_manager::Bus_manager(Game_scene& s) : Controller(s) {
    // "Next move" plays the turn (the warning was shown this turn); "to the
    // companies" opens the business window.
    bus_warn.next_btn.on_click = [this] {
        bus_warn.Hide();
        S.scene_manager.Next_m_btn();
    };
    bus_warn.to_bus_btn.on_click = [this] {
        bus_warn.Hide();
        if (S.table_org.shown) S.table_org.Hide();
        S.table_org.Show();
    };
}

void Bus_manager::Next_move() { bank_warned = false; }

bool Bus_manager::Check_bus_bankr() const {
    for (const auto& b : V.bus_data)
        if (b.balance < 0) return true;
    return false;
}

void Bus_manager::Show_bankr_warn() {
    bank_warned = true;
    bus_warn.text_lbl.text = text.bus_bankr_txt;
    bus_warn.next_btn.caption = text.next_m;
    bus_warn.to_bus_btn.caption = text.to_bus;
    bus_warn.Show();
}

void Bus_manager::Register(Commands& c) {
    c.Add("Bus_manager.Next_move", this, &Bus_manager::Next_move);
    c.Add_panel("Bus_bankr_warn", bus_warn);
    c.Add_panel("bus_warn", bus_warn);
}
