#include "ui/Window.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <stb_image_write.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "platform/Shell.h"
#include "scenes/App.h"
#include "text/Tab_names.h"
#include "ui/Screens.h"
#include "ui/Sdl_audio.h"
#include "ui/Theme.h"

namespace {

constexpr int kMinW = 800, kMinH = 480;

bool Parse_size(const std::string& s, int& w, int& h) {
    size_t x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    try {
        size_t a = 0, b = 0;
        w = std::stoi(s.substr(0, x), &a);
        h = std::stoi(s.substr(x + 1), &b);
        return a == x && b == s.size() - x - 1 && w > 0 && h > 0 && w <= 8192 && h <= 8192;
    } catch (...) {
        return false;
    }
}

bool Headless_driver() {
    const char* d = SDL_GetCurrentVideoDriver();
    std::string drv = d ? d : "";
    return drv == "offscreen" || drv == "dummy";
}

void No_display() {
    std::cerr
        << "weekly-fortune: no display to open a window on; play in the console with --headless\n";
}

// Fonts and style follow the window's scale; rebuilt when it changes enough
// to matter (a font rebuild costs a few milliseconds).
void Fit_fonts(ui::Ui_state& st, const std::string& regular, const std::string& bold,
               bool backend) {
    if (std::fabs(st.fonts.scale - st.scale) < 0.01f && st.fonts.regular) return;
    ui::Build_fonts(st.fonts, regular, bold, st.scale);
    ui::Apply_style(st.scale);
    if (backend) ImGui_ImplSDLRenderer_DestroyFontsTexture();  // recreated at the next frame
}

bool Write_png(SDL_Renderer* r, const std::string& file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    std::vector<unsigned char> px(size_t(w) * size_t(h) * 4);
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0)
        return false;
    return stbi_write_png(file.c_str(), w, h, 4, px.data(), w * 4) != 0;
}

void Frame(SDL_Renderer* r, App& app, ui::Ui_state& st) {
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ui::Draw_app(app, st);
    ImGui::Render();
    SDL_SetRenderDrawColor(r, 233, 238, 244, 255);
    SDL_RenderClear(r);
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

void Key_down(App& app, ui::Ui_state& st, const SDL_KeyboardEvent& k) {
    if (ImGui::GetIO().WantTextInput) return;
    SDL_Keycode c = k.keysym.sym;
    using ui::Key;
    // An open drop-down list takes Escape for itself.
    if (c == SDLK_ESCAPE && ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId)) return;
    if (c == SDLK_ESCAPE)
        ui::Handle_key(app, st, Key::Close_top);
    else if (k.repeat)
        return;  // holding a key plays one turn, not many
    else if (c == SDLK_SPACE || c == SDLK_RETURN || c == SDLK_KP_ENTER)
        ui::Handle_key(app, st, Key::Next_move);
    else if (c >= SDLK_1 && c <= SDLK_9)
        ui::Handle_key(app, st, Key::Tab, int(c - SDLK_1));
    else if (c == SDLK_0)
        ui::Handle_key(app, st, Key::Tab, 9);
    else if (c == SDLK_TAB)
        ui::Handle_key(app, st, (k.keysym.mod & KMOD_SHIFT) ? Key::Tab_prev : Key::Tab_next);
    else if (c == SDLK_PAGEDOWN)
        ui::Handle_key(app, st, Key::Tab_next);
    else if (c == SDLK_PAGEUP)
        ui::Handle_key(app, st, Key::Tab_prev);
}

// Takes the application to the screen a shot asks for, in simulated time.
bool Go_to_scene(App& app, const std::string& scene) {
    auto run = [&](const char* op) {
        if (auto* o = app.Current().commands.Find(op)) o->run({});
    };
    int target = scene == "game" ? App::kGame : scene == "tutorial" ? App::kTutorial : App::kMenu;
    if (target == App::kGame)
        run(app.prefs.Has_key("Saved") ? "Game_launcher.Continue_game" : "Game_launcher.New_game");
    if (target == App::kTutorial) run("Game_launcher.Tutorial");
    const double dt = 1.0 / 60.0;
    for (int i = 0; i < 600 && (app.Scene_index() != target || app.Loading()); ++i) {
        app.Frame(dt);
        app.Pump();
    }
    // The continued game's load screen waits a second of real time.
    for (int i = 0; i < 80 && app.sched.Busy(); ++i) app.Frame(dt);
    return app.Scene_index() == target;
}

}  // namespace

