#pragma once
// The news tab: the week's news page and the message log.
#include "core/Controller.h"

class News_show : public Controller {
public:
    using Controller::Controller;
    void Change_text();
    void Register(Commands& c) override;
};
