/*
 * Ties the menu's quit button to a click sound followed by the shell's quit.
 */
#include "menu/Quit_btn.h"

#include "menu/Menu_context.h"
#include "menu/Menu_panel.h"
#include "platform/App_services.h"
#include "text/Play_sound.h"

void Quit_btn::Start() {
    ctx.menu.quit_btn.on_click = [this] { Quit(); };
}

void Quit_btn::Quit() {
    ctx.play_sound.Play();
    ctx.app.shell.Quit();
}
