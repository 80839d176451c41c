// The window's settings in the preference store.
#include "ui/Window_prefs.h"

#include <algorithm>
#include <cmath>

#include "platform/Pref_store.h"

namespace ui {

Window_prefs Window_prefs::Read(const Pref_store& p) {
    Window_prefs w;
    int s = p.Get_int(kScale_key, 0);
    w.scale = s >= kMin_percent && s <= kMax_percent ? s : 0;
    int l = p.Get_int(kLook_key, 0);
    w.look = l >= 0 && l < kLooks ? Look(l) : Look::Standard;
    w.record = p.Get_int(kRecord_key, 0) == 1;
    return w;
}

void Window_prefs::Write_scale(Pref_store& p) const {
    p.Set_int(kScale_key, scale);
}

void Window_prefs::Write_look(Pref_store& p) const {
    p.Set_int(kLook_key, int(look));
}

void Window_prefs::Write_record(Pref_store& p) const {
    p.Set_int(kRecord_key, record ? 1 : 0);
}

float Scale_for_dpi(float dpi) {
    // A display that tells nothing sensible is taken for an ordinary one.
    if (!(dpi >= 40.0f && dpi <= 1000.0f)) return 1.0f;
    return std::clamp(std::round(dpi / 96.0f * 4.0f) / 4.0f, 1.0f, 2.0f);
}

}  // namespace ui
