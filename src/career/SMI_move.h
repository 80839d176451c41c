#pragma once
// Media and renown: the weekly wear of renown and the book's royalties.
#include "core/Controller.h"

class SMI_move : public Controller {
public:
    using Controller::Controller;
    void Next_move();
    void Register(Commands& c) override;
};
