// The window's input queue and the game's keyboard shortcuts.
#include "ui/Input.h"

#include <imgui_impl_sdl.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "scenes/App.h"
#include "ui/Coach_view.h"
#include "ui/Draw.h"
#include "ui/Screens.h"

namespace ui {

namespace {

int Button_index(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

void Set_mods(ImGuiIO& io, Uint16 mod) {
    // The state the event carries, not the keyboard's state now: by the
    // time a queued Ctrl+A is applied, Ctrl may long be up.
    io.KeyShift = (mod & KMOD_SHIFT) != 0;
    io.KeyCtrl = (mod & KMOD_CTRL) != 0;
    io.KeyAlt = (mod & KMOD_ALT) != 0;
    io.KeySuper = (mod & KMOD_GUI) != 0;
}

}  // namespace

namespace {

SDL_Event Pad_button(const SDL_Event& from, int button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.type = e.type;
    e.cbutton.timestamp = from.caxis.timestamp;
    e.cbutton.which = from.caxis.which;
    e.cbutton.button = Uint8(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// ImGui's move or press for a pad's button, or -1.
int Nav_input(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return ImGuiNavInput_Activate;
        case SDL_CONTROLLER_BUTTON_B: return ImGuiNavInput_Cancel;
        case SDL_CONTROLLER_BUTTON_X: return ImGuiNavInput_Menu;
        case SDL_CONTROLLER_BUTTON_Y: return ImGuiNavInput_Input;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return ImGuiNavInput_DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return ImGuiNavInput_DpadRight;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return ImGuiNavInput_DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return ImGuiNavInput_DpadDown;
        default: return -1;
    }
}

}  // namespace

void Input_queue::Push(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERAXISMOTION) {
        // The stick is read as a d-pad: a press when it is pushed well
        // past the middle, a release when it is back near it. The stream
        // of small moves in between is no event of ours.
        int axis = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX   ? 0
                   : e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY ? 1
                                                               : -1;
        if (axis < 0) return;
        int v = e.caxis.value, was = stick_[size_t(axis)];
        int now = v > 16000 ? 1 : v < -16000 ? -1 : std::abs(v) < 8000 ? 0 : was;
        if (now == was) return;
        const int neg = axis == 0 ? SDL_CONTROLLER_BUTTON_DPAD_LEFT : SDL_CONTROLLER_BUTTON_DPAD_UP;
        const int pos = axis == 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_DOWN;
        if (was != 0) queue_.push_back(Pad_button(e, was < 0 ? neg : pos, false));
        if (now != 0) queue_.push_back(Pad_button(e, now < 0 ? neg : pos, true));
        stick_[size_t(axis)] = now;
        return;
    }
    if (e.type == SDL_KEYDOWN && e.key.repeat) {
        SDL_Event up = e;
        up.type = SDL_KEYUP;
        up.key.type = SDL_KEYUP;
        up.key.state = SDL_RELEASED;
        queue_.push_back(up);
    }
    queue_.push_back(e);
}

int Input_queue::Feed(ImGuiIO& io, const std::function<bool(const SDL_Event&)>& seen) {
    int applied = 0;
    while (!queue_.empty()) {
        SDL_Event e = queue_.front();
        queue_.pop_front();
        ++applied;
        bool step = false;  // a change ImGui must see in a frame of its own
        bool taken = seen && seen(e);
        if (taken && (e.type == SDL_KEYDOWN || e.type == SDL_CONTROLLERBUTTONDOWN)) {
            // The game's shortcut: ImGui must not also move its cursor or
            // press a control with it.
            break;
        }
        switch (e.type) {
            case SDL_MOUSEMOTION:
                mouse_ = ImVec2(float(e.motion.x), float(e.motion.y));
                mouse_known_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (int b = Button_index(e.button.button); b >= 0) {
                    // A click the game took (it stopped a run) is no
                    // click of ImGui's, nor is its release.
                    bool down = e.type == SDL_MOUSEBUTTONDOWN;
                    if ((down && taken) || (!down && swallowed_[size_t(b)])) {
                        swallowed_[size_t(b)] = down;
                        step = true;
                        break;
                    }
                    buttons_[b] = down;
                    mouse_ = ImVec2(float(e.button.x), float(e.button.y));
                    mouse_known_ = true;
                    step = true;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                int sc = e.key.keysym.scancode;
                if (sc >= 0 && sc < int(IM_ARRAYSIZE(io.KeysDown)))
                    io.KeysDown[sc] = e.type == SDL_KEYDOWN;
                Set_mods(io, e.key.keysym.mod);
                if (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER)
                    enter_ = e.type == SDL_KEYDOWN;
                step = true;
                break;
            }
            case SDL_TEXTINPUT:
                io.AddInputCharactersUTF8(e.text.text);
                step = true;
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (e.cbutton.button < pad_.size()) {
                    bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
                    // A press the game took leaves ImGui nothing to let go.
                    if (!(down && taken)) pad_[e.cbutton.button] = down;
                }
                step = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
                    mouse_ = ImVec2(-FLT_MAX, -FLT_MAX);
                    mouse_known_ = true;
                }
                if (io.BackendPlatformUserData) ImGui_ImplSDL2_ProcessEvent(&e);  // focus
                break;
            default:
                // The wheel, and whatever else the backend knows.
                if (io.BackendPlatformUserData) ImGui_ImplSDL2_ProcessEvent(&e);
                break;
        }
        if (step) break;
    }
    return applied;
}

void Input_queue::Apply(ImGuiIO& io) const {
    if (mouse_known_) io.MousePos = mouse_;
    for (int b = 0; b < 3; ++b) io.MouseDown[b] = buttons_[b];
    if (enter_ && !io.WantTextInput) io.NavInputs[ImGuiNavInput_Activate] = 1.0f;
    // The pad as ours: the backend's own reading would see only how the
    // buttons stand when a frame starts, and lose a quick press.
    if (gamepad_) {
        io.ConfigFlags |= ImGuiConfigFlags_NavEnableGamepad;
        io.BackendFlags |= ImGuiBackendFlags_HasGamepad;
    } else {
        io.ConfigFlags &= ~ImGuiConfigFlags_NavEnableGamepad;
        io.BackendFlags &= ~ImGuiBackendFlags_HasGamepad;
    }
    for (size_t b = 0; b < pad_.size(); ++b)
        if (int n = Nav_input(int(b)); n >= 0 && pad_[b]) io.NavInputs[n] = 1.0f;
}

bool Input_queue::Holding_direction() const {
    return pad_[SDL_CONTROLLER_BUTTON_DPAD_LEFT] || pad_[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] ||
           pad_[SDL_CONTROLLER_BUTTON_DPAD_UP] || pad_[SDL_CONTROLLER_BUTTON_DPAD_DOWN];
}

Pads::~Pads() {
    for (SDL_GameController* c : open_) SDL_GameControllerClose(c);
}

void Pads::Take(const SDL_Event& e) {
    if (e.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
            if (std::find(open_.begin(), open_.end(), c) == open_.end())
                open_.push_back(c);
            else
                SDL_GameControllerClose(c);  // opened twice: once is enough
        }
    } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameController* c = SDL_GameControllerFromInstanceID(e.cdevice.which);
        auto it = std::find(open_.begin(), open_.end(), c);
        if (c && it != open_.end()) {
            SDL_GameControllerClose(c);
            open_.erase(it);
        }
    }
}

