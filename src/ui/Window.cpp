// The game's window: opening it, the event loop that rests while nothing
// moves, and the screenshot mode.
//
// Steps of a run, in order: Parse_size, Open (SDL, window, renderer),
// Setup_imgui, then Take_shot or Loop::Run, then Close.
// Steps of one pass of Loop::Run: Wait (for input or the next due
// routine), Advance_time, Feed (one frame's input), Draw (ImGui frame),
// Present (only when the picture changed).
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
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string_view>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "core/Weekly_challenge.h"
#include "menu/Start_lang.h"
#include "persistence/Params.h"
#include "platform/Number_format.h"
#include "platform/Shell.h"
#include "scenes/App.h"
#include "scenes/Game_scene.h"
#include "scenes/Menu_scene.h"
#include "text/Tab_names.h"
#include "text/Window_text.h"
#include "ui/Draw.h"
#include "ui/Game_calls.h"
#include "ui/Input.h"
#include "ui/Panel_view.h"
#include "ui/Play_on_view.h"
#include "ui/Recorder.h"
#include "ui/Screens.h"
#include "ui/Sdl_audio.h"
#include "ui/Sdl_draw.h"
#include "ui/Test_pad.h"
#include "ui/Theme.h"
#include "ui/Window_prefs.h"

namespace {

constexpr int kMinW = 800, kMinH = 480;

bool Parse_size(const std::string& s, int& w, int& h) {
    size_t x = s.find_first_of("xX");
    if (x == std::string::npos) return false;
    std::string_view v(s);
    int32_t a = 0, b = 0;
    if (!num::Parse_int(v.substr(0, x), a) || !num::Parse_int(v.substr(x + 1), b)) return false;
    w = a;
    h = b;
    return w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

bool Headless_driver() {
    const char* d = SDL_GetCurrentVideoDriver();
    std::string drv = d ? d : "";
    return drv == "offscreen" || drv == "dummy";
}

// `why`: SDL's reason, for whoever sees this where a display was expected.
void No_display(const std::string& why) {
    std::cerr << "weekly-fortune: no display to open a window on; play in the console with --headless"
              << (why.empty() ? std::string() : " (" + why + ")") << "\n";
}

bool Write_png(SDL_Renderer* r, const std::string& file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    std::vector<unsigned char> px(size_t(w) * size_t(h) * 4);
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0)
        return false;
    return stbi_write_png(file.c_str(), w, h, 4, px.data(), w * 4) != 0;
}

// Takes the application to the screen a window opens on, in simulated time.
bool Go_to_scene(App& app, ui::Ui_state& st, const std::string& scene) {
    auto run = [&](const char* op) { ui::Run(app, st, op); };
    int target = scene == "game" ? App::kGame : scene == "tutorial" ? App::kTutorial : App::kMenu;
    if (target == App::kMenu) return true;
    if (target == App::kGame)
        run(app.prefs.Has_key("Saved") ? "Game_launcher.Continue_game" : "Game_launcher.New_game");
    if (target == App::kTutorial) run("Game_launcher.Tutorial");
    const double dt = 1.0 / 60.0;
    for (int i = 0; i < 600 && (app.Scene_index() != target || app.Loading()); ++i) {
        app.Frame(dt);
        app.Pump();
        if (st.recorder) st.recorder->Follow(app);
    }
    // The continued game's load screen waits a second of real time.
    auto* g = dynamic_cast<Game_scene*>(&app.Current());
    for (int i = 0; i < 600 && g && g->loader.load_screen.shown; ++i) app.Frame(dt);
    return app.Scene_index() == target;
}

// A graphics card this user may draw with: a render node of the kernel's
// direct rendering manager.
bool Has_gpu() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string n = e.path().filename().string();
        if (n.rfind("renderD", 0) == 0 && access(e.path().c_str(), R_OK | W_OK) == 0) return true;
    }
    return false;
}

// What the window is made of; released in the reverse order.
struct Sdl_window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;
    ~Sdl_window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

// The game controllers' part of SDL; the pads plugged in arrive as events.
void Init_controllers() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::cerr << "weekly-fortune: no game controllers: " << SDL_GetError() << "\n";
}

