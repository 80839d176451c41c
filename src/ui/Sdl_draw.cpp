// ImGui's draw lists on an SDL renderer.
#include "ui/Sdl_draw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ui {

namespace {

// SDL's software renderer fills a triangle by walking every pixel of its
// bounding box (inside the clip rectangle). ImGui fills a convex shape (a
// card's rounded rectangle, a circle) as a fan of triangles from its first
// point, each of them long and thin with a box nearly as large as the
// shape: a card costs its area times the number of points round it. Such
// a fan is drawn here as the largest rectangle of whole pixels inside the
// shape, filled, and the same fan again, clipped to the four bands round
// that rectangle: every pixel is painted by the same triangles or, inside,
// in the same colour, each once, as before.
constexpr int kMin_fan = 6;             // triangles; fewer cost little as they are
constexpr float kMin_fan_area = 2048;   // pixels of the box, the same
constexpr float kInside = 1.0f / 64.0f; // pixel centres this clear of an edge count as inside

struct Fan {
    const ImDrawIdx* first;  // its indices, three a triangle
    int triangles;
};

// The fan of triangles (a, b, c), (a, c, d), ... starting at i, up to end,
// every point of it in a's colour. (ImGui's soft edge round a shape starts
// with a triangle that would go on the fan, in another colour.)
int Fan_length(const ImDrawVert* v, const ImDrawIdx* i, const ImDrawIdx* end) {
    const ImU32 col = v[i[0]].col;
    if (v[i[1]].col != col || v[i[2]].col != col) return 1;
    int n = 1;
    for (const ImDrawIdx* t = i + 3;
         t + 3 <= end && t[0] == i[0] && t[1] == t[-1] && v[t[2]].col == col; t += 3)
        ++n;
    return n;
}

// A triangle whose corners, as whole pixels, lie on one line: it paints no
// pixel, yet costs the renderer as much as one that does. ImGui makes many
// of them: the points of a long chart lie closer than a pixel apart.
bool Flat(const ImDrawVert* v, const ImDrawIdx* t) {
    const int x0 = int(v[t[0]].pos.x), y0 = int(v[t[0]].pos.y);
    const int64_t ax = int(v[t[1]].pos.x) - x0, ay = int(v[t[1]].pos.y) - y0;
    const int64_t bx = int(v[t[2]].pos.x) - x0, by = int(v[t[2]].pos.y) - y0;
    return ax * by == ay * bx;
}

// The centre of pixel (x, y) lies inside the convex polygon p, clear of its edges.
bool Inside(const std::vector<ImVec2>& p, float orient, float x, float y) {
    for (size_t k = 0; k < p.size(); ++k) {
        const ImVec2 a = p[k], b = p[(k + 1) % p.size()];
        const float ex = b.x - a.x, ey = b.y - a.y;
        const float cross = (ex * (y - a.y) - ey * (x - a.x)) * orient;
        if (cross <= kInside * std::sqrt(ex * ex + ey * ey)) return false;
    }
    return true;
}

// Where SDL's software renderer puts a triangle's corner: it keeps whole
// pixels, cut toward zero, and paints the pixels whose centres lie inside.
float Pixel(float x) {
    return float(int(x));
}

// Two triangles (a, b, c) and (a, c, d) over an axis-aligned rectangle in
// one colour and one texture point: how ImGui writes a plain rectangle.
// (SDL's software renderer copies such a pair as a rectangle, cut to whole
// pixels as a filled rectangle is.)
bool Plain_rect(const ImDrawVert* v, const ImDrawIdx* i, SDL_FRect& out, ImU32& col) {
    // Indices such as 0,1,2,0,2,3 pass: the fourth and fifth repeat the first and third, which
    // leaves i[5] as the fourth corner. The caller must make sure that six indices can be read.
    if (i[3] != i[0] || i[4] != i[2]) return false;
    const ImDrawVert &a = v[i[0]], &b = v[i[1]], &c = v[i[2]], &d = v[i[5]];
    if (a.col != b.col || a.col != c.col || a.col != d.col) return false;
    // A fill cannot sample a texture, so a glyph or picture, whose corners have different texture
    // points, stays as triangles.
    if (a.uv.x != b.uv.x || a.uv.x != c.uv.x || a.uv.x != d.uv.x || a.uv.y != b.uv.y ||
        a.uv.y != c.uv.y || a.uv.y != d.uv.y)
        return false;
    // The corners may go round starting with a horizontal edge or a vertical one. The comparison
    // is exact, so a slanted quad fails both.
    bool h_first = a.pos.y == b.pos.y && b.pos.x == c.pos.x && c.pos.y == d.pos.y &&
                   d.pos.x == a.pos.x;
    bool v_first = a.pos.x == b.pos.x && b.pos.y == c.pos.y && c.pos.x == d.pos.x &&
                   d.pos.y == a.pos.y;
    if (!h_first && !v_first) return false;
    // a and c are opposite corners, in either order: (10, 40) and (30, 20) give x 10, y 20, width
    // 20, height 20.
    float x0 = std::min(a.pos.x, c.pos.x), x1 = std::max(a.pos.x, c.pos.x);
    float y0 = std::min(a.pos.y, c.pos.y), y1 = std::max(a.pos.y, c.pos.y);
    out = SDL_FRect{x0, y0, x1 - x0, y1 - y0};
    col = a.col;
    return true;
}

// How a fan is drawn: its colour, the pixels of its box inside the clip
// rectangle and the rectangle of whole pixels inside it (possibly empty).
struct Fan_plan {
    ImU32 col = 0;
    SDL_Rect box{}, inner{};
    bool shows = false;
};

// False when drawing the fan through its inner rectangle is not worth it,
// or it is not one colour on the white pixel, or not convex.
bool Plan_fan(const ImDrawVert* v, const Fan& f, const SDL_Rect& clip, ImVec2 white,
              Fan_plan& plan) {
    const ImDrawVert& a = v[f.first[0]];
    if (a.uv.x != white.x || a.uv.y != white.y) return false;
    std::vector<ImVec2> p;
    p.reserve(size_t(f.triangles) + 2);
    auto at = [&](ImDrawIdx k) { return ImVec2(Pixel(v[k].pos.x), Pixel(v[k].pos.y)); };
    p.push_back(at(f.first[0]));
    p.push_back(at(f.first[1]));
    for (int t = 0; t < f.triangles; ++t) p.push_back(at(f.first[3 * t + 2]));
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y, area = 0;
    for (size_t k = 0; k < p.size(); ++k) {
        const ImVec2 q = p[k], n = p[(k + 1) % p.size()];
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        area += q.x * n.y - n.x * q.y;
    }
    if ((x1 - x0) * (y1 - y0) < kMin_fan_area || area == 0) return false;
    for (int t = 0; t < 3 * f.triangles; ++t) {
        const ImDrawVert& q = v[f.first[t]];
        if (q.col != a.col || q.uv.x != white.x || q.uv.y != white.y) return false;
    }
    // The shape must be convex for the rectangle's corners to tell; points
    // in a line may turn either way by a rounding error.
    const float orient = area > 0 ? 1.0f : -1.0f;
    for (size_t k = 0; k < p.size(); ++k) {
        const ImVec2 q = p[k], n = p[(k + 1) % p.size()], m = p[(k + 2) % p.size()];
        const float ax = n.x - q.x, ay = n.y - q.y, bx = m.x - n.x, by = m.y - n.y;
        const float turn = (ax * by - ay * bx) * orient;
        if (turn < -1e-4f * (std::fabs(ax) + std::fabs(ay)) * (std::fabs(bx) + std::fabs(by)))
            return false;
    }
    // Pixels whose centres lie in the box (its corners are whole pixels),
    // then as many as it takes off every side for the corners' centres to
    // lie inside.
    const int bx0 = int(x0), bx1 = int(x1), by0 = int(y0), by1 = int(y1);
    int m = 0;
    for (;; ++m) {
        const int ix0 = bx0 + m, ix1 = bx1 - m, iy0 = by0 + m, iy1 = by1 - m;
        if (ix1 - ix0 < 2 || iy1 - iy0 < 2) return false;
        if (Inside(p, orient, ix0 + 0.5f, iy0 + 0.5f) && Inside(p, orient, ix1 - 0.5f, iy0 + 0.5f) &&
            Inside(p, orient, ix0 + 0.5f, iy1 - 0.5f) && Inside(p, orient, ix1 - 0.5f, iy1 - 0.5f))
            break;
    }
    plan.col = a.col;
    SDL_Rect box{bx0, by0, bx1 - bx0, by1 - by0};
    const SDL_Rect inner{bx0 + m, by0 + m, bx1 - bx0 - 2 * m, by1 - by0 - 2 * m};
    plan.shows = SDL_IntersectRect(&box, &clip, &plan.box);
    if (!plan.shows || !SDL_IntersectRect(&inner, &plan.box, &plan.inner))
        plan.inner = SDL_Rect{plan.box.x, plan.box.y, 0, 0};
    return true;
}

// The inner rectangle filled, then the fan clipped to the four bands round it.
template <class Triangles>
void Draw_fan(SDL_Renderer* r, const Fan& f, const Fan_plan& plan, const SDL_Rect& clip,
              Triangles triangles) {
    if (!plan.shows) return;
    const SDL_Rect &box = plan.box, &in = plan.inner;
    if (in.w > 0 && in.h > 0) {
        const Uint8 alpha = Uint8(plan.col >> IM_COL32_A_SHIFT);
        SDL_SetRenderDrawBlendMode(r, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, Uint8(plan.col >> IM_COL32_R_SHIFT),
                               Uint8(plan.col >> IM_COL32_G_SHIFT),
                               Uint8(plan.col >> IM_COL32_B_SHIFT), alpha);
        SDL_RenderFillRect(r, &in);
    }
    const SDL_Rect bands[4] = {
        {box.x, box.y, box.w, in.y - box.y},                         // above
        {box.x, in.y + in.h, box.w, box.y + box.h - (in.y + in.h)},  // below
        {box.x, in.y, in.x - box.x, in.h},                           // left
        {in.x + in.w, in.y, box.x + box.w - (in.x + in.w), in.h},    // right
    };
    for (const SDL_Rect& b : bands) {
        if (b.w <= 0 || b.h <= 0) continue;
        SDL_RenderSetClipRect(r, &b);
        triangles(f.first, 3 * f.triangles);
    }
    SDL_RenderSetClipRect(r, &clip);
}

// SDL's software renderer blends a see-through fill pixel by pixel, each
// channel s as s * (255 - a) / 255 + c * a / 255 cut to whole numbers,
// some twenty-five instructions a pixel: the dim sheet over the screen
// under a dialog cost more than the rest of the frame. A large fill
// straight into the window's pixels is blended here by the same sums,
// four pixels a step, to the same values. Only where the renderer draws
// into the window's own surface of 32-bit pixels, as SDL's quick paths for
// them have it; false leaves the fill to SDL.
constexpr int kMin_blend = 4096;  // pixels; smaller fills cost little as they are

// x / 255 for x up to 255 * 255, without a division.
inline unsigned Div255(unsigned x) {
    return (x + 1 + (x >> 8)) >> 8;
}

bool Blend_in_place(SDL_Renderer* r, const SDL_FRect& f, const SDL_Rect& clip, ImU32 col) {
    // Whole pixels only: how SDL cuts a rectangle of parts to pixels is its own.
    if (f.x != float(int(f.x)) || f.y != float(int(f.y)) || f.w != float(int(f.w)) ||
        f.h != float(int(f.h)) || f.w * f.h < float(kMin_blend))
        return false;
    SDL_Window* win = SDL_RenderGetWindow(r);
    if (!win || SDL_GetRenderer(win) != r || SDL_GetRenderTarget(r) != nullptr) return false;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r, &sx, &sy);
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    if (sx != 1 || sy != 1 || lw != 0 || lh != 0) return false;
    // Everything drawn before it goes on the pixels first (and the renderer
    // has the window's surface of this size).
    if (SDL_RenderFlush(r) != 0) return false;
    SDL_Surface* s = SDL_GetWindowSurface(win);
    if (!s) return false;
    const SDL_Rect want{int(f.x), int(f.y), int(f.w), int(f.h)};
    SDL_Rect area;
    if (!SDL_IntersectRect(&want, &clip, &area)) return true;  // nothing of it shows
    return Blend_fill(s, area, col);
}

}  // namespace

