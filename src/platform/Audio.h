#pragma once
// Sound playback as the game sees it: two sources (button click, music) with a
// volume each. The window provides the real device; elsewhere it is silent.
enum class Sound { Button, Music };

class Audio {
public:
    virtual ~Audio() = default;
    virtual void Play(Sound s) { (void)s; ++plays; }
    virtual void Set_volume(Sound s, float v) {
        (s == Sound::Button ? button_volume : music_volume) = v;
    }
    int plays = 0;
    float button_volume = 0.5f, music_volume = 0.5f;
};
