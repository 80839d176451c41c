#pragma once
// What every controller of the game scene holds: the scene's shared context,
// and from it the game-state record, the text catalogue, the messages and the
// random source it uses most. Peers come by reference in the controller's own
// constructor and are only stored there, so controllers can be built in any
// order.
#include "core/Game_context.h"
#include "platform/Commands.h"

class Controller {
public:
    explicit Controller(Game_context& c);
    virtual ~Controller() = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    // Offers the controller's operations and panels to the console.
    virtual void Register(Commands&) {}

    Game_context& ctx;
    Variables& V;
    const Text_manager& text;
    Messages& msg;
    Random& rnd;
};
