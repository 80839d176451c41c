// One frame of the window's busiest screens, drawn the way a machine
// without a graphics card draws them: ImGui's frame, then SDL's software
// renderer into an offscreen window of 1280x768 at the interface scale of
// 100 %, and of 2560x1440 at 200 %. The game behind it has been played for
// years, with holdings and a company.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <stb_image_write.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Bench_game.h"
#include "text/Tab_names.h"
#if __has_include("ui/Sdl_draw.h")
#include "ui/Sdl_draw.h"
#endif
#include "ui/Screens.h"
#include "ui/Theme.h"

namespace {

// SDL, the window, ImGui and a long game, made once for every benchmark.
struct Window_rig {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Bench_game> game;
    ui::Ui_state st;
    bool ok = false;

    Window_rig() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // The window's framebuffer in memory, as the game has it without a
        // graphics card (not handed to a software OpenGL).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("bench", 0, 0, 1280, 768, SDL_WINDOW_HIDDEN);
        if (!window) return;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) return;
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        ImGui_ImplSDL2_InitForSDLRenderer(window);
        ImGui_ImplSDLRenderer_Init(renderer);
        ui::Register_builtin_views();
        ui::Set_screen(st, 1280, 768);
        ui::Build_fonts(st.fonts, ui::Find_font("", false), ui::Find_font("", true), st.scale);
        ui::Apply_style(st.scale);

        game = std::make_unique<Bench_game>("ui", 2, 11);
        Console& c = *game->con;
        c.Run_line("set money 10000000");
        c.Run_line("set sk_business 5");
        c.Run_line("call Bus_set_tbl.Start_new_bus");
        c.Run_line("call Open_bus_tbl.Set_bus_type 1");
        c.Run_line("call Open_bus_tbl.Set_bus_size 2");
        c.Run_line("call Open_bus_tbl.Pay_for_bus");
        c.Run_line("call Input_name_tbl.Set_name \"Acme\"");
        c.Run_line("call Input_name_tbl.Confirm_name");
        for (int week = 0; week < 400; ++week) {
            c.Run_line("set money 10000000");
            c.Run_line("next");
            c.Run_line("close notices");
        }
        for (int i = 0; i < 25; i += 3) game->G().V.stocks_hold[size_t(i)] = 100 + i;
        ok = game->app->Scene_index() == App::kGame;
    }
    ~Window_rig() {
        game.reset();
        if (ImGui::GetCurrentContext()) {
            ImGui_ImplSDLRenderer_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
        }
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // The window's size and interface scale; the fonts are made anew.
    void Size(int w, int h, float zoom) {
        SDL_SetWindowSize(window, w, h);
        st.zoom = zoom;
        ui::Set_screen(st, w, h);
        ui::Build_fonts(st.fonts, ui::Find_font("", false), ui::Find_font("", true), st.scale);
        ui::Apply_style(st.scale);
        ImGui_ImplSDLRenderer_DestroyFontsTexture();
    }

    void Run(const char* op, const Commands::Args& a = {}) {
        if (auto* o = game->app->Current().commands.Find(op)) o->run(a);
    }

    // One whole frame, as the window draws it. Returns the seconds the
    // renderer took (the rest is the game's and ImGui's).
    double Frame() {
        App& app = *game->app;
        app.Frame(1.0 / 60.0);
        ImGui_ImplSDLRenderer_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        ui::Draw_app(app, st);
        ImGui::Render();
        Uint64 t0 = SDL_GetPerformanceCounter();
        SDL_SetRenderDrawColor(renderer, 233, 238, 244, 255);
        SDL_RenderClear(renderer);
#if __has_include("ui/Sdl_draw.h")
        ui::Draw_imgui(renderer, ImGui::GetDrawData(), true);
#else  // the window before it had its own drawing, for a comparison
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
#endif
        SDL_RenderPresent(renderer);
        return double(SDL_GetPerformanceCounter() - t0) / double(SDL_GetPerformanceFrequency());
    }
};

Window_rig& Rig() {
    static Window_rig rig;
    return rig;
}

