#pragma once
// What every controller of the game scene shares, owned by the scene: the
// application's services, the configuration, the scene parameters, the text
// catalogue, the messages, the game-state record, the random source, the
// ledger of the week's money, the story texts, the button sound, the tab
// panels, the business window and the rules of the life. Only references,
// so that a controller's header needs none of their headers: a file
// includes what it uses.
// Peers are not here: a controller that calls another takes it by reference
// in its constructor.
#include <array>
#include <vector>

class App_services;
class Controller;
class Game_config;
class Messages;
class Params;
class Random;
class Text_manager;
class Variables;
struct Ledger;
struct Life_rules;
class Panel;
struct Play_sound;
class Story_text;
struct Table_org;

// The panel each tab of the bar opens, in the tab bar's order; a subsystem
// sets its entry when it builds its panel. Empty tabs show their label only.
inline constexpr int kTab_count = 16;
using Tab_panels = std::array<Panel*, kTab_count>;

struct Game_context {
    App_services& app;
    const Game_config& config;
    Params& params;
    const Text_manager& text;
    Messages& msg;
    Variables& V;
    Random& rnd;
    Ledger& ledger;
    Story_text& story;
    Play_sound& play_sound;
    Tab_panels& tab_panels;
    Table_org& table_org;
    // The challenges and the scenario this life is played by.
    const Life_rules& rules;
    // Every controller built on this context, in the order they were built
    // (each adds itself), so the scene registers them all with the console
    // and none can be left out.
    std::vector<Controller*> controllers{};
};
