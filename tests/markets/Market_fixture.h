#pragma once
// A new game with the identity texts, plus helpers to pin the market's
// random draws and to set an asset up for one weekly step.
#include <initializer_list>

#include "support/Game_fixture.h"

class Market_fixture : public Game_fixture {
protected:
    void SetUp() override {
        Game_fixture::SetUp();
        New_game(0, 0, "Ann Lee");
        G().app.rnd.Clear_queue();
        G().msg.Clear_log();  // the character's start lines
    }

    void Queue(std::initializer_list<float> vals) {
        for (float v : vals) G().app.rnd.Queue(v);
    }
    void Queue_n(size_t n, float v) {
        for (size_t i = 0; i < n; ++i) G().app.rnd.Queue(v);
    }
    size_t Queued() { return G().app.rnd.Queued(); }

    // Every trend, industry and news term at zero, so a test sees only the
    // terms it sets.
    void Still_market() {
        auto& v = V();
        v.trends_crypto.fill(0);
        v.trends_commod.fill(0);
        v.trends_stocks.fill(0);
        for (int32_t* i : {&v.ind_c_crypto, &v.ind_c_raw, &v.ind_c_metal, &v.ind_c_agro, &v.ind_c_it,
                           &v.ind_c_bio, &v.ind_c_prod, &v.ind_c_fin, &v.ind_c_energy})
            *i = 0;
    }

    PriceChanger& PC() { return G().price_changer; }
};