// WF_BENCH_SHOTS=DIR writes each screen measured as DIR/NAME.png, to see
// that a benchmark draws what its name says.
void Shot(SDL_Renderer* r, const std::string& name) {
    const char* dir = std::getenv("WF_BENCH_SHOTS");
    if (!dir || !*dir) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    std::vector<unsigned char> px(size_t(w) * size_t(h) * 4);
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) == 0)
        stbi_write_png((std::string(dir) + "/" + name + ".png").c_str(), w, h, 4, px.data(),
                       w * 4);
}

void Measure(benchmark::State& state, Window_rig& r, const char* name) {
    for (int i = 0; i < 4; ++i) r.Frame();  // windows that fit their content settle
    double render = 0;
    for (auto _ : state) render += r.Frame();
    state.counters["vertices"] = double(ImGui::GetDrawData()->TotalVtxCount);
    state.counters["render_ms"] =
        benchmark::Counter(render * 1000.0, benchmark::Counter::kAvgIterations);
    Shot(r.renderer, name);
}

void BM_Frame_trading_chart(benchmark::State& state) {
    Window_rig& r = Rig();
    if (!r.ok) {
        state.SkipWithError("no offscreen window");
        return;
    }
    ui::Select_tab(*r.game->app, r.st, Tab_names::Trade);
    r.Run("Asset_manager.Set_industry", {"3"});  // the stocks
    r.Run("Asset_pref.Open_trade_tbl", {"1"});
    Measure(state, r, "trading_chart");
    r.Run("Trade_table_manager.Assets_btn");
}
BENCHMARK(BM_Frame_trading_chart)->Unit(benchmark::kMillisecond);

void BM_Frame_stock_list(benchmark::State& state) {
    Window_rig& r = Rig();
    if (!r.ok) {
        state.SkipWithError("no offscreen window");
        return;
    }
    ui::Select_tab(*r.game->app, r.st, Tab_names::Trade);
    r.Run("Asset_manager.Set_industry", {"3"});
    Measure(state, r, "stock_list");
}
BENCHMARK(BM_Frame_stock_list)->Unit(benchmark::kMillisecond);

void BM_Frame_company_management(benchmark::State& state) {
    Window_rig& r = Rig();
    if (!r.ok) {
        state.SkipWithError("no offscreen window");
        return;
    }
    ui::Select_tab(*r.game->app, r.st, Tab_names::Business);
    r.Run("Bus_manager.Open_bus_man_tbl", {"0"});
    Measure(state, r, "company_management");
}
BENCHMARK(BM_Frame_company_management)->Unit(benchmark::kMillisecond);

// The busiest screen again, in a large window at twice the scale: four
// times the pixels, glyphs twice the size.
void BM_Frame_trading_chart_2560x1440_at_200(benchmark::State& state) {
    Window_rig& r = Rig();
    if (!r.ok) {
        state.SkipWithError("no offscreen window");
        return;
    }
    r.Size(2560, 1440, 2.0f);
    ui::Select_tab(*r.game->app, r.st, Tab_names::Trade);
    r.Run("Asset_manager.Set_industry", {"3"});
    r.Run("Asset_pref.Open_trade_tbl", {"1"});
    Measure(state, r, "trading_chart_2560x1440_200");
    r.Run("Trade_table_manager.Assets_btn");
    r.Size(1280, 768, 1.0f);
}
BENCHMARK(BM_Frame_trading_chart_2560x1440_at_200)->Unit(benchmark::kMillisecond);

void BM_Frame_company_management_2560x1440_at_200(benchmark::State& state) {
    Window_rig& r = Rig();
    if (!r.ok) {
        state.SkipWithError("no offscreen window");
        return;
    }
    r.Size(2560, 1440, 2.0f);
    ui::Select_tab(*r.game->app, r.st, Tab_names::Business);
    r.Run("Bus_manager.Open_bus_man_tbl", {"0"});
    Measure(state, r, "company_management_2560x1440_200");
    r.Size(1280, 768, 1.0f);
}
BENCHMARK(BM_Frame_company_management_2560x1440_at_200)->Unit(benchmark::kMillisecond);

}  // namespace
