#include "business/Bus_manager.h"

#include "scenes/Game_scene.h"

Bus_manager::Bus_manager(Game_scene& s) : Controller(s) {
    bus_warn.close_btn.on_click = [this] { bus_warn.Hide(); };
}

void Bus_manager::Next_move() { bank_warned = false; }

bool Bus_manager::Check_bus_bankr() const {
    for (const auto& b : V.bus_data)
        if (b.balance < 0) return true;
    return false;
}

void Bus_manager::Show_bankr_warn() {
    bank_warned = true;
    std::string names;
    for (const auto& b : V.bus_data)
        if (b.balance < 0) names += (names.empty() ? "" : ", ") + b.bus_name;
    bus_warn.text_lbl.text = text.bankr_msg1 + names + text.bankr_msg2;
    bus_warn.close_btn.caption = text.close;
    bus_warn.Show();
}

void Bus_manager::Register(Commands& c) {
    c.Add("Bus_manager.Next_move", this, &Bus_manager::Next_move);
    c.Add_panel("bus_warn", bus_warn);
}