bool Blend_fill(SDL_Surface* s, const SDL_Rect& rect, ImU32 col) {
    if (!s || !s->format || s->format->BytesPerPixel != 4 || s->format->Rmask != 0x00FF0000 ||
        s->format->Gmask != 0x0000FF00 || s->format->Bmask != 0x000000FF ||
        (s->format->Amask != 0 && s->format->Amask != 0xFF000000))
        return false;
    const SDL_Rect whole{0, 0, s->w, s->h};
    SDL_Rect area;
    if (!SDL_IntersectRect(&rect, &whole, &area)) return true;
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    const unsigned a = (col >> IM_COL32_A_SHIFT) & 0xFF, inva = 255 - a;
    const unsigned cr = Div255(((col >> IM_COL32_R_SHIFT) & 0xFF) * a);
    const unsigned cg = Div255(((col >> IM_COL32_G_SHIFT) & 0xFF) * a);
    const unsigned cb = Div255(((col >> IM_COL32_B_SHIFT) & 0xFF) * a);
    const bool alpha = s->format->Amask != 0;  // else the pixel's top byte is left 0, as SDL leaves it
    const uint32_t keep = alpha ? 0xFFFFFFFFu : 0x00FFFFFFu;
    const unsigned ca = alpha ? a : 0;
    auto one = [&](uint32_t p) {
        const uint32_t r8 = Div255(inva * ((p >> 16) & 0xFF)) + cr;
        const uint32_t g8 = Div255(inva * ((p >> 8) & 0xFF)) + cg;
        const uint32_t b8 = Div255(inva * (p & 0xFF)) + cb;
        const uint32_t a8 = Div255(inva * (p >> 24)) + ca;
        return ((a8 << 24) | (r8 << 16) | (g8 << 8) | b8) & keep;
    };
#if defined(__SSE2__)
    // x / 255 as the high half of x * 0x8081, shifted by 7: the same for
    // every product of two channels.
    const __m128i zero = _mm_setzero_si128(), by255 = _mm_set1_epi16(short(0x8081));
    const __m128i mul = _mm_set1_epi16(short(inva));
    const __m128i add = _mm_setr_epi16(short(cb), short(cg), short(cr), short(ca), short(cb),
                                       short(cg), short(cr), short(ca));
    const __m128i mask = _mm_set1_epi32(int(keep));
    __m128i last_in = _mm_set1_epi32(0), last_out = _mm_set1_epi32(int(one(0)));
    auto half = [&](__m128i x) {  // eight channels of 16 bits
        x = _mm_mullo_epi16(x, mul);
        x = _mm_srli_epi16(_mm_mulhi_epu16(x, by255), 7);
        return _mm_add_epi16(x, add);
    };
#endif
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(s->pixels) +
                                                size_t(y) * size_t(s->pitch)) +
                    area.x;
        int x = 0;
