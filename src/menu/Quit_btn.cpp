/*
 * Hooks the menu's quit button to click, then ask the shell to quit.
 */
#include "menu/Quit_btn.h"

#include "scenes/App.h"
#include "scenes/Menu_scene.h"

void Quit_btn::Start() {
    S.menu.quit_btn.on_click = [this] { Quit(); };
}

void Quit_btn::Quit() {
    S.play_sound.Play();
    S.app.shell.Quit();
}
