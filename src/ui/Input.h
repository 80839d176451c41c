#pragma once
// The window's input, in one place: SDL events wait in a queue of our own
// and reach ImGui a step per frame, and the game's keyboard shortcuts are
// read from the same events. Dear ImGui 1.86 looks at keys and buttons only
// as they stand when a frame begins, so a press and its release (or two
// presses) that arrive before one frame would count once or not at all.
#include <SDL.h>
#include <imgui.h>

#include <array>
#include <cfloat>
#include <deque>
#include <functional>
#include <vector>

#include "ui/Ui_state.h"

class App;

namespace ui {

class Input_queue {
public:
    // Events in arrival order. A key the system repeats while it is held
    // arrives as a release and a fresh press, so it repeats at the
    // system's rate whether or not frames are being drawn.
    void Push(const SDL_Event& e);
    bool Empty() const { return queue_.empty(); }
    size_t Size() const { return queue_.size(); }

    // Hands ImGui one frame's worth of events: mouse moves and wheel turns up
    // to the first press, release, key or typed text, and that one. The next
    // frame must be drawn before the rest. `seen` gets every event before it
    // is applied, while ImGui still shows the frame before it (the game's
    // shortcuts and the window's own events are handled there); a key press
    // it returns true for was the game's and ImGui does not get it (a mouse
    // button's press likewise, and its release with it). Returns
    // the number of events applied.
    int Feed(ImGuiIO& io, const std::function<bool(const SDL_Event&)>& seen);

    // The backend's new frame reads the mouse as it is at this moment;
    // this puts back the mouse of the events fed so far, so that a click
    // still waiting in the queue lands where it was made. Enter also
    // presses the control the keyboard's cursor is on (ImGui leaves that
    // to Space), unless a text is being typed. A game controller's
    // buttons, as fed so far, are ImGui's moves and presses.
    void Apply(ImGuiIO& io) const;

    // A game controller is plugged in: ImGui takes its moves as a pad's.
    void Set_gamepad(bool on) { gamepad_ = on; }
    // A direction is held on the pad: ImGui repeats it while frames are
    // drawn, so the window keeps drawing.
    bool Holding_direction() const;

private:
    std::deque<SDL_Event> queue_;
    ImVec2 mouse_{-FLT_MAX, -FLT_MAX};
    bool mouse_known_ = false;
    bool buttons_[3] = {false, false, false};
    // A button whose press the game took: its release is none of ImGui's.
    std::array<bool, 3> swallowed_{};
    bool enter_ = false;
    bool gamepad_ = false;
    std::array<bool, SDL_CONTROLLER_BUTTON_MAX> pad_{};  // buttons held, as fed
    // The left stick tilted past the middle, as the d-pad it stands for.
    std::array<int, 2> stick_{};  // -1, 0 or +1 on x and y
};

// The game controllers plugged in: each opened as it comes and closed as
// it goes, so that its buttons arrive as events.
class Pads {
public:
    Pads() = default;
    Pads(const Pads&) = delete;
    Pads& operator=(const Pads&) = delete;
    ~Pads();
    void Take(const SDL_Event& e);
    bool Any() const { return !open_.empty(); }

private:
    std::vector<SDL_GameController*> open_;
};

// ImGui's keys named by SDL's scancodes, as the SDL backend names them:
// for a context that runs without the backend (the tests).
void Map_sdl_keys(ImGuiIO& io);

// The game's keyboard shortcuts for a key pressed in the window: next move,
// the tabs, closing the top window. Keys that ImGui is using (typing into a
// field, an open drop-down list, moving between controls with the arrows)
// are left to it. True when the key was the game's.
bool Shortcut_key(App& app, Ui_state& st, const SDL_KeyboardEvent& k);
// The same for a game controller's button: Start plays the week, the
// shoulder buttons walk the tabs, B closes the top window when nothing of
// ImGui's (an open list, a slider being moved) is there to leave first.
bool Shortcut_pad(App& app, Ui_state& st, const SDL_ControllerButtonEvent& b);

}  // namespace ui
