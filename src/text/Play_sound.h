#pragma once
// The shared button click.
#include "platform/Audio.h"

struct Play_sound {
    explicit Play_sound(Audio& a) : audio(a) {}
    void Play() { audio.Play(Sound::Button); }
    Audio& audio;
};
