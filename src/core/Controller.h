#pragma once
// What every controller of the game scene holds: the scene (to reach its
// peers), the game-state record, the text catalogue, the messages and the
// random source. Peers are reached through the scene, so controllers can be
// built in any order.
#include "platform/Commands.h"

class Game_scene;
class Variables;
class Text_manager;
class Messages;
class Random;

class Controller {
public:
    explicit Controller(Game_scene& s);
    virtual ~Controller() = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    // Offers the controller's operations and panels to the console.
    virtual void Register(Commands&) {}

    Game_scene& S;
    Variables& V;
    const Text_manager& text;
    Messages& msg;
    Random& rnd;
};
