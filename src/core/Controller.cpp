/*
 * Binds a controller's references to its scene and the app's randomness.
 */
#include "core/Controller.h"

#include "scenes/Game_scene.h"

Controller::Controller(Game_scene& s) : S(s), V(s.V), text(s.text), msg(s.msg), rnd(s.app.rnd) {}