void Add_window_options(CLI::App& cli, Window_options& o) {
    cli.add_option("--screenshot", o.screenshot,
                   "Draw a screen offscreen, write it to this PNG and exit");
    cli.add_option("--scene", o.scene, "Screen of the screenshot: menu, game or tutorial")
        ->check(CLI::IsMember({"menu", "game", "tutorial"}));
    cli.add_option("--tab", o.tab,
                   "Game screen tab of the screenshot (news, spendings, skills, …, or log)");
    cli.add_option("--panel", o.panel,
                   "Show this panel (by its console name) before the screenshot");
    cli.add_option("--size", o.size, "Window size WxH (default 1280x768)");
    cli.add_option("--frames", o.frames, "Frames to draw before the screenshot, or before leaving")
        ->check(CLI::Range(0, 100000));
    cli.add_option("--font", o.font, "Font file to use instead of DejaVu Sans");
}

int Run_window(const App_options& opt, const Window_options& w) {
    bool shot = !w.screenshot.empty();
    bool bounded = shot || w.frames > 0;
    int width = 1280, height = 768;
    if (!w.size.empty() && !Parse_size(w.size, width, height)) {
        std::cerr << "weekly-fortune: --size takes WxH, as 1280x768\n";
        return 2;
    }
    if (!shot) {
        width = std::max(width, kMinW);
        height = std::max(height, kMinH);
    }
    int start_tab = 0;
    bool start_log = w.tab == "log";  // the news tab's other page
    if (!w.tab.empty() && !start_log) {
        auto it = std::find(Tab_names::tab_ids.begin(), Tab_names::tab_ids.end(), w.tab);
        if (it == Tab_names::tab_ids.end()) {
            std::cerr << "weekly-fortune: no tab " << w.tab << "; the tabs are";
            for (const char* t : Tab_names::tab_ids) std::cerr << " " << t;
            std::cerr << ", and log for the message log\n";
            return 2;
        }
        start_tab = int(it - Tab_names::tab_ids.begin());
    }
    // A shot needs no screen: without one, draw offscreen.
    if (bounded && !std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // No display server to talk to: say so before SDL probes for one.
    bool no_server = !std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") &&
                     !std::getenv("WAYLAND_DISPLAY");
    if (!bounded && no_server) {
        No_display();
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        if (bounded)
            std::cerr << "weekly-fortune: cannot start SDL: " << SDL_GetError() << "\n";
        else
            No_display();
        return 1;
    }
    if (!bounded && Headless_driver()) {
        No_display();
        SDL_Quit();
        return 1;
    }

    Uint32 flags = SDL_WINDOW_RESIZABLE | (shot ? SDL_WINDOW_HIDDEN : 0);
    SDL_Window* window = SDL_CreateWindow("Weekly Fortune", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        if (bounded)
            std::cerr << "weekly-fortune: cannot open a window: " << SDL_GetError() << "\n";
        else
            No_display();
        SDL_Quit();
        return 1;
    }
    if (!shot) SDL_SetWindowMinimumSize(window, kMinW, kMinH);
    SDL_Renderer* renderer = nullptr;
    if (!shot)
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::cerr << "weekly-fortune: cannot draw in the window: " << SDL_GetError() << "\n";
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

    // A shot is silent and opens no web page; the window has the real ones.
    Recording_shell quiet_shell;
    Shell real_shell;
    Audio silent;
    std::unique_ptr<ui::Sdl_audio> sound;
    if (!shot) {
        sound = std::make_unique<ui::Sdl_audio>();
        sound->Open();
    }
    Audio& audio = sound ? static_cast<Audio&>(*sound) : silent;
    Shell& shell = shot ? static_cast<Shell&>(quiet_shell) : real_shell;

    int rc = 0;
    // What the run made is freed however it ends, a configuration error
    // thrown on the way to a screen included.
    bool ui_up = false;
    auto close = [&] {
        if (ui_up) {
            ImGui_ImplSDLRenderer_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
            ui_up = false;
        }
        sound.reset();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
    };
    try {
        App app(opt, shell, audio);

        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // window places are the game's, not a file's
        io.LogFilename = nullptr;
        ImGui_ImplSDL2_InitForSDLRenderer(window);
        ImGui_ImplSDLRenderer_Init(renderer);
        ui_up = true;
        ui::Register_builtin_views();

        std::string regular = ui::Find_font(w.font, false);
        std::string bold = regular != w.font ? ui::Find_font("", true) : w.font;
        if (regular.empty())
            std::cerr << "weekly-fortune: DejaVu Sans not found; using a Latin-only font\n";

        ui::Ui_state st;
        st.start_tab = start_tab;
        st.start_log = start_log;
        auto fit = [&] {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window, &ww, &wh);
            ui::Set_screen(st, ww, wh);
            Fit_fonts(st, regular, bold, true);
        };
        fit();

        if (shot) {
            if (!Go_to_scene(app, w.scene)) {
                std::cerr << "weekly-fortune: could not reach the " << w.scene << " screen\n";
                rc = 1;
            } else if (w.prepare) {
                w.prepare(app);
            }
            if (rc == 0 && !w.panel.empty()) {
                if (Panel* p = app.Current().commands.Find_panel(w.panel)) {
                    p->Show();
                } else {
                    std::cerr << "weekly-fortune: no panel " << w.panel << " in the " << w.scene
                              << " scene\n";
                    rc = 2;
                }
            }
            // Windows that fit their content need a frame to measure it.
            int frames = std::max(w.frames, 4);
            for (int i = 0; rc == 0 && i < frames; ++i) {
                SDL_Event ev;
                while (SDL_PollEvent(&ev)) ImGui_ImplSDL2_ProcessEvent(&ev);
                app.Frame(1.0 / 60.0);
                app.Pump();
                Frame(renderer, app, st);
                if (i + 1 == frames && !Write_png(renderer, w.screenshot)) {
                    std::cerr << "weekly-fortune: cannot write " << w.screenshot << "\n";
                    rc = 1;
                }
                SDL_RenderPresent(renderer);
            }
        } else {
            Uint64 last = SDL_GetPerformanceCounter();
            const double freq = double(SDL_GetPerformanceFrequency());
            int settle = 3;  // frames still to draw after something happened
            int drawn = 0;
            bool quit = false;
            while (!quit) {
                // A run of a set number of frames draws them back to back.
                bool busy = ui::Animating(app) || settle > 0 || w.frames > 0;
                SDL_Event ev;
                // Nothing moves: sleep until the player does something.
                bool got = busy ? SDL_PollEvent(&ev) != 0 : SDL_WaitEventTimeout(&ev, 500) != 0;
                bool redraw = busy || got || io.WantTextInput;
                while (got) {
                    ImGui_ImplSDL2_ProcessEvent(&ev);
                    if (ev.type == SDL_QUIT) quit = true;
                    if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_CLOSE)
                        quit = true;
                    if (ev.type == SDL_KEYDOWN) Key_down(app, st, ev.key);
                    settle = 3;
                    got = SDL_PollEvent(&ev) != 0;
                }
                Uint64 now = SDL_GetPerformanceCounter();
                double dt = std::min(0.25, double(now - last) / freq);
                last = now;
                app.Frame(dt);
                if (app.Pump()) settle = 3;
                if (app.shell.quit_requested) quit = true;
                if (!redraw && !busy) continue;
                fit();
                Frame(renderer, app, st);
                SDL_RenderPresent(renderer);
                if (settle > 0) --settle;
                if (!vsync) SDL_Delay(12);
                if (w.frames > 0 && ++drawn >= w.frames) quit = true;
            }
        }

    } catch (...) {
        close();
        throw;
    }
    close();
    return rc;
}
