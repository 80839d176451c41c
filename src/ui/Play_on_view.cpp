// Play on in the window: controls, pace, stop, line and summary.
#include "ui/Play_on_view.h"

#include <algorithm>
#include <string>

#include "scenes/Play_on.h"
#include "scenes/App.h"
#include "scenes/Game_scene.h"
#include "ui/Draw.h"
#include "ui/Game_calls.h"
#include "ui/Panel_view.h"
#include "ui/Theme.h"
#include "ui/Ui_state.h"

namespace ui {

namespace {

// Null when the current scene is not a Game_scene, so callers test the pointer first. It points
// into the scene, so it is looked up afresh at each call rather than kept.
Play_on* Run_of(App& app) {
    auto* g = dynamic_cast<Game_scene*>(&app.Current());
    return g ? &g->play_on : nullptr;
}

// Draws with the controls' panel name, for the probe's names.
struct Panel_name {
    Ui_state& st;
    // A copy of the name, taken before the constructor's body overwrites it. The destructor puts
    // it back, so early returns restore it too.
    std::string was;
    Panel_name(Ui_state& s, const std::string& name) : st(s), was(s.panel_name) {
        st.panel_name = name;
    }
    ~Panel_name() { st.panel_name = was; }
};

// Testing, opening and drawing the popup all use this one id. ImGui hashes it with the current ID
// stack, so the three calls must stay at the same ID level.
const char* const kMenu_id = "##play_on_menu";

}  // namespace

// Plays at most one week a call. A negative play_on_due means no week is scheduled: with now at
// 10.0 and due at -1, due becomes 10.0, the step runs, and the next one waits until 10.0 +
// kPlay_on_pace. A late frame is not made up for, since the next time counts from now.
void Play_on_tick(App& app, Ui_state& st) {
    Play_on* p = Run_of(app);
    if (!p || !p->running) {
        st.play_on_due = -1;
        return;
    }
    const double now = ImGui::GetTime();
    if (st.play_on_due < 0) st.play_on_due = now;  // a run just begun plays its first week now
    if (now < st.play_on_due) return;
    Run(app, st, "Play_on.Step");
    // Running is read again after the step, so a run that ended in it leaves no week scheduled.
    st.play_on_due = p->running ? now + kPlay_on_pace : -1;
    ++st.acted;  // the figures moved: the window draws them
}

// Returns true only for a press that stopped a run. Key repeats are left out, so a key still held
// from before does not end the run; neither does a button's release or a mouse move.
bool Play_on_input(App& app, Ui_state& st, const SDL_Event& e) {
    Play_on* p = Run_of(app);
    if (!p || !p->running) return false;
    bool press = (e.type == SDL_KEYDOWN && !e.key.repeat) || e.type == SDL_MOUSEBUTTONDOWN ||
                 e.type == SDL_CONTROLLERBUTTONDOWN;
    if (!press) return false;
    app.audio.Play(Sound::Button);
    Run(app, st, "Play_on.Stop");
    // Without this a run started before the next tick would wait for the old run's time instead of
    // playing at once.
    st.play_on_due = -1;
    return true;
}

// Fills the same rectangle in two ways: progress while a run goes on, otherwise the button with
// its menu of choices.
void Draw_play_on_row(Game_scene& g, View_ctx& c, ImVec2 a, ImVec2 size) {
    Ui_state& st = c.st;
    auto& p = g.play_on.controls;
    Panel_name named(st, p.name);
    ImDrawList* d = ImGui::GetWindowDrawList();
    if (g.play_on.running) {
        // "Week 3 of 13" where the choices were, and a bar of the run.
        const std::string& t = p.progress.text;
        ImVec2 ts = ImGui::CalcTextSize(t.c_str());
        // Centred, then raised a little to leave room for the bar: a text 80 wide in a row of 200
        // starts 60 in.
        d->AddText(ImVec2(a.x + (size.x - ts.x) * 0.5f, a.y + (size.y - ts.y) * 0.5f - c.U(2)),
                   col::on_dark, t.c_str());
        // With no positive week count there is no share to show, and the division below would have
        // a zero divisor. Week 3 of 13 fills about 0.23 of the bar.
        if (g.play_on.weeks > 0) {
            float f = std::clamp(float(g.play_on.played) / float(g.play_on.weeks), 0.0f, 1.0f);
            ImVec2 b0(a.x, a.y + size.y - c.U(4)), b1(a.x + size.x, a.y + size.y - c.U(1));
            Fill_round(d, b0, b1, col::navy_light, c.U(1.5f));
            // Gold reads on the dark bar; the week button's green would not.
            Fill_round(d, b0, ImVec2(b0.x + (b1.x - b0.x) * f, b1.y), col::gold, c.U(1.5f));
        }
        // The text and bar go straight to the draw list and make no ImGui item, so the rectangle
        // is passed by hand.
        Note(c, p.progress, {}, a, ImVec2(a.x + size.x, a.y + size.y));
        return;
    }
    ImGui::SetCursorScreenPos(a);
    bool open = ImGui::IsPopupOpen(kMenu_id);
    if (Push_button("##play_on", p.header.text + (open ? "  \u25BE" : "  \u25B8"), size,
                    Btn::Neutral))
        ImGui::OpenPopup(kMenu_id);
    Note(c, p.header);
    // The choices open above the button, over the tabs.
    ImGui::SetNextWindowPos(ImVec2(a.x, a.y - c.U(4)), ImGuiCond_Always, ImVec2(0, 1));
    // The popup takes its padding when it begins. The pop stands outside the if, so the style
    // stack balances whether or not the popup is open.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(c.U(8), c.U(8)));
    if (ImGui::BeginPopup(kMenu_id)) {
        struct Choice {
            Button* b;
            const char* weeks;  // nullptr: the settings
        };
        // The text is the argument handed to Play_on.Play. A null one marks the entry that gets a
        // separator, a neutral look and Play_on.Show_stops instead.
        const Choice choices[] = {{&p.weeks4_btn, "4"},
                                  {&p.weeks13_btn, "13"},
                                  {&p.year_btn, "52"},
                                  {&p.until_btn, "0"},
                                  {&p.stops_btn, nullptr}};
        float w = size.x;
        // All choices share the widest caption's width, and are never narrower than the row's
        // button.
        for (const Choice& ch : choices) w = std::max(w, Button_width(ch.b->caption));
        for (const Choice& ch : choices) {
            // The buttons all use the id "##choice"; the button's address tells them apart.
            ImGui::PushID(ch.b);
            if (!ch.weeks) ImGui::Separator();
            if (Push_button("##choice", ch.b->caption, ImVec2(w, 0),
                            ch.weeks ? Btn::Success : Btn::Neutral)) {
                ImGui::CloseCurrentPopup();
                App* app = &c.app;
                Ui_state* sp = &st;
                if (ch.weeks) {
                    std::string n = ch.weeks;
                    // Captures plain pointers and its own copy of the text, not the context or the
                    // loop's variable, so the action does not depend on this frame's locals.
                    c.Click([app, sp, n] {
                        sp->play_on_due = -1;
                        Run(*app, *sp, "Play_on.Play", {n});
                    });
                } else {
                    c.Click([app, sp] { Run(*app, *sp, "Play_on.Show_stops"); });
                }
            }
            Note(c, *ch.b);
            ImGui::PopID();
        }
        ImGui::EndPopup();
    }
    ImGui::PopStyleVar();
}

// Returns whether the button was drawn, which is only while a run goes on.
bool Draw_play_on_stop(Game_scene& g, View_ctx& c, ImVec2 a, ImVec2 size) {
    if (!g.play_on.running) return false;
    auto& p = g.play_on.controls;
    Panel_name named(c.st, p.name);
    ImGui::SetCursorScreenPos(a);
    // A key or a click ends the run before any button sees it; this one is
    // there to say so.
    Push_button("##play_on_stop", "\u25A0  " + p.stop_btn.caption, size, Btn::Danger);
    Note(c, p.stop_btn);
    if (ImGui::IsItemHovered()) {
        ImGui::SetNextWindowPos(
            ImVec2(ImGui::GetItemRectMax().x + c.U(10), ImGui::GetItemRectMin().y));
        // The caption goes through "%s", so a percent sign in it is not read as a format.
        ImGui::SetTooltip("%s  [Esc]", p.stop_btn.caption.c_str());
    }
    return true;
}

void Draw_play_on_line(Game_scene& g, View_ctx& c) {
    auto& p = g.play_on.controls;
    if (!p.line.visible || p.line.text.empty()) return;
    Panel_name named(c.st, p.name);
    ImDrawList* d = ImGui::GetWindowDrawList();
    const ImVec2 a = ImGui::GetCursorScreenPos();
    const float w = ImGui::GetContentRegionAvail().x, pad = c.U(8);
    // The card's height is known only after its contents are laid out. Text and buttons go to
    // channel 1, the background later to channel 0, and the merge puts 0 underneath. Nothing may
    // return between split and merge.
    d->ChannelsSplit(2);
    d->ChannelsSetCurrent(1);
    // The buttons at the right end, the line wrapping before them.
    float buttons = Button_width(p.dismiss_btn.caption) +
                    (p.quiet_btn.visible ? Button_width(p.quiet_btn.caption) + c.U(6) : 0);
    ImGui::SetCursorScreenPos(ImVec2(a.x + pad, a.y + pad));
    // The wrap position is local to the window, hence GetCursorPosX and not a.x. With w 600, pad
    // 8, buttons 200 and a gap of 12, the text gets 372; it never gets less than 120 units.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() +
                           std::max(c.U(120), w - 2 * pad - buttons - c.U(12)));
    ImGui::PushFont(c.st.fonts.bold);
    ImGui::PushStyleColor(ImGuiCol_Text, col::navy);
    Text_wrapped(p.line.text);
    ImGui::PopStyleColor();
    ImGui::PopFont();
    ImGui::PopTextWrapPos();
    Note(c, p.line);
    // Follows the lowest edge of the text and both buttons, so the card encloses whichever reaches
    // furthest down.
    float low = ImGui::GetItemRectMax().y;
    float bx = a.x + w - pad - buttons;
    float by = a.y + pad * 0.5f;
    App* app = &c.app;
    Ui_state* sp = &c.st;
    if (p.quiet_btn.visible) {
        ImGui::SetCursorScreenPos(ImVec2(bx, by));
        if (Push_button("##quiet", p.quiet_btn.caption, ImVec2(0, 0), Btn::Neutral))
            c.Click(p.quiet_btn);
        Note(c, p.quiet_btn);
        // Moves the dismiss button past this one. When this one is hidden, the width reserved
        // above covers dismiss alone, so dismiss ends at the right edge either way.
        bx = ImGui::GetItemRectMax().x + c.U(6);
        low = std::max(low, ImGui::GetItemRectMax().y);
    }
    ImGui::SetCursorScreenPos(ImVec2(bx, by));
    if (Push_button("##dismiss", p.dismiss_btn.caption, ImVec2(0, 0), Btn::Neutral))
        c.Click([app, sp] { Run(*app, *sp, "Play_on.Dismiss"); });
    Note(c, p.dismiss_btn);
    low = std::max(low, ImGui::GetItemRectMax().y);
    float bottom = low + pad * 0.5f;
    d->ChannelsSetCurrent(0);
    // The accent edge marks a run stopped by something other than the player.
    ImU32 edge = g.play_on.stopped == Play_stop::None || g.play_on.stopped == Play_stop::Player
                     ? col::soft_edge
                     : col::accent;
    d->AddRectFilled(a, ImVec2(a.x + w, bottom), col::soft_card, c.U(8));
    d->AddRect(a, ImVec2(a.x + w, bottom), edge, c.U(8), 0, c.U(1.5f));
    d->ChannelsMerge();
    ImGui::SetCursorScreenPos(ImVec2(a.x, bottom + c.U(8)));
    // An empty item makes ImGui count the moved cursor in the window's content size.
    ImGui::Dummy(ImVec2(0, 0));
}

