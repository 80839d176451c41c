/*
 * Binds the context's shared objects and adds the controller to its list.
 */
#include "core/Controller.h"

Controller::Controller(Game_context& c) : ctx(c), V(c.V), text(c.text), msg(c.msg), rnd(c.rnd) {
    c.controllers.push_back(this);
}
