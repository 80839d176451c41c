#pragma once
// The slider-and-steps logic the company amount panels share: the slider's
// float value is truncated to a whole sum, the step buttons move the sum
// within 0 and the panel's maximum, and the slider follows.
#include <algorithm>
#include <cstdint>

#include "platform/Number_format.h"
#include "platform/Ui_model.h"

struct Amount_ctl {
    Amount_ctl(Slider& s, int64_t& v) : slider(s), sum(v) {}
    // New bound; the slider (and with it the sum) back to 0.
    void Reset(int64_t m) {
        max = std::max<int64_t>(m, 0);
        slider.min = 0;
        slider.max = static_cast<float>(max);
        slider.Set_value(0);
    }
    // A slider value: truncated, and kept within the exact bound (a float
    // slider rounds large sums, sometimes above what is there).
    void From_slider(float v) { sum = std::clamp<int64_t>(num::To_long(v), 0, max); }
    // Moves the sum and puts the slider on it without re-reading it, so the
    // sum stays exact.
    void Move(int64_t delta) {
        sum = num::To_long(static_cast<float>(sum) + static_cast<float>(delta));
        sum = std::clamp<int64_t>(sum, 0, max);
        slider.value = static_cast<float>(sum);
    }
    Slider& slider;
    int64_t& sum;
    int64_t max = 0;
};