// SDL, the window and a renderer; an error is told and false returned.
bool Open(Sdl_window& s, int width, int height, bool shot, bool bounded) {
    SDL_ClearError();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        if (bounded)
            std::cerr << "weekly-fortune: cannot start SDL: " << SDL_GetError() << "\n";
        else
            No_display(SDL_GetError());
        return false;
    }
    if (!bounded && Headless_driver()) {
        No_display(std::string("video driver ") + SDL_GetCurrentVideoDriver());
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (shot ? SDL_WINDOW_HIDDEN : 0);
    SDL_ClearError();
    s.window = SDL_CreateWindow("Weekly Fortune", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, flags);
    if (!s.window) {
        if (bounded)
            std::cerr << "weekly-fortune: cannot open a window: " << SDL_GetError() << "\n";
        else
            No_display(SDL_GetError());
        return false;
    }
    if (!shot) {
        SDL_SetWindowMinimumSize(s.window, kMinW, kMinH);
        // Game controllers, when the system has the means: without them
        // the game is played as well with the mouse and the keyboard. The
        // window reads them itself, as often as it needs: left to SDL, any
        // joystick plugged in would keep it awake a thousand times a second.
        SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
        // A test's pad is attached before the first picture; a player's are
        // looked for once the window shows it (Init_controllers).
        if (std::getenv("WF_UI_TEST_PAD")) {
            SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
            Init_controllers();
        }
    }
    // Without a graphics card, OpenGL would only be a software rasteriser
    // (Mesa's llvmpipe: a compiler and a thread per core in memory); SDL's
    // own software renderer draws this game as fast at a fraction of it.
    bool gpu = !shot && (Has_gpu() || std::getenv("SDL_RENDER_DRIVER"));
    if (!gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (gpu)
        s.renderer = SDL_CreateRenderer(s.window, -1,
                                        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    if (!s.renderer) {
        std::cerr << "weekly-fortune: cannot draw in the window: " << SDL_GetError() << "\n";
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(s.renderer, &info);
    s.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return true;
}

// A fingerprint of a frame's picture: equal fingerprints draw the same.
uint64_t Picture_hash(const ImDrawData* d) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::string_view bytes) {
        h ^= std::hash<std::string_view>{}(bytes) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    };
    if (!d) return h;
    for (int i = 0; i < d->CmdListsCount; ++i) {
        const ImDrawList* l = d->CmdLists[i];
        mix({reinterpret_cast<const char*>(l->VtxBuffer.Data),
             size_t(l->VtxBuffer.Size) * sizeof(ImDrawVert)});
        mix({reinterpret_cast<const char*>(l->IdxBuffer.Data),
             size_t(l->IdxBuffer.Size) * sizeof(ImDrawIdx)});
        for (const ImDrawCmd& c : l->CmdBuffer) {
            const float clip[4] = {c.ClipRect.x, c.ClipRect.y, c.ClipRect.z, c.ClipRect.w};
            mix({reinterpret_cast<const char*>(clip), sizeof clip});
            // A kept picture counts by what it shows, not by where it is kept.
            const uint64_t n[4] = {c.ElemCount, c.IdxOffset, reinterpret_cast<uintptr_t>(c.TextureId),
                                   ui::Sdl_pictures::Fingerprint(c)};
            mix({reinterpret_cast<const char*>(n), sizeof n});
        }
    }
    return h;
}

// The window's side of ImGui: the fonts for the window's scale and the
// chosen language, the frame, and the picture on screen.
struct Imgui_frames {
    SDL_Renderer* renderer;
    SDL_Window* window;
    App& app;
    ui::Ui_state& st;
    std::string regular, bold;
    ui::Sdl_pictures* pictures = nullptr;

    // The interface scale "automatic" gives: the display's dots per inch
    // as the desktop sets them (Xft.dpi) or as the screen measures.
    float Auto_zoom() const {
        float ddpi = 0, hdpi = 0, vdpi = 0;
        int d = SDL_GetWindowDisplayIndex(window);
        if (d < 0 || SDL_GetDisplayDPI(d, &ddpi, &hdpi, &vdpi) != 0) return 1.0f;
        return ui::Scale_for_dpi(hdpi > 0 ? hdpi : ddpi);
    }

    void Fit() {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        st.auto_zoom = Auto_zoom();
        st.zoom = st.prefs.scale > 0 ? float(st.prefs.scale) / 100.0f : st.auto_zoom;
        ui::Set_screen(st, ww, wh);
        if (st.prefs.look != ui::col::look) ui::Use_look(st.prefs.look, st.scale);
        // A rebuild costs a few milliseconds: only when the scale moved
        // enough to show, or the language needs other letters.
        if (std::fabs(st.fonts.scale - st.scale) < 0.01f && st.fonts.regular &&
            st.fonts.lang == Params::lang)
            return;
        ui::Build_fonts(st.fonts, regular, bold, st.scale, app.opt.resources, Params::lang);
        ui::Apply_style(st.scale);
        ImGui_ImplSDLRenderer_DestroyFontsTexture();  // made again at the next frame
    }

    // One ImGui frame; the input fed before it is in io. Returns the
    // picture's fingerprint.
    uint64_t Draw(const ui::Input_queue* input) {
        if (pictures) pictures->Frame_done();  // the last frame's, once it has been shown
        Fit();
        ImGui_ImplSDLRenderer_NewFrame();
        // The atlas is on the renderer now; ImGui's own copies are not needed.
        ImGuiIO& io = ImGui::GetIO();
        if (io.Fonts->TexPixelsAlpha8 || io.Fonts->TexPixelsRGBA32) io.Fonts->ClearTexData();
        // The backend would read the pad itself; ours comes from the queue.
        io.ConfigFlags &= ~ImGuiConfigFlags_NavEnableGamepad;
        ImGui_ImplSDL2_NewFrame();
        if (input) input->Apply(io);
        // Several queued events can be fed within one millisecond.
        io.DeltaTime = std::max(io.DeltaTime, 1e-4f);
        ImGui::NewFrame();
        ui::Draw_app(app, st);
        ImGui::Render();
        return Picture_hash(ImGui::GetDrawData());
    }

    void Render() {
        ImU32 bg = ui::col::screen;
        SDL_SetRenderDrawColor(renderer, Uint8(bg & 0xFF), Uint8((bg >> 8) & 0xFF),
                               Uint8((bg >> 16) & 0xFF), 255);
        SDL_RenderClear(renderer);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        ui::Draw_imgui(renderer, ImGui::GetDrawData(), (info.flags & SDL_RENDERER_SOFTWARE) != 0);
    }
};

// A screenshot: the asked-for screen, a few frames to settle, the PNG.
int Take_shot(Imgui_frames& f, const Window_options& w) {
    App& app = f.app;
    if (!Go_to_scene(app, f.st, w.scene)) {
        std::cerr << "weekly-fortune: could not reach the " << w.scene << " screen\n";
        return 1;
    }
    // The first frame opens the asked-for tab, which closes the dialogs of
    // the one before: what the script opens comes after it.
    f.Draw(nullptr);
    if (w.prepare) w.prepare(app);
    if (!w.panel.empty()) {
        Panel* p = app.Current().commands.Find_panel(w.panel);
        if (!p) {
            std::cerr << "weekly-fortune: no panel " << w.panel << " in the " << w.scene
                      << " scene\n";
            return 2;
        }
        p->Show();
    }
    // Windows that fit their content need a frame or two to measure it.
    int frames = std::max(w.frames, 4);
    for (int i = 0; i < frames; ++i) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) ImGui_ImplSDL2_ProcessEvent(&ev);
        app.Frame(1.0 / 60.0);
        app.Pump();
        f.Draw(nullptr);
        f.Render();
        if (i + 1 == frames && !Write_png(f.renderer, w.screenshot)) {
            std::cerr << "weekly-fortune: cannot write " << w.screenshot << "\n";
            return 1;
        }
        SDL_RenderPresent(f.renderer);
    }
    return 0;
}