#if defined(__SSE2__)
        auto* at = reinterpret_cast<__m128i*>(row);
        // Most of a window is runs of one colour: four pixels as the last
        // four blend as they did, eight of them in one go.
        auto four = [&](__m128i* q) {
            const __m128i p = _mm_loadu_si128(q);
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(p, last_in)) != 0xFFFF) {
                const __m128i lo = half(_mm_unpacklo_epi8(p, zero)),
                              hi = half(_mm_unpackhi_epi8(p, zero));
                last_in = p;
                last_out = _mm_and_si128(_mm_packus_epi16(lo, hi), mask);
            }
            _mm_storeu_si128(q, last_out);
        };
        for (; x + 8 <= area.w; x += 8, at += 2) {
            const __m128i same = _mm_and_si128(_mm_cmpeq_epi8(_mm_loadu_si128(at), last_in),
                                               _mm_cmpeq_epi8(_mm_loadu_si128(at + 1), last_in));
            if (_mm_movemask_epi8(same) == 0xFFFF) {
                _mm_storeu_si128(at, last_out);
                _mm_storeu_si128(at + 1, last_out);
            } else {
                four(at);
                four(at + 1);
            }
        }
        for (; x + 4 <= area.w; x += 4, ++at) four(at);
#endif
        for (; x < area.w; ++x) row[x] = one(row[x]);
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return true;
}

