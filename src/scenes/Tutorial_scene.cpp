#include "scenes/Tutorial_scene.h"

Tutorial_scene::Tutorial_scene(App& a) : Scene(a) {
    commands.Add("Tutorial_manage.Quit_to_menu", [this] { Quit_to_menu(); });
}
