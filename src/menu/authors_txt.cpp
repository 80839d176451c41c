/*
 * Copies the credits from Start_lang each time the panel opens, so a change of language shows at
 * the next opening.
 */
#include "menu/authors_txt.h"

#include "menu/Start_lang.h"

authors_txt::authors_txt(Start_lang& t) : Panel("authors_txt") {
    header.heading = true;
    on_show = [this, &t] {
        header.text = t.credits;
        prog_des.text = t.prog_des;
        cars_houses.text = t.cars_houses;
        auth_music.text = t.auth_music;
        auth_btn_snd.text = t.auth_btn_snd;
        auth_icons.text = t.auth_icons;
        auth_graphs.text = t.auth_graphs;
        close_btn.caption = t.close;
    };
    close_btn.on_click = [this] { Hide(); };
}