void Draw_imgui(SDL_Renderer* r, const ImDrawData* d, bool plain_fills) {
    if (!d || d->DisplaySize.x <= 0 || d->DisplaySize.y <= 0) return;
    // The triangles of a command to draw next, kept from frame to frame.
    static std::vector<ImDrawIdx> pending;
    SDL_RenderSetViewport(r, nullptr);
    const ImVec2 off = d->DisplayPos;
    const float fb_w = d->DisplaySize.x, fb_h = d->DisplaySize.y;
    for (int n = 0; n < d->CmdListsCount; ++n) {
        const ImDrawList* list = d->CmdLists[n];
        const ImDrawVert* vtx = list->VtxBuffer.Data;
        const ImDrawIdx* idx = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) {
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            float cx0 = std::max(0.0f, cmd.ClipRect.x - off.x);
            float cy0 = std::max(0.0f, cmd.ClipRect.y - off.y);
            float cx1 = std::min(fb_w, cmd.ClipRect.z - off.x);
            float cy1 = std::min(fb_h, cmd.ClipRect.w - off.y);
            if (cx1 <= cx0 || cy1 <= cy0) continue;
            SDL_Rect clip{int(cx0), int(cy0), int(cx1 - cx0), int(cy1 - cy0)};
            SDL_RenderSetClipRect(r, &clip);

            const ImDrawVert* v = vtx + cmd.VtxOffset;
            const int v_count = list->VtxBuffer.Size - int(cmd.VtxOffset);
            const ImDrawIdx* first = idx + cmd.IdxOffset;
            auto* tex = static_cast<SDL_Texture*>(cmd.GetTexID());
            auto triangles = [&](const ImDrawIdx* from, int count) {
                if (count <= 0) return;
                SDL_RenderGeometryRaw(
                    r, tex, reinterpret_cast<const float*>(&v->pos), int(sizeof(ImDrawVert)),
                    reinterpret_cast<const SDL_Color*>(&v->col), int(sizeof(ImDrawVert)),
                    reinterpret_cast<const float*>(&v->uv), int(sizeof(ImDrawVert)), v_count,
                    from, count, int(sizeof(ImDrawIdx)));
            };
            if (!plain_fills) {
                triangles(first, int(cmd.ElemCount));
                continue;
            }
            // The triangles between the quick fills are gathered and drawn
            // in one go before the next fill, so that everything is painted
            // in the order ImGui gave; the flat ones are left out.
            pending.clear();
            auto flush = [&] {
                triangles(pending.data(), int(pending.size()));
                pending.clear();
            };
            const ImDrawIdx* end = first + cmd.ElemCount;
            const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
            for (const ImDrawIdx* i = first; i + 3 <= end;) {
                SDL_FRect rect;
                ImU32 col = 0;
                if (i + 6 <= end && Plain_rect(v, i, rect, col) && v[i[0]].uv.x == white.x &&
                    v[i[0]].uv.y == white.y) {
                    flush();
                    Uint8 a = Uint8(col >> IM_COL32_A_SHIFT);
                    if (a > 0 && (a == 255 || !Blend_in_place(r, rect, clip, col))) {
                        SDL_SetRenderDrawBlendMode(r, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                        SDL_SetRenderDrawColor(r, Uint8(col >> IM_COL32_R_SHIFT),
                                               Uint8(col >> IM_COL32_G_SHIFT),
                                               Uint8(col >> IM_COL32_B_SHIFT), a);
                        SDL_RenderFillRectF(r, &rect);
                    }
                    i += 6;
                } else if (int n = Fan_length(v, i, end); n >= kMin_fan) {
                    Fan_plan plan;
                    if (Plan_fan(v, Fan{i, n}, clip, white, plan)) {
                        flush();
                        Draw_fan(r, Fan{i, n}, plan, clip, triangles);
                    } else {
                        pending.insert(pending.end(), i, i + 3 * n);
                    }
                    i += 3 * n;
                } else {
                    if (!Flat(v, i)) pending.insert(pending.end(), i, i + 3);
                    i += 3;
                }
            }
            flush();
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
}

// ---- Kept pictures ----

namespace {

// Room round a picture's pixels in its texture: the shapes' soft edges and
// points a little outside still have positive places there, where whole
// pixels are cut the same way as in the window.
constexpr int kMargin = 32;

uint64_t Mix(uint64_t h, const void* data, size_t bytes) {
    // Eight bytes a step; what tells two frames' lists apart, not a checksum.
    const auto* p = static_cast<const unsigned char*>(data);
    for (; bytes >= 8; bytes -= 8, p += 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0x100000001B3ull;
        h ^= h >> 31;
    }
    for (; bytes > 0; --bytes, ++p) h = (h ^ *p) * 0x100000001B3ull;
    return h;
}

}  // namespace

struct Sdl_pictures::Kept {
    Sdl_pictures* owner = nullptr;
    ImDrawList list{ImGui::GetDrawListSharedData()};
    Picture_box box;
    uint64_t fingerprint = 0;  // of the list as drawn this frame
    uint64_t painted = 0;      // of the list the texture holds (0: none)
    SDL_Texture* tex = nullptr;
    int tw = 0, th = 0;
    bool shown = false;
};

Sdl_pictures::Sdl_pictures(SDL_Renderer* r, bool plain_fills) : r_(r), plain_(plain_fills) {}

Sdl_pictures::~Sdl_pictures() {
    for (auto& [id, k] : kept_)
        if (k->tex) SDL_DestroyTexture(k->tex);
}

ImDrawList& Sdl_pictures::Begin(const void* id, const Picture_box& box) {
    std::unique_ptr<Kept>& k = kept_[id];
    if (!k) {
        k = std::make_unique<Kept>();
        k->owner = this;
    }
    k->box = box;
    ImDrawList& d = k->list;
    d._ResetForNewFrame();
    d.PushTextureID(ImGui::GetIO().Fonts->TexID);
    d.PushClipRect(ImVec2(float(box.x0), float(box.y0)), ImVec2(float(box.x1), float(box.y1)));
    return d;
}

void Sdl_pictures::Show(const void* id, ImDrawList* into) {
    auto it = kept_.find(id);
    if (it == kept_.end()) return;
    Kept& k = *it->second;
    const ImDrawList& d = k.list;
    uint64_t h = 0xCBF29CE484222325ull;
    const int rect[5] = {k.box.x0, k.box.y0, k.box.x1, k.box.y1, k.box.corner};
    h = Mix(h, rect, sizeof rect);
    h = Mix(h, d.VtxBuffer.Data, size_t(d.VtxBuffer.Size) * sizeof(ImDrawVert));
    h = Mix(h, d.IdxBuffer.Data, size_t(d.IdxBuffer.Size) * sizeof(ImDrawIdx));
    for (const ImDrawCmd& c : d.CmdBuffer) {
        const float clip[4] = {c.ClipRect.x, c.ClipRect.y, c.ClipRect.z, c.ClipRect.w};
        const uint64_t n[3] = {c.ElemCount, c.IdxOffset | uint64_t(c.VtxOffset) << 32,
                               reinterpret_cast<uintptr_t>(c.TextureId)};
        h = Mix(Mix(h, clip, sizeof clip), n, sizeof n);
    }
    k.fingerprint = h | 1;  // never 0, which says "nothing painted"
    k.shown = true;
    into->AddCallback(&Sdl_pictures::Paint, &k);
}

uint64_t Sdl_pictures::Fingerprint(const ImDrawCmd& c) {
    if (c.UserCallback != &Sdl_pictures::Paint) return 0;
    return static_cast<const Kept*>(c.UserCallbackData)->fingerprint;
}

void Sdl_pictures::Frame_done() {
    for (auto it = kept_.begin(); it != kept_.end();) {
        Kept& k = *it->second;
        if (k.shown) {
            k.shown = false;
            ++it;
            continue;
        }
        if (k.tex) SDL_DestroyTexture(k.tex);
        it = kept_.erase(it);
    }
}

void Sdl_pictures::Paint(const ImDrawList*, const ImDrawCmd* cmd) {
    Kept& k = *static_cast<Kept*>(cmd->UserCallbackData);
    Sdl_pictures& self = *k.owner;
    SDL_Renderer* r = self.r_;
    const Picture_box& b = k.box;
    const int w = b.x1 - b.x0, h = b.y1 - b.y0;
    const int tw = w + 2 * kMargin, th = h + 2 * kMargin;
    if (k.tex && (k.tw != tw || k.th != th)) {
        SDL_DestroyTexture(k.tex);
        k.tex = nullptr;
    }
    if (!k.tex) {
        // The window's own pixel form, so that copying changes no pixel.
        SDL_Window* win = SDL_RenderGetWindow(r);
        Uint32 format = win ? SDL_GetWindowPixelFormat(win) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
        if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
        k.tex = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, tw, th);
        k.tw = tw, k.th = th;
        k.painted = 0;
        if (k.tex) SDL_SetTextureBlendMode(k.tex, SDL_BLENDMODE_NONE);
    }
    ImDrawList& d = k.list;
    ImDrawList* lists[] = {&d};
    ImDrawData data;
    data.Valid = true;
    data.CmdLists = lists;
    data.CmdListsCount = 1;
    data.TotalVtxCount = d.VtxBuffer.Size;
    data.TotalIdxCount = d.IdxBuffer.Size;
    data.FramebufferScale = ImVec2(1, 1);
    if (!k.tex) {
        // No texture to keep it in: the shapes straight into the frame.
        data.DisplayPos = ImVec2(0, 0);
        data.DisplaySize = ImGui::GetIO().DisplaySize;
        Draw_imgui(r, &data, self.plain_);
        return;
    }
    if (k.painted != k.fingerprint) {
        // The shapes moved to the texture's places: by whole pixels, so
        // that each is cut to whole pixels as it would be in the frame.
        const float ox = float(b.x0 - kMargin), oy = float(b.y0 - kMargin);
        for (ImDrawVert& v : d.VtxBuffer) v.pos.x -= ox, v.pos.y -= oy;
        for (ImDrawCmd& c : d.CmdBuffer)
            c.ClipRect = ImVec4(c.ClipRect.x - ox, c.ClipRect.y - oy, c.ClipRect.z - ox,
                                c.ClipRect.w - oy);
        data.DisplayPos = ImVec2(0, 0);
        data.DisplaySize = ImVec2(float(tw), float(th));
        SDL_SetRenderTarget(r, k.tex);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderClear(r);
        Draw_imgui(r, &data, self.plain_);
        SDL_SetRenderTarget(r, nullptr);
        k.painted = k.fingerprint;
        ++self.paints;
    }
    // Where the frame's command clips, as Draw_imgui clips a command.
    const ImVec4& c = cmd->ClipRect;
    SDL_Rect clip{int(std::max(0.0f, c.x)), int(std::max(0.0f, c.y)), 0, 0};
    clip.w = int(c.z - float(clip.x)), clip.h = int(c.w - float(clip.y));
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(r, &clip);
    // The box less its corners: a band across its middle, and above and
    // below it the rest between the corners.
    const int cn = b.corner;
    const SDL_Rect parts[3] = {{0, cn, w, h - 2 * cn}, {cn, 0, w - 2 * cn, cn}, {cn, h - cn, w - 2 * cn, cn}};
    for (const SDL_Rect& p : parts) {
        if (p.w <= 0 || p.h <= 0) continue;
        const SDL_Rect src{kMargin + p.x, kMargin + p.y, p.w, p.h};
        const SDL_Rect dst{b.x0 + p.x, b.y0 + p.y, p.w, p.h};
        SDL_RenderCopy(r, k.tex, &src, &dst);
    }
}

}  // namespace ui
