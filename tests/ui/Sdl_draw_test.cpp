// The frame on SDL's software renderer: the quick ways of drawing plain
// rectangles and convex fans paint every pixel as ImGui's triangles do.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "console/Console.h"
#include "core/Game_config.h"
#include "persistence/Params.h"
#include "scenes/App.h"
#include "text/Tab_names.h"
#include "ui/Screens.h"
#include "ui/Sdl_draw.h"
#include "ui/Theme.h"

namespace {

class Sdl_draw_test : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video driver: " << SDL_GetError();
        window = SDL_CreateWindow("draw", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (!renderer) GTEST_SKIP() << "no software renderer: " << SDL_GetError();
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        ImGui_ImplSDL2_InitForSDLRenderer(window);
        ImGui_ImplSDLRenderer_Init(renderer);
    }
    void TearDown() override {
        if (ImGui::GetCurrentContext()) {
            ImGui_ImplSDLRenderer_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
        }
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // The frame drawn one way, read back.
    std::vector<uint32_t> Render(const ImDrawData* d, bool plain_fills) {
        SDL_SetRenderDrawColor(renderer, 233, 238, 244, 255);
        SDL_RenderClear(renderer);
        ui::Draw_imgui(renderer, d, plain_fills);
        std::vector<uint32_t> px(size_t(kW) * kH);
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), kW * 4),
                  0);
        return px;
    }

    size_t Differ(const ImDrawData* d) {
        const std::vector<uint32_t> triangles = Render(d, false), quick = Render(d, true);
        size_t n = 0;
        for (size_t i = 0; i < triangles.size(); ++i) n += triangles[i] != quick[i];
        return n;
    }

    static constexpr int kW = 640, kH = 480;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(Sdl_draw_test, QuickFillsPaintWhatTheTrianglesPaint) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(kW, kH);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
    ImDrawList* d = ImGui::GetForegroundDrawList();
    // Cards of every rounding, corners chosen, at whole and part pixels,
    // opaque and see-through, one cut by a clip rectangle, circles, a
    // plain rectangle and shapes too small for the quick way.
    const float offsets[] = {0.0f, 0.25f, 0.5f, 0.75f};
    const float roundings[] = {0.0f, 3.0f, 6.0f, 12.0f, 40.0f};
    const ImDrawFlags corners[] = {ImDrawFlags_RoundCornersAll, ImDrawFlags_RoundCornersTop,
                                   ImDrawFlags_RoundCornersBottom, ImDrawFlags_RoundCornersLeft};
    float y = 4;
    for (float r : roundings) {
        float x = 4;
        for (float o : offsets)
            for (ImDrawFlags c : corners) {
                const ImU32 col = o == 0.5f ? IM_COL32(47, 111, 214, 160) : IM_COL32(255, 255, 255, 255);
                d->AddRectFilled(ImVec2(x + o, y + o), ImVec2(x + 34 + o * 3, y + 80 - o), col, r, c);
                x += 39;
            }
        y += 86;
    }
    d->PushClipRect(ImVec2(20.5f, 400), ImVec2(300, 470));
    d->AddRectFilled(ImVec2(10, 380), ImVec2(320, 500), IM_COL32(30, 40, 60, 255), 10.0f);
    d->PopClipRect();
    d->AddCircleFilled(ImVec2(400, 430), 40.3f, IM_COL32(200, 30, 30, 255));
    d->AddCircleFilled(ImVec2(480.5f, 430.25f), 25, IM_COL32(20, 160, 30, 128), 40);
    d->AddRectFilled(ImVec2(520, 400), ImVec2(630, 470), IM_COL32(90, 90, 90, 255));
    d->AddRectFilled(ImVec2(540, 410), ImVec2(550, 420), IM_COL32(0, 0, 0, 255), 3.0f);
    ImGui::Render();
    EXPECT_EQ(Differ(ImGui::GetDrawData()), 0u) << "pixels painted otherwise by the quick fills";
}

