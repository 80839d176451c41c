#pragma once
// The window's frame the way a machine without a graphics card draws it:
// SDL's software renderer into an offscreen window of 1280x768 at the
// interface scale of 100 %, ImGui's frame and our own drawing, on the
// largest life the rules allow (Make_whole_life) continued from the menu.
// Shared by the frame benchmarks (Ui_frame_bench.cpp) and the frame counts
// of scripts/profile-turn (profile/Ui_profile.cpp).
#include <SDL.h>
#include <imgui.h>
#include <stb_image_write.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Bench_game.h"
#include "text/Tab_names.h"
#include "ui/Screens.h"
#include "ui/Sdl_draw.h"
#include "ui/Theme.h"

struct Window_rig {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::filesystem::path scratch;  // the life played here, a copy
    std::unique_ptr<Bench_game> game;
    std::unique_ptr<ui::Sdl_pictures> pictures;  // the charts' plots, kept as the window keeps them
    ui::Ui_state st;
    bool ok = false;

    // `life`: a folder made by Make_whole_life, played in a copy; empty
    // makes one first (a few seconds).
    explicit Window_rig(const std::filesystem::path& life = {}) {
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
        pictures = std::make_unique<ui::Sdl_pictures>(renderer, true);
        ui::Set_picture_keeper(pictures.get());
        ui::Register_builtin_views();
        ui::Set_screen(st, 1280, 768);
        ui::Build_fonts(st.fonts, ui::Find_font("", false), ui::Find_font("", true), st.scale);
        ui::Apply_style(st.scale);

        scratch = std::filesystem::temp_directory_path() /
                  ("wf-ui-rig-" + std::to_string(getpid()));
        std::filesystem::remove_all(scratch);
        if (life.empty())
            Make_whole_life(scratch, 2400);
        else
            std::filesystem::copy(life, scratch, std::filesystem::copy_options::recursive);
        game = std::make_unique<Bench_game>(scratch, -1, 11, true);
        game->con->Run_line("continue");
        game->con->Run_line("wait 1.1");
        ok = game->app->Scene_index() == App::kGame && !game->G().V.bus_data.empty();
        if (ok) Frame();  // the window's first frame of a scene opens its first tab
    }
    ~Window_rig() {
        game.reset();
        ui::Set_picture_keeper(nullptr);
        pictures.reset();
        if (!scratch.empty()) std::filesystem::remove_all(scratch);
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

    // The screens measured: every tab by its id ("news", … "history"), and
    // three busier states: "trading_chart" (a stock's chart and trading),
    // "stock_list" (the stocks on the trading tab) and "company_management"
    // (the first company's dialog). False for a name that is none of them.
    bool Show(const std::string& screen) {
        App& app = *game->app;
        // Whatever the last screen opened goes first.
        if (auto* t = app.Current().commands.Find_panel("Trade_table_manager"); t && t->shown)
            Run("Trade_table_manager.Assets_btn");
        if (auto* b = app.Current().commands.Find_panel("Bus_manage_tbl")) b->Hide();
        if (screen == "trading_chart" || screen == "stock_list") {
            ui::Select_tab(app, st, Tab_names::Trade);
            Run("Asset_manager.Set_industry", {"3"});  // the stocks
            if (screen == "trading_chart") Run("Asset_pref.Open_trade_tbl", {"1"});
            return true;
        }
        if (screen == "company_management") {
            ui::Select_tab(app, st, Tab_names::Business);
            Run("Bus_manager.Open_bus_man_tbl", {"0"});
            return true;
        }
        for (int t = 0; t < Tab_names::kTabs; ++t)
            if (screen == Tab_names::tab_ids[size_t(t)]) {
                ui::Select_tab(app, st, t);
                return true;
            }
        return false;
    }

    // The picture of the last frame, as a PNG file.
    bool Shot(const std::string& file) const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        std::vector<unsigned char> px(size_t(w) * size_t(h) * 4);
        return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) ==
                   0 &&
               stbi_write_png(file.c_str(), w, h, 4, px.data(), w * 4) != 0;
    }

    // One whole frame, as the window draws it. Returns the seconds the
    // renderer took (the rest is the game's and ImGui's).
    double Frame() {
        App& app = *game->app;
        if (pictures) pictures->Frame_done();
        app.Frame(1.0 / 60.0);
        ImGui_ImplSDLRenderer_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        ui::Draw_app(app, st);
        ImGui::Render();
        Uint64 t0 = SDL_GetPerformanceCounter();
        SDL_SetRenderDrawColor(renderer, 233, 238, 244, 255);
        SDL_RenderClear(renderer);
        ui::Draw_imgui(renderer, ImGui::GetDrawData(), true);
        SDL_RenderPresent(renderer);
        return double(SDL_GetPerformanceCounter() - t0) / double(SDL_GetPerformanceFrequency());
    }
};
