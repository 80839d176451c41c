#pragma once
// Every call the window makes into the game goes through here: what a
// control does when the player uses it, a tab that opens, the next-move
// button, a notice that closes. Each is written to the recording (when one
// runs) in the console's words, then made, so that a recording holds all
// that the player did and nothing else.
#include <string>

#include "platform/Commands.h"

class App;
struct Button;
class Panel;
class Show_msg;
struct Slider;
struct Dropdown;
struct Toggle;
struct Text_field;

namespace ui {

struct Ui_state;

void Press(App& app, Ui_state& st, Button& b);
void Put(App& app, Ui_state& st, Slider& s, float v);
void Put(App& app, Ui_state& st, Dropdown& d, int v);
void Put(App& app, Ui_state& st, Toggle& t, bool v);
void Put(App& app, Ui_state& st, Text_field& f, const std::string& v);
// A panel shown or hidden as a tab or a button would do it.
void Show(App& app, Ui_state& st, Panel& p);
void Hide(App& app, Ui_state& st, Panel& p);
// An operation of the scene by its name ("Scene_manager.Next_m_btn").
void Run(App& app, Ui_state& st, const std::string& op, const Commands::Args& args = {});
// A notice closed by its own button.
void Close_notice(App& app, Ui_state& st, Show_msg& n);
// A notice and every other open one of the same text, which the window
// shows folded into it: each closed by its own button, oldest first.
void Close_notices_like(App& app, Ui_state& st, Show_msg& n);

}  // namespace ui
