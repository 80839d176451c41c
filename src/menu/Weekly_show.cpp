// The weekly challenge in the menu.
#include "menu/Weekly_show.h"

#include "core/Life_rules.h"
#include "menu/Game_launcher.h"
#include "menu/Menu_context.h"
#include "menu/Menu_panel.h"
#include "menu/Start_lang.h"
#include "persistence/Hall_of_fame.h"
#include "persistence/Params.h"
#include "platform/App_services.h"
#include "platform/Number_format.h"

// Filling hangs on the panel's on_show, so the labels are written anew at each opening and not
// here. The name field reports its changes into name_, which Fill and Start read.
Weekly_show::Weekly_show(Menu_context& c, Game_launcher& gl, Start_lang& sl)
    : ctx(c), game_launcher(gl), start_lang(sl) {
    ctx.menu.weekly_btn.on_click = [this] { Show(); };
    panel.header.heading = true;
    panel.on_show = [this] { Fill(); };
    panel.name.on_change = [this](const std::string& v) { name_ = v; };
    panel.start_btn.on_click = [this] { Start(); };
    panel.close_btn.same_line = true;
    panel.close_btn.on_click = [this] { Close(); };
}

std::optional<Weekly_challenge> Weekly_show::This_week() const {
    auto week = Iso_week::Of_date(ctx.app.opt.today);
    // Without a valid date there is no week to build a challenge from, so callers must test the
    // result before using it.
    if (!week) return std::nullopt;
    return Weekly_challenge::For(*week, Weekly_challenge::Shipped_goals(ctx.app.opt.resources));
}

void Weekly_show::Load_text() {
    std::vector<std::string> keys;
    // The goals' texts are looked up as "wg_" plus the goal's key, so those keys are gathered
    // first and handed to the loader. Fill builds the same key when it asks for the text.
    for (const Weekly_goal& g : Weekly_challenge::Shipped_goals(ctx.app.opt.resources))
        keys.push_back("wg_" + g.key);
    texts.Load(ctx.app.opt.resources, ctx.params.Get_lang(), keys);
    ctx.menu.weekly_btn.caption = texts.wk_btn;
    ctx.menu.weekly_btn.interactable = This_week().has_value();
}

void Weekly_show::Show() {
    panel.Show();
}

// Works with or without a challenge: when there is none, the country, biography and goal lines
// stay empty and the start button is disabled.
void Weekly_show::Fill() {
    const Lives_text& t = texts;
    auto c = This_week();
    panel.header.text = t.Format(t.wk_header, {c ? c->week.Text() : std::string()});
    panel.about.text = t.wk_about;
    panel.country.text = c ? t.Labelled(start_lang.country, t.Country(c->country)) : "";
    panel.biography.text = c ? t.Labelled(start_lang.biogr, t.Biography(c->biography)) : "";
    panel.goal.text = c ? t.Labelled(t.wk_goal, t.Get("wg_" + c->goal.key)) : "";
    const Hall_of_fame fame = Hall_of_fame::Read(ctx.app.opt.data_dir / Hall_of_fame::filename);
    // The pointer leads into the local fame object, so it must not outlive this function. The
    // first entry is the best one, because Add_weekly keeps each week sorted by result, highest
    // first.
    const Weekly_table* w = c ? fame.Week(c->week.Text()) : nullptr;
    panel.best.text = w && !w->entries.empty()
                          ? t.Format(t.wk_best, {num::Group0(w->entries.front().result)})
                          : t.wk_none;
    panel.name_caption.text = start_lang.character_name;
    panel.name_caption.visible = false;  // the field's own hint says it
    panel.name.placeholder = start_lang.character_name;
    // A name typed earlier survives closing and reopening the panel; an empty one is replaced by
    // the current character's name.
    if (name_.empty()) name_ = Params::char_name;
    panel.name.text = name_;
    panel.warning.text = start_lang.start_warn;
    panel.warning.visible = ctx.app.prefs.Has_key("Saved");
    panel.start_btn.caption = t.wk_start;
    panel.start_btn.interactable = c.has_value();
    panel.close_btn.caption = start_lang.close;
}

void Weekly_show::Set_name(const std::string& v) {
    panel.name.Set_text(v);
}

void Weekly_show::Start() {
    auto c = This_week();
    if (!c) return;
    // An emptied field falls back to the current character's name. In the loop below, the cast to
    // unsigned char matters: where char is signed, the bytes of non-Latin UTF-8 letters are
    // negative and would count as below 0x20, turning such names into spaces.
    c->name = Text_field::Cut(name_.empty() ? Params::char_name : name_, panel.name.max_length);
    // One line of the recording and of the card: no control characters.
    for (char& ch : c->name)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = ' ';
    // New_game takes no arguments, so the choices travel through these shared values and must be
    // set before it is called.
    Params::country = c->country;
    Params::biogr = c->biography;
    Params::char_name = c->name;
    Weekly_challenge::Chosen() = *c;
    // Played by the standard rules, as every other player plays it: what
    // the new-game panel chose for a game of one's own is no part of it.
    Life_rules::Chosen() = Life_rules{};
    panel.Hide();
    // If no scene is loading after this call, no game has begun, and the chosen challenge is
    // dropped so that it does not linger for a later ordinary game.
    game_launcher.New_game();
    // A save that could not be deleted keeps the player in the menu.
    if (!ctx.app.Loading()) Weekly_challenge::Chosen().reset();
}

void Weekly_show::Close() {
    panel.Hide();
}

// Offers the same operations as the buttons under fixed names, along with the panel itself.
void Weekly_show::Register(Commands& c) {
    c.Add("Weekly_show.Show", this, &Weekly_show::Show);
    c.Add("Weekly_show.Set_name", this, &Weekly_show::Set_name);
    c.Add("Weekly_show.Start", this, &Weekly_show::Start);
    c.Add("Weekly_show.Close", this, &Weekly_show::Close);
    c.Add_panel("Weekly_tbl", panel);
}
