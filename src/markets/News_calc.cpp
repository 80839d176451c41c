#include "markets/News_calc.h"

#include "scenes/Game_scene.h"

void News_calc::Clear_log() { msg.Clear_log(); }

void News_calc::Next_move() {
    // The week's news lines come first; the calendar advances after them and
    // before the forecasts of the player's companies.
    Change_date();
}

void News_calc::Change_date() {
    V.week += 1;
    if (V.week > 3) {
        V.month += 1;
        V.week = 0;
    }
    if (V.month >= 11) {
        V.week = 0;
        V.month = 0;
        V.year += 1;
    }
}

void News_calc::Change_e_data() {}

void News_calc::Register(Commands& c) {
    c.Add("News_calc.Change_date", this, &News_calc::Change_date);
}
