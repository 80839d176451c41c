/*
 * Fills the main menu with texts in the chosen language. Start either loads them at once or opens
 * the language panel, whose buttons go through Set_lang to Load_text. Load_text picks the
 * resource, with English as the fallback, and Load_file copies its values by key into this
 * object's strings and straight into the labels of the menu, the launcher and the warning panel.
 * The fame view and the launcher are called at the end of a successful load, when the new strings
 * are already in place.
 */
#include "menu/Start_lang.h"

#include <pugixml.hpp>

#include "menu/Fame_show.h"
#include "menu/Game_launcher.h"
#include "menu/Menu_context.h"
#include "menu/Menu_panel.h"
#include "persistence/Params.h"
#include "platform/App_services.h"
#include "platform/Files.h"
#include "platform/Number_format.h"
#include "platform/Xml.h"

// The index is the language number kept in the parameters, and the code is also the resource's
// file name: index 1 reads Lang/rus.xml. Index 0 must stay English, because Load_text falls back
// to it.
const std::array<const char*, Start_lang::kLangs> Start_lang::codes = {
    "EN", "rus", "DE", "ES", "FR", "ID", "IT", "PL", "PT", "TR", "UA", "UZ"};

// Runs parallel to codes, so a change of order or length has to be made in both lists.
const std::array<const char*, Start_lang::kLangs> Start_lang::native_names = {
    "English",  "Русский", "Deutsch",   "Español", "Français",   "Bahasa Indonesia",
    "Italiano", "Polski",  "Português", "Türkçe",  "Українська", "Oʻzbekcha"};

Start_lang::Lang_panel::Lang_panel() : Panel("lang_tbl") {
    for (int i = 0; i < kLangs; ++i) {
        // Each button is allocated on its own, so its address stays the same while the vector
        // grows. Its name comes from the code, for example "lang_EN" for index 0.
        lang_btns.push_back(
            std::make_unique<Button>(this, std::string("lang_") + codes[size_t(i)]));
        lang_btns.back()->caption = native_names[size_t(i)];
    }
}

Start_lang::Start_lang(Menu_context& c, Fame_show& fame_show_, Game_launcher& game_launcher_)
    : ctx(c), fame_show(fame_show_), game_launcher(game_launcher_) {
    lang_tbl.header.heading = local_save_warn.header.heading = true;
    // The index is captured by value because the loop variable is gone by the time a button is
    // pressed.
    for (int i = 0; i < kLangs; ++i)
        lang_tbl.lang_btns[size_t(i)]->on_click = [this, i] { Set_lang(i); };
    local_save_warn.close_btn.on_click = [this] { Close_warning(); };
}

void Start_lang::Start() {
    if (ctx.params.lang_selected)
        Load_text();
    else
        lang_tbl.Show();
}

void Start_lang::Set_lang(int index) {
    // Only the panel's buttons call this; an index without a button is not
    // a language and changes nothing.
    if (index < 0 || index >= kLangs) return;
    // The number has to be stored before Load_text runs, since Load_text takes no argument and
    // reads it back through Get_lang.
    ctx.params.Set_lang(index);
    Load_text();
    ctx.params.lang_selected = true;
    lang_tbl.Hide();
    // Called after the load, so the callback finds the new strings. It may be left unset.
    if (on_language) on_language();
    if (!Params::local_save_warned) local_save_warn.Show();
}

void Start_lang::Close_warning() {
    ctx.params.Set_local_save_true();
    local_save_warn.Hide();
}

void Start_lang::Load_text() {
    // Load_file appends to these two lists, so without the clearing a second choice of language
    // would put its biographies behind the old ones.
    biographies.clear();
    biogr_descr.clear();
    int lang = ctx.params.Get_lang();
    // The number indexes codes below, so a stored value outside 0 to 11 is read as English.
    if (lang < 0 || lang >= kLangs) lang = 0;
    fell_back = false;
    // The game ships all twelve resources; until a translation lands its
    // language reads English rather than showing empty buttons.
    if (!Load_file(lang) && lang != 0) {
        ctx.app.Debug_log(std::string("Lang/") + codes[size_t(lang)] +
                          " is not shipped; using English");
        // The stored language number is left alone: the player's choice stays, and just this flag
        // tells that the texts are English.
        fell_back = true;
        Load_file(0);
    }
    // The menu's numbers follow the language its texts are in.
    num::Use_language(codes[size_t(fell_back ? 0 : lang)]);
}

