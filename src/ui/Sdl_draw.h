#pragma once
// Puts an ImGui frame on an SDL renderer. Without a graphics card the
// renderer is SDL's software one, which fills a plain rectangle many times
// faster than it draws two triangles, and an opaque one faster still: the
// rectangles of the frame (cards, bars, table rows) are handed over as
// fills, everything else as triangles, in the frame's order.
#include <SDL.h>
#include <imgui.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "ui/Draw.h"

namespace ui {

// `plain_fills`: hand rectangles of one colour over as fills (for the
// software renderer; a graphics card draws triangles as fast).
void Draw_imgui(SDL_Renderer* r, const ImDrawData* d, bool plain_fills);

// A see-through fill of one colour over `area` (cut to the surface) blended
// into a surface's pixels to the values SDL's software renderer gives them,
// for surfaces of 32-bit pixels in the window's usual forms (ARGB8888 and
// RGB888); false, and nothing done, for any other.
bool Blend_fill(SDL_Surface* s, const SDL_Rect& area, ImU32 col);

// The pictures of Kept_picture (Draw.h) on an SDL renderer: each is painted
// into a texture of its own when its list comes out otherwise than the
// last time, and copied into the frame where it goes. Set it as the
// picture keeper while the renderer lives.
class Sdl_pictures : public Picture_keeper {
public:
    Sdl_pictures(SDL_Renderer* r, bool plain_fills);
    ~Sdl_pictures() override;
    Sdl_pictures(const Sdl_pictures&) = delete;
    Sdl_pictures& operator=(const Sdl_pictures&) = delete;

    ImDrawList& Begin(const void* id, const Picture_box& box) override;
    void Show(const void* id, ImDrawList* into) override;
    // After a frame is drawn: pictures not shown in it are let go.
    void Frame_done();
    // What a frame's command shows, for telling one frame's picture from
    // another's: the kept picture's fingerprint, or 0 for no kept picture.
    static uint64_t Fingerprint(const ImDrawCmd& c);
    // Pictures painted so far (tests).
    int paints = 0;

private:
    struct Kept;
    static void Paint(const ImDrawList* list, const ImDrawCmd* cmd);
    SDL_Renderer* r_;
    bool plain_;
    std::unordered_map<const void*, std::unique_ptr<Kept>> kept_;
};

}  // namespace ui
