#include "menu/Res_scaler.h"

Res_scale Res_scaler::Pick(int w, int h) {
    // A degenerate screen (a minimised window reports 0) keeps the default
    // landscape canvas rather than dividing by zero.
    if (w <= 0 || h <= 0) return Res_scale{800, 480, 1.0f, 1.0f, 0.0f};
    float ratio = float(w) / float(h);
    if (ratio >= 2.1f) return {800, 480, 1.14f, 0.94f, 0.0f};
    if (ratio >= 1.9f) return {800, 480, 1.09f, 0.96f, 0.0f};
    if (ratio >= 1.74f) return {800, 480, 1.0f, 1.0f, 0.0f};
    if (ratio >= 1.62f) return {800, 480, 0.96f, 1.02f, 0.0f};
    if (ratio >= 1.6f) return {800, 600, 1.07f, 1.2f, 0.0f};
    return {800, 600, 0.94f, 1.3f, 0.0f};
}

void Res_scaler::Start(int w, int h) {
    scale = Pick(w, h);
}
