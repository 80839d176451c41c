#pragma once
// A new game with no company yet, and a quick way to found one as the
// founding panel does.
#include "support/Game_fixture.h"

class Bus_fixture : public Game_fixture {
protected:
    void SetUp() override {
        Game_fixture::SetUp();
        New_game();
        Run("close notices");
        V().bus_data.clear();
        V().bus_exp = 0;
    }

    // Founds a company through the founding panel's own step.
    Bus_data& Found(int type = 0, int size = 0, float share = 1.0f) {
        auto& o = G().bus_set_tbl.open_tbl;
        o.Show();
        o.Set_bus_type(type);
        o.Set_bus_size(size);
        o.Open_business(share);
        G().bus_manage_tbl.name_tbl.Hide();
        return V().bus_data.back();
    }

    std::vector<std::string> Notices() {
        std::vector<std::string> n;
        for (auto& m : G().msg.notices) n.push_back(m->msg_txt.text);
        return n;
    }
    void Close_notices() { Run("close notices"); }
};
