#pragma once
// Draws any panel of the widget model: labels, buttons, sliders, drop-downs,
// toggles, text fields, progress bars, pictures, charts and lists, in the
// layout the panel states (its widgets' hints and roles, its lists' column
// heads). A panel that needs its own drawing registers a view under its
// name; the generic one is used otherwise.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Ui_model.h"
#include "ui/Draw.h"
#include "ui/Game_calls.h"
#include "ui/Ui_state.h"

class App;

namespace ui {

struct View_ctx {
    App& app;
    Ui_state& st;
    float U(float ref) const { return st.U(ref); }
    void Defer(std::function<void()> f) { st.actions.push_back(std::move(f)); }
    // The button click everybody hears, then the button's action.
    void Click(Button& b);
    // The click, then something of the window's own; what it asks of the
    // game goes through Game_calls.
    void Click(std::function<void()> f);
    // A control's new value (a slider's, a drop-down's, a toggle's, a text
    // field's), set through Game_calls once the frame is drawn.
    template <class Control, class Value>
    void Put(Control& w, Value v) {
        App* a = &app;
        Ui_state* s = &st;
        Control* wp = &w;
        Defer([a, s, wp, v = std::move(v)] { ui::Put(*a, *s, *wp, v); });
    }
};

using View_fn = std::function<void(Panel&, View_ctx&)>;
void Register_view(const std::string& panel_name, View_fn fn);
const View_fn* Find_view(const std::string& panel_name);

// The panel's registered view, or the generic one.
void Draw_panel(Panel& p, View_ctx& c);
// The generic view of a group of widgets (a panel, or one line of a list).
void Draw_widgets(Widget_group& g, View_ctx& c);
// One widget; `width` > 0 fixes the width of value widgets. A slider shows
// its value beside the knob unless a label tells its amount (Told_by) or
// `slider_value` is false (the view shows the amount otherwise).
void Draw_widget(Widget& w, View_ctx& c, float width = 0, bool slider_value = true);
void Draw_list(List_base& l, View_ctx& c);
// A list under a row of column names: the names head its columns, the
// first over the first column; a null one leaves its column untitled.
void Draw_list(List_base& l, View_ctx& c, const std::vector<Label*>& heads);

// Where the generic view puts what a group states, before it draws: the
// heads each list shows (its visible ones, none while it has no lines), the
// widgets drawn with a list's table rather than in their place, the helps
// folded behind a "?" (when the group has three or more other things to
// show), and the runs of two or more label-and-control rows, one under the
// other, whose controls line up (by the widgets' places in the group).
struct Group_plan {
    std::vector<std::vector<Label*>> heads;
    std::vector<bool> with_list;
    std::vector<const Label*> folded;
    std::vector<std::vector<size_t>> row_runs;
};
Group_plan Plan(const Widget_group& g);

// A list laid out as a table: the visible widgets of each line fill its
// columns in order, and a column whose cells with a text are all figures
// (Role::figure) holds figures: flush right, on one line.
struct List_plan {
    std::vector<std::vector<Widget*>> rows;
    size_t cols = 1;
    std::vector<bool> figure;
};
List_plan Plan(const List_base& l, size_t heads);

// Notes where the last item drawn for a widget lies (see Ui_state::items).
void Note(View_ctx& c, const Widget& w, const std::string& suffix = {});
void Note(View_ctx& c, const Widget& w, const std::string& suffix, ImVec2 min, ImVec2 max);
// The tooltip a widget showed in the frame being drawn, for the window's
// probe; the frame's start empties it.
std::string& Shown_tooltip();
// Notes that the keyboard's or the pad's cursor is on the last item drawn,
// when it is (Ui_state::focused).
void Note_focus(View_ctx& c, const Widget& w, const std::string& suffix = {});

// Lets the generic view draw only some widgets of a group for a moment; the
// others get their own layout, or are left out on this screen.
class Only_shown {
public:
    template <class Keep>
    Only_shown(Widget_group& g, Keep keep) {
        for (Widget* w : g.Widgets()) {
            saved_.emplace_back(w, w->visible);
            if (!keep(w)) w->visible = false;
        }
    }
    ~Only_shown() {
        for (auto& [w, v] : saved_) w->visible = v;
    }
    Only_shown(const Only_shown&) = delete;
    Only_shown& operator=(const Only_shown&) = delete;

private:
    std::vector<std::pair<Widget*, bool>> saved_;
};

// The colour of a text the controller judged (Label::color): gains and
// losses read in the same colours everywhere; a neutral one is `plain`.
ImU32 Text_color(int color, ImU32 plain);
// The text as drawn in that colour: what the colour tells, the text tells
// too, for eyes that do not see it. A sign of the text's own ("+5", "-80")
// does; otherwise a rising or a falling arrow goes before it.
std::string Cued_text(int color, const std::string& text);

// How a button looks, from what it does: close and cancel buttons are
// quiet, bankruptcy is red, the rest are the accent colour.
Btn Button_kind(const Button& b);
// The first visible button whose name says it closes its panel.
Button* Find_close_button(Panel& p);

}  // namespace ui
