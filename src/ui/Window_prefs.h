#pragma once
// The window's own settings, in the preference store under keys of their
// own: the interface scale, the look, and recording for bug reports. The
// game's settings file and its save never hear of them.
#include <array>

#include "ui/Theme.h"

class Pref_store;

namespace ui {

struct Window_prefs {
    static constexpr const char* kScale_key = "ui_scale";    // percent; 0 follows the display
    static constexpr const char* kLook_key = "ui_look";      // a Look by number
    static constexpr const char* kRecord_key = "ui_record";  // 1: record each start
    // The scales the settings offer, automatic first.
    static constexpr std::array<int, 6> kScales = {0, 100, 125, 150, 175, 200};
    static constexpr int kMin_percent = 100, kMax_percent = 200;

    int scale = 0;  // percent, or 0 for automatic
    Look look = Look::Standard;
    bool record = false;

    // What the store holds; a value out of range (edited by hand, or from
    // a later version) counts as not set.
    static Window_prefs Read(const Pref_store& p);
    void Write_scale(Pref_store& p) const;
    void Write_look(Pref_store& p) const;
    void Write_record(Pref_store& p) const;
};

// The interface scale for a display of `dpi` dots per inch: 96 is 100 %,
// in quarter steps from 100 % to 200 %.
float Scale_for_dpi(float dpi);

}  // namespace ui
