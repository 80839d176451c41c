#pragma once
// Panel and widget models. A controller fills them, a view (the window) draws
// them, and the console prints them. Widgets register themselves with the
// group that owns them, in declaration order:
//
//   struct Bank_panel : Panel {
//       Label header{this, "header"};
//       Button take_loan_btn{this, "take_loan_btn"};
//       Slider sum{this, "sum"};
//   };
//
// Value widgets call their change handler whenever their value is set, from a
// view or from code, as an engine widget does.
//
// A panel also states its layout where the order and kind of its widgets
// cannot say it: what a label is for (Role), the labels that head a list's
// columns, a control that shares the line of its label (In_row), a slider
// whose amount a label tells (Told_by). The view draws what is stated and
// guesses nothing from names, texts or neighbours.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Chart_data.h"

class Widget_group;
struct Label;

// What a label is for, beyond being read where it stands.
enum class Role : uint8_t {
    text,
    // A long explanation of its panel: folded behind a "?" after the rest
    // when the panel has more to show.
    help,
    // A number in a list's column (money, a count, a percent): flush right
    // and on one line.
    figure,
};

// A control that starts on the line of its label: "Industry [drop-down]".
// Rows of a label and its control one under the other line their controls
// up at one edge.
struct In_row {
    const Label* label;
};

// A slider whose amount a label of its panel tells ("Sum: 12,000"): no
// number beside its knob repeats it.
struct Told_by {
    const Label* label;
};

class Widget {
public:
    Widget(Widget_group* owner, std::string name);
    // A control on its label's line (see In_row): it is also same_line.
    Widget(Widget_group* owner, std::string name, In_row row);
    virtual ~Widget() = default;
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;
    // Appends the console's lines for this widget ("name: text").
    virtual void Print(std::vector<std::string>& out, const std::string& prefix) const = 0;

    std::string name;
    bool visible = true;
    bool interactable = true;
    std::string tooltip;
    // Layout hints for the view: stay on the line of the previous widget;
    // a group heading starts a new block.
    bool same_line = false;
    bool heading = false;
    // The label whose row this control ends, if it is stated so (In_row).
    const Label* row_label = nullptr;

protected:
    std::string Suffix() const { return visible ? "" : " (hidden)"; }
};

struct Label : Widget {
    using Widget::Widget;
    Label(Widget_group* owner, std::string name, Role r)
        : Widget(owner, std::move(name)), role(r) {}
    std::string text;
    // The controller's verdict on what the text tells: -1 a loss or
    // something bad, 1 a gain or something good, 0 neither. The view draws
    // it in that colour, never reading it back out of the text.
    int color = 0;
    Role role = Role::text;
    void Print(std::vector<std::string>& out, const std::string& prefix) const override;
};

struct Button : Widget {
    using Widget::Widget;
    std::string caption;
    // A side of a switch between pages or ranges ("News" | "Message log"):
    // the side on show is chosen (drawn pressed in, not as out of reach;
    // pressing it does nothing), the others are offered.
    enum class Side : uint8_t { none, offered, chosen };
    Side side = Side::none;
    // Shown instead of that button, never beside it ("Quit the job" for
    // "Look for a job"): it stands in its place, and both are as wide as the
    // wider of the two, so that what follows stays where it was.
    const Button* instead_of = nullptr;
    std::function<void()> on_click;
    void Click() {
        if (on_click) on_click();
    }
    void Print(std::vector<std::string>& out, const std::string& prefix) const override;
};

struct Slider : Widget {
    using Widget::Widget;
    Slider(Widget_group* owner, std::string name, Told_by t)
        : Widget(owner, std::move(name)), amount_label(t.label) {}
    float min = 0, max = 1, value = 0;
    // The label that tells what the slider is set to, if any (Told_by).
    const Label* amount_label = nullptr;
    std::function<void(float)> on_change;
    // Clamps to min..max, stores, then calls on_change.
    void Set_value(float v);
    void Print(std::vector<std::string>& out, const std::string& prefix) const override;
};

struct Dropdown : Widget {
    using Widget::Widget;
    std::vector<std::string> options;
    int value = 0;
    std::string caption;
    std::function<void(int)> on_change;
    void Set_value(int v);
    void Print(std::vector<std::string>& out, const std::string& prefix) const override;
};

struct Toggle : Widget {
    using Widget::Widget;
    bool on = false;
    std::function<void(bool)> on_change;
    void Set_on(bool v);
    void Print(std::vector<std::string>& out, const std::string& prefix) const override;
};

