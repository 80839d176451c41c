#pragma once
// The game's sound on the machine's audio device: a button click and a
// gentle music loop, both synthesised by the game. The click is made when
// the device opens; the music, a few hundred million instructions of
// synthesis, on a thread of its own once the window shows its first
// picture, and it starts from its beginning when it is ready. Without an
// audio device the game stays silent and plays on.
#include <SDL.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/Audio.h"

namespace ui {

class Sdl_audio : public Audio {
public:
    Sdl_audio() = default;
    ~Sdl_audio() override;
    Sdl_audio(const Sdl_audio&) = delete;
    Sdl_audio& operator=(const Sdl_audio&) = delete;

    // Opens the default device, silent until the music is made; false when
    // there is none.
    bool Open();
    // Makes the music on a thread of its own and starts it when it is
    // made. Once; nothing without a device.
    void Start_music();
    // The music is playing (made and handed over).
    bool Music_ready() const { return music_ready_.load(); }
    bool Is_open() const { return device_ != 0; }
    void Play(Sound s) override;
    void Set_volume(Sound s, float v) override;

    // The synthesised sounds, mono floats at `rate` samples a second. The
    // music stops early, empty, when `stop` is set.
    static std::vector<float> Make_click(int rate);
    static std::vector<float> Make_music(int rate, const std::atomic<bool>* stop = nullptr);
    static constexpr int rate = 44100;

private:
    static void Callback(void* self, Uint8* stream, int len);
    void Mix(float* out, int n);

    SDL_AudioDeviceID device_ = 0;
    std::vector<float> click_, music_;  // music_ empty until it is made
    std::thread maker_;
    std::atomic<bool> stop_{false}, music_ready_{false};
    size_t click_pos_ = SIZE_MAX, music_pos_ = 0;
    bool music_on_ = true;
    std::atomic<float> click_gain_{0.25f}, music_gain_{0.25f};
};

}  // namespace ui
