#pragma once
// The new-game panel: country, biography and the character's name.
#include <string>
#include <vector>

#include "menu/Rules_choice.h"
#include "platform/Ui_model.h"

struct Menu_context;
class Game_launcher;
class Start_lang;
class Story_text;

class New_game_tbl : public Panel {
public:
    New_game_tbl(Menu_context& c, Game_launcher& game_launcher, Start_lang& start_lang,
                 const Story_text& story);
    // The countries and biographies a character can have; a choice outside
    // them changes nothing.
    static constexpr int kCountries = 3, kBiographies = 6;
    void Choose_country(int set);
    void Choose_bio(int set);
    void Set_name(const std::string& v);

    Label header{this, "header"};
    Label country_caption{this, "country_caption"};
    Dropdown country{this, "country"};
    Label country_descr{this, "country_descr"};
    Label biogr_caption{this, "biogr_caption"};
    Dropdown biogr{this, "biogr"};
    Label biogr_descr_lbl{this, "biogr_descr"};
    Label name_caption{this, "name_caption"};
    Text_field name{this, "name"};
    // "Show me around": the coach on the game screen, a setting of the player.
    Toggle coach{this, "coach"};
    Label coach_caption{this, "coach_caption"};
    Button close_btn{this, "close_btn"};
    Button continue_btn{this, "continue_btn"};
    // The challenges and the scenario, rows of their own.
    Rules_choice rules;

    // Copied from the menu texts each time the panel opens.
    std::vector<std::string> countries = std::vector<std::string>(3);
    std::vector<std::string> countr_descriptions = std::vector<std::string>(3);
    std::vector<std::string> biographies, biogr_descr;

private:
    void Fill();
    Menu_context& ctx;
    Game_launcher& game_launcher;
    Start_lang& start_lang;
};
