/*
 * Lays out a heading, six credit labels and a close button.
 */
#pragma once
// The credits panel of the main menu.
#include "platform/Ui_model.h"

class Start_lang;

class authors_txt : public Panel {
public:
    // Keeps t by reference in the show handler, so t must outlive the panel.
    explicit authors_txt(Start_lang& t);

    Label header{this, "header"};
    Label prog_des{this, "prog_des"};
    Label cars_houses{this, "cars_houses"};
    Label auth_music{this, "auth_music"};
    Label auth_btn_snd{this, "auth_btn_snd"};
    Label auth_icons{this, "auth_icons"};
    Label auth_graphs{this, "auth_graphs"};
    Button close_btn{this, "close_btn"};
};
