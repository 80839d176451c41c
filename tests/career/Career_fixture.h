#pragma once
// A new game ready for career tests: plenty of time and money, no notices,
// nothing queued, so each test sets only what its case is about.
#include "support/Game_fixture.h"

class Career : public Game_fixture {
protected:
    void SetUp() override {
        Game_fixture::SetUp();
        New_game();
        V().act_points = 100;
        V().money = 10000000;
        V().happines = 100;
        app->rnd.Clear_queue();
        G().msg.Close_all_notices();
    }

    // The open notices ("notice: no_AP" lines, and "no_diamonds" for the
    // diamonds panel), then closes them.
    std::string Notices() {
        std::string s = Run("print notices");
        G().msg.Close_all_notices();
        G().msg.no_diam_tbl.Hide();
        return s;
    }

    size_t Queued() { return app->rnd.Queued(); }
};
