/*
 * Start claims the menu button, whose click then plays a sound and opens S.dev_url.
 */
#include "menu/Dev_page.h"

#include "scenes/App.h"
#include "scenes/Menu_scene.h"

void Dev_page::Start() {
    S.menu.more_games_btn.on_click = [this] { Open_page(); };
}

void Dev_page::Open_page() {
    S.play_sound.Play();
    S.app.shell.Open_url(S.dev_url);
}
