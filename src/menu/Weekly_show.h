#pragma once
// The menu's weekly challenge: this calendar week's start (country,
// biography and goal, the same for every player), the best result played in
// it so far, a name for the character and the button that begins it.
#include <optional>
#include <string>

#include "core/Weekly_challenge.h"
#include "platform/Commands.h"
#include "platform/Ui_model.h"
#include "text/Lives_text.h"

struct Menu_context;
class Game_launcher;
class Start_lang;

class Weekly_show {
public:
    Weekly_show(Menu_context& c, Game_launcher& game_launcher, Start_lang& start_lang);
    // The texts of the chosen language and the menu button's caption.
    void Load_text();
    void Show();
    void Fill();
    void Set_name(const std::string& v);
    // Begins this week's challenge as a new game (the saved one, if any,
    // is kept among the past lives and replaced).
    void Start();
    void Close();
    void Register(Commands& c);

    struct Weekly_panel : Panel {
        Weekly_panel() : Panel("Weekly_tbl") {}
        Label header{this, "header"};
        Label about{this, "about"};
        Label country{this, "country"};
        Label biography{this, "biography"};
        Label goal{this, "goal"};
        Label best{this, "best"};
        Label name_caption{this, "name_caption"};
        Text_field name{this, "name"};
        Label warning{this, "warning"};
        Button start_btn{this, "start_btn"};
        Button close_btn{this, "close_btn"};
    } panel;

    // This week's, from today's date; none without a date or goals.
    std::optional<Weekly_challenge> This_week() const;
    Lives_text texts;

private:
    Menu_context& ctx;
    Game_launcher& game_launcher;
    Start_lang& start_lang;
    std::string name_;
};
