// The colour pairs of the window, by the palette fields the drawing code uses.
#include "ui/Colour_pairs.h"

#include <initializer_list>
#include <utility>

#include "ui/Draw.h"

namespace ui {

namespace {

struct Pairs {
    std::vector<Colour_pair>& out;
    void Text(std::string what, ImU32 ink, ImU32 ground) {
        out.push_back({std::move(what), ink, ground});
    }
    void Symbol(std::string what, ImU32 fill, ImU32 edge, ImU32 ground) {
        out.push_back({std::move(what), fill, ground, edge, true});
    }
    // A symbol of one colour (an arrow, an outline, a line of a chart).
    void Plain_symbol(std::string what, ImU32 ink, ImU32 ground) {
        Text(std::move(what), ink, ground);
    }
};

void Texts(Pairs& t, const Palette& p) {
    const ImU32 white = IM_COL32_WHITE;
    t.Text("text on a card", p.text, p.card);
    t.Text("hint on a card", p.muted, p.card);
    t.Text("heading on a card", p.navy, p.card);
    t.Text("tutorial title", p.accent_dark, p.card);
    t.Text("gain on a card", p.good, p.card);
    t.Text("loss on a card", p.bad, p.card);
    t.Text("text on a table's other row", p.text, p.row_alt);
    t.Text("hint on a table's other row", p.muted, p.row_alt);
    t.Text("gain on a table's other row", p.good, p.row_alt);
    t.Text("loss on a table's other row", p.bad, p.row_alt);
    t.Text("column name", p.muted, p.table_head);
    t.Text("text in a field", p.text, p.frame);
    t.Text("text in a field under the mouse", p.text, p.frame_hover);
    t.Text("hint in a field", p.muted, p.frame);
    t.Text("hint in a field under the mouse", p.muted, p.frame_hover);
    t.Text("chosen item of a list", p.text, p.header);
    // ImGui's style draws it at 85 % over the list's card.
    t.Text("item of a list under the mouse", p.text,
           Over((p.header & ~IM_COL32_A_MASK) | (217u << IM_COL32_A_SHIFT), p.card));
    t.Text("status figure", p.on_dark, p.navy_light);
    t.Text("status figure just risen", p.on_dark, p.rise);
    t.Text("status figure just fallen", p.on_dark, p.fall);
    t.Text("age under the date", p.on_dark_muted, p.navy_light);
    t.Text("money below zero", p.on_dark, p.alarm);
    t.Text("game's name on the menu", white, p.navy);
    t.Text("version on the menu", p.on_dark_muted, p.teal);
    t.Text("language question on the menu", p.on_dark_muted, p.navy);
    t.Text("done notice", white, p.success_dark);
    t.Text("warning notice", white, p.danger);
    t.Text("week's card", p.text, p.soft_card);
    t.Text("heading of the week's card", p.navy, p.soft_card);
    t.Text("gain on the week's card", p.good, p.soft_card);
    t.Text("loss on the week's card", p.bad, p.soft_card);
    t.Text("coach's tip", p.accent_dark, p.soft_card);
    t.Text("latest life in the hall of fame", p.text, p.highlight_row);
    t.Text("hint in the latest life", p.muted, p.highlight_row);
    t.Text("loss in the latest life", p.bad, p.highlight_row);
    t.Text("chart title", p.navy, p.chart_bg);
    t.Text("chart's years and legend", p.text, p.chart_bg);
    t.Text("chart label", p.muted, p.chart_bg);
    t.Text("rising price on a chart", p.good, p.chart_bg);
    t.Text("falling price on a chart", p.bad, p.chart_bg);
}

// Every kind of button in every state it can be drawn in.
void Buttons(Pairs& t, const Palette& p) {
    using S = Btn_state;
    struct Kind {
        Btn kind;
        std::initializer_list<S> states;
    };
    const Kind kinds[] = {
        {Btn::Primary, {S::idle, S::hovered, S::held, S::disabled}},
        {Btn::Success, {S::idle, S::hovered, S::held, S::disabled}},
        {Btn::Danger, {S::idle, S::hovered, S::held, S::disabled}},
        {Btn::Neutral, {S::idle, S::hovered, S::held, S::disabled}},
        {Btn::Menu, {S::idle, S::hovered, S::held, S::disabled}},
        {Btn::Tab, {S::idle, S::hovered, S::held}},
        {Btn::Tab_active, {S::idle, S::hovered, S::held}},
        {Btn::Chosen, {S::idle, S::disabled}},
    };
    static const char* const kind_names[] = {
        "button", "next week", "warning button", "quiet button",
        "tab",    "open tab",  "menu button",    "chosen side of a switch"};
    static const char* const state_names[] = {"", " under the mouse", " held", " disabled"};
    for (const Kind& k : kinds)
        for (S s : k.states) {
            Button_ink b = Button_colors(k.kind, s, p);
            std::string what = std::string(kind_names[int(k.kind)]) + state_names[int(s)];
            // The menu's faces let the backdrop through, navy at the top and
            // teal at the foot.
            if (k.kind == Btn::Menu) {
                t.Text(what, b.ink, Over(b.face, p.navy));
                t.Text(what, b.ink, Over(b.face, p.teal));
            } else {
                t.Text(what, b.ink, b.face);
            }
        }
    t.Plain_symbol("open tab's mark", IM_COL32_WHITE,
                   Button_colors(Btn::Tab_active, S::idle, p).face);
}

void Symbols(Pairs& t, const Palette& p) {
    const ImU32 white = IM_COL32_WHITE;
    // Skill and rating stars in a panel or a table, and the influence
    // points' star in the status bar.
    for (ImU32 g : {p.card, p.row_alt, p.soft_card, p.navy_light})
        t.Symbol("filled star", p.gold, p.gold_dark, g);
    for (ImU32 g : {p.card, p.row_alt}) t.Plain_symbol("empty star", p.star_empty, g);
    // Prices' arrows in the asset list, and on the status bar's badge.
    for (ImU32 g : {p.card, p.row_alt, p.on_dark}) {
        t.Plain_symbol("rising arrow", p.good, g);
        t.Plain_symbol("falling arrow", p.bad, g);
    }
    // The status bar's pictures, and the same on a card (the dialogs, the
    // tutorial).
    for (ImU32 g : {p.navy_light, p.card}) {
        t.Symbol("diamond", p.gem, p.gem_dark, g);
        t.Symbol("heart", p.heart, p.heart_edge, g);
        t.Symbol("smile", p.gold, p.gold_dark, g);
        t.Symbol("lightning", p.bolt, p.gold_dark, g);
        t.Symbol("coin", p.gold, p.gold_dark, g);
    }
    t.Symbol("coin by the game's name", p.gold, p.gold_dark, p.navy);
    t.Plain_symbol("flag of a life's own rules", p.flag, p.navy_light);
    t.Plain_symbol("calendar", p.on_dark, p.navy_light);
    t.Plain_symbol("globe", p.accent, p.card);
    t.Plain_symbol("person by the name", p.accent, p.card);
    // Switches: the knob on its track, the track on the card.
    for (bool hovered : {false, true}) {
        ImU32 on = hovered ? Hover_face(p.accent) : p.accent;
        ImU32 off = hovered ? Hover_face(p.control_off) : p.control_off;
        t.Plain_symbol("switch's knob, on", white, on);
        t.Plain_symbol("switch's knob, off", white, off);
        t.Plain_symbol("switch on", on, p.card);
        t.Plain_symbol("switch off", off, p.card);
    }
    for (ImU32 g : {p.frame, p.frame_hover}) {
        t.Plain_symbol("slider's knob", p.accent_dark, g);
        t.Plain_symbol("slider's knob held", p.navy, g);
    }
    // A drop-down's arrow, in the text's colour on ImGui's button face.
    t.Plain_symbol("drop-down's arrow", p.text, p.neutral);
    t.Plain_symbol("drop-down's arrow under the mouse", p.text, Quiet_hover(p.neutral));
    t.Plain_symbol("drop-down's arrow held", p.text, Mix(p.neutral, p.neutral_dark, 0.25f));
    // The keyboard's cursor and the coach's ring go round controls on any
    // ground: a light ring and a dark one.
    for (ImU32 g : {p.card, p.soft_card, p.screen, p.navy, p.navy_light}) {
        t.Symbol("keyboard's cursor", p.focus, p.focus_edge, g);
        t.Symbol("coach's ring", Over(col::Rgb(255, 255, 255, 200), g), p.gold_dark, g);
    }
    t.Plain_symbol("progress bar", p.success, p.frame);
    t.Plain_symbol("run of weeks on the side bar", p.gold, p.navy_light);
    t.Plain_symbol("tutorial's page", p.accent, p.card);
    t.Plain_symbol("tutorial's other pages", p.control_off, p.card);
    for (ImU32 g : {p.navy, p.teal}) t.Symbol("recording dot", p.danger, p.on_dark, g);
    t.Plain_symbol("done notice's tick", white, p.success_dark);
    t.Plain_symbol("warning notice's mark", white, p.danger);
    // The lines of the charts.
    t.Plain_symbol("rising price's line", p.good, p.chart_bg);
    t.Plain_symbol("falling price's line", p.bad, p.chart_bg);
    t.Plain_symbol("week under the pointer", p.accent, p.chart_bg);
    t.Plain_symbol("net worth and cash line", p.accent, p.chart_bg);
    t.Plain_symbol("total line", p.navy, p.chart_bg);
    t.Plain_symbol("income line", p.good, p.chart_bg);
    t.Plain_symbol("spending line", p.bad, p.chart_bg);
    t.Plain_symbol("health line", p.line_health, p.chart_bg);
    t.Plain_symbol("happiness line", p.line_happy, p.chart_bg);
}

}  // namespace

std::vector<Colour_pair> Colour_pairs(const Palette& p) {
    std::vector<Colour_pair> out;
    Pairs t{out};
    Texts(t, p);
    Buttons(t, p);
    Symbols(t, p);
    return out;
}

}  // namespace ui
