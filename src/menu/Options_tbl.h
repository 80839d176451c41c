#pragma once
// The settings panel: music and button-sound volumes, the rate button, and
// the ways to the credits and to the language choice.
#include "platform/Ui_model.h"

struct Menu_context;
class authors_txt;
class Start_lang;

class Options_tbl : public Panel {
public:
    Options_tbl(Menu_context& c, authors_txt& authors, Start_lang& start_lang);
    void Set_music(float set);
    void Set_btn_snd(float set);
    void Rate_game();

    Label header{this, "header"};
    Label music_caption{this, "music_caption"};
    Slider music{this, "music"};
    Label sound_caption{this, "sound_caption"};
    Slider sound{this, "sound"};
    Button rate_btn{this, "rate_btn"};
    Button credits_btn{this, "credits_btn"};
    Button language_btn{this, "language_btn"};
    // The coach on the game screen, and its tour from the start again.
    Toggle coach{this, "coach"};
    Label coach_caption{this, "coach_caption"};
    Button coach_again_btn{this, "coach_again_btn"};
    Button close_btn{this, "close_btn"};

private:
    Menu_context& ctx;
    authors_txt& authors;
    Start_lang& start_lang;
};
