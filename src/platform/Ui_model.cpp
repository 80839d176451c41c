/*
 * Widgets, lists and sub-panels add a pointer to themselves to their owner as they are
 * constructed, and the lookups and printing here walk those pointers in that order. Setters store
 * a value first and then call the change handler, so a handler that reads the widget sees the new
 * state. Panels put off writing texts that are out of sight: a change marks the panel stale, and
 * Show or Refresh later runs its compose.
 */
#include "platform/Ui_model.h"

#include <algorithm>

#include "platform/Number_format.h"

Widget::Widget(Widget_group* owner, std::string n) : name(std::move(n)) {
    if (!owner) return;
    // A scene builds some hundred groups of a few to a few dozen widgets at
    // each start: room for the usual count at once, not a regrowth per doubling.
    if (owner->widgets_.empty()) owner->widgets_.reserve(16);
    // Only the pointer is kept and nothing here takes it out again, so a widget has to live as
    // long as its group is read.
    owner->widgets_.push_back(this);
}

Widget::Widget(Widget_group* owner, std::string n, In_row row) : Widget(owner, std::move(n)) {
    row_label = row.label;
    same_line = true;
}

void Label::Print(std::vector<std::string>& out, const std::string& prefix) const {
    out.push_back(prefix + name + ": " + text + Suffix());
}

void Button::Print(std::vector<std::string>& out, const std::string& prefix) const {
    out.push_back(prefix + name + ": " + caption + Suffix());
}

void Slider::Set_value(float v) {
    // The inner max keeps the bounds in order, as std::clamp is undefined when the upper one is
    // smaller: min 5 and max 2 give 5.
    value = std::clamp(v, min, std::max(min, max));
    if (on_change) on_change(value);
}

void Slider::Print(std::vector<std::string>& out, const std::string& prefix) const {
    out.push_back(prefix + name + ": " + num::Float(min) + ".." + num::Float(max) + " = " +
                  num::Float(value) + Suffix());
}

void Dropdown::Set_value(int v) {
    value = v;
    if (on_change) on_change(value);
}

void Dropdown::Print(std::vector<std::string>& out, const std::string& prefix) const {
    std::string s = prefix + name + ": [";
    for (size_t i = 0; i < options.size(); ++i) s += (i ? ", " : "") + options[i];
    out.push_back(s + "] = " + std::to_string(value) + Suffix());
}

void Toggle::Set_on(bool v) {
    on = v;
    if (on_change) on_change(on);
}

void Toggle::Print(std::vector<std::string>& out, const std::string& prefix) const {
    out.push_back(prefix + name + ": " + (on ? "on" : "off") + Suffix());
}

// v[n] is the first byte dropped; while it continues a sequence, the cut moves back. "aé" is three
// bytes, so a limit of 2 lands inside the é and leaves "a".
std::string Text_field::Cut(const std::string& v, size_t max_bytes) {
    if (v.size() <= max_bytes) return v;
    // Never inside a letter: a cut UTF-8 sequence would reach the save.
    size_t n = max_bytes;
    while (n > 0 && (static_cast<unsigned char>(v[n]) & 0xC0) == 0x80) --n;
    return v.substr(0, n);
}

void Text_field::Set_text(const std::string& v) {
    text = Cut(v, max_length);
    if (on_change) on_change(text);
}

void Text_field::Print(std::vector<std::string>& out, const std::string& prefix) const {
    out.push_back(prefix + name + ": " + text + Suffix());
}

void Progress_bar::Print(std::vector<std::string>& out, const std::string& prefix) const {
    out.push_back(prefix + name + ": " + num::Float(fill) + Suffix());
}

void Image::Print(std::vector<std::string>& out, const std::string& prefix) const {
    out.push_back(prefix + name + ": <" + kind + " " + std::to_string(index) + ">" + Suffix());
}

void Chart::Print(std::vector<std::string>& out, const std::string& prefix) const {
    std::string s = prefix + name + ": " + data.category + " [";
    for (size_t i = 0; i < data.points.size(); ++i) s += (i ? ", " : "") + num::Float(data.points[i]);
    out.push_back(s + "]" + Suffix());
}

// The first match in declaration order wins; widgets in list lines are not searched.
Widget* Widget_group::Find(const std::string& n) const {
    for (Widget* w : widgets_)
        if (w->name == n) return w;
    return nullptr;
}

void Widget_group::Print_widgets(std::vector<std::string>& out, const std::string& prefix) const {
    for (const Widget* w : widgets_) w->Print(out, prefix);
    for (const List_base* l : lists_)
        for (size_t i = 0; i < l->Size(); ++i)
            l->Line(i).Print_widgets(out, prefix + l->name + "[" + std::to_string(i) + "].");
}

List_base::List_base(Widget_group* owner, std::string n, std::vector<Label*> h)
    : name(std::move(n)), heads(std::move(h)) {
    if (owner) {
        position = owner->widgets_.size();
        owner->lists_.push_back(this);
    }
}

Panel::Panel(std::string n, Panel* p) : name(std::move(n)), parent(p) {
    if (parent) parent->children.push_back(this);
}

void Panel::Show() {
    // Set before on_show, so that a Texts_changed made there already counts this panel as shown.
    shown = true;
    if (on_show) on_show();
    Refresh_below();
}

void Panel::Texts_changed() {
    if (!compose) return;
    if (Visible()) {
        stale_ = false;
        compose();
    } else {
        stale_ = true;
    }
}

void Panel::Compose_if_stale() {
    if (!stale_) return;
    // Cleared before compose runs, so that a stale mark set during it survives for the next
    // reading.
    stale_ = false;
    if (compose) compose();
}

// A hidden sub-panel ends the descent and keeps its stale mark until it is read itself.
void Panel::Refresh_below() {
    Compose_if_stale();
    for (Panel* c : children)
        if (c->shown) c->Refresh_below();
}

void Panel::Compose_ancestors() {
    // Outermost first: a panel's compose may write its sub-panels' texts.
    if (!parent) return;
    parent->Compose_ancestors();
    parent->Compose_if_stale();
}

void Panel::Refresh() {
    Compose_ancestors();
    Refresh_below();
}

void Panel::Hide() {
    bool was = shown;
    shown = false;
    // Runs only when the panel was shown, unlike on_show, which every Show calls. Sub-panels keep
    // their own shown flags.
    if (was && on_hide) on_hide();
}

bool Panel::Visible() const {
    for (const Panel* p = this; p; p = p->parent)
        if (!p->shown) return false;
    return true;
}

void Panel::Print(std::vector<std::string>& out) const {
    Print_widgets(out, "");
    for (const Panel* c : children)
        if (c->shown) {
            // Each level puts its child's name in front, so a nested line reads "outer.inner.sum:
            // ..."; the panel printed first does not name itself.
            std::vector<std::string> sub;
            c->Print(sub);
            for (auto& s : sub) out.push_back(c->name + "." + s);
        }
}
