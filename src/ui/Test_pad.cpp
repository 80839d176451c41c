// The window test's virtual game controller.
#include "ui/Test_pad.h"

#include <cstdlib>
#include <fstream>

namespace ui {

std::unique_ptr<Test_pad> Test_pad::From_env() {
    const char* f = std::getenv("WF_UI_TEST_PAD");
    if (!f || !*f || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return nullptr;
    std::unique_ptr<Test_pad> p(new Test_pad);
    p->file_ = f;
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // MISC1 is button 15, so the mask is 0x7FFF, bits 0 to 14.
    d.button_mask = (1u << SDL_CONTROLLER_BUTTON_MISC1) - 1;  // the usual fifteen
    d.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    d.name = "Weekly Fortune test pad";
    // SDL keeps this raw pointer for Update, so the object must stay at its address until the
    // destructor detaches the device. Moving the unique_ptr does not move the object.
    d.userdata = p.get();
    d.Update = &Test_pad::Update;
    p->index_ = SDL_JoystickAttachVirtualEx(&d);
    // Returning here destroys p; index_ at -1 and joy_ at null tell the destructor what there is
    // to release.
    if (p->index_ < 0) return nullptr;
    p->joy_ = SDL_JoystickOpen(p->index_);
    if (!p->joy_) return nullptr;
    return p;
}

Test_pad::~Test_pad() {
    if (joy_) SDL_JoystickClose(joy_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
}

void SDLCALL Test_pad::Update(void* self) {
    static_cast<Test_pad*>(self)->Step();
}

// Runs whenever SDL updates the joystick. It looks for new names about every 50 ms, then makes at
// most one button change per call.
void Test_pad::Step() {
    Uint32 now = SDL_GetTicks();
    if (SDL_TICKS_PASSED(now, looked_ + 50)) {
        looked_ = now;
        std::ifstream in(file_, std::ios::binary);
        // The file is opened afresh each time and read from where the last read ended, so only
        // added text arrives. If it cannot be opened yet, a later look tries again.
        if (in && in.seekg(read_)) {
            std::string chunk((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
            read_ += std::streamoff(chunk.size());
            partial_ += chunk;
            // After "a\nsta" the a is queued and "sta" waits in partial_ for the rest of its line.
            for (size_t nl; (nl = partial_.find('\n')) != std::string::npos;) {
                std::string name = partial_.substr(0, nl);
                partial_.erase(0, nl + 1);
                SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name.c_str());
                if (b != SDL_CONTROLLER_BUTTON_INVALID) todo_.push_back(b);
            }
        }
    }
    // Each press is held long enough for the window to read it, and let
    // go before the next.
    if (!SDL_TICKS_PASSED(now, next_)) return;
    // Release comes before the next press: with two names queued, the first goes down at 0 ms, up
    // at 80, and the second down at 160 at the earliest.
    if (down_ >= 0) {
        SDL_JoystickSetVirtualButton(joy_, down_, SDL_RELEASED);
        down_ = -1;
        next_ = now + 80;
        // The test waits for this before it looks at the screen again.
        std::ofstream(file_ + ".done", std::ios::app) << "done\n";
    } else if (!todo_.empty()) {
        down_ = todo_.front();
        todo_.pop_front();
        SDL_JoystickSetVirtualButton(joy_, down_, SDL_PRESSED);
        next_ = now + 80;
    }
}

}  // namespace ui
