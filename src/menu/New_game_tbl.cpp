/*
 * Sets up a new character and starts the game. Opening the panel runs Fill(), which copies the
 * texts out of start_lang and puts country, biography and rules back to their first choices. Later
 * changes of country, biography or name go through handlers that store them in the shared
 * parameters at once, so the continue button has nothing to pass on when it calls the launcher.
 */
#include "menu/New_game_tbl.h"

#include "core/Coach_prefs.h"
#include "menu/Game_launcher.h"
#include "menu/Menu_context.h"
#include "menu/Start_lang.h"
#include "persistence/Params.h"
#include "platform/App_services.h"

// The rules rows take this panel as the group for their widgets, which is possible here because
// the Panel base is built before any member.
New_game_tbl::New_game_tbl(Menu_context& c, Game_launcher& game_launcher_, Start_lang& start_lang_,
                           const Story_text& story)
    : Panel("New_game_tbl"),
      rules(this, c, story),
      ctx(c),
      game_launcher(game_launcher_),
      start_lang(start_lang_) {
    header.heading = true;
    country_caption.heading = biogr_caption.heading = true;
    // The name text is the field's own hint: a caption above would repeat it.
    name_caption.visible = false;
    name.heading = true;
    continue_btn.same_line = true;
    name.max_length = 40;
    on_show = [this] { Fill(); };
    country.on_change = [this](int v) { Choose_country(v); };
    biogr.on_change = [this](int v) { Choose_bio(v); };
    name.on_change = [this](const std::string& v) { Set_name(v); };
    coach_caption.same_line = true;
    coach.on_change = [this](bool v) { coach_prefs::Set_on(ctx.app.prefs, v); };
    close_btn.on_click = [this] { Hide(); };
    continue_btn.on_click = [this] { game_launcher.New_game(); };
}

void New_game_tbl::Fill() {
    const auto& t = start_lang;
    name_caption.text = t.character_name;
    name.placeholder = t.character_name;
    header.text = t.new_game;
    country_caption.text = t.country;
    biogr_caption.text = t.biogr;
    close_btn.caption = t.close;
    continue_btn.caption = t.cont_str;

    countries.assign(t.countries.begin(), t.countries.end());
    countr_descriptions.assign(t.countr_descriptions.begin(), t.countr_descriptions.end());
    biographies = t.biographies;
    biogr_descr = t.biogr_descr;

    country.options = countries;
    country.value = 0;
    country_descr.text = countr_descriptions[0];
    biogr.options = biographies;
    biogr.caption = biographies.empty() ? "" : biographies[0];
    biogr_descr_lbl.text = biogr_descr.empty() ? "" : biogr_descr[0];

    // Run as if the player had chosen them, so that the parameters match what the panel shows and
    // nothing is left from an earlier opening.
    Choose_country(0);
    Choose_bio(0);
    // A name as common in the player's language as Alex Morgan is in English.
    name.Set_text(t.character_name.empty() ? std::string(Params::default_char_name)
                                           : t.character_name);
    // Showing the switch is no change of the setting.
    coach.on = coach_prefs::On(ctx.app.prefs);
    coach_caption.text = t.coach_tour;
    rules.Fill();
}

void New_game_tbl::Choose_country(int set) {
    // With three countries 0 to 2 pass; 3 or -1 leaves both the parameters and the panel as they
    // were.
    if (set < 0 || set >= kCountries) return;
    ctx.params.Set_country(set);
    country.value = set;
    // The loaded texts may hold fewer descriptions than there are countries; the choice still
    // counts and its description is blank.
    country_descr.text = set >= 0 && size_t(set) < countr_descriptions.size()
                             ? countr_descriptions[size_t(set)]
                             : "";
}

void New_game_tbl::Choose_bio(int set) {
    if (set < 0 || set >= kBiographies) return;
    ctx.params.Set_bio(set);
    biogr.value = set;
    // Without a text for this biography the caption keeps its former wording, while the
    // description below goes blank.
    if (set >= 0 && size_t(set) < biographies.size()) biogr.caption = biographies[size_t(set)];
    biogr_descr_lbl.text =
        set >= 0 && size_t(set) < biogr_descr.size() ? biogr_descr[size_t(set)] : "";
}

void New_game_tbl::Set_name(const std::string& v) {
    // A script reaches the same limit as typing in the field.
    std::string cut = Text_field::Cut(v, name.max_length);
    // The shortened name goes to both places, so the field shows exactly what the game will get.
    ctx.params.Set_name(cut);
    name.text = cut;
}
