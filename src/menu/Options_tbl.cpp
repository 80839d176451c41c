/*
 * Lets the player set two volumes and reach the credits, the language choice and the store page.
 * Opening the panel copies the texts and the stored volumes into the widgets. Moving a slider runs
 * a setter that clamps the value, then gives the same number to the slider, the audio and the
 * stored params.
 */
#include "menu/Options_tbl.h"

#include <algorithm>

#include "scenes/App.h"
#include "scenes/Menu_scene.h"

Options_tbl::Options_tbl(Menu_scene& s) : Panel("Options_tbl"), S(s) {
    on_show = [this] {
        const auto& t = S.start_lang;
        header.text = t.settings_txt;
        music_caption.text = t.m_vol;
        sound_caption.text = t.s_vol;
        rate_btn.caption = t.rate;
        credits_btn.caption = t.credits;
        language_btn.caption = t.language;
        close_btn.caption = t.close;
        // Placing the knobs is not a change of the settings: no write, no click.
        music.value = Params::m_vol;
        sound.value = Params::s_vol;
    };
    header.heading = true;
    music.on_change = [this](float v) { Set_music(v); };
    sound.on_change = [this](float v) { Set_btn_snd(v); };
    rate_btn.on_click = [this] { Rate_game(); };
    credits_btn.on_click = [this] { S.authors.Show(); };
    language_btn.on_click = [this] { S.start_lang.lang_tbl.Show(); };
    credits_btn.same_line = language_btn.same_line = true;
    close_btn.on_click = [this] { Hide(); };
}

void Options_tbl::Set_music(float set) {
    // A volume is a fraction of full loudness, whatever a script passes in.
    set = std::clamp(set, 0.0f, 1.0f);
    music.value = set;
    S.app.audio.Set_volume(Sound::Music, set);
    S.params.Set_m_vol(set);
}

void Options_tbl::Set_btn_snd(float set) {
    // For example 1.4 becomes 1.0 and -0.2 becomes 0.0 before anything takes the value.
    set = std::clamp(set, 0.0f, 1.0f);
    sound.value = set;
    S.app.audio.Set_volume(Sound::Button, set);
    S.params.Set_s_vol(set);
    // Comes after Set_volume, so the player hears the click at the level just chosen.
    S.play_sound.Play();
}

void Options_tbl::Rate_game() {
    S.app.shell.Open_url(S.store_url);
}
