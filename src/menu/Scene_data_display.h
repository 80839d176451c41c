#pragma once
// The game screen's status bar: health, happiness, action points, money,
// diamonds and influence points, refreshed every frame.
#include "core/Controller.h"
#include "platform/Ui_model.h"

class Scene_data_display : public Controller {
public:
    using Controller::Controller;
    void Frame();
    void Register(Commands& c) override;
    struct Bar : Panel {
        Bar() : Panel("Scene_data_display") { shown = true; }
        Label health{this, "health"};
        Label happiness{this, "happiness"};
        Label act_points{this, "act_points"};
        Label money{this, "money"};
        Label diamonds{this, "diamonds"};
        Label in_points{this, "in_points"};
    } bar;
};
