#pragma once
// Leisure and health actions, and their weekly flags.
#include "core/Controller.h"

class Actions : public Controller {
public:
    using Controller::Controller;
    void Next_move();
    void Register(Commands& c) override;
};