// Large see-through fills of whole pixels (the dim sheet under a dialog)
// are blended straight into the window's pixels: to the same values as
// SDL's, over every value a channel can hold, at every kind of alpha, cut
// by a clip rectangle and by the window's edges.
TEST_F(Sdl_draw_test, SeeThroughFillsBlendAsSdlBlendsThem) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(kW, kH);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui::NewFrame();
    ImDrawList* d = ImGui::GetForegroundDrawList();
    // Strips of every value of each channel, opaque and see-through.
    for (int i = 0; i < 256; ++i) {
        const auto v = ImU8(i);
        d->AddRectFilled(ImVec2(float(2 * i), 0), ImVec2(float(2 * i + 2), kH),
                         IM_COL32(v, ImU8(i * 37), ImU8(255 - i), 255));
        d->AddRectFilled(ImVec2(float(2 * i), float(kH / 2)), ImVec2(float(2 * i + 2), kH),
                         IM_COL32(ImU8(255 - i), v, ImU8(i * 91), ImU8(i)));
    }
    const ImU32 fills[] = {IM_COL32(15, 23, 42, 110), IM_COL32(255, 255, 255, 1),
                           IM_COL32(0, 0, 0, 254),    IM_COL32(200, 100, 7, 128),
                           IM_COL32(47, 111, 214, 60), IM_COL32(255, 0, 255, 200)};
    float y = -20;  // the first past the window's top
    for (ImU32 c : fills) {
        d->AddRectFilled(ImVec2(-7, y), ImVec2(kW + 9, y + 95), c);
        y += 85;  // overlapping: a blend over a blend
    }
    d->PushClipRect(ImVec2(33, 101), ImVec2(401, 377));
    d->AddRectFilled(ImVec2(0, 0), ImVec2(kW, kH), IM_COL32(90, 180, 30, 77));
    d->PopClipRect();
    d->AddRectFilled(ImVec2(100, 150), ImVec2(603, 317), IM_COL32(10, 20, 40, 60));
    d->AddRectFilled(ImVec2(1, 1), ImVec2(17, 17), IM_COL32(10, 20, 40, 60));  // small: SDL's own
    ImGui::Render();
    EXPECT_EQ(Differ(ImGui::GetDrawData()), 0u) << "pixels blended otherwise than SDL blends them";
}

// The same sums straight on a surface of each pixel form the window may
// have, against SDL's software renderer filling a copy of it; a form it
// does not know is left to SDL.
TEST(Sdl_blend_fill, BlendsEveryPixelFormAsSdl) {
    const ImU32 fills[] = {IM_COL32(15, 23, 42, 110), IM_COL32(255, 255, 255, 1),
                           IM_COL32(0, 0, 0, 254), IM_COL32(200, 100, 7, 128),
                           IM_COL32(255, 0, 255, 0)};
    for (Uint32 format : {Uint32(SDL_PIXELFORMAT_ARGB8888), Uint32(SDL_PIXELFORMAT_RGB888)}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        auto make = [&] {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 259, 256, 32, format);
            // Every value of every channel (and of the top byte) under the fills.
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x)
                    static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                        Uint32(x & 0xFF) << 24 | Uint32(y) << 16 | Uint32((x * 37 + y) & 0xFF) << 8 |
                        Uint32((255 - x + y * 7) & 0xFF);
            return s;
        };
        SDL_Surface* ours = make();
        SDL_Surface* sdls = make();
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(sdls);
        ASSERT_NE(r, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        int k = 0;
        for (ImU32 c : fills) {
            const SDL_Rect area{k * 37 - 20, k * 45 - 10, 230, 140};  // cut by the edges too
            ++k;
            EXPECT_TRUE(ui::Blend_fill(ours, area, c));
            SDL_SetRenderDrawColor(r, Uint8(c >> IM_COL32_R_SHIFT), Uint8(c >> IM_COL32_G_SHIFT),
                                   Uint8(c >> IM_COL32_B_SHIFT), Uint8(c >> IM_COL32_A_SHIFT));
            SDL_RenderFillRect(r, &area);
        }
        SDL_RenderPresent(r);
        size_t differ = 0;
        for (int y = 0; y < ours->h; ++y)
            for (int x = 0; x < ours->w; ++x)
                differ += static_cast<Uint32*>(ours->pixels)[y * ours->pitch / 4 + x] !=
                          static_cast<Uint32*>(sdls->pixels)[y * sdls->pitch / 4 + x];
        EXPECT_EQ(differ, 0u);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdls);
    }
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888);
    EXPECT_FALSE(ui::Blend_fill(other, SDL_Rect{0, 0, 8, 8}, IM_COL32(1, 2, 3, 4)));
    SDL_FreeSurface(other);
}

