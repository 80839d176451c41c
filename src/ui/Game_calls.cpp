// The window's calls into the game, each recorded before it is made.
#include "ui/Game_calls.h"

#include <algorithm>

#include "core/Messages.h"
#include "platform/Ui_model.h"
#include "platform/Widget_path.h"
#include "scenes/App.h"
#include "scenes/Game_scene.h"
#include "scenes/Menu_scene.h"
#include "ui/Recorder.h"
#include "ui/Ui_state.h"

namespace ui {

namespace {

// Null when no recorder is set or the one set is not active, so callers need one pointer test
// before they write.
Recorder* Rec(Ui_state& st) {
    return st.recorder && st.recorder->Active() ? st.recorder : nullptr;
}

double Now(App& app) {
    return app.sched.Now();
}

// The control's name for the console; the window's own settings are no
// move of the game's and stay out.
std::string Path(App& app, Ui_state& st, const Widget& w) {
    // Needs a running recording: the note below uses Rec(st) without a test, so callers check it
    // first. An empty result means there is no line to write.
    std::string p = Widget_path(app.Current().commands, w);
    if (p.empty()) {
        const auto& own = st.own.Widgets();
        if (std::find(own.begin(), own.end(), &w) == own.end())
            Rec(st)->Note("a control the recording cannot name: " + w.name);
    }
    return p;
}

// Writes only the recording's line; the Put that calls it sets the control afterwards, whether or
// not a line was written.
void Value(App& app, Ui_state& st, const Widget& w, const std::string& v) {
    if (Recorder* r = Rec(st)) {
        std::string p = Path(app, st, w);
        if (!p.empty()) r->Value(Now(app), &w, "put " + p + " " + v);
    }
}

void Panel_line(App& app, Ui_state& st, const char* word, const Panel& p) {
    Recorder* r = Rec(st);
    if (!r) return;
    std::string n = Panel_name(app.Current().commands, p);
    if (n.empty())
        r->Note(std::string("a panel the recording cannot name: ") + p.name);
    else
        r->Line(Now(app), std::string(word) + " " + n);
}

// The new-game panel's start button as the console's `new`, with the
// life's challenges and scenario: a recording says by which rules it was
// played, and plays them again.
std::string New_game_line(const Menu_scene& m) {
    std::string line = "new " + std::to_string(Params::country) + " " +
                       std::to_string(Params::biogr) + " " + Recorder::Word(Params::char_name);
    // Each rule word goes through Recorder::Word on its own, as the name does, and follows it.
    // Country 2 and biogr 1 with no rules give "new 2 1 " and then the name.
    for (const std::string& w : m.new_game_tbl.rules.Words()) line += " " + Recorder::Word(w);
    return line;
}

}  // namespace

void Press(App& app, Ui_state& st, Button& b) {
    // The line is built before the click, while the current scene and its commands are still those
    // the button was pressed in.
    if (Recorder* r = Rec(st)) {
        auto* m = dynamic_cast<Menu_scene*>(&app.Current());
        // Compared by address, so only this menu's own start button becomes a `new` line; other
        // buttons are recorded by path.
        if (m && &b == &m->new_game_tbl.continue_btn) {
            r->Line(Now(app), New_game_line(*m));
        } else {
            std::string p = Path(app, st, b);
            if (!p.empty()) r->Line(Now(app), "press " + p);
        }
    }
    b.Click();
}

void Put(App& app, Ui_state& st, Slider& s, float v) {
    // The line holds the value asked for, whatever the setter then makes of it.
    Value(app, st, s, Recorder::Number(v));
    s.Set_value(v);
}

void Put(App& app, Ui_state& st, Dropdown& d, int v) {
    Value(app, st, d, std::to_string(v));
    d.Set_value(v);
}

void Put(App& app, Ui_state& st, Toggle& t, bool v) {
    Value(app, st, t, v ? "true" : "false");
    t.Set_on(v);
}

void Put(App& app, Ui_state& st, Text_field& f, const std::string& v) {
    Value(app, st, f, Recorder::Word(v));
    f.Set_text(v);
}

void Show(App& app, Ui_state& st, Panel& p) {
    Panel_line(app, st, "show", p);
    p.Show();
}

void Hide(App& app, Ui_state& st, Panel& p) {
    Panel_line(app, st, "hide", p);
    p.Hide();
}

void Run(App& app, Ui_state& st, const std::string& op, const Commands::Args& args) {
    const Commands::Op* o = app.Current().commands.Find(op);
    // An unknown name leaves no line in the recording and runs nothing.
    if (!o) return;
    if (Recorder* r = Rec(st)) {
        // The console's own words for the screen's two big buttons.
        std::string line = op == "Scene_manager.Next_m_btn" ? "next"
                           : op == "Game_scene.Menu_button" ? "menu"
                                                            : "call " + op;
        // Only the "call" form carries the arguments; "next" and "menu" stand alone, though the
        // operation still receives args.
        if (line.rfind("call ", 0) == 0)
            for (const std::string& a : args) line += " " + Recorder::Word(a);
        r->Line(Now(app), line);
    }
    o->run(args);
}

void Close_notice(App& app, Ui_state& st, Show_msg& n) {
    auto* g = dynamic_cast<Game_scene*>(&app.Current());
    if (!g) return n.Destroy_tbl();
    const auto& ns = g->msg.notices;
    // The notice is named by its place in the list at this moment: the third is closed with
    // argument "2". One not in the list is destroyed directly, with no line recorded.
    for (size_t i = 0; i < ns.size(); ++i)
        if (ns[i].get() == &n) return Run(app, st, "Messages.Close_notice", {std::to_string(i)});
    n.Destroy_tbl();
}

void Close_notices_like(App& app, Ui_state& st, Show_msg& n) {
    auto* g = dynamic_cast<Game_scene*>(&app.Current());
    if (!g) return n.Destroy_tbl();
    // A copy, because closing notices may destroy n while its text is still being searched for.
    const std::string text = n.msg_txt.text;
    const auto& ns = g->msg.notices;
    // At most as many rounds as there were notices at the start, so the loop ends even if closing
    // one leaves it listed or adds another. Each round searches afresh, since a close can shift
    // the list.
    for (size_t guard = ns.size(); guard > 0; --guard) {
        auto it = std::find_if(ns.begin(), ns.end(),
                               [&](const auto& m) { return m->msg_txt.text == text; });
        if (it == ns.end()) return;
        Close_notice(app, st, **it);
    }
}

}  // namespace ui
