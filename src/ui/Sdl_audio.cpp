#include "ui/Sdl_audio.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr float kPi = 3.14159265f;

// Loudness follows the square of the slider: half way sounds half as loud.
float Gain(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    return v * v;
}

float Note(int semitones_from_a4) {
    return 440.0f * std::pow(2.0f, float(semitones_from_a4) / 12.0f);
}

// Adds a tone into the loop buffer, wrapping at its end so the loop joins
// without a seam. The oscillator turns by a fixed rotation per sample and
// the decay shrinks by a fixed factor, so the synthesis stays quick.
void Tone(std::vector<float>& buf, int rate, double start, double length, float freq, float amp,
          double attack, double decay, float overtone) {
    size_t n = buf.size();
    size_t s0 = size_t(start * rate), len = size_t(length * rate);
    size_t at = s0 % n;  // where sample i goes, (s0 + i) % n, kept without a division
    double w = 2.0 * kPi * freq / rate;
    double cw = std::cos(w), sw = std::sin(w);
    double c = 1.0, sn = 0.0;  // cos and sin of the phase
    double fall = decay > 0 ? std::exp(-1.0 / (decay * rate)) : 1.0, env_decay = 1.0;
    size_t attack_n = std::max<size_t>(1, size_t(attack * rate)), tail_n = size_t(0.35 * rate);
    for (size_t i = 0; i < len; ++i) {
        double env = env_decay * std::min(1.0, double(i) / double(attack_n));
        if (len - i < tail_n) env *= double(len - i) / double(tail_n);  // fade the last 0.35 s
        double s2 = 2.0 * sn * c, s3 = sn * (3.0 - 4.0 * sn * sn);
        double v = sn + overtone * s2 + overtone * 0.4 * s3;
        buf[at] += float(v * env * amp);
        if (++at == n) at = 0;
        double nc = c * cw - sn * sw;
        sn = sn * cw + c * sw;
        c = nc;
        env_decay *= fall;
    }
}

}  // namespace

std::vector<float> Sdl_audio::Make_click(int r) {
    // A short wooden tick: a falling chirp over a soft thump.
    size_t n = size_t(0.05 * r);
    std::vector<float> out(n);
    double ph = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / r;
        double f = 1100.0 + 1100.0 * std::exp(-t / 0.01);
        ph += 2.0 * kPi * f / r;
        double v = std::sin(ph) * std::exp(-t / 0.009) * 0.55 +
                   std::sin(2.0 * kPi * 170.0 * t) * std::exp(-t / 0.018) * 0.45;
        out[i] = float(v * std::min(1.0, t / 0.0015));
    }
    return out;
}

std::vector<float> Sdl_audio::Make_music(int r, const std::atomic<bool>* stop) {
    // C - Am - F - G, twice: a calm pad, a soft bass and a bell-like
    // arpeggio whose pattern turns round the second time.
    const double chord_len = 2.4;
    const int chords = 8;
    std::vector<float> buf(size_t(chord_len * chords * r), 0.0f);
    // Semitones from A4 of each chord's root (octave 3), third and fifth.
    const int roots[4][3] = {{-21, -17, -14}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
    for (int c = 0; c < chords; ++c) {
        if (stop && stop->load()) return {};
        const int* ch = roots[c % 4];
        double t0 = c * chord_len;
        for (int v = 0; v < 3; ++v)
            Tone(buf, r, t0, chord_len + 0.5, Note(ch[v] + 12), 0.05f, 0.45, 0.0, 0.25f);
        Tone(buf, r, t0, chord_len, Note(ch[0] - 12), 0.11f, 0.03, 1.6, 0.1f);
        static const int up[8] = {0, 1, 2, 3, 2, 1, 0, 1};
        static const int down[8] = {3, 2, 1, 0, 1, 2, 3, 2};
        const int* pattern = c < 4 ? up : down;
        for (int k = 0; k < 8; ++k) {
            int idx = pattern[k];
            int semis = (idx == 3 ? ch[0] + 12 : ch[idx]) + 24;
            Tone(buf, r, t0 + k * chord_len / 8, 0.9, Note(semis), 0.06f, 0.006, 0.35, 0.15f);
        }
    }
    float peak = 0;
    for (float s : buf) peak = std::max(peak, std::fabs(s));
    if (peak > 0)
        for (float& s : buf) s *= 0.6f / peak;
    return buf;
}

Sdl_audio::~Sdl_audio() {
    stop_ = true;
    if (maker_.joinable()) maker_.join();
    if (device_) SDL_CloseAudioDevice(device_);
}

bool Sdl_audio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    click_ = Make_click(rate);
    SDL_AudioSpec want{}, have{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &Sdl_audio::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void Sdl_audio::Start_music() {
    if (!device_ || maker_.joinable()) return;
    maker_ = std::thread([this] {
        std::vector<float> made = Make_music(rate, &stop_);
        if (made.empty()) return;  // stopped: the window is closing
        SDL_LockAudioDevice(device_);
        music_.swap(made);
        music_pos_ = 0;
        SDL_UnlockAudioDevice(device_);
        music_ready_ = true;
    });
}

void Sdl_audio::Play(Sound s) {
    Audio::Play(s);
    if (!device_) return;
    SDL_LockAudioDevice(device_);
    // A second click while one sounds starts it again instead of doubling it.
    if (s == Sound::Button)
        click_pos_ = 0;
    else
        music_on_ = true;
    SDL_UnlockAudioDevice(device_);
}

void Sdl_audio::Set_volume(Sound s, float v) {
    Audio::Set_volume(s, v);
    (s == Sound::Button ? click_gain_ : music_gain_).store(Gain(v));
}

void Sdl_audio::Callback(void* self, Uint8* stream, int len) {
    static_cast<Sdl_audio*>(self)->Mix(reinterpret_cast<float*>(stream), len / int(sizeof(float)));
}

void Sdl_audio::Mix(float* out, int n) {
    float mg = music_gain_.load() * 0.5f, cg = click_gain_.load();
    for (int i = 0; i < n; ++i) {
        float s = 0;
        if (music_on_ && !music_.empty()) {
            s += music_[music_pos_] * mg;
            music_pos_ = (music_pos_ + 1) % music_.size();
        }
        if (click_pos_ < click_.size()) s += click_[click_pos_++] * cg;
        out[i] = std::clamp(s, -1.0f, 1.0f);
    }
}

}  // namespace ui
