/*
 * Shows the player's settings and applies each change as it is made. Opening the panel copies the
 * current volumes, coach setting and texts into the widgets; moving a widget then runs a handler
 * that passes the value on to the audio, the parameters or the preferences. There is no confirming
 * step, so closing only hides the panel.
 */
#include "menu/Options_tbl.h"

#include <algorithm>

#include "core/Coach_prefs.h"
#include "menu/Menu_context.h"
#include "menu/Start_lang.h"
#include "menu/authors_txt.h"
#include "persistence/Params.h"
#include "platform/App_services.h"
#include "text/Play_sound.h"

Options_tbl::Options_tbl(Menu_context& c, authors_txt& authors_, Start_lang& start_lang_)
    : Panel("Options_tbl"), ctx(c), authors(authors_), start_lang(start_lang_) {
    on_show = [this] {
        const auto& t = start_lang;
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
        coach.on = coach_prefs::On(ctx.app.prefs);
        coach_caption.text = t.coach_setting;
        coach_again_btn.caption = t.coach_again;
    };
    header.heading = true;
    music.on_change = [this](float v) { Set_music(v); };
    sound.on_change = [this](float v) { Set_btn_snd(v); };
    rate_btn.on_click = [this] { Rate_game(); };
    credits_btn.on_click = [this] { authors.Show(); };
    language_btn.on_click = [this] { start_lang.lang_tbl.Show(); };
    credits_btn.same_line = language_btn.same_line = true;
    close_btn.on_click = [this] { Hide(); };
    coach_caption.same_line = true;
    coach.on_change = [this](bool v) { coach_prefs::Set_on(ctx.app.prefs, v); };
    coach_again_btn.on_click = [this] {
        coach_prefs::Again(ctx.app.prefs);
        // The panel stays open, so on_show will not refresh the switch; it is turned on here by
        // hand.
        coach.on = true;
    };
}

// A value of 1.4 becomes 1 and -0.2 becomes 0 before the slider, the audio and the stored setting
// all take the same figure.
void Options_tbl::Set_music(float set) {
    // A volume is a fraction of full loudness, whatever a script passes in.
    set = std::clamp(set, 0.0f, 1.0f);
    music.value = set;
    ctx.app.audio.Set_volume(Sound::Music, set);
    ctx.params.Set_m_vol(set);
}

// The click comes last, after the new volume is set, so that the player hears the loudness just
// chosen.
void Options_tbl::Set_btn_snd(float set) {
    set = std::clamp(set, 0.0f, 1.0f);
    sound.value = set;
    ctx.app.audio.Set_volume(Sound::Button, set);
    ctx.params.Set_s_vol(set);
    ctx.play_sound.Play();
}

void Options_tbl::Rate_game() {
    ctx.app.shell.Open_url(ctx.store_url);
}