// The interactive window. It sleeps until the player does something or a
// routine falls due, draws frames until the picture stops changing, and
// puts a picture on screen only when it differs from the one shown.
class Loop {
public:
    // `shown`: called once, when the first picture is on screen.
    Loop(Imgui_frames& f, bool vsync, int frames, std::function<void()> shown)
        : f_(f), vsync_(vsync), frames_(frames), shown_first_(std::move(shown)) {
        if (const char* p = std::getenv("WF_UI_PROBE"); p && *p) {
            probe_ = p;
            f_.st.record_items = true;
        }
    }

    void Run() {
        last_ = SDL_GetPerformanceCounter();
        while (!quit_) {
            if (!Wait()) continue;  // only the pads were read, and had nothing
            bool due = Advance_time();
            Follow_scene();
            // The picture changes by itself (a notice goes away).
            if (Now() >= ui_due_) {
                due = true;
                ui_due_ = Scheduler::never;
            }
            int fed = Feed();
            if (fed > 0 || due || f_.app.Pump()) settle_ = std::max(settle_, kSettle);
            bool moving = Moving();
            if (settle_ == 0 && !moving && !must_present_) continue;
            int acted = f_.st.acted;
            uint64_t hash = f_.Draw(&input_);
            if (settle_ > 0) --settle_;
            if (f_.st.acted != acted || f_.app.Pump()) settle_ = std::max(settle_, kSettle);
            Follow_scene();
            // A picture that still changes gets another frame, up to a limit:
            // something that flickers must not keep the machine busy.
            if (fed > 0) changing_ = 0;
            if (hash != drawn_ && changing_ < kMaxUnsettled) {
                settle_ = std::max(settle_, 1);
                ++changing_;
            }
            drawn_ = hash;
            ui_due_ = Now() + ui::Seconds_to_change(f_.st);
            // In a burst of queued keys only the last frame is shown.
            if (input_.Empty() && (hash != shown_ || must_present_))
                Present(hash);
            else if (input_.Empty())
                Write_probe(false);
            if (frames_ > 0 && ++drawn_frames_ >= frames_) quit_ = true;
            if (f_.app.shell.quit_requested) quit_ = true;
        }
    }

private:
    // How often the pads are read: often while one is in use, a few times a
    // second when they rest (the first press after a rest waits a little),
    // and once a second the window looks for one plugged in.
    static constexpr double kPad_busy_seconds = 1.0 / 30.0, kPad_rest_seconds = 0.25;
    static constexpr double kPad_rest_after = 10.0, kPlug_seconds = 1.0;
    static constexpr int kSettle = 2;         // frames after any change
    static constexpr int kMaxUnsettled = 30;  // frames of a still-changing picture
    static constexpr double kFrame = 1.0 / 60.0;

