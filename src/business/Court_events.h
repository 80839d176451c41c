#pragma once
// Court cases: the weekly business fine and the personal fines.
#include "core/Controller.h"

class Court_events : public Controller {
public:
    using Controller::Controller;
    void Next_move();
    // After a successful company forecast: a possible insider-trading fine.
    void Check_forecast();
    // After a search for compromising material, and after a business
    // preference was bought: possible personal fines.
    void Compromate_responce();
    void Competition_responce();
    void Register(Commands& c) override;
};
