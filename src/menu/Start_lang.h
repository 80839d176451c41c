#pragma once
// The main menu's texts and the language choice. The menu scene has no full
// catalogue: this loader reads the keys the menu needs from the same
// language resources, sets the menu's labels and keeps the strings the
// menu's panels use. On first start it asks for the language.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ui_model.h"

struct Menu_context;
class Fame_show;
class Game_launcher;

class Start_lang {
public:
    static constexpr int kLangs = 12;
    // Same codes and order as the game's catalogue.
    static const std::array<const char*, kLangs> codes;
    // Each language named in itself, for the selection buttons.
    static const std::array<const char*, kLangs> native_names;

    Start_lang(Menu_context& c, Fame_show& fame_show, Game_launcher& game_launcher);
    // Scene start: the texts of the chosen language, or the selection panel.
    void Start();
    // A button of the selection panel.
    void Set_lang(int index);
    void Load_text();
    // The local-save warning's button: the note counts as read.
    void Close_warning();

    // After a language is picked: the scene writes the texts of its open
    // panels again, so that nothing on screen stays in the old language.
    std::function<void()> on_language;

    std::string filename;
    // True when the chosen language's resource is not shipped and English
    // was loaded in its place.
    bool fell_back = false;

    std::string new_game, cont_str, settings_txt, close, s_vol, m_vol, rate, credits, language,
        start_warn, country, biogr, character_name, warn_head, wanr_txt, prog_des, cars_houses,
        auth_music, auth_btn_snd, auth_icons, auth_graphs, delete_failed, save_damaged,
        save_damaged_stays;
    // The coach's switches on the new-game panel and in the settings.
    std::string coach_tour, coach_setting, coach_again;
    std::array<std::string, 3> countries, countr_descriptions;
    std::vector<std::string> biographies, biogr_descr;

    // The language-selection panel: one button per language, in list order.
    struct Lang_panel : Panel {
        Lang_panel();
        Label header{this, "header"};
        std::vector<std::unique_ptr<Button>> lang_btns;
    } lang_tbl;

    // The note that the game is saved on this device only.
    struct Warn_panel : Panel {
        Warn_panel() : Panel("local_save_warn") {}
        Label header{this, "header"};
        Label text{this, "text"};
        Button close_btn{this, "close_btn"};
    } local_save_warn;

private:
    bool Load_file(int lang);
    Menu_context& ctx;
    Fame_show& fame_show;
    Game_launcher& game_launcher;
};
