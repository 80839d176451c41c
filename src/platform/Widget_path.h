#pragma once
// Names for the controls of a scene's panels, as the console's `press` and
// `put` words take them: "Loan_tbl.take_btn", a line of a list as
// "Asset_manager.lines[2].trade_btn", a control of a sub-panel that has no
// name of its own as "Panel.sub_panel.close_btn". The window's recording
// writes what the player used by these names.
#include <string>

class Commands;
class Panel;
class Widget;

// The widget's name in the scene, or empty when no panel of the scene
// holds it (or another control of its group has the same name).
std::string Widget_path(const Commands& c, const Widget& w);
// The widget a name stands for, or null.
Widget* Find_widget(const Commands& c, const std::string& path);
// The name a panel is known by in the scene (its own name when it is
// registered under it), or empty when it is not registered.
std::string Panel_name(const Commands& c, const Panel& p);