void Draw_play_on_card(Game_scene& g, View_ctx& c) {
    auto& k = g.play_on.card;
    if (!k.filled) return;
    Panel_name named(c.st, k.name);
    ImGui::Dummy(ImVec2(0, c.U(2)));
    ImGui::PushFont(c.st.fonts.bold);
    ImGui::PushStyleColor(ImGuiCol_Text, col::navy);
    ImGui::TextUnformatted(k.header.text.c_str());
    ImGui::PopStyleColor();
    ImGui::PopFont();
    ImGui::SameLine();
    ImGui::PushStyleColor(ImGuiCol_Text, Text_color(k.cash.color, col::text));
    ImGui::TextUnformatted(Cued_text(k.cash.color, k.cash.text).c_str());
    ImGui::PopStyleColor();
    // Each kind once, with its count, as many on a line as fit.
    float right = ImGui::GetWindowPos().x + ImGui::GetContentRegionMax().x;
    for (size_t i = 0; i < k.counts.Size(); ++i) {
        const std::string& t = k.counts[i].text.text;
        float tw = ImGui::CalcTextSize(t.c_str()).x;
        // The last item is still the previous count. If it ends at 300, the gap is 18 and this
        // text is 90 wide, it needs 408: with the right edge at 400 it starts a new line.
        if (i > 0 && ImGui::GetItemRectMax().x + c.U(18) + tw < right) {
            ImGui::SameLine(0, c.U(18));
        }
        ImGui::TextUnformatted(t.c_str());
    }
}

