#include "markets/News_show.h"

#include "scenes/Game_scene.h"

void News_show::Change_text() {}

void News_show::Register(Commands& c) {
    c.Add("News_show.Change_text", this, &News_show::Change_text);
}
