#pragma once
// Puts an ImGui frame on an SDL renderer. Without a graphics card the
// renderer is SDL's software one, which fills a plain rectangle many times
// faster than it draws two triangles, and an opaque one faster still: the
// rectangles of the frame (cards, bars, table rows) are handed over as
// fills, everything else as triangles, in the frame's order.
#include <SDL.h>
#include <imgui.h>

namespace ui {

// `plain_fills`: hand rectangles of one colour over as fills (for the
// software renderer; a graphics card draws triangles as fast).
void Draw_imgui(SDL_Renderer* r, const ImDrawData* d, bool plain_fills);

}  // namespace ui
