/*
 * The menu's button is shown only when the configuration names a page, and a click plays the sound
 * and hands the address to the shell.
 */
#include "menu/Dev_page.h"

#include "menu/Menu_context.h"
#include "menu/Menu_panel.h"
#include "platform/App_services.h"
#include "text/Play_sound.h"

void Dev_page::Start() {
    ctx.menu.more_games_btn.on_click = [this] { Open_page(); };
    // A button that leads nowhere is not offered.
    ctx.menu.more_games_btn.visible = !ctx.dev_url.empty();
}

void Dev_page::Open_page() {
    if (ctx.dev_url.empty()) return;
    ctx.play_sound.Play();
    ctx.app.shell.Open_url(ctx.dev_url);
}