bool Start_lang::Load_file(int lang) {
    // The member keeps the last file tried, so after a fallback it holds "Lang/EN".
    filename = std::string("Lang/") + codes[size_t(lang)];
    // The second argument bounds the read: 16u << 20 is 16,777,216 bytes.
    auto content = files::Read_all(ctx.app.opt.resources / (filename + ".xml"), 16u << 20);
    // Both failure returns come before a string or label is written, so Load_text can simply try
    // again with English.
    if (!content) return false;
    pugi::xml_document doc;
    if (!xml::Parse(doc, *content)) {
        ctx.app.Debug_log("Load Error: " + filename + " is not a valid text resource");
        return false;
    }
    auto& menu = ctx.menu;
    auto& launcher = game_launcher;
    // One resource key and its two possible targets: a string kept here for other panels, and a
    // label set directly. Either pointer may be null.
    struct Key {
        const char* key;
        std::string* str;
        std::string* label;
    };
    const Key keys[] = {
        {"new_game", &new_game, &menu.new_game_btn.caption},
        {"continue", &cont_str, &menu.continue_btn.caption},
        {"tutorial", nullptr, &menu.tutorial_btn.caption},
        {"settings", &settings_txt, &menu.settings_btn.caption},
        {"more_games", nullptr, &menu.more_games_btn.caption},
        {"quit", nullptr, &menu.quit_btn.caption},
        {"loading", nullptr, &launcher.loading.label.text},
        {"no_saves", nullptr, &launcher.no_save_msg.message.text},
        {"close", &close, nullptr},
        {"s_vol", &s_vol, nullptr},
        {"m_vol", &m_vol, nullptr},
        {"rate_game", &rate, nullptr},
        {"credits", &credits, nullptr},
        {"language", &language, nullptr},
        {"start_warn", &start_warn, nullptr},
        {"country", &country, nullptr},
        {"biogr", &biogr, nullptr},
        {"country_t3", &countries[0], nullptr},
        {"country_t2", &countries[1], nullptr},
        {"country_t1", &countries[2], nullptr},
        {"countr_t3_descr", &countr_descriptions[0], nullptr},
        {"countr_t2_descr", &countr_descriptions[1], nullptr},
        {"countr_t1_descr", &countr_descriptions[2], nullptr},
        {"warn_head", &warn_head, &local_save_warn.header.text},
        {"wanr_txt", &wanr_txt, &local_save_warn.text.text},
        {"prog_des", &prog_des, nullptr},
        {"cars_houses", &cars_houses, nullptr},
        {"auth_music", &auth_music, nullptr},
        {"auth_btn_snd", &auth_btn_snd, nullptr},
        {"auth_icons", &auth_icons, nullptr},
        {"auth_graphs", &auth_graphs, nullptr},
        {"char_name", &character_name, nullptr},
        {"delete_failed", &delete_failed, nullptr},
        {"coach_tour", &coach_tour, nullptr},
        {"coach_setting", &coach_setting, nullptr},
        {"coach_again", &coach_again, nullptr},
        {"save_damaged", &save_damaged, nullptr},
        {"save_damaged_stays", &save_damaged_stays, nullptr},
    };
    static const char* const bio_keys[] = {"biorg_0", "biorg_1", "biorg_2",
                                           "biorg_3", "biorg_4", "biorg_5"};
    static const char* const bio_descr_keys[] = {"biogr_0_decsr", "biogr_1_decsr", "biogr_2_decsr",
                                                 "biogr_3_decsr", "biogr_4_decsr", "biogr_5_decsr"};
    // The element's name is the key and its "name" attribute is the text. A key that the resource
    // lacks leaves its target as it was. Biographies are appended as they are met, so their index
    // follows the order in the document, not the number in the key.
    xml::Walk(doc, [&](const pugi::xml_node& n) {
        std::string_view name = n.name();
        std::string value = n.attribute("name").value();
        for (const Key& k : keys)
            if (name == k.key) {
                if (k.str) *k.str = value;
                if (k.label) *k.label = value;
            }
        for (const char* k : bio_keys)
            if (name == k) biographies.push_back(value);
        for (const char* k : bio_descr_keys)
            if (name == k) biogr_descr.push_back(value);
    });
    // Captions the menu's small panels share.
    launcher.no_save_msg.close_btn.caption = close;
    launcher.delete_failed_msg.close_btn.caption = close;
    launcher.damaged_msg.close_btn.caption = close;
    launcher.damaged_msg.new_game_btn.caption = new_game;
    local_save_warn.close_btn.caption = close;
    lang_tbl.header.text = language;
    // These two calls stay last, after the strings and captions above have been set.
    fame_show.Load_text();
    launcher.Offer_continue();
    return true;
}
