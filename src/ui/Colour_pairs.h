#pragma once
// Every colour the window writes or draws a symbol in, with the ground it
// stands on: the list the contrast test checks in every look.
#include <imgui.h>

#include <string>
#include <vector>

#include "ui/Theme.h"

namespace ui {

// A text or a symbol on its ground, as some part of the window draws it.
// A symbol drawn with an edge round its fill (a filled star, the heart)
// reads by whichever of the two stands out more from the ground: the light
// fill on the dark status bar, the dark edge on a white card.
struct Colour_pair {
    std::string what;
    ImU32 ink;     // the text, or the symbol's fill
    ImU32 ground;  // what it stands on, opaque
    ImU32 edge = 0;
    bool has_edge = false;
};

// Each has to read at a contrast of at least 4.5:1. Pictures that only
// illustrate (cars, houses, the tutorial's scenes), the backdrop, shadows,
// frames and the stacked areas of a chart (told apart by its legend) are
// not among them.
std::vector<Colour_pair> Colour_pairs(const Palette& p);

}  // namespace ui
