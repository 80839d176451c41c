#pragma once
// The window test's game controller. With WF_UI_TEST_PAD=FILE set, the
// window attaches a virtual controller of SDL's, and each line added to
// FILE names a button ("a", "b", "start", "dpdown", "leftshoulder", ... as
// SDL names them) that it presses for a moment, one after the other; each
// press let go adds a line to FILE.done. It reaches the game the way a real
// pad's buttons do.
#include <SDL.h>

#include <deque>
#include <memory>
#include <string>

namespace ui {

class Test_pad {
public:
    // The pad the environment asks for, or none.
    static std::unique_ptr<Test_pad> From_env();
    ~Test_pad();
    Test_pad(const Test_pad&) = delete;
    Test_pad& operator=(const Test_pad&) = delete;

private:
    Test_pad() = default;
    static void SDLCALL Update(void* self);
    void Step();

    std::string file_;
    std::streamoff read_ = 0;
    std::string partial_;
    std::deque<int> todo_;
    int down_ = -1;
    Uint32 next_ = 0, looked_ = 0;
    int index_ = -1;
    SDL_Joystick* joy_ = nullptr;
};

}  // namespace ui
