#pragma once
// Restores a saved game into the record, behind the load screen.
#include "core/Controller.h"

class Loader : public Controller {
public:
    using Controller::Controller;
    // Scene start of a continued game.
    void Start();
    void Load();
    void Load_bus(int set);
    int lim = 0;
    void Register(Commands& c) override;
};
