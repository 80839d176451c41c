// The coach's card and ring on the game screen.
#include "ui/Coach_view.h"

#include <imgui.h>

#include <algorithm>

#include "scenes/App.h"
#include "scenes/Game_scene.h"
#include "ui/Draw.h"
#include "ui/Panel_view.h"
#include "ui/Recorder.h"

namespace ui {

namespace {

// Draws the coach's card at the foot of the game screen and a ring round the control it points at.
// Coach_frame brings the coach up to date, Coach_room tells how much height to keep free, and
// Draw_coach lays out the card and stores its measured height in st.coach_h for the next frame.
// Controls are looked up by name in st.items, so they must be noted there before the card or the
// ring is drawn. The card's buttons and F1 both change the coach through Act.
constexpr float kMargin = 10;  // as the page's
constexpr float kSide = 188;   // the sidebar and the page's margin
const char* const kCoach_id = "##coach";

bool Shows(const Coach& k) {
    return k.Step() != nullptr || k.Hint() != nullptr;
}

// A move of the coach's card, written to the recording as the console's
// words so that a replay follows the same tour.
void Act(App& app, Ui_state& st, Coach& k, const char* word) {
    if (st.recorder && st.recorder->Active())
        st.recorder->Line(app.sched.Now(), std::string("coach ") + word);
    // Only "skip", "dismiss" and "off" change the coach; another word would still be recorded and
    // would still raise focus_page.
    std::string w = word;
    if (w == "skip")
        k.Skip();
    else if (w == "dismiss")
        k.Dismiss();
    else if (w == "off")
        k.Stop();
    // The page has the keys' cursor back, not the card.
    st.focus_page = std::max(st.focus_page, 1);
}

void Note_item(Ui_state& st, const void* id, const std::string& name, ImVec2 a, ImVec2 b) {
    if (st.record_items) st.items.push_back({id, name, a, b, {}, false});
}

// Where a control named as the probe names it was drawn this frame: the
// name itself, or any line of a list when the name has no number.
const Ui_state::Item* Find_item(const Ui_state& st, const std::string& name) {
    // The whole list is searched for the exact name first, so "X" wins even when "X[2]" was noted
    // before it.
    for (const auto& it : st.items)
        if (it.name == name) return &it;
    // The character right after the name must be '[': "List.row" finds "List.row[0]" but not
    // "List.rows[0]". The pointer returned goes into st.items and holds only until another item is
    // added.
    for (const auto& it : st.items)
        if (it.name.size() > name.size() && it.name.compare(0, name.size(), name) == 0 &&
            it.name[name.size()] == '[')
            return &it;
    return nullptr;
}

// The control the ring goes round: the step's own when it is on screen,
// else the furthest one on the way there; for a hint, its control.
const Ui_state::Item* Target(const Coach& k, const Ui_state& st, std::string& name) {
    name.clear();
    std::vector<std::string> want;
    if (const Coach_step* s = k.Step()) {
        if (!s->control.empty()) want.push_back(s->control);
        // Via is taken backwards, the furthest control first: control C with via {A, B} is tried
        // as C, B, A. A step that finds none of them does not fall back to the hint's control.
        want.insert(want.end(), s->via.rbegin(), s->via.rend());
    } else if (const Coach_hint* h = k.Hint()) {
        if (!h->control.empty()) want.push_back(h->control);
    }
    for (const std::string& w : want)
        if (const Ui_state::Item* it = Find_item(st, w)) {
            name = w;
            return it;
        }
    return nullptr;
}

}  // namespace

float Coach_room(Game_scene& g, const Ui_state& st) {
    if (g.loader.load_screen.shown || !Shows(g.coach)) return 0;
    // The height is the one measured when the card was last drawn, or 72 before there is one; with
    // U leaving numbers as they are, the first band is 72 + 10 = 82 high.
    float h = st.coach_h > 0 ? st.coach_h : st.U(72);
    return h + st.U(kMargin);
}

bool Coach_frame(Game_scene& g) {
    // This must come before Shows, or the answer would describe the coach as it was before the
    // move.
    g.After_move();
    return Shows(g.coach) && !g.loader.load_screen.shown;
}

std::string Draw_coach(Game_scene& g, View_ctx& c) {
    Ui_state& st = c.st;
    // Cleared ahead of the early return, so a frame without a card leaves nothing from the last
    // one.
    st.coach_probe.clear();
    st.coach_scrolled = false;
    Coach& k = g.coach;
    if (g.loader.load_screen.shown || !Shows(k)) {
        // Forgetting the height makes the next card start from the default instead of an old
        // card's size.
        st.coach_h = 0;
        st.coach_target.clear();
        return {};
    }
    const Coach_text& t = k.texts;
    const float left = st.U(kSide), right = st.view.x - st.U(kMargin);
    const float w = std::max(st.U(200), right - left);
    // The same fallback as in Coach_room, so the card fills the band kept free for it.
    const float h = st.coach_h > 0 ? st.coach_h : st.U(72);
    ImGui::SetNextWindowPos(ImVec2(left, st.view.y - st.U(kMargin) - h));
    ImGui::SetNextWindowSize(ImVec2(w, h));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(st.U(14), st.U(10)));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    const ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
        ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoFocusOnAppearing |
        ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollbar;
    if (ImGui::Begin(kCoach_id, nullptr, flags)) {
        ImDrawList* d = ImGui::GetWindowDrawList();
        const ImVec2 a = ImGui::GetWindowPos();
        const ImVec2 b(a.x + ImGui::GetWindowWidth(), a.y + ImGui::GetWindowHeight());
        d->PushClipRect(a, b, false);
        const float r = st.U(10);
        Card_shadow(d, a, b, r, st.U(2), st.U(1), st.U(4), col::Rgb(10, 20, 40, 40));
        Fill_round(d, a, b, col::soft_card, r);
        d->AddRect(a, b, col::accent, r, 0, st.U(1.5f));
        Note_item(st, &k, "Coach.card", a, b);
        // The click handlers copy these pointers rather than refer to locals, so they can run
        // after this function has returned while the three objects live.
        App* app = &c.app;
        Ui_state* sp = &st;
        Coach* kp = &k;
        // Buttons on the right, the words on the left, wrapped to the room.
        const Coach_step* step = k.Step();
        // A step with an empty done condition offers "got it", any other "skip"; both buttons send
        // the word "skip".
        const std::string& first = step && step->done.Empty() ? t.coach_got_it : t.coach_skip;
        // One width for all the buttons, counting even those not shown, so that it stays put when
        // a hint comes or goes.
        const float bw = std::max({Button_width(first), Button_width(t.coach_stop),
                                   Button_width(t.coach_dismiss), st.U(90)});
        const float gap = ImGui::GetStyle().ItemSpacing.x;
        // A wide card puts its buttons side by side, a narrow one stacks them.
        const int across = step && k.Hint() ? 3 : step ? 2 : 1;
        // With w 800, bw 90 and gap 8, three buttons take 294 and leave 506, so they stand in a
        // row; with w 500 only 206 is left and they stack.
        const bool row = w - across * (bw + gap) >= st.U(300);
        const float buttons_w = row ? across * (bw + gap) - gap : bw;
        // Takes off both side paddings and 12 between words and buttons: 800 - 286 - 28 - 12 =
        // 474.
        const float text_w = std::max(st.U(120), w - buttons_w - st.U(14) * 2 - st.U(12));
        const float top = ImGui::GetCursorPosY();
        if (k.Hint()) {
            ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + text_w);
            ImGui::PushFont(st.fonts.bold);
            ImGui::PushStyleColor(ImGuiCol_Text, col::accent_dark);
            ImGui::TextUnformatted(t.coach_tip.c_str());
            ImGui::PopStyleColor();
            ImGui::PopFont();
            ImGui::SameLine();
            Text_wrapped(k.Hint_text());
            ImGui::PopTextWrapPos();
            Note_item(st, &t.coach_tip, "Coach.hint", ImGui::GetItemRectMin(),
                      ImGui::GetItemRectMax());
        }
        if (step) {
            ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + text_w);
            ImGui::PushFont(st.fonts.bold);
            ImGui::PushStyleColor(ImGuiCol_Text, col::navy);
            ImGui::TextUnformatted(t.coach_header.c_str());
            ImGui::PopStyleColor();
            ImGui::PopFont();
            ImGui::SameLine();
            Text_wrapped(k.Step_text());
            ImGui::PopTextWrapPos();
            Note_item(st, step, "Coach.text", ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
        }
        // Read before the cursor goes back up to the buttons, since the height needs the lower end
        // of both columns.
        const float text_bottom = ImGui::GetCursorPosY();
        // The buttons at the card's right edge, in a row or stacked: the
        // hint's first, beside its line.
        const float bx = w - st.U(14) - buttons_w;
        ImGui::SetCursorPos(ImVec2(bx, top));
        bool first_button = true;
        // The first button stands where SetCursorPos put it. Later stacked ones need x set again,
        // because ImGui starts a new line at the window's left padding.
        auto place = [&] {
            if (!first_button) {
                if (row)
                    ImGui::SameLine();
                else
                    ImGui::SetCursorPosX(bx);
            }
            first_button = false;
        };
        if (k.Hint()) {
            place();
            if (Push_button("##coach_dismiss", t.coach_dismiss, ImVec2(bw, 0), Btn::Neutral))
                c.Click([app, sp, kp] { Act(*app, *sp, *kp, "dismiss"); });
            Note_item(st, &t.coach_dismiss, "Coach.dismiss_btn", ImGui::GetItemRectMin(),
                      ImGui::GetItemRectMax());
            // F1 is named here only without a step, as Coach_key gives the key to the step first.
            if (!step && ImGui::IsItemHovered())
                ImGui::SetTooltip("%s  [F1]", t.coach_dismiss.c_str());
        }
        if (step) {
            place();
            if (Push_button("##coach_skip", first, ImVec2(bw, 0), Btn::Primary))
                c.Click([app, sp, kp] { Act(*app, *sp, *kp, "skip"); });
            Note_item(st, &t.coach_skip, "Coach.skip_btn", ImGui::GetItemRectMin(),
                      ImGui::GetItemRectMax());
            if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s  [F1]", first.c_str());
            place();
            if (Push_button("##coach_stop", t.coach_stop, ImVec2(bw, 0), Btn::Neutral))
                c.Click([app, sp, kp] { Act(*app, *sp, *kp, "off"); });
            Note_item(st, &t.coach_stop, "Coach.stop_btn", ImGui::GetItemRectMin(),
                      ImGui::GetItemRectMax());
        }
        // ImGui has already moved the cursor one item spacing below the last item; that is
        // replaced by the bottom padding. A cursor at 70 with spacing 6 gives 74.
        const float need = std::max(text_bottom, ImGui::GetCursorPosY()) -
                           ImGui::GetStyle().ItemSpacing.y + st.U(10);
        // The band takes what the words need, at most a third of the window.
        st.coach_h = std::clamp(need, st.U(40), st.view.y / 3);
        d->PopClipRect();
    }
    // End is due whatever Begin returned, and so is the pop of the two style variables pushed
    // before it.
    ImGui::End();
    ImGui::PopStyleVar(2);
    std::string target;
    Target(k, st, target);
    st.coach_target = target;
    // Step, target and hint, with "-" for one that is absent: step s1 alone reads "coach s1 - -".
    st.coach_probe = "coach " + (k.Step() ? k.Step()->id : std::string("-")) + " " +
                     (target.empty() ? std::string("-") : target) + " " +
                     (k.Hint() ? k.Hint()->id : std::string("-"));
    return kCoach_id;
}