// The game's own screens, a year into a life, at 100 % and at 125 %.
TEST_F(Sdl_draw_test, TheGamesScreensLookTheSameEitherWay) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("wf-sdl-draw-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    Params::Reset_class_values();
    App_options o;
    o.data_dir = dir;
    o.resources = WF_SOURCE_ASSETS;
    o.config = Game_config::Default_path();
    o.seed = 3;
    Recording_shell shell;
    Audio audio;
    auto app = std::make_unique<App>(o, shell, audio);
    std::ostringstream out;
    Console con(*app, out);
    for (const char* line : {"call Start_lang.Set_lang 0", "call Start_lang.Close_warning",
                             "new 0 4 \"Ann Lee\"", "set money 10000000"})
        con.Run_line(line);
    for (int w = 0; w < 60; ++w) {
        con.Run_line("next");
        con.Run_line("close notices");
    }
    ASSERT_EQ(app->Scene_index(), App::kGame);
    out.str("");
    con.Run_line("get week");
    con.Run_line("get month");
    EXPECT_NE(out.str(), "week = 0\nmonth = 0\n") << "the weeks were not played";
    ui::Register_builtin_views();
    for (float zoom : {1.0f, 1.25f}) {
        ui::Ui_state st;
        st.zoom = zoom;
        ui::Set_screen(st, kW, kH);
        ui::Build_fonts(st.fonts, ui::Find_font("", false), ui::Find_font("", true), st.scale);
        ui::Apply_style(st.scale);
        ImGui_ImplSDLRenderer_DestroyFontsTexture();
        for (int tab : {int(Tab_names::News), int(Tab_names::Trade), int(Tab_names::History)}) {
            SCOPED_TRACE("tab " + std::to_string(tab) + " at " + std::to_string(zoom));
            for (int f = 0; f < 3; ++f) {  // windows that fit their content settle
                ImGui::GetIO().DisplaySize = st.view;
                ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
                ImGui_ImplSDLRenderer_NewFrame();
                ImGui::NewFrame();
                if (f == 0) ui::Select_tab(*app, st, tab);
                ui::Draw_app(*app, st);
                ImGui::Render();
            }
            EXPECT_EQ(Differ(ImGui::GetDrawData()), 0u);
        }
    }

    // The History tab's charts kept as pictures: the same pixels as drawn in
    // place, at whole and at part pixels, painted once, and again when the
    // history moves on.
    for (float zoom : {1.0f, 1.25f}) {
        SCOPED_TRACE("kept pictures at " + std::to_string(zoom));
        ui::Ui_state st;
        st.zoom = zoom;
        ui::Set_screen(st, kW, kH);
        ui::Build_fonts(st.fonts, ui::Find_font("", false), ui::Find_font("", true), st.scale);
        ui::Apply_style(st.scale);
        ImGui_ImplSDLRenderer_DestroyFontsTexture();
        ui::Sdl_pictures pictures(renderer, true);
        auto frame = [&](bool kept) {
            ui::Set_picture_keeper(kept ? &pictures : nullptr);
            pictures.Frame_done();
            ImGui::GetIO().DisplaySize = st.view;
            ImGui::GetIO().DeltaTime = 1.0f / 60.0f;
            ImGui_ImplSDLRenderer_NewFrame();
            ImGui::NewFrame();
            ui::Draw_app(*app, st);
            ImGui::Render();
            std::vector<uint32_t> px = Render(ImGui::GetDrawData(), true);
            ui::Set_picture_keeper(nullptr);
            return px;
        };
        ImGui::NewFrame();
        ui::Select_tab(*app, st, Tab_names::History);
        ImGui::EndFrame();
        for (int f = 0; f < 3; ++f) frame(false);
        const std::vector<uint32_t> in_place = frame(false);
        EXPECT_EQ(frame(true), in_place);
        const int painted = pictures.paints;
        EXPECT_EQ(painted, 4) << "the four charts";
        EXPECT_EQ(frame(true), in_place);
        EXPECT_EQ(pictures.paints, painted) << "an unchanged chart painted again";
        con.Run_line("next");
        con.Run_line("close notices");
        for (int f = 0; f < 3; ++f) frame(false);
        const std::vector<uint32_t> next_week = frame(false);
        EXPECT_NE(next_week, in_place);
        EXPECT_EQ(frame(true), next_week);
        EXPECT_GT(pictures.paints, painted);
    }
    app.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
