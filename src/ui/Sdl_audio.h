#pragma once
// The game's sound on the machine's audio device: a button click and a
// gentle music loop, both synthesised when the window opens. Without an
// audio device the game stays silent and plays on.
#include <SDL.h>

#include <atomic>
#include <vector>

#include "platform/Audio.h"

namespace ui {

class Sdl_audio : public Audio {
public:
    Sdl_audio() = default;
    ~Sdl_audio() override;
    Sdl_audio(const Sdl_audio&) = delete;
    Sdl_audio& operator=(const Sdl_audio&) = delete;

    // Opens the default device and starts the music; false when there is none.
    bool Open();
    bool Is_open() const { return device_ != 0; }
    void Play(Sound s) override;
    void Set_volume(Sound s, float v) override;

    // The synthesised sounds, mono floats at `rate` samples a second.
    static std::vector<float> Make_click(int rate);
    static std::vector<float> Make_music(int rate);
    static constexpr int rate = 44100;

private:
    static void Callback(void* self, Uint8* stream, int len);
    void Mix(float* out, int n);

    SDL_AudioDeviceID device_ = 0;
    std::vector<float> click_, music_;
    size_t click_pos_ = SIZE_MAX, music_pos_ = 0;
    bool music_on_ = true;
    std::atomic<float> click_gain_{0.25f}, music_gain_{0.25f};
};

}  // namespace ui
