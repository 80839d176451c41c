#include "scenes/Menu_scene.h"

#include <pugixml.hpp>

#include <set>

#include "core/Game_config.h"
#include "platform/Files.h"
#include "platform/Xml.h"
#include "scenes/Game_scene.h"

namespace {
// The menu needs only the two web addresses of the configuration's scene
// section. They are read through the configuration the game shares, so that
// the game the player starts or continues from here finds it read. A
// configuration that cannot be read is reported when the game scene starts;
// here it only leaves the addresses empty (nothing opens), or takes them
// from a document the game cannot start with.
void Read_urls(const std::filesystem::path& file, std::string& store, std::string& dev) {
    try {
        const auto config = Game_config::Shared(file);
        store = config->store_url;
        dev = config->dev_url;
        return;
    } catch (const std::exception&) {
    }
    auto text = files::Read_all(file, 16u << 20);
    if (!text) return;
    pugi::xml_document doc;
    if (!xml::Parse(doc, *text)) return;
    auto scene = doc.document_element().child("scene");
    store = scene.attribute("store_url").value();
    dev = scene.attribute("dev_url").value();
}
}  // namespace

Menu_scene::Menu_scene(App& a) : Scene(a), params(a.opt.data_dir, &a.audio), play_sound(a.audio) {
    params.debug_log = [&a](const std::string& s) { a.Debug_log(s); };
    Read_urls(a.opt.config, store_url, dev_url);
    auto& c = commands;
    c.Add("Game_launcher.New_game_tbl", &game_launcher, &Game_launcher::New_game_tbl);
    c.Add("Game_launcher.New_game", &game_launcher, &Game_launcher::New_game);
    c.Add("Game_launcher.Continue_game", &game_launcher, &Game_launcher::Continue_game);
    c.Add("Game_launcher.Tutorial", &game_launcher, &Game_launcher::Tutorial);
    c.Add("New_game_tbl.Choose_country", &new_game_tbl, &New_game_tbl::Choose_country);
    c.Add("New_game_tbl.Choose_bio", &new_game_tbl, &New_game_tbl::Choose_bio);
    c.Add("New_game_tbl.Set_name", &new_game_tbl, &New_game_tbl::Set_name);
    // The challenges and the scenario of the new life.
    Rules_choice& rules = new_game_tbl.rules;
    c.Add("New_game_tbl.Set_challenge", [&rules](const std::string& word, bool on) {
        if (!rules.Set_challenge(word, on)) throw Command_error("no challenge " + word);
    });
    c.Add("New_game_tbl.Choose_scenario", &rules, &Rules_choice::Choose_scenario);
    c.Add("New_game_tbl.Pick_scenario", [&rules](const std::string& name) {
        if (!rules.Pick_scenario(name)) throw Command_error("no scenario " + name + " to play");
    });
    c.Add("New_game_tbl.Reset_rules", &rules, &Rules_choice::Reset);
    rules.check = [&a](const Life_rules& r) { return Game_scene::Check(a, r); };
    c.Add("Options_tbl.Set_music", &options_tbl, &Options_tbl::Set_music);
    c.Add("Options_tbl.Set_btn_snd", &options_tbl, &Options_tbl::Set_btn_snd);
    c.Add("Options_tbl.Rate_game", &options_tbl, &Options_tbl::Rate_game);
    c.Add("Start_lang.Set_lang", &start_lang, &Start_lang::Set_lang);
    c.Add("Start_lang.Load_text", &start_lang, &Start_lang::Load_text);
    c.Add("Start_lang.Close_warning", &start_lang, &Start_lang::Close_warning);
    c.Add("Quit_btn.Quit", &quit_btn, &Quit_btn::Quit);
    c.Add("Dev_page.Open_page", &dev_page, &Dev_page::Open_page);
    c.Add_panel("Menu", menu);
    c.Add_panel("New_game_tbl", new_game_tbl);
    c.Add_panel("new_game_war", game_launcher.new_game_war);
    c.Add_panel("no_saves", game_launcher.no_save_msg);
    c.Add_panel("delete_failed", game_launcher.delete_failed_msg);
    c.Add_panel("save_damaged", game_launcher.damaged_msg);
    c.Add_panel("loading", game_launcher.loading);
    c.Add_panel("Options_tbl", options_tbl);
    c.Add_panel("authors_txt", authors);
    c.Add_panel("Start_lang", start_lang.lang_tbl);
    c.Add_panel("lang_tbl", start_lang.lang_tbl);
    c.Add_panel("local_save_warn", start_lang.local_save_warn);
    fame_show.Register(c);
    // A language picked in the settings: the panels still open (the
    // settings under the language choice) are shown again in it.
    start_lang.on_language = [this] {
        std::set<Panel*> done;
        for (const auto& [name, p] : commands.Panels())
            if (p->Visible() && p->on_show && done.insert(p).second) p->on_show();
    };
    weekly_show.Register(c);
    lives_show.Register(c);
    milestones_show.Register(c);
    fame_show.open_card = [this](int64_t n) { lives_show.card.Open(n); };
    fame_show.after_text = [this] {
        weekly_show.Load_text();
        lives_show.Load_text();
        milestones_show.Load_text();
    };
}

// Game_launcher has no start step here; it is driven by Menu_scene::Frame instead.
void Menu_scene::Start() {
    params.Start();
    start_lang.Start();
    fame_show.Start();
    quit_btn.Start();
    dev_page.Start();
    analytics_start.Start();
}