void Map_sdl_keys(ImGuiIO& io) {
    const std::pair<ImGuiKey_, SDL_Scancode> keys[] = {
        {ImGuiKey_Tab, SDL_SCANCODE_TAB},         {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
        {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT}, {ImGuiKey_UpArrow, SDL_SCANCODE_UP},
        {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},   {ImGuiKey_PageUp, SDL_SCANCODE_PAGEUP},
        {ImGuiKey_PageDown, SDL_SCANCODE_PAGEDOWN}, {ImGuiKey_Home, SDL_SCANCODE_HOME},
        {ImGuiKey_End, SDL_SCANCODE_END},         {ImGuiKey_Insert, SDL_SCANCODE_INSERT},
        {ImGuiKey_Delete, SDL_SCANCODE_DELETE},   {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
        {ImGuiKey_Space, SDL_SCANCODE_SPACE},     {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
        {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},   {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
        {ImGuiKey_A, SDL_SCANCODE_A},             {ImGuiKey_C, SDL_SCANCODE_C},
        {ImGuiKey_V, SDL_SCANCODE_V},             {ImGuiKey_X, SDL_SCANCODE_X},
        {ImGuiKey_Y, SDL_SCANCODE_Y},             {ImGuiKey_Z, SDL_SCANCODE_Z}};
    for (const auto& [k, sc] : keys) io.KeyMap[k] = sc;
}

bool Shortcut_key(App& app, Ui_state& st, const SDL_KeyboardEvent& k) {
    const ImGuiIO& io = ImGui::GetIO();
    if (io.WantTextInput || Popup_open()) return false;
    SDL_Keycode c = k.keysym.sym;
    // A slider the keyboard is moving lets go first.
    if (c == SDLK_ESCAPE && ImGui::IsAnyItemActive()) return false;
    // The arrows have moved ImGui's cursor onto a control: Space and Enter
    // press that control, as they do in any dialog.
    bool nav = io.NavVisible;
    if (c == SDLK_ESCAPE) return Handle_key(app, st, Key::Close_top) || Nav_step_out();
    bool next = c == SDLK_SPACE || c == SDLK_RETURN || c == SDLK_KP_ENTER;
    bool plain = !(k.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI));
    bool tab_key = plain && (c == SDLK_TAB || c == SDLK_PAGEDOWN || c == SDLK_PAGEUP ||
                             (c >= SDLK_0 && c <= SDLK_9));
    // Holding a key plays one turn and walks one tab, not many; the key
    // stays the game's while it is held.
    if (k.repeat) return (next && !nav) || tab_key;
    if (next) return !nav && Handle_key(app, st, Key::Next_move);
    if (!plain) return false;
    if (c == SDLK_F1) return Coach_key(app, st);
    if (c >= SDLK_1 && c <= SDLK_9) return Handle_key(app, st, Key::Tab, int(c - SDLK_1));
    if (c == SDLK_0) return Handle_key(app, st, Key::Tab, 9);
    if (c == SDLK_TAB)
        return Handle_key(app, st, (k.keysym.mod & KMOD_SHIFT) ? Key::Tab_prev : Key::Tab_next);
    if (c == SDLK_PAGEDOWN) return Handle_key(app, st, Key::Tab_next);
    if (c == SDLK_PAGEUP) return Handle_key(app, st, Key::Tab_prev);
    return false;
}

bool Shortcut_pad(App& app, Ui_state& st, const SDL_ControllerButtonEvent& b) {
    const ImGuiIO& io = ImGui::GetIO();
    switch (b.button) {
        case SDL_CONTROLLER_BUTTON_START:
            // Always the game's: ImGui has no use for it, and a dialog the
            // game waits on keeps the week from being played.
            Handle_key(app, st, Key::Next_move);
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            if (!Popup_open()) Handle_key(app, st, Key::Tab_prev);
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            if (!Popup_open()) Handle_key(app, st, Key::Tab_next);
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            if (Popup_open() || io.WantTextInput || ImGui::IsAnyItemActive()) return false;
            return Handle_key(app, st, Key::Close_top) || Nav_step_out();
        default:
            return false;
    }
}

}  // namespace ui
