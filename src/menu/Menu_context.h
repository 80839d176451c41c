#pragma once
// What the menu's controllers share, owned by the menu scene: the
// application's services, the scene parameters, the button sound, the menu's
// own buttons and the two web addresses of the configuration. References
// only; a controller that calls another takes it in its constructor.
#include <string>

class App_services;
class Params;
struct Menu_panel;
struct Play_sound;

struct Menu_context {
    App_services& app;
    Params& params;
    Play_sound& play_sound;
    Menu_panel& menu;
    // The store page and the developer's page; empty when not configured.
    const std::string& store_url;
    const std::string& dev_url;
};