void Draw_coach_ring(Game_scene& g, View_ctx& c) {
    Ui_state& st = c.st;
    if (g.loader.load_screen.shown || !Shows(g.coach)) return;
    std::string name;
    // Looked up again rather than kept from Draw_coach, which saves only the name; the ring needs
    // the item's rectangle.
    const Ui_state::Item* it = Target(g.coach, st, name);
    if (!it) return;
    ImDrawList* d = ImGui::GetForegroundDrawList();
    const float m = st.U(3), r = st.U(8);
    const ImVec2 a(it->min.x - m, it->min.y - m), b(it->max.x + m, it->max.y + m);
    // A light ring lies outside the gold one so that the pair shows on light and dark grounds. For
    // a control starting at x 100, gold runs at 97 and white at 95.
    d->AddRect(ImVec2(a.x - st.U(2), a.y - st.U(2)), ImVec2(b.x + st.U(2), b.y + st.U(2)),
               col::Rgb(255, 255, 255, 200), r + st.U(2), 0, st.U(2));
    d->AddRect(a, b, col::gold_dark, r, 0, st.U(3));
}

bool Coach_key(App& app, Ui_state& st) {
    // In another scene the cast gives null and the key is reported as not taken.
    auto* g = dynamic_cast<Game_scene*>(&app.Current());
    if (!g || g->loader.load_screen.shown) return false;
    Coach& k = g->coach;
    // With both showing, the step takes F1 and the hint stays until its own button is pressed or
    // the step is gone.
    if (k.Step()) {
        app.audio.Play(Sound::Button);
        Act(app, st, k, "skip");
        return true;
    }
    if (k.Hint()) {
        app.audio.Play(Sound::Button);
        Act(app, st, k, "dismiss");
        return true;
    }
    return false;
}

}  // namespace ui
