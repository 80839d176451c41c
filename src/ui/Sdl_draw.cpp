// ImGui's draw lists on an SDL renderer.
#include "ui/Sdl_draw.h"

#include <algorithm>
#include <cstddef>

namespace ui {

namespace {

// Two triangles (a, b, c) and (a, c, d) over an axis-aligned rectangle in
// one colour and one texture point: how ImGui writes a plain rectangle.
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

}  // namespace

void Draw_imgui(SDL_Renderer* r, const ImDrawData* d, bool plain_fills) {
    if (!d || d->DisplaySize.x <= 0 || d->DisplaySize.y <= 0) return;
    SDL_RenderSetViewport(r, nullptr);
    const ImVec2 off = d->DisplayPos;
    const float fb_w = d->DisplaySize.x, fb_h = d->DisplaySize.y;
    for (int n = 0; n < d->CmdListsCount; ++n) {
        const ImDrawList* list = d->CmdLists[n];
        const ImDrawVert* vtx = list->VtxBuffer.Data;
        const ImDrawIdx* idx = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            // ImDrawCallback_ResetRenderState is a marker value and no real function, so it must
            // not be called.
            if (cmd.UserCallback) {
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            // ClipRect holds two corners, not a size. Cut to an 800 wide display at offset 0, a
            // span from -10 to 900 becomes 0 to 800.
            float cx0 = std::max(0.0f, cmd.ClipRect.x - off.x);
            float cy0 = std::max(0.0f, cmd.ClipRect.y - off.y);
            float cx1 = std::min(fb_w, cmd.ClipRect.z - off.x);
            float cy1 = std::min(fb_h, cmd.ClipRect.w - off.y);
            if (cx1 <= cx0 || cy1 <= cy0) continue;
            SDL_Rect clip{int(cx0), int(cy0), int(cx1 - cx0), int(cy1 - cy0)};
            SDL_RenderSetClipRect(r, &clip);

            // A command's indices count from its own VtxOffset, so the vertices left for it shrink
            // by the same amount.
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
            // Runs of triangles between the plain rectangles keep the order
            // in which ImGui painted them.
            const ImDrawIdx* run = first;
            const ImDrawIdx* end = first + cmd.ElemCount;
            const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
            // With a triangle, a rectangle and a triangle in 12 indices, the match at 3 sends 0 to
            // 2 as triangles and fills the rectangle; run moves to 9, and the call after the loop
            // draws the rest.
            for (const ImDrawIdx* i = first; i + 3 <= end;) {
                SDL_FRect rect;
                ImU32 col = 0;
                // The length test comes first so that Plain_rect never reads past the command. At
                // the white pixel the texture leaves the vertex colour unchanged, so a fill looks
                // the same.
                if (i + 6 <= end && Plain_rect(v, i, rect, col) && v[i[0]].uv.x == white.x &&
                    v[i[0]].uv.y == white.y) {
                    triangles(run, int(i - run));
                    Uint8 a = Uint8(col >> IM_COL32_A_SHIFT);
                    // An invisible rectangle is not painted, but its six indices are still
                    // skipped.
                    if (a > 0) {
                        SDL_SetRenderDrawBlendMode(r, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                        SDL_SetRenderDrawColor(r, Uint8(col >> IM_COL32_R_SHIFT),
                                               Uint8(col >> IM_COL32_G_SHIFT),
                                               Uint8(col >> IM_COL32_B_SHIFT), a);
                        SDL_RenderFillRectF(r, &rect);
                    }
                    i += 6;
                    run = i;
                } else {
                    i += 3;
                }
            }
            triangles(run, int(end - run));
        }
    }
    // Otherwise the last command's clip would also cut whatever the caller draws next on this
    // renderer.
    SDL_RenderSetClipRect(r, nullptr);
}

}  // namespace ui