    bool Moving() const {
        return ui::Animating(f_.app, f_.st) || frames_ > 0 || input_.Holding_direction();
    }

    // The recording times each scene from its start; a write that failed
    // is told to the player once.
    void Follow_scene() {
        ui::Recorder* r = f_.st.recorder;
        if (!r) return;
        r->Follow(f_.app);
        if (r->Take_failure()) {
            f_.st.texts.Follow(f_.app.opt.resources, Params::lang);
            f_.st.Toast(f_.st.texts.ui_record_fail, 8.0, true);
            must_present_ = true;
        }
    }

    double Now() const {
        return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
    }

    double Since_last() const {
        return double(SDL_GetPerformanceCounter() - last_) / double(SDL_GetPerformanceFrequency());
    }

    // Sleeps until an event arrives or the next due thing: a routine of
    // the scheduler, or the next frame of an animation.
    // False when it woke only to read the pads and they had nothing to say.
    bool Wait() {
        bool pending = !input_.Empty() || settle_ > 0 || must_present_ || frames_ > 0;
        bool pads_only = false, got = false;
        SDL_Event ev;
        if (!pending) {
            // What the recording holds in memory reaches the disk before a rest.
            if (f_.st.recorder) f_.st.recorder->Flush();
            double until = std::min(f_.app.sched.Until_next() - Since_last(), ui_due_ - Now());
            if (Moving()) until = std::min(until, vsync_ ? 0.0 : kFrame - Since_last_present());
            if (controllers_) {
                double look = !pads_.Any()                           ? kPlug_seconds
                              : Now() - pad_used_ < kPad_rest_after ? kPad_busy_seconds
                                                                     : kPad_rest_seconds;
                pads_only = look < until;
                until = std::min(until, look);
            }
            if (until == Scheduler::never)
                got = SDL_WaitEvent(&ev) != 0;
            else if (until > 0.0005)
                got = SDL_WaitEventTimeout(&ev, int(std::ceil(until * 1000.0))) != 0;
            else
                got = SDL_PollEvent(&ev) != 0;
            if (got) Take(ev);
        }
        // The pads' news (a button, a pad plugged in) joins the queue.
        if (controllers_) SDL_GameControllerUpdate();
        bool more = false;
        while (SDL_PollEvent(&ev)) {
            Take(ev);
            more = true;
        }
        return pending || got || more || !pads_only;
    }