namespace {

// A switch with its name after it, on one line.
void Switch_row(Toggle& t, const Label& name, View_ctx& c, const std::string& suffix = {}) {
    ImGui::PushID(&t);
    Draw_widget(t, c);
    ImGui::PopID();
    // Must come before the name is drawn, while the toggle is still the last item.
    if (!suffix.empty()) Note(c, t, suffix);
    ImGui::SameLine();
    ImGui::AlignTextToFramePadding();
    Text_wrapped(name.text);
}

// When a run stops: the kinds two by two, the floor, the action points.
void Stops_view(Panel& p, View_ctx& c) {
    // The cast is unchecked: it relies on this view being registered only under the name of a
    // Stops_panel.
    auto& s = static_cast<Play_on::Stops_panel&>(p);
    Draw_widget(s.header, c);
    ImGui::PushStyleColor(ImGuiCol_Text, col::muted);
    Text_wrapped(s.help.text);
    ImGui::PopStyleColor();
    ImGui::Dummy(ImVec2(0, c.U(4)));
    if (ImGui::BeginTable("##kinds", 2, ImGuiTableFlags_SizingStretchSame)) {
        for (size_t i = 0; i < s.kinds.Size(); ++i) {
            // Even indices open a row: 0 and 1 share the first, 2 starts the second. An odd count
            // leaves the last cell empty.
            if (i % 2 == 0) ImGui::TableNextRow();
            ImGui::TableSetColumnIndex(int(i % 2));
            Stop_line& l = s.kinds[i];
            Switch_row(l.on, l.name, c, "[" + std::to_string(i) + "]");
        }
        ImGui::EndTable();
    }
    ImGui::Dummy(ImVec2(0, c.U(6)));
    Switch_row(s.floor_auto, s.floor_auto_txt, c);
    // Sets the floor's lines in under its switch; the Unindent below must take back the same
    // amount.
    ImGui::Indent(c.U(52));
    ImGui::PushStyleColor(ImGuiCol_Text, col::muted);
    Text_wrapped(s.floor_now.text);
    ImGui::PopStyleColor();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(s.floor_txt.text.c_str());
    ImGui::SameLine();
    Draw_widget(s.floor_sum, c, c.U(160));
    ImGui::Unindent(c.U(52));
    ImGui::Dummy(ImVec2(0, c.U(4)));
    Switch_row(s.points, s.points_txt, c);
    ImGui::Dummy(ImVec2(0, c.U(6)));
    const float bw = Button_width(s.close_btn.caption);
    // Pushes the button to the right edge: 500 free and a button of 120 give a shift of 380. In a
    // narrower space the shift stays at zero rather than going left.
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() +
                         std::max(0.0f, ImGui::GetContentRegionAvail().x - bw));
    Draw_widget(s.close_btn, c);
}

}  // namespace

void Register_play_on_views() {
    // Has to run before the panel is first drawn, or the generic view is used for it.
    Register_view("play_on_stops", Stops_view);
}

}  // namespace ui
