#pragma once
// The game's window: SDL2 with Dear ImGui on the SDL renderer. It runs the
// same application as the console and only calls what a player can press.
#include <functional>
#include <string>

#include "scenes/App.h"

namespace CLI {
class App;
}

struct Window_options {
    std::string screenshot;      // write this PNG and exit
    std::string scene = "menu";  // the screen of the shot: menu, game or tutorial
    std::string tab;             // the game screen's tab (news, spendings, …)
    std::string panel;           // a panel to show before the shot, by its console name
    std::string size;            // WxH of the window
    int frames = 0;              // frames to draw before the shot (or before leaving)
    std::string font;            // the font file instead of DejaVu Sans
    std::string ui_scale;        // "auto" or a percent, instead of the setting
    std::string colours;         // a look's name, instead of the setting
    std::string record;          // write what the player does to this file
    // Runs once the shot's scene is reached, before the panel is shown: the
    // game binary passes its console script here, to set up any situation.
    std::function<void(App&)> prepare;
};

void Add_window_options(CLI::App& cli, Window_options& o);
int Run_window(const App_options& opt, const Window_options& w);
// Another game holds the data folder: tells the player so in a small window
// of its own, in their language, and returns when it is closed. Nothing in
// the folder is written. Without a display it does nothing. `font` is the
// --font path, if any.
void Tell_folder_in_use(const App_options& opt, const std::string& font);