    void Take(const SDL_Event& ev) {
        if (ev.type == SDL_QUIT) quit_ = true;
        if (ev.type >= SDL_CONTROLLERAXISMOTION && ev.type <= SDL_CONTROLLERDEVICEREMAPPED)
            pad_used_ = Now();
        if (ev.type == SDL_CONTROLLERDEVICEADDED || ev.type == SDL_CONTROLLERDEVICEREMOVED) {
            pads_.Take(ev);
            input_.Set_gamepad(pads_.Any());
        }
        if (ev.type == SDL_WINDOWEVENT) {
            switch (ev.window.event) {
                case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
                // What was on screen may be gone, or the size is new.
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN: must_present_ = true; break;
                default: break;
            }
        }
        input_.Push(ev);
    }

    // The game's clock follows real time, however long the window slept.
    // True when a waiting routine ran.
    bool Advance_time() {
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = double(now - last_) / double(SDL_GetPerformanceFrequency());
        last_ = now;
        bool due = f_.app.sched.Until_next() <= dt;
        f_.app.Frame(dt);
        return due;
    }

    int Feed() {
        ImGuiIO& io = ImGui::GetIO();
        return input_.Feed(io, [this](const SDL_Event& e) {
            if (ui::Play_on_input(f_.app, f_.st, e)) return true;
            if (e.type == SDL_CONTROLLERBUTTONDOWN) return ui::Shortcut_pad(f_.app, f_.st, e.cbutton);
            return e.type == SDL_KEYDOWN && ui::Shortcut_key(f_.app, f_.st, e.key);
        });
    }

    double Since_last_present() const {
        return double(SDL_GetPerformanceCounter() - presented_at_) /
               double(SDL_GetPerformanceFrequency());
    }

    void Present(uint64_t hash) {
        f_.Render();
        SDL_RenderPresent(f_.renderer);
        shown_ = hash;
        must_present_ = false;
        presented_at_ = SDL_GetPerformanceCounter();
        Write_probe();
        if (shown_first_) {
            std::exchange(shown_first_, nullptr)();
            controllers_ = SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
        }
    }

    // A window test finds the controls it clicks in this file: every
    // widget of the picture on screen, "name x0 y0 x1 y1" a line (with
    // " off" after one that takes no click), what each says, "text
    // panel.widget: text", every text the picture had to cut, "cut
    // panel.widget: text", and the tooltip and the short notice on screen.
    // A frame that shows no new picture may still change what the controls
    // say (a field's text reaches the model a frame after the key that
    // typed it, and looks the same on screen): the file is written again
    // then, under the same picture's number.
    void Write_probe(bool new_picture = true) {
        if (probe_.empty()) return;
        auto one_line = [](std::string s) {
            std::replace(s.begin(), s.end(), '\n', ' ');
            std::erase(s, '\r');
            return s;
        };
        std::string out;
        if (!f_.st.focused.empty()) out += "focus " + f_.st.focused + "\n";
        if (!f_.st.coach_probe.empty()) out += f_.st.coach_probe + "\n";
        for (const auto& it : f_.st.items)
            out += it.name + " " + std::to_string(int(it.min.x)) + " " +
                   std::to_string(int(it.min.y)) + " " + std::to_string(int(it.max.x)) + " " +
                   std::to_string(int(it.max.y)) + (it.disabled ? " off" : "") + "\n";
        for (const auto& it : f_.st.items)
            if (!it.text.empty()) out += "text " + it.name + ": " + one_line(it.text) + "\n";
        for (std::string cut : ui::Cut_texts()) out += "cut " + one_line(cut) + "\n";
        if (!ui::Shown_tooltip().empty()) out += "tooltip " + one_line(ui::Shown_tooltip()) + "\n";
        if (!f_.st.toast.empty() && ImGui::GetTime() < f_.st.toast_until)
            out += "toast " + one_line(f_.st.toast) + "\n";
        if (!new_picture && out == probe_body_) return;
        probe_body_ = out;
        if (new_picture) ++presented_;
        out = "frame " + std::to_string(presented_) + "\n" + out;
        // Replaced whole, so a reader never sees half a file; not flushed
        // to disk, which a test's file needs no more than it costs.
        std::filesystem::path tmp = probe_;
        tmp += ".tmp";
        {
            std::ofstream f(tmp, std::ios::trunc);
            f << out;
        }
        std::error_code ec;
        std::filesystem::rename(tmp, probe_, ec);
    }

