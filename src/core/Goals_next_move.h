#pragma once
// The score: luxury and global goals every week, and the early end.
#include "core/Controller.h"

class Goals_next_move : public Controller {
public:
    using Controller::Controller;
    void Next_move();
    void Register(Commands& c) override;
};