struct Text_field : Widget {
    using Widget::Widget;
    std::string text;
    std::string placeholder;
    size_t max_length = 64;
    std::function<void(const std::string&)> on_change;
    // Cuts to max_length bytes at a character boundary, then calls on_change.
    void Set_text(const std::string& v);
    static std::string Cut(const std::string& v, size_t max_bytes);
    void Print(std::vector<std::string>& out, const std::string& prefix) const override;
};

struct Progress_bar : Widget {
    using Widget::Widget;
    float fill = 0;  // 0..1
    void Print(std::vector<std::string>& out, const std::string& prefix) const override;
};

// A picture the view draws from our own code, chosen by kind and index
// ("car" 3, "house" 2, "star" 1, "arrow_up", "diamond").
struct Image : Widget {
    using Widget::Widget;
    std::string kind;
    int index = 0;
    void Print(std::vector<std::string>& out, const std::string& prefix) const override;
};

// A line chart of one category of points (a price history).
struct Chart : Widget {
    using Widget::Widget;
    Chart_data data;
    void Print(std::vector<std::string>& out, const std::string& prefix) const override;
};

class List_base;

// Anything that holds widgets: a panel, or one line of a list.
class Widget_group {
public:
    Widget_group() = default;
    virtual ~Widget_group() = default;
    Widget_group(const Widget_group&) = delete;
    Widget_group& operator=(const Widget_group&) = delete;

    const std::vector<Widget*>& Widgets() const { return widgets_; }
    const std::vector<List_base*>& Lists() const { return lists_; }
    Widget* Find(const std::string& name) const;
    void Print_widgets(std::vector<std::string>& out, const std::string& prefix) const;

private:
    friend class Widget;
    friend class List_base;
    std::vector<Widget*> widgets_;
    std::vector<List_base*> lists_;
};

// Copies of a line template under a container.
class List_base {
public:
    // `heads` name the list's columns, the first column first: the view
    // draws them as its table's head row, and not at all while the list has
    // no lines (a count beside it says it is empty). A null head leaves its
    // column untitled.
    List_base(Widget_group* owner, std::string name, std::vector<Label*> heads = {});
    virtual ~List_base() = default;
    List_base(const List_base&) = delete;
    List_base& operator=(const List_base&) = delete;
    virtual size_t Size() const = 0;
    virtual const Widget_group& Line(size_t i) const = 0;
    std::string name;
    // How many of the owner's widgets were declared before this list: the
    // view draws the list at that place among them.
    size_t position = 0;
    std::vector<Label*> heads;
};

template <class L>
class List : public List_base {
public:
    using List_base::List_base;
    L& Add() {
        lines.push_back(std::make_unique<L>());
        return *lines.back();
    }
    void Clear() { lines.clear(); }
    void Remove(size_t i) { lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i)); }
    size_t Size() const override { return lines.size(); }
    const Widget_group& Line(size_t i) const override { return *lines[i]; }
    L& operator[](size_t i) { return *lines[i]; }
    std::vector<std::unique_ptr<L>> lines;
};

// A window or region that can be shown and hidden. Sub-panels are registered
// with their parent (the panel closer hides the direct ones).
//
// Texts nobody can read need not be written. A controller whose panel's
// texts change notes the figures they show and calls Texts_changed: while
// the panel is visible its `compose` writes the texts at once, as they have
// always been written; out of sight the panel is only marked stale, and the
// texts are written from the noted figures when someone comes to read them:
// when the panel or an ancestor is shown, and before the console prints it
// or the window draws it (Refresh). Written from the figures of the moment
// of the change, they read the same whenever they are read.
class Panel : public Widget_group {
public:
    explicit Panel(std::string name = {}, Panel* parent = nullptr);
    // Marks shown, runs on_show (the controller's "when shown" logic), then
    // writes any stale texts of the panel and of its shown sub-panels.
    void Show();
    void Hide();
    bool Shown() const { return shown; }
    // Shown and every ancestor shown: what a player can actually see.
    bool Visible() const;
    void Print(std::vector<std::string>& out) const;

    // After a change of the figures `compose` writes from: at once when the
    // panel is visible, else when it is next read.
    void Texts_changed();
    // Writes the stale texts a reading of this panel meets: its ancestors',
    // its own and those of its shown sub-panels.
    void Refresh();
    bool Stale() const { return stale_; }

    std::string name;
    bool shown = false;
    Panel* parent = nullptr;
    std::vector<Panel*> children;
    std::function<void()> on_show, on_hide;
    std::function<void()> compose;

private:
    void Compose_if_stale();
    void Compose_ancestors();
    void Refresh_below();
    bool stale_ = false;
};
