#pragma once
// The game screen's status bar: health, happiness, action points, money,
// diamonds and influence points, refreshed every frame.
#include <cstdint>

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
        // The challenges and the scenario of the life, when it has any: a
        // line of its own, so that a standard life's bar reads as it always has.
        struct Rules_line : Widget_group {
            Label names{this, "names"};
        };
        List<Rules_line> rules{this, "rules"};
    } bar;

private:
    // What the labels were last written from: a frame whose figures and
    // number marks are the same writes nothing (the bar is redrawn sixty
    // times a second and its figures change a few times a week).
    struct Written {
        const void* marks = nullptr;
        uint32_t health = 0, happiness = 0;  // the floats' bits: -0 reads apart from 0
        int32_t act_points = 0, diamonds = 0, in_points = 0;
        int64_t money = 0;
        bool operator==(const Written&) const = default;
    } written_;
};
