// A life's card as a picture, and the milestones' icons.
#include "ui/Life_card.h"

#include <SDL.h>
#include <imgui_impl_sdlrenderer.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/Card_face.h"
#include "platform/Files.h"
#include "platform/Number_format.h"
#include "ui/Draw.h"
#include "ui/Theme.h"

namespace ui {

namespace {

// A point in the box a to b by its fractions, each axis on its own: (0, 0) is a, (1, 1) is b.
// Nothing is clamped, so a fraction outside 0 to 1 lands outside the box.
ImVec2 Lerp(ImVec2 a, ImVec2 b, float tx, float ty) {
    return ImVec2(a.x + (b.x - a.x) * tx, a.y + (b.y - a.y) * ty);
}

}  // namespace

// Picks the shape by comparing the name with each one known here, and a name that matches none
// gets the star of the last branch. Only draw commands are added to the list, so whatever is drawn
// later lies on top.
void Draw_milestone_icon(ImDrawList* d, ImVec2 a, ImVec2 b, const std::string& icon, ImU32 c) {
    // The box as a square in its middle; every shape below is drawn in its
    // fractions, so the icons scale with it.
    float s = std::min(b.x - a.x, b.y - a.y);
    // In a box 40 by 26 the side s is 26 and o lies 7 pixels right of a, so the icon stands
    // centred and is never stretched.
    ImVec2 o((a.x + b.x - s) * 0.5f, (a.y + b.y - s) * 0.5f), e(o.x + s, o.y + s);
    auto P = [&](float x, float y) { return Lerp(o, e, x, y); };
    // An icon of 26 pixels gets lines about 2 wide; below 12.5 pixels the width stays at 1, so
    // that thin lines do not fade away.
    float w = std::max(1.0f, s * 0.08f);  // line width
    // The gaps in a shape are no real holes but an opaque dark colour painted over it. They must
    // therefore be drawn after the fill they cut, and they keep this colour on any background.
    const ImU32 hole = IM_COL32(27, 38, 64, 255);
    if (icon == "briefcase") {
        d->AddRect(P(0.36f, 0.16f), P(0.64f, 0.34f), c, s * 0.05f, 0, w);
        d->AddRectFilled(P(0.1f, 0.3f), P(0.9f, 0.86f), c, s * 0.08f);
        d->AddLine(P(0.1f, 0.52f), P(0.9f, 0.52f), hole, w * 0.7f);
    } else if (icon == "ladder") {
        d->AddLine(P(0.28f, 0.08f), P(0.28f, 0.92f), c, w);
        d->AddLine(P(0.72f, 0.08f), P(0.72f, 0.92f), c, w);
        for (float y : {0.22f, 0.42f, 0.62f, 0.82f}) d->AddLine(P(0.28f, y), P(0.72f, y), c, w);
    } else if (icon == "clock") {
        d->AddCircle(P(0.5f, 0.5f), s * 0.4f, c, 32, w);
        d->AddLine(P(0.5f, 0.5f), P(0.5f, 0.22f), c, w);
        d->AddLine(P(0.5f, 0.5f), P(0.7f, 0.6f), c, w);
    } else if (icon == "coin") {
        d->AddCircleFilled(P(0.5f, 0.5f), s * 0.42f, c, 32);
        d->AddCircle(P(0.5f, 0.5f), s * 0.3f, hole, 32, w * 0.7f);
    } else if (icon == "coins") {
        // The slabs go from the bottom up and touch: the first spans 0.66 to 0.86, the next 0.46
        // to 0.66. The dark line on each lower edge is what keeps them apart to the eye.
        for (int i = 0; i < 3; ++i) {
            float y = 0.78f - 0.2f * float(i);
            d->AddRectFilled(P(0.18f, y - 0.12f), P(0.82f, y + 0.08f), c, s * 0.1f);
            d->AddLine(P(0.22f, y + 0.08f), P(0.78f, y + 0.08f), hole, w * 0.5f);
        }
    } else if (icon == "gem") {
        ImVec2 pts[] = {P(0.25f, 0.2f), P(0.75f, 0.2f), P(0.92f, 0.4f), P(0.5f, 0.9f),
                        P(0.08f, 0.4f)};
        d->AddConvexPolyFilled(pts, 5, c);
        d->AddLine(P(0.08f, 0.4f), P(0.92f, 0.4f), hole, w * 0.5f);
        d->AddLine(P(0.35f, 0.4f), P(0.5f, 0.9f), hole, w * 0.5f);
        d->AddLine(P(0.65f, 0.4f), P(0.5f, 0.9f), hole, w * 0.5f);
    } else if (icon == "crown") {
        ImVec2 base[] = {P(0.1f, 0.8f), P(0.9f, 0.8f), P(0.9f, 0.62f), P(0.1f, 0.62f)};
        d->AddConvexPolyFilled(base, 4, c);
        // The outer spikes are cut off at the band's ends: at x = 0.1 the foot runs from 0.1 to
        // 0.26, not from -0.06. The feet at 0.64 reach into the band, whose top is at 0.62, so no
        // seam shows.
        for (float x : {0.1f, 0.5f, 0.9f}) {
            ImVec2 t[] = {P(x - 0.16f < 0.1f ? 0.1f : x - 0.16f, 0.64f), P(x, 0.2f),
                          P(x + 0.16f > 0.9f ? 0.9f : x + 0.16f, 0.64f)};
            d->AddConvexPolyFilled(t, 3, c);
        }
        // Two lower spikes fill the valleys between the three tall ones.
        for (float x : {0.3f, 0.7f}) {
            ImVec2 t[] = {P(x - 0.12f, 0.64f), P(x, 0.38f), P(x + 0.12f, 0.64f)};
            d->AddConvexPolyFilled(t, 3, c);
        }
    } else if (icon == "factory") {
        d->AddRectFilled(P(0.1f, 0.55f), P(0.9f, 0.88f), c);
        // The saw-tooth roof: each tooth has an upright left side and slopes down to the right
        // over 0.26, which is where the next one starts.
        for (float x : {0.1f, 0.36f, 0.62f}) {
            ImVec2 t[] = {P(x, 0.55f), P(x, 0.32f), P(x + 0.26f, 0.55f)};
            d->AddConvexPolyFilled(t, 3, c);
        }
        d->AddRectFilled(P(0.74f, 0.14f), P(0.86f, 0.55f), c);
    } else if (icon == "building") {
        d->AddRectFilled(P(0.24f, 0.1f), P(0.76f, 0.9f), c, s * 0.03f);
        for (float y : {0.2f, 0.36f, 0.52f, 0.68f})
            for (float x : {0.33f, 0.55f}) d->AddRectFilled(P(x, y), P(x + 0.12f, y + 0.09f), hole);
    } else if (icon == "scroll") {
        d->AddRectFilled(P(0.22f, 0.2f), P(0.78f, 0.8f), c);
        d->AddCircleFilled(P(0.22f, 0.26f), s * 0.1f, c, 16);
        d->AddCircleFilled(P(0.78f, 0.74f), s * 0.1f, c, 16);
        for (float y : {0.38f, 0.5f, 0.62f}) d->AddLine(P(0.32f, y), P(0.68f, y), hole, w * 0.5f);
    } else if (icon == "shield") {
        ImVec2 pts[] = {P(0.15f, 0.14f), P(0.85f, 0.14f), P(0.85f, 0.5f), P(0.5f, 0.92f),
                        P(0.15f, 0.5f)};
        d->AddConvexPolyFilled(pts, 5, c);
    } else if (icon == "globe") {
        d->AddCircle(P(0.5f, 0.5f), s * 0.4f, c, 32, w);
        d->AddLine(P(0.1f, 0.5f), P(0.9f, 0.5f), c, w * 0.7f);
        d->AddBezierCubic(P(0.5f, 0.1f), P(0.25f, 0.3f), P(0.25f, 0.7f), P(0.5f, 0.9f), c,
                          w * 0.7f);
        d->AddBezierCubic(P(0.5f, 0.1f), P(0.75f, 0.3f), P(0.75f, 0.7f), P(0.5f, 0.9f), c,
                          w * 0.7f);
    } else if (icon == "dove") {
        d->AddCircleFilled(P(0.7f, 0.32f), s * 0.1f, c, 16);
        ImVec2 body[] = {P(0.62f, 0.34f), P(0.78f, 0.42f), P(0.5f, 0.72f), P(0.12f, 0.7f)};
        d->AddConvexPolyFilled(body, 4, c);
        ImVec2 wing[] = {P(0.3f, 0.62f), P(0.38f, 0.16f), P(0.56f, 0.56f)};
        d->AddConvexPolyFilled(wing, 3, c);
        ImVec2 beak[] = {P(0.78f, 0.28f), P(0.92f, 0.33f), P(0.78f, 0.36f)};
        d->AddConvexPolyFilled(beak, 3, c);
    } else if (icon == "medal") {
        ImVec2 r1[] = {P(0.28f, 0.08f), P(0.44f, 0.08f), P(0.56f, 0.5f), P(0.42f, 0.5f)};
        ImVec2 r2[] = {P(0.56f, 0.08f), P(0.72f, 0.08f), P(0.58f, 0.5f), P(0.44f, 0.5f)};
        d->AddConvexPolyFilled(r1, 4, c);
        d->AddConvexPolyFilled(r2, 4, c);
        d->AddCircleFilled(P(0.5f, 0.66f), s * 0.24f, c, 24);
        d->AddCircle(P(0.5f, 0.66f), s * 0.15f, hole, 24, w * 0.6f);
    } else if (icon == "heart") {
        // Two circles make the lobes, and the triangle below overlaps both so that the three read
        // as one shape.
        d->AddCircleFilled(P(0.32f, 0.38f), s * 0.2f, c, 20);
        d->AddCircleFilled(P(0.68f, 0.38f), s * 0.2f, c, 20);
        ImVec2 t[] = {P(0.13f, 0.46f), P(0.87f, 0.46f), P(0.5f, 0.88f)};
        d->AddConvexPolyFilled(t, 3, c);
    } else if (icon == "skull") {
        d->AddCircleFilled(P(0.5f, 0.42f), s * 0.34f, c, 28);
        d->AddRectFilled(P(0.32f, 0.6f), P(0.68f, 0.86f), c, s * 0.05f);
        d->AddCircleFilled(P(0.37f, 0.44f), s * 0.09f, hole, 12);
        d->AddCircleFilled(P(0.63f, 0.44f), s * 0.09f, hole, 12);
        for (float x : {0.43f, 0.57f}) d->AddLine(P(x, 0.72f), P(x, 0.86f), hole, w * 0.5f);
    } else if (icon == "key") {
        d->AddCircle(P(0.3f, 0.5f), s * 0.18f, c, 20, w * 1.3f);
        // The shaft starts at 0.48, the right edge of the ring (0.3 + 0.18).
        d->AddLine(P(0.48f, 0.5f), P(0.92f, 0.5f), c, w * 1.3f);
        d->AddLine(P(0.78f, 0.5f), P(0.78f, 0.68f), c, w * 1.3f);
        d->AddLine(P(0.9f, 0.5f), P(0.9f, 0.64f), c, w * 1.3f);
    } else if (icon == "house") {
        ImVec2 roof[] = {P(0.08f, 0.48f), P(0.5f, 0.12f), P(0.92f, 0.48f)};
        d->AddConvexPolyFilled(roof, 3, c);
        d->AddRectFilled(P(0.2f, 0.46f), P(0.8f, 0.88f), c);
        d->AddRectFilled(P(0.43f, 0.62f), P(0.57f, 0.88f), hole);
    } else if (icon == "chart") {
        d->AddLine(P(0.12f, 0.1f), P(0.12f, 0.88f), c, w);
        d->AddLine(P(0.12f, 0.88f), P(0.92f, 0.88f), c, w);
        ImVec2 line[] = {P(0.2f, 0.74f), P(0.42f, 0.56f), P(0.58f, 0.64f), P(0.86f, 0.24f)};
        d->AddPolyline(line, 4, c, 0, w * 1.2f);
    } else if (icon == "flame") {
        // Two mirrored curves from the same tip to the same foot make the outline, which stays
        // unfilled apart from the disc low inside it.
        d->AddBezierCubic(P(0.5f, 0.08f), P(0.95f, 0.45f), P(0.85f, 0.92f), P(0.5f, 0.92f), c, w);
        d->AddBezierCubic(P(0.5f, 0.08f), P(0.05f, 0.45f), P(0.15f, 0.92f), P(0.5f, 0.92f), c, w);
        d->AddCircleFilled(P(0.5f, 0.68f), s * 0.2f, c, 20);
    } else if (icon == "car") {
        d->AddRectFilled(P(0.08f, 0.48f), P(0.92f, 0.74f), c, s * 0.06f);
        ImVec2 cabin[] = {P(0.26f, 0.5f), P(0.36f, 0.28f), P(0.66f, 0.28f), P(0.78f, 0.5f)};
        d->AddConvexPolyFilled(cabin, 4, c);
        d->AddCircleFilled(P(0.28f, 0.76f), s * 0.11f, hole, 16);
        d->AddCircleFilled(P(0.72f, 0.76f), s * 0.11f, hole, 16);
    } else if (icon == "book") {
        ImVec2 l[] = {P(0.08f, 0.2f), P(0.48f, 0.26f), P(0.48f, 0.86f), P(0.08f, 0.8f)};
        ImVec2 r[] = {P(0.52f, 0.26f), P(0.92f, 0.2f), P(0.92f, 0.8f), P(0.52f, 0.86f)};
        d->AddConvexPolyFilled(l, 4, c);
        d->AddConvexPolyFilled(r, 4, c);
    } else if (icon == "handshake") {
        // Two arms meeting in a clasp.
        d->AddLine(P(0.04f, 0.62f), P(0.3f, 0.48f), c, w * 1.8f);
        d->AddLine(P(0.96f, 0.62f), P(0.7f, 0.48f), c, w * 1.8f);
        d->AddRectFilled(P(0.28f, 0.38f), P(0.72f, 0.64f), c, s * 0.12f);
        for (float x : {0.4f, 0.5f, 0.6f}) d->AddLine(P(x, 0.42f), P(x, 0.6f), hole, w * 0.45f);
    } else if (icon == "flag") {
        d->AddLine(P(0.2f, 0.08f), P(0.2f, 0.92f), c, w);
        ImVec2 f[] = {P(0.22f, 0.12f), P(0.86f, 0.2f), P(0.86f, 0.5f), P(0.22f, 0.44f)};
        d->AddConvexPolyFilled(f, 4, c);
    } else {
        // A star, for "star" and anything the data names that is not here.
        ImVec2 pts[10];
        // Ten points 36 degrees apart, the first straight up since y grows downwards. Even ones
        // are the tips at 0.46 of the side, odd ones the notches at 0.2. With the centre at 0.52
        // the star reaches from 0.06 down to about 0.89.
        for (int i = 0; i < 10; ++i) {
            float ang = -1.5707963f + float(i) * 0.62831853f;
            float r = (i % 2 == 0 ? 0.46f : 0.2f) * s;
            pts[i] =
                ImVec2(o.x + s * 0.5f + std::cos(ang) * r, o.y + s * 0.52f + std::sin(ang) * r);
        }
        // A star is not convex and ImGui's fill takes convex shapes only, so it is filled as five
        // kites: the centre, the notch before a tip, the tip and the notch after it. For the first
        // tip, i = 0, the notch before is point 9.
        for (int i = 0; i < 10; i += 2) {
            ImVec2 t[] = {ImVec2(o.x + s * 0.5f, o.y + s * 0.52f), pts[(i + 9) % 10], pts[i],
                          pts[(i + 1) % 10]};
            d->AddConvexPolyFilled(t, 4, c);
        }
    }
}

namespace {

// The card's own colours: the same for everyone, whatever look the window uses.
constexpr ImU32 kGround_top = IM_COL32(22, 34, 66, 255), kGround_bottom = IM_COL32(12, 20, 42, 255);
constexpr ImU32 kInk = IM_COL32(245, 247, 252, 255), kMuted = IM_COL32(178, 190, 214, 255);
constexpr ImU32 kGold = IM_COL32(242, 190, 70, 255), kLine = IM_COL32(110, 170, 255, 255);
// Both are mostly see-through, so they take their final look from what lies under them: the ground
// has to be drawn first.
constexpr ImU32 kFill = IM_COL32(110, 170, 255, 70), kPanel = IM_COL32(255, 255, 255, 18);

// Owns all that painting a card sets up and undoes it on every way out, including the early
// returns. The order matters: the backend shuts down while its context is still current and its
// renderer still lives, the window's context comes back once ours is gone, and the surface goes
// after the renderer that draws on it.
struct Context_guard {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGuiContext* mine = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool backend = false;
    ~Context_guard() {
        if (backend) ImGui_ImplSDLRenderer_Shutdown();
        if (mine) ImGui::DestroyContext(mine);
        ImGui::SetCurrentContext(previous);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

// A text broken into lines of a width at its size, between words as the
// window breaks them (never inside a figure such as 2,999,650).
std::string Wrapped(ImFont* f, float px, const std::string& s, float wrap) {
    // Zero or less means no wrapping: the text stays as it is.
    if (wrap <= 0) return s;
    ImGui::PushFont(f);
    // The width is given at the size px, but the words are measured at the pushed font's own size,
    // so it is scaled across: for a font of 48 drawn at 24, a width of 300 becomes 600.
    std::string lines = Wrap_words(s, wrap * ImGui::GetFontSize() / px);
    ImGui::PopFont();
    return lines;
}

void Text(ImDrawList* d, ImFont* f, float px, ImVec2 at, ImU32 c, const std::string& s,
          float wrap = 0) {
    // The line breaks are already in the string, so AddText gets no wrap width of its own, which
    // could break the lines elsewhere.
    d->AddText(f, px, at, c, Wrapped(f, px, s, wrap).c_str());
}

// A text cut to a width at its size, with an ellipsis when it does not fit.
std::string Fit(ImFont* f, float px, const std::string& s, float width) {
    // Measures at the size the text will be drawn at, with no limit on the width and no wrapping.
    auto w = [&](const std::string& t) { return f->CalcTextSizeA(px, FLT_MAX, 0, t.c_str()).x; };
    if (w(s) <= width) return s;
    std::string t = s;
    while (!t.empty() && w(t + "…") > width) {
        // A whole letter at a time, never half of one in UTF-8.
        unsigned char c = 0;
        // Bytes of the form 10xxxxxx continue a letter, so the loop goes on until it has removed
        // the byte that starts it: "é" is C3 A9, A9 goes first and then C3 ends the loop.
        do {
            c = static_cast<unsigned char>(t.back());
            t.pop_back();
        } while (!t.empty() && (c & 0xC0) == 0x80);
    }
    // If not even one letter fits, what comes back is the ellipsis alone.
    return t + "…";
}

// The height the same text takes in Text(). Font, size and wrap must be the same in both calls, or
// what is placed below will overlap or leave a gap.
float Height(ImFont* f, float px, const std::string& s, float wrap) {
    return f->CalcTextSizeA(px, FLT_MAX, 0, Wrapped(f, px, s, wrap).c_str()).y;
}

// Lays the card out from the top down, with y as the running edge: a longer description moves the
// chart down and makes it lower, as the chart's bottom is fixed. It draws into the current
// context's background list, so it must run between NewFrame and Render with the card's context
// current.
void Draw_card(const Card_face& c, const Fonts& fonts) {
    ImDrawList* d = ImGui::GetBackgroundDrawList();
    const float W = float(kCard_width), H = float(kCard_height), m = 56;
    Fill_vertical_gradient(d, ImVec2(0, 0), ImVec2(W, H), kGround_top, kGround_bottom);
    d->AddRectFilled(ImVec2(0, 0), ImVec2(W, 8), kGold);
    ImFont* reg = fonts.regular;
    ImFont* bold = fonts.bold;
    Text(d, bold, 22, ImVec2(m, 30), kGold, c.title);
    // The name, and the ribbon beside it as a badge.
    float y = 64;
    // The 260 pixels held back leave room for the gap of 24 and a badge up to 236 wide, even after
    // the longest name.
    std::string name = Fit(bold, 54, c.name, W - 2 * m - 260);
    Text(d, bold, 54, ImVec2(m, y), kInk, name);
    float name_w = bold->CalcTextSizeA(54, FLT_MAX, 0, name.c_str()).x;
    if (!c.ribbon.empty()) {
        float rw = bold->CalcTextSizeA(26, FLT_MAX, 0, c.ribbon.c_str()).x + 36;
        // The badge follows the name but its right edge never passes the margin. The 36 added to
        // its width is the padding of 18 on either side of the text.
        ImVec2 a(std::min(m + name_w + 24, W - m - rw), y + 14), b(a.x + rw, a.y + 42);
        d->AddRectFilled(a, b, kGold, 21);
        Text(d, bold, 26, ImVec2(a.x + 18, a.y + 7), kGround_bottom, c.ribbon);
    }
    y += 70;
    Text(d, reg, 24, ImVec2(m, y), kMuted, c.about, W - 2 * m);
    y += Height(reg, 24, c.about, W - 2 * m) + 22;
    // The rules it was played by, under what it was: a harder life says so.
    if (!c.rules.empty()) {
        const std::string rules = Fit(bold, 24, c.rules, W - 2 * m);
        // Drawn 12 higher, inside the gap of 22 left under the description. The step below makes
        // up for it, so the chart starts 22 under the last text whether there are rules or not.
        Text(d, bold, 24, ImVec2(m, y - 12), kGold, rules);
        y += Height(bold, 24, rules, 0) + 10;
    }

    // The net worth over the life.
    const float cx0 = m, cx1 = 670, cy0 = y, cy1 = H - 120;
    d->AddRectFilled(ImVec2(cx0, cy0), ImVec2(cx1, cy1), kPanel, 14);
    Text(d, bold, 22, ImVec2(cx0 + 18, cy0 + 12), kInk, c.chart_title);
    const float px0 = cx0 + 18, px1 = cx1 - 18, py0 = cy0 + 50, py1 = cy1 - 40;
    // One point makes no line, and the step between points below would divide by zero.
    if (c.curve.size() >= 2) {
        // The scale starts at zero or lower, so a gain is not exaggerated: with 0, 500 and 2000,
        // the 500 stands at a quarter of the height. With a low of -1000 and a high of 3000, the
        // zero line lies at a quarter.
        double lo = std::min(0.0, *std::min_element(c.curve.begin(), c.curve.end()));
        double hi = *std::max_element(c.curve.begin(), c.curve.end());
        // A worth of zero all life long would otherwise divide by zero; now it runs flat along the
        // bottom.
        if (!(hi > lo)) hi = lo + 1;
        std::vector<ImVec2> pts;
        for (size_t i = 0; i < c.curve.size(); ++i) {
            // Points are spaced evenly by their index, first and last on the edges; the ages only
            // label the two ends.
            float x = px0 + (px1 - px0) * float(i) / float(c.curve.size() - 1);
            // Worked out in double and narrowed only as a fraction, so large sums lose no detail
            // on the way.
            float v = float((c.curve[i] - lo) / (hi - lo));
            pts.emplace_back(x, py1 - (py1 - py0) * v);
        }
        float zero = py1 - (py1 - py0) * float((0 - lo) / (hi - lo));
        // The order is from back to front: the fill, the zero line, then the curve on top of both.
        Fill_under(d, pts.data(), int(pts.size()), zero, kFill);
        d->AddLine(ImVec2(px0, zero), ImVec2(px1, zero), IM_COL32(255, 255, 255, 60), 1.5f);
        d->AddPolyline(pts.data(), int(pts.size()), kLine, 0, 3.5f);
        std::string top = num::Group(hi);
        // Right-aligned by taking the text's own width off the edge.
        Text(d, reg, 18, ImVec2(px1 - reg->CalcTextSizeA(18, FLT_MAX, 0, top.c_str()).x, py0 - 24),
             kMuted, top);
        if (!c.curve_ages.empty()) {
            std::string from = c.age_caption + " " + std::to_string(c.curve_ages.front());
            std::string to = std::to_string(c.curve_ages.back());
            Text(d, reg, 18, ImVec2(px0, py1 + 10), kMuted, from);
            Text(d, reg, 18,
                 ImVec2(px1 - reg->CalcTextSizeA(18, FLT_MAX, 0, to.c_str()).x, py1 + 10), kMuted,
                 to);
        }
    }

    // Beside the chart: the figures and the milestones.
    const float rx = cx1 + 36, rw = W - m - rx;
    float ry = cy0;
    Text(d, reg, 22, ImVec2(rx, ry), kInk, c.worth, rw);
    ry += Height(reg, 22, c.worth, rw) + 10;
    Text(d, bold, 30, ImVec2(rx, ry), kGold, c.score, rw);
    ry += Height(bold, 30, c.score, rw) + 16;
    if (!c.milestones.empty()) {
        Text(d, bold, 20, ImVec2(rx, ry), kMuted, c.milestones_caption, rw);
        ry += Height(bold, 20, c.milestones_caption, rw) + 8;
        const float row = 34;
        // The room can be negative when the texts above are long; it is held at zero first, since
        // a negative float has no valid value as a size_t.
        size_t fit = size_t(std::max(0.0f, (cy1 - ry) / row));
        size_t shown = std::min(c.milestones.size(), fit);
        // With 10 milestones and 200 pixels, 5 rows fit; one is given up, so 4 are shown and the
        // fifth row says "+6".
        if (shown < c.milestones.size() && shown > 0) --shown;  // room for "+N"
        for (size_t i = 0; i < shown; ++i) {
            ImVec2 a(rx, ry + float(i) * row);
            // Icons go with milestones by index. If there are fewer icons, the rest of the
            // milestones get the star.
            Draw_milestone_icon(d, a, ImVec2(a.x + 26, a.y + 26),
                                i < c.icons.size() ? c.icons[i] : std::string(), kGold);
            Text(d, reg, 21, ImVec2(a.x + 36, a.y + 1), kInk,
                 Fit(reg, 21, c.milestones[i], rw - 40));
        }
        if (shown < c.milestones.size())
            Text(d, reg, 21, ImVec2(rx + 36, ry + float(shown) * row), kMuted,
                 "+" + std::to_string(c.milestones.size() - shown));
    }

    // The weekly challenge at the foot, with what checks it.
    float fy = H - 96;
    // The foot starts 24 below the chart's panel. The proof is drawn only together with a
    // challenge.
    if (!c.weekly.empty()) {
        Text(d, bold, 24, ImVec2(m, fy), kGold, c.weekly, W - 2 * m);
        Text(d, reg, 18, ImVec2(m, fy + 36), kMuted, c.proof, W - 2 * m);
    }
}

}  // namespace

// Paints the card off screen in an ImGui context of its own, so the window's context and fonts are
// not touched, then writes it as a PNG. On failure it returns false with the reason in why, and
// the guard cleans up whatever had been made by then.
bool Paint_life_card(const Card_face& face, const std::filesystem::path& file, std::string& why) {
    Context_guard g;
    // RGBA32 means the bytes lie in memory as R, G, B, A on any machine, which is the order the
    // PNG encoder reads.
    g.surface =
        SDL_CreateRGBSurfaceWithFormat(0, kCard_width, kCard_height, 32, SDL_PIXELFORMAT_RGBA32);
    // The comma sets why first and then returns false; the returns below work the same way.
    if (!g.surface) return why = std::string("no picture to draw on: ") + SDL_GetError(), false;
    g.renderer = SDL_CreateSoftwareRenderer(g.surface);
    if (!g.renderer)
        return why = std::string("no renderer for the picture: ") + SDL_GetError(), false;
    g.mine = ImGui::CreateContext();
    // Must come before GetIO and the backend's start: both work on the current context, which
    // would otherwise be the window's.
    ImGui::SetCurrentContext(g.mine);
    ImGuiIO& io = ImGui::GetIO();
    // Without this ImGui would read and write its settings file for the card as well.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // No platform backend runs for this context, so the size and the frame time have to be set by
    // hand.
    io.DisplaySize = ImVec2(float(kCard_width), float(kCard_height));
    io.DeltaTime = 1.0f / 60.0f;
    // Sharp letters at the card's sizes: the atlas is cut at three times the
    // window's size, and every language's alphabet is in it.
    Fonts fonts;
    // The fonts must be in before the backend's first NewFrame, which turns the atlas into a
    // texture.
    Build_fonts(fonts, Find_font("", false), Find_font("", true), 3.0f);
    if (!ImGui_ImplSDLRenderer_Init(g.renderer))
        return why = "the picture's renderer cannot start", false;
    // Set only after the start succeeded, so that the guard never shuts down a backend that did
    // not start.
    g.backend = true;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
    Draw_card(face, fonts);
    ImGui::Render();
    // Fills the whole surface with opaque black, so no pixel of the picture is left transparent.
    SDL_SetRenderDrawColor(g.renderer, 0, 0, 0, 255);
    SDL_RenderClear(g.renderer);
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    // SDL may hold drawing commands back; presenting carries them out, so the surface's pixels are
    // complete before they are read below.
    SDL_RenderPresent(g.renderer);
    // Encoded in memory, then replaced whole: a card half written is no card.
    std::string png;
    // Captures nothing, so it can be passed as the plain function pointer stb expects; the string
    // arrives as its first argument.
    auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size_t(size));
    };
    // The surface's pitch is passed as the row length, as its rows may be longer than the width
    // times 4.
    if (!stbi_write_png_to_func(append, &png, kCard_width, kCard_height, 4, g.surface->pixels,
                                g.surface->pitch))
        return why = "the picture cannot be encoded", false;
    return files::Write_atomic(file, png, &why);
}

}  // namespace ui