    Imgui_frames& f_;
    bool vsync_;
    int frames_;  // a run of a set number of frames draws them back to back
    ui::Input_queue input_;
    ui::Pads pads_;
    bool controllers_ = SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
    double pad_used_ = -1e9;  // when a pad last said anything
    Uint64 last_ = 0, presented_at_ = 0;
    int settle_ = kSettle;
    int changing_ = 0;
    int drawn_frames_ = 0;
    uint64_t drawn_ = 0, shown_ = 0;
    bool must_present_ = true;
    bool quit_ = false;
    std::filesystem::path probe_;
    std::string probe_body_;  // what the probe file said last, but its frame line
    int presented_ = 0;
    std::function<void()> shown_first_;
    double ui_due_ = Scheduler::never;  // when the picture changes by itself
};

}  // namespace

void Add_window_options(CLI::App& cli, Window_options& o) {
    cli.add_option("--screenshot", o.screenshot,
                   "Draw a screen offscreen, write it to this PNG and exit");
    cli.add_option("--scene", o.scene,
                   "Screen to open on, or of the screenshot: menu, game or tutorial")
        ->check(CLI::IsMember({"menu", "game", "tutorial"}));
    cli.add_option("--tab", o.tab,
                   "Game screen tab to open on (news, spendings, skills, …, or log)");
    cli.add_option("--panel", o.panel, "Show this panel (by its console name) at the start");
    cli.add_option("--size", o.size, "Window size WxH (default 1280x768)");
    cli.add_option("--frames", o.frames, "Frames to draw before the screenshot, or before leaving")
        ->check(CLI::Range(0, 100000));
    cli.add_option("--font", o.font, "Font file to use instead of DejaVu Sans");
    cli.add_option("--ui-scale", o.ui_scale,
                   "Interface scale for this run: auto, or a percent from 100 to 200")
        ->check([](const std::string& s) {
            int32_t p = 0;
            bool ok = s == "auto" || (num::Parse_int(s, p) && p >= ui::Window_prefs::kMin_percent &&
                                      p <= ui::Window_prefs::kMax_percent);
            return ok ? std::string() : std::string("auto, or a percent from 100 to 200");
        });
    cli.add_option("--colours", o.colours, "Colours for this run: standard, colour-blind or high-contrast")
        ->check(CLI::IsMember({"standard", "colour-blind", "high-contrast"}));
    auto* rec = cli.add_option("--record", o.record,
                               "Write what is played in the window to this file, as console "
                               "commands that --headless replays");
    // The console's own script is its record already; a shot plays nothing.
    if (auto* h = cli.get_option_no_throw("--headless")) rec->excludes(h);
    if (auto* s = cli.get_option_no_throw("--screenshot")) rec->excludes(s);
}

void Tell_folder_in_use(const App_options& opt, const std::string& font) {
    // The player's language, read from the settings without writing them.
    Params settings(opt.data_dir, nullptr);
    settings.debug_log = [](const std::string&) {};
    settings.Load();
    Window_text texts;
    texts.Load(opt.resources, Params::lang);
    std::string text = texts.ui_folder_in_use;
    const std::string folder = opt.data_dir.string();
    if (size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, folder);
    else
        text += " (" + folder + ")";

    // A small window of its own with the game's look, the message and a
    // button to leave: nothing of the game is started.
    Sdl_window sdl;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || Headless_driver()) return;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    struct Context {
        bool backends = false;
        ~Context() {
            if (backends) {
                ImGui_ImplSDLRenderer_Shutdown();
                ImGui_ImplSDL2_Shutdown();
            }
            ImGui::DestroyContext();
        }
    } context;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ui::Fonts fonts;
    const std::string regular = ui::Find_font(font, false);
    // The size the game's own window has on a screen of its default size.
    constexpr float kScale = 1.2f;
    ui::Build_fonts(fonts, regular, regular != font ? ui::Find_font("", true) : font, kScale,
                    opt.resources, Params::lang);
    ui::Apply_style(kScale);
    // As tall as what it says, measured before it opens.
    constexpr float kWidth = 640, kPad_x = 28, kPad_y = 24;
    const ImGuiStyle& style = ImGui::GetStyle();
    ImFont* body = fonts.regular ? fonts.regular : io.Fonts->AddFontDefault();
    const float heading = fonts.bold ? fonts.bold->FontSize : body->FontSize;
    const float message =
        body->CalcTextSizeA(body->FontSize, FLT_MAX, kWidth - 2 * kPad_x, text.c_str()).y;
    const float button = body->FontSize + style.FramePadding.y * 2 + 6 * kScale;
    const int height = int(std::ceil(2 * kPad_y + heading + message + button + 5 * style.ItemSpacing.y));
    sdl.window = SDL_CreateWindow(ui::kGame_name, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  int(kWidth), height, 0);
    if (!sdl.window) return;
    sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl.renderer) return;
    ImGui_ImplSDL2_InitForSDLRenderer(sdl.window);
    ImGui_ImplSDLRenderer_Init(sdl.renderer);
    context.backends = true;
    // A window test clicks the button by the name it finds here.
    const char* probe = std::getenv("WF_UI_PROBE");

    bool done = false;
    for (int frame = 1; !done; ++frame) {
        // Two frames to lay the text out, then only when something happens.
        SDL_Event ev;
        bool got = frame > 2 ? SDL_WaitEvent(&ev) != 0 : SDL_PollEvent(&ev) != 0;
        while (got) {
            ImGui_ImplSDL2_ProcessEvent(&ev);
            if (ev.type == SDL_QUIT ||
                (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_CLOSE))
                done = true;
            if (ev.type == SDL_KEYDOWN &&
                (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER ||
                 ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_SPACE))
                done = true;
            got = SDL_PollEvent(&ev) != 0;
        }
        ImGui_ImplSDLRenderer_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(io.DisplaySize);
        ImGui::PushStyleColor(ImGuiCol_WindowBg, ui::col::card);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(kPad_x, kPad_y));
        ImGui::Begin("##folder_in_use", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoSavedSettings);
        if (fonts.bold) ImGui::PushFont(fonts.bold);
        ImGui::TextUnformatted(ui::kGame_name);
        if (fonts.bold) ImGui::PopFont();
        ImGui::Spacing();
        ImGui::PushStyleColor(ImGuiCol_Text, ui::col::text);
        ImGui::PushTextWrapPos(0.0f);
        ImGui::TextUnformatted(text.c_str());
        ImGui::PopTextWrapPos();
        ImGui::PopStyleColor();
        ImGui::Spacing();
        ImGui::Spacing();
        if (ui::Push_button("##quit", texts.quit, ImVec2(0, 0), ui::Btn::Primary)) done = true;
        const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
        ImGui::End();
        ImGui::PopStyleVar(3);
        ImGui::PopStyleColor();
        ImGui::Render();
        SDL_SetRenderDrawColor(sdl.renderer, 255, 255, 255, 255);
        SDL_RenderClear(sdl.renderer);
        ui::Draw_imgui(sdl.renderer, ImGui::GetDrawData(), true);
        SDL_RenderPresent(sdl.renderer);
        if (probe && *probe) {
            std::filesystem::path tmp = std::string(probe) + ".tmp";
            {
                std::ofstream f(tmp, std::ios::trunc);
                f << "frame " << frame << "\nfolder_in_use.quit_btn " << int(a.x) << " " << int(a.y)
                  << " " << int(b.x) << " " << int(b.y) << "\n";
            }
            std::error_code ec;
            std::filesystem::rename(tmp, probe, ec);
        }
    }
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
    bool no_server = !std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") &&
                     !std::getenv("WAYLAND_DISPLAY");
    if (bounded && no_server) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // No display server to talk to: say so before SDL probes for one.
    if (!bounded && no_server) {
        No_display("");
        return 1;
    }
    Sdl_window sdl;
    if (!Open(sdl, width, height, shot, bounded)) return 1;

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
    {
        App app(opt, shell, audio);

        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // window places are the game's, not a file's
        io.LogFilename = nullptr;
        // Arrows, Enter and Escape work in drop-down lists and dialogs.
        io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
        // A steady text cursor: a blinking one would wake the window twice a second.
        io.ConfigInputTextCursorBlink = false;
        ImGui_ImplSDL2_InitForSDLRenderer(sdl.window);
        ImGui_ImplSDLRenderer_Init(sdl.renderer);
        // The UI context and its backends go however the run ends, a
        // configuration error thrown on the way to a screen included.
        struct Ui_context {
            ~Ui_context() {
                ImGui_ImplSDLRenderer_Shutdown();
                ImGui_ImplSDL2_Shutdown();
                ImGui::DestroyContext();
            }
        } ui_context;
        ui::Register_builtin_views();

        ui::Ui_state st;
        st.start_tab = start_tab;
        st.start_log = start_log;
        // The window's settings, and this run's own choices over them.
        st.prefs = ui::Window_prefs::Read(app.prefs);
        if (w.ui_scale == "auto") st.prefs.scale = 0;
        else if (int32_t p = 0; num::Parse_int(w.ui_scale, p)) st.prefs.scale = p;
        if (!w.colours.empty())
            st.prefs.look = w.colours == "colour-blind"    ? ui::Look::Colour_blind
                            : w.colours == "high-contrast" ? ui::Look::High_contrast
                                                           : ui::Look::Standard;
        ui::Recorder recorder;
        if (!shot && (!w.record.empty() || st.prefs.record)) {
            auto* m = dynamic_cast<Menu_scene*>(&app.Current());
            std::string lang = m && m->params.lang_selected && Params::lang >= 0 &&
                                       Params::lang < Start_lang::kLangs
                                   ? Start_lang::codes[size_t(Params::lang)]
                                   : std::string();
            std::filesystem::path file =
                w.record.empty() ? ui::Recorder::Next_file(app.opt.data_dir) : std::filesystem::path(w.record);
            std::string why;
            if (recorder.Open(file, app.opt.seed, app.prefs.Has_key("Saved"), lang, why)) {
                st.recorder = &recorder;
            } else if (!w.record.empty()) {
                std::cerr << "weekly-fortune: " << why << "\n";
                rc = 1;
            } else {
                // Asked for in the settings: the player hears of it in the window.
                st.texts.Load(app.opt.resources, Params::lang);
                st.Toast(st.texts.ui_record_fail, 8.0, true);
            }
        }
        // A weekly challenge keeps its own recording of the moves, whether
        // or not the player records the game.
        if (!shot) {
            if (!recorder.Active()) recorder.Open_tap_only();
            recorder.tap = [](const std::string& line) { Weekly_challenge::Log(line); };
            st.recorder = &recorder;
        }
        const std::string regular = ui::Find_font(w.font, false);
        Imgui_frames frames{sdl.renderer, sdl.window, app, st, regular,
                            regular != w.font ? ui::Find_font("", true) : w.font};
        // The charts' plots kept as pictures, on this renderer, while it lives.
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl.renderer, &info);
        ui::Sdl_pictures pictures(sdl.renderer, (info.flags & SDL_RENDERER_SOFTWARE) != 0);
        struct Keeper {
            explicit Keeper(ui::Sdl_pictures& p) { ui::Set_picture_keeper(&p); }
            ~Keeper() { ui::Set_picture_keeper(nullptr); }
        } keeper(pictures);
        frames.pictures = &pictures;
        if (frames.regular.empty())
            std::cerr << "weekly-fortune: DejaVu Sans not found; using a Latin-only font\n";

        if (shot) {
            rc = Take_shot(frames, w);
        } else if (rc == 0) {
            if (w.scene != "menu" && !Go_to_scene(app, st, w.scene))
                std::cerr << "weekly-fortune: could not reach the " << w.scene << " screen\n";
            if (!w.panel.empty())
                if (Panel* p = app.Current().commands.Find_panel(w.panel)) ui::Show(app, st, *p);
            auto test_pad = ui::Test_pad::From_env();
            // The music is made and the game controllers are looked for once
            // the window shows its first picture, not before it: the window
            // opens sooner and sounds and plays the same.
            Loop(frames, sdl.vsync, w.frames, [&sound] {
                if (sound) sound->Start_music();
                Init_controllers();
            }).Run();
        }
        recorder.Close();
    }
    sound.reset();
    return rc;
}
