#include "ui/Screens.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "core/History_chart.h"
#include "core/Messages.h"
#include "persistence/Params.h"
#include "platform/Number_format.h"
#include "scenes/App.h"
#include "scenes/Game_scene.h"
#include "scenes/Menu_scene.h"
#include "scenes/Tutorial_scene.h"
#include "ui/Coach_view.h"
#include "ui/Draw.h"
#include "ui/Game_calls.h"
#include "ui/History_view.h"
#include "ui/Lives_view.h"
#include "ui/Panel_view.h"
#include "ui/Play_on_view.h"
#include "ui/Recorder.h"
#include "ui/Trade_view.h"

namespace ui {

namespace {

constexpr float kStatusH = 44;
constexpr float kSideW = 178;
constexpr float kMargin = 10;
// Pixels per reference unit at an interface scale of 100 %: the layout is
// drawn for a small screen of 800 x 480 units, and a desktop window reads
// best a quarter larger than that.
constexpr float kUnit_at_100 = 1.25f;


ImDrawList* Dl() {
    return ImGui::GetWindowDrawList();
}

// A full-window ImGui window that the screens draw into; dialogs go on top.
bool Begin_screen(const char* id, Ui_state& st, ImU32 bg) {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(st.view);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, bg);
    bool open = ImGui::Begin(
        id, nullptr,
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
            ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollWithMouse |
            (bg == col::screen ? ImGuiWindowFlags_NoBackground : 0));
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(3);
    return open;
}

const char* const kSheet_id = "##modal_sheet";

// While a dialog is open, a dim sheet lies between the screen and the
// dialogs: the screen shows through but takes no clicks. A click on the
// sheet itself, pressed and let go outside every window, is a way out of
// the top one: true then.
bool Modal_sheet(Ui_state& st) {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(st.view);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, col::Rgb(15, 23, 42, 110));
    ImGui::Begin(kSheet_id, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoNav);
    const bool over = ImGui::IsWindowHovered() && !Popup_open();
    bool out = false;
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) st.sheet_pressed = over;
    if (ImGui::IsMouseReleased(ImGuiMouseButton_Left)) {
        out = st.sheet_pressed && over;
        st.sheet_pressed = false;
    }
    ImGui::End();
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(2);
    return out;
}

// The menu and tutorial backdrop: a deep gradient with a rising price line.
void Backdrop(Ui_state& st) {
    ImDrawList* d = Dl();
    ImVec2 v = st.view;
    Fill_vertical_gradient(d, ImVec2(0, 0), v, col::navy, col::teal);
    float s = st.scale;
    std::vector<ImVec2> pts;
    for (int i = 0; i <= 40; ++i) {
        float t = float(i) / 40.0f;
        float y = v.y * (0.86f - 0.42f * t) + std::sin(t * 17.0f) * 18.0f * s +
                  std::sin(t * 41.0f) * 7.0f * s;
        pts.push_back(ImVec2(v.x * t, y));
    }
    Fill_under(d, pts.data(), int(pts.size()), v.y, col::Rgb(255, 255, 255, 14));
    d->AddPolyline(pts.data(), int(pts.size()), col::Rgb(120, 230, 170, 90), 0, 3.0f * s);
    for (int i = 1; i < 6; ++i) {
        float y = v.y * float(i) / 6.0f;
        d->AddLine(ImVec2(0, y), ImVec2(v.x, y), col::Rgb(255, 255, 255, 10), 1.0f);
    }
}

void Title(Ui_state& st, float y) {
    ImGui::PushFont(st.fonts.title);
    ImVec2 ts = ImGui::CalcTextSize(kGame_name);
    float icon = ts.y * 0.8f;
    float x = (st.view.x - ts.x - icon - st.U(12)) * 0.5f;
    Draw_coin(Dl(), ImVec2(x, y + ts.y * 0.1f), ImVec2(x + icon, y + ts.y * 0.1f + icon));
    Dl()->AddText(ImVec2(x + icon + st.U(12) + st.U(2), y + st.U(3)), col::Rgb(0, 0, 0, 80),
                  kGame_name);
    Dl()->AddText(ImVec2(x + icon + st.U(12), y), IM_COL32_WHITE, kGame_name);
    ImGui::PopFont();
}

void Small_text(Ui_state& st, ImVec2 pos, ImU32 color, const std::string& s) {
    ImGui::PushFont(st.fonts.small);
    Dl()->AddText(pos, color, s.c_str());
    ImGui::PopFont();
}

// ---- menu -------------------------------------------------------------

void Draw_toast(View_ctx& c, bool page = true);

// The caption of the menu button just drawn, and below it in small letters
// the reason it cannot be pressed; the whole reason in a tooltip when it
// had to be cut.
void Caption_and_reason(Ui_state& st, const Button& b, Btn kind) {
    const ImVec2 a = ImGui::GetItemRectMin(), z = ImGui::GetItemRectMax();
    const float depth = std::round(3.0f * st.scale), inner = z.x - a.x - st.U(16);
    const ImU32 ink = Button_colors(kind, Btn_state::disabled, col::now).ink;
    const std::string caption = Ellipsize(b.caption, inner);
    const float th = ImGui::GetTextLineHeight();
    ImGui::PushFont(st.fonts.small);
    const std::string reason = Ellipsize(b.tooltip, inner);
    const float sh = ImGui::GetTextLineHeight();
    const float rw = ImGui::CalcTextSize(reason.c_str()).x;
    ImGui::PopFont();
    const float top = a.y + (z.y - depth - a.y - th - sh) * 0.5f;
    const float cw = ImGui::CalcTextSize(caption.c_str()).x;
    Dl()->AddText(ImVec2(std::round((a.x + z.x - cw) * 0.5f), std::round(top)), ink,
                  caption.c_str());
    Small_text(st, ImVec2(std::round((a.x + z.x - rw) * 0.5f), std::round(top + th)), ink, reason);
    if (reason != b.tooltip && ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled))
        ImGui::SetTooltip("%s", b.tooltip.c_str());
}

void Draw_menu(Menu_scene& m, View_ctx& c) {
    Ui_state& st = c.st;
    st.panel_name = m.menu.name;
    if (Begin_screen("##menu", st, col::navy)) {
        Backdrop(st);
        float title_y = st.U(44);
        Title(st, title_y);
        // Before a language is chosen the buttons have no words yet: the
        // language panel stands alone over the backdrop.
        bool texts = !m.menu.new_game_btn.caption.empty();
        if (texts) {
            // The buttons in rows: one a row, but those that say so share
            // the row of the button before them.
            std::vector<std::vector<Button*>> rows;
            for (Widget* w : m.menu.Widgets())
                if (auto* b = dynamic_cast<Button*>(w); b && b->visible) {
                    if (rows.empty() || !b->same_line) rows.emplace_back();
                    rows.back().push_back(b);
                }
            float top = title_y + st.U(86);
            float avail = st.view.y - top - st.U(28);
            float gap = st.U(10);
            float h = std::min(st.U(42), avail / float(rows.size()) - gap);
            float row_w = st.U(290);
            for (size_t r = 0; r < rows.size(); ++r)
            for (size_t i = 0; i < rows[r].size(); ++i) {
                Button& b = *rows[r][i];
                // A shared row grows to hold every caption whole, all of one width.
                const float n = float(rows[r].size()), inner = st.U(6);
                float w = (row_w - inner * (n - 1)) / n;
                for (const Button* o : rows[r]) w = std::max(w, Button_width(o->caption) + st.U(8));
                w = std::min(w, (st.view.x - st.U(24) - inner * (n - 1)) / n);
                const float span = w * n + inner * (n - 1);
                ImGui::SetCursorScreenPos(ImVec2((st.view.x - span) * 0.5f + float(i) * (w + inner),
                                                 top + float(r) * (h + gap)));
                ImGui::PushID(&b);
                // Continue leads only when there is a game to continue.
                bool saved = c.app.prefs.Has_key("Saved");
                Btn kind = &b == &m.menu.new_game_btn                ? Btn::Success
                           : &b == &m.menu.continue_btn && saved ? Btn::Primary
                                                                 : Btn::Menu;
                // A button out of reach says why under its caption
                // (Continue: there is no saved game yet).
                const bool why = !b.interactable && !b.tooltip.empty();
                if (!b.interactable) ImGui::BeginDisabled();
                if (Push_button("##menu_btn", why ? std::string() : b.caption, ImVec2(w, h), kind))
                    c.Click(b);
                Note(c, b);
                if (why) Caption_and_reason(st, b, kind);
                if (!b.interactable) ImGui::EndDisabled();
                ImGui::PopID();
            }
        }
        std::string ver = std::string("v") + WF_VERSION;
        ImGui::PushFont(st.fonts.small);
        ImVec2 vs = ImGui::CalcTextSize(ver.c_str());
        ImGui::PopFont();
        Small_text(st, ImVec2(st.view.x - vs.x - st.U(12), st.view.y - vs.y - st.U(8)),
                   col::on_dark_muted, ver);
        // The player's moves are being recorded: a red dot and the word.
        if (st.recorder && st.recorder->Recording()) {
            float r = st.U(5);
            ImVec2 at(st.U(12) + r, st.view.y - vs.y * 0.5f - st.U(8));
            // Light-rimmed, so that it reads on the dark backdrop.
            Dl()->AddCircleFilled(at, r + st.U(1.5f), col::on_dark, 16);
            Dl()->AddCircleFilled(at, r, col::danger, 16);
            Small_text(st, ImVec2(at.x + r + st.U(6), st.view.y - vs.y - st.U(8)), col::on_dark_muted,
                       st.texts.ui_recording);
        }
        Draw_toast(c, false);
    }
    ImGui::End();
}

// ---- game screen -----------------------------------------------------------

// The digits of a figure, with its sign, whatever marks the language groups
// it with: "-1,250" and "−1 250" read -1250, "70%" 70.
std::string Digits(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char ch = s[i];
        bool minus = ch == '-' || s.compare(i, 3, "\xE2\x88\x92") == 0;  // or the minus sign
        if (ch >= '0' && ch <= '9')
            out += ch;
        else if (minus && out.empty())
            out = "-";
    }
    return out.empty() || out == "-" ? std::string("0") : out;
}

// A tooltip with a name in bold and, below it, what the thing is for.
void Rich_tooltip(View_ctx& c, const std::string& name, const std::string& about) {
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(c.U(340));
    if (!name.empty()) {
        ImGui::PushFont(c.st.fonts.bold);
        ImGui::TextUnformatted(name.c_str());
        ImGui::PopFont();
    }
    if (!about.empty()) Text_wrapped(about);
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}

// How long a figure of the status bar glows after it changed.
constexpr double kFlash_seconds = 1.2;

// A chip's figure glows green when it rose and red when it fell, for a
// moment after a week or a purchase, so the player sees what moved; `way`
// is then +1 or -1, for the arrow that tells it without the colour.
ImU32 Chip_face(Ui_state& st, const char* id, const std::string& value, bool bad, int& way) {
    way = 0;
    ImU32 base = bad ? col::alarm : col::navy_light;
    double now = ImGui::GetTime();
    auto& f = st.flashes[id];
    if (f.value != value) {
        int64_t before = 0, after = 0;
        bool known = !f.value.empty() && num::Parse_long(Digits(f.value), before) &&
                     num::Parse_long(Digits(value), after);
        if (known && before != after) {
            f.rose = after > before;
            f.since = now;
        }
        f.value = value;
    }
    double t = (now - f.since) / kFlash_seconds;
    if (t < 0 || t >= 1) return base;
    st.flash_until = std::max(st.flash_until, f.since + kFlash_seconds);
    way = f.rose ? 1 : -1;
    return Mix(f.rose ? col::rise : col::fall, base, float(t * t));
}

// A chip of the status bar: an icon and a figure, and what it is in a tooltip.
void Stat_chip(View_ctx& c, ImVec2& pos, const char* id, void (*icon)(ImDrawList*, ImVec2, ImVec2),
               const std::string& value, const std::string& name, const std::string& about,
               bool bad) {
    Ui_state& st = c.st;
    ImGui::PushFont(st.fonts.bold);
    ImVec2 ts = ImGui::CalcTextSize(value.c_str());
    float ih = st.U(18), pad = st.U(9), h = st.U(30);
    ImVec2 a(pos.x, pos.y + (st.U(kStatusH) - h) * 0.5f);
    ImVec2 b(a.x + pad + ih + st.U(7) + ts.x + pad, a.y + h);
    int way = 0;
    Fill_round(Dl(), a, b, Chip_face(st, id, value, bad, way), h * 0.5f);
    if (way != 0) {
        // A small arrow on the chip's upper edge while it glows.
        float s = st.U(11);
        ImVec2 c(b.x - h * 0.35f, a.y + st.U(1));
        Fill_round(Dl(), ImVec2(c.x - s * 0.5f, c.y - s * 0.5f), ImVec2(c.x + s * 0.5f, c.y + s * 0.5f),
                   col::on_dark, s * 0.5f);
        Draw_arrow(Dl(), ImVec2(c.x - s * 0.4f, c.y - s * 0.4f), ImVec2(c.x + s * 0.4f, c.y + s * 0.4f),
                   way > 0);
    }
    icon(Dl(), ImVec2(a.x + pad, a.y + (h - ih) * 0.5f),
         ImVec2(a.x + pad + ih, a.y + (h + ih) * 0.5f));
    Dl()->AddText(ImVec2(a.x + pad + ih + st.U(7), a.y + (h - ts.y) * 0.5f), col::on_dark,
                  value.c_str());
    ImGui::PopFont();
    ImGui::SetCursorScreenPos(a);
    ImGui::InvisibleButton(id, ImVec2(b.x - a.x, h));
    // What a figure is, for the mouse over it and for the keys on it.
    bool on = ImGui::IsItemHovered() || Item_nav_focused();
    Focus_ring_last_item(h * 0.5f);
    if ((!name.empty() || !about.empty()) && on) Rich_tooltip(c, name, about);
    pos.x = b.x + st.U(8);
}

void Diamond_icon(ImDrawList* d, ImVec2 a, ImVec2 b) {
    Draw_diamond(d, a, b);
}
void Star_icon(ImDrawList* d, ImVec2 a, ImVec2 b) {
    Draw_star(d, a, b, true);
}

// The calendar: the date as the player reads it ("Week 4, January 2025")
// over the character's age; in a narrow window the month and the year.
void Date_chip(Game_scene& g, View_ctx& c, ImVec2& pos, float right) {
    Ui_state& st = c.st;
    const auto& t = g.text;
    std::string date = t.Date(g.V.week + 1, g.V.month, g.V.year);
    std::string month = g.V.month >= 0 && size_t(g.V.month) < t.months.size()
                            ? t.months[size_t(g.V.month)]
                            : std::string();
    std::string short_date = (month.empty() ? "" : month + " ") + num::Int(g.V.year);
    std::string age =
        t.pers_age.empty() ? num::Int(g.V.age) : t.Labelled(t.pers_age, num::Int(g.V.age));
    float h = st.U(34), pad = st.U(10), ih = st.U(18);
    ImGui::PushFont(st.fonts.small);
    float sh = ImGui::GetTextLineHeight(), aw = ImGui::CalcTextSize(age.c_str()).x;
    ImVec2 a(pos.x, (st.U(kStatusH) - h) * 0.5f);
    // The widest form that fits: with the icon and the whole date, without
    // the icon, then with the month and the year only.
    struct Form { const std::string* when; bool icon; };
    const Form forms[] = {{&date, true}, {&date, false}, {&short_date, true}, {&short_date, false}};
    const Form* chosen = nullptr;
    float width = 0;
    for (const Form& f : forms) {
        width = pad * 2 + std::max(ImGui::CalcTextSize(f.when->c_str()).x, aw) +
                (f.icon ? ih + st.U(8) : 0);
        if (a.x + width <= right) {
            chosen = &f;
            break;
        }
    }
    if (chosen) {
        ImVec2 b(a.x + width, a.y + h);
        Fill_round(Dl(), a, b, col::navy_light, h * 0.5f);
        float tx = a.x + pad;
        if (chosen->icon) {
            Draw_calendar(Dl(), ImVec2(tx, a.y + (h - ih) * 0.5f),
                          ImVec2(tx + ih, a.y + (h + ih) * 0.5f));
            tx += ih + st.U(8);
        }
        float y0 = a.y + (h - 2 * sh) * 0.5f;
        Dl()->AddText(ImVec2(tx, y0), col::on_dark, chosen->when->c_str());
        Dl()->AddText(ImVec2(tx, y0 + sh), col::on_dark_muted, age.c_str());
        ImGui::SetCursorScreenPos(a);
        ImGui::InvisibleButton("##date", ImVec2(b.x - a.x, h));
        bool on = ImGui::IsItemHovered() || Item_nav_focused();
        Focus_ring_last_item(h * 0.5f);
        if (on) Rich_tooltip(c, date, age);
        pos.x = b.x + st.U(8);
    }
    ImGui::PopFont();
}

// The challenges and the scenario of a life that has them: a flag and
// their names, the first one only with a count of the others when the bar
// is narrow; all of them in the tooltip.
void Rules_chip(Game_scene& g, View_ctx& c, ImVec2& pos) {
    const auto& lines = g.scene_data_display.bar.rules.lines;
    if (lines.empty()) return;
    const std::string& all = lines.front()->names.text;
    std::string shown = all;
    const uint32_t challenges = g.rules.challenges;
    int count = g.rules.scenario.empty() ? 0 : 1;
    for (Life_rules::Challenge ch : Life_rules::kChallenges)
        if (challenges & ch) ++count;
    ImGui::PushFont(c.st.fonts.bold);
    bool wide = ImGui::CalcTextSize(all.c_str()).x < c.st.view.x * 0.22f;
    ImGui::PopFont();
    if (!wide && count > 1) {
        std::string first;
        for (Life_rules::Challenge ch : Life_rules::kChallenges)
            if (challenges & ch) {
                first = Challenge_title(g.story, ch);
                break;
            }
        if (first.empty()) first = g.rules.scenario_title;
        shown = first + " +" + std::to_string(count - 1);
    }
    Stat_chip(c, pos, "##rules", Draw_flag, shown, g.story.life_rules, all, false);
}

void Draw_status(Game_scene& g, View_ctx& c) {
    Ui_state& st = c.st;
    ImDrawList* d = Dl();
    d->AddRectFilled(ImVec2(0, 0), ImVec2(st.view.x, st.U(kStatusH)), col::navy);
    d->AddLine(ImVec2(0, st.U(kStatusH)), ImVec2(st.view.x, st.U(kStatusH)),
               col::Rgb(255, 255, 255, 30));
    const auto& bar = g.scene_data_display.bar;
    const auto& t = g.text;
    auto help = [&](size_t i) { return i < t.help_msgs.size() ? t.help_msgs[i] : std::string(); };
    ImVec2 pos(st.U(12), 0);
    Stat_chip(c, pos, "##health", Draw_heart, bar.health.text, t.health, help(2), false);
    Stat_chip(c, pos, "##happy", Draw_smile, bar.happiness.text, t.happy, help(2), false);
    Stat_chip(c, pos, "##ap", Draw_bolt, bar.act_points.text, t.AP, help(1), false);
    Stat_chip(c, pos, "##money", Draw_coin, bar.money.text, t.money, help(3), g.V.money < 0);
    Stat_chip(c, pos, "##diamonds", Diamond_icon, bar.diamonds.text,
              st.texts.ui_diamonds.empty() ? t.diamonds : st.texts.ui_diamonds,
              st.texts.ui_diamonds_about, false);
    Stat_chip(c, pos, "##ip", Star_icon, bar.in_points.text, t.ip_show.empty() ? t.ip : t.ip_show,
              st.texts.ui_ip_about, false);
    Rules_chip(g, c, pos);

    // The way back to the menu at the far right, the calendar before it.
    const std::string& menu_txt = g.tab_names.bar.to_menu.text;
    float bh = st.U(30);
    float bw = std::max(st.U(90), ImGui::CalcTextSize(menu_txt.c_str()).x + st.U(30));
    ImVec2 bp(st.view.x - bw - st.U(10), (st.U(kStatusH) - bh) * 0.5f);
    Date_chip(g, c, pos, bp.x - st.U(8));
    ImGui::SetCursorScreenPos(bp);
    if (Push_button("##to_menu", menu_txt, ImVec2(bw, bh), Btn::Neutral)) {
        App* app = &c.app;
        Ui_state* sp = &st;
        c.Defer([app, sp] { Run(*app, *sp, "Game_scene.Menu_button"); });
    }
    Note(c, g.tab_names.bar.to_menu);
}

void Next_move(App& app, Ui_state& st) {
    Run(app, st, "Scene_manager.Next_m_btn");
}

void Draw_sidebar(Game_scene& g, View_ctx& c) {
    Ui_state& st = c.st;
    // A controller that opens another tab's panel (the business warning's
    // "to the companies") takes the player there.
    for (int i = 0; i < Tab_names::kTabs; ++i) {
        Panel* p = g.tab_panels[size_t(i)];
        if (i != st.tab && p && p->shown && p != g.tab_panels[size_t(std::max(0, st.tab))]) {
            st.tab = i;
            for (int j = 0; j < Tab_names::kTabs; ++j)
                if (j != i && g.tab_panels[size_t(j)] && g.tab_panels[size_t(j)] != p &&
                    g.tab_panels[size_t(j)]->shown)
                    Hide(c.app, st, *g.tab_panels[size_t(j)]);
            break;
        }
    }
    float top = st.U(kStatusH);
    Dl()->AddRectFilled(ImVec2(0, top), ImVec2(st.U(kSideW), st.view.y), col::navy);
    float next_h = st.U(48);
    float inner_w = st.U(kSideW - 16);
    float list_top = top + st.U(8);
    // Play on sits over the next-move button.
    float play_h = st.U(30), play_gap = st.U(6);
    float list_h = st.view.y - list_top - next_h - st.U(18) - play_h - play_gap;
    const auto& tabs = g.tab_names.bar.tabs;
    int n = int(tabs.Size());
    float gap = st.U(2);
    // Every tab on screen while a button can still hold its line of text
    // (the list scrolls only below that: a short window at a large scale).
    const float least_h = std::min(st.U(22), ImGui::GetFontSize() + st.U(4));
    float tab_h = n > 0 ? std::clamp(list_h / float(n) - gap, least_h, st.U(30)) : st.U(26);
    ImGui::SetCursorScreenPos(ImVec2(st.U(8), list_top));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0, gap));
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, st.U(6));
    if (ImGui::BeginChild("##tabs", ImVec2(inner_w, list_h), false)) {
        for (int i = 0; i < n; ++i) {
            ImGui::PushID(i);
            const std::string& label = tabs.lines[size_t(i)]->label.text;
            float w = ImGui::GetContentRegionAvail().x;
            if (Push_button("##tab", label, ImVec2(w, tab_h),
                            i == st.tab ? Btn::Tab_active : Btn::Tab)) {
                App* app = &c.app;
                Ui_state* sp = &st;
                c.Click([app, sp, i] { Select_tab(*app, *sp, i); });
            }
            Note(c, tabs.lines[size_t(i)]->label, "[" + std::to_string(i) + "]");
            if (i < 10 && ImGui::IsItemHovered()) {
                // The digits reach the first ten tabs (Tab and Shift+Tab walk
                // them all). Told beside the list, not over the next tab.
                std::string key = i < 9 ? std::to_string(i + 1) : "0";
                ImGui::SetNextWindowPos(ImVec2(ImGui::GetItemRectMax().x + st.U(10),
                                               ImGui::GetItemRectMin().y));
                ImGui::SetTooltip("%s  [%s]", label.c_str(), key.c_str());
            }
            ImGui::PopID();
        }
    }
    ImGui::EndChild();
    ImGui::PopStyleVar(2);
    const ImVec2 next_at(st.U(8), st.view.y - next_h - st.U(10));
    Draw_play_on_row(g, c, ImVec2(next_at.x, next_at.y - play_gap - play_h),
                     ImVec2(inner_w, play_h));
    if (Draw_play_on_stop(g, c, next_at, ImVec2(inner_w, next_h))) return;
    ImGui::SetCursorScreenPos(next_at);
    if (Push_button("##next_move", g.tab_names.bar.next_move.text, ImVec2(inner_w, next_h),
                    Btn::Success)) {
        App* app = &c.app;
        Ui_state* sp = &st;
        c.Click([app, sp] { Next_move(*app, *sp); });
    }
    Note(c, g.tab_names.bar.next_move);
    if (ImGui::IsItemHovered()) {
        ImGui::SetNextWindowPos(ImVec2(ImGui::GetItemRectMax().x + st.U(10),
                                       ImGui::GetItemRectMin().y));
        ImGui::SetTooltip("%s  [Space]", g.tab_names.bar.next_move.text.c_str());
    }
}

void Lines_table(const char* id, const std::vector<std::string>& lines,
                 const std::vector<int32_t>* colors) {
    if (lines.empty()) {
        ImGui::TextDisabled("—");
        return;
    }
    if (ImGui::BeginTable(
            id, 1,
            ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersInnerH | ImGuiTableFlags_PadOuterX)) {
        for (size_t i = 0; i < lines.size(); ++i) {
            ImGui::TableNextRow();
            ImGui::TableSetColumnIndex(0);
            int color = colors && i < colors->size() ? (*colors)[i] : 0;
            ImGui::PushStyleColor(ImGuiCol_Text, Text_color(color, col::text));
            Text_wrapped(lines[i].empty() ? std::string(" ") : Cued_text(color, lines[i]));
            ImGui::PopStyleColor();
        }
        ImGui::EndTable();
    }
}

void Heading(View_ctx& c, const std::string& s) {
    if (s.empty()) return;
    ImGui::PushFont(c.st.fonts.bold);
    ImGui::PushStyleColor(ImGuiCol_Text, col::navy);
    Text_wrapped(s);
    ImGui::PopStyleColor();
    ImGui::PopFont();
    ImGui::Spacing();
}

void Draw_news_tab(Game_scene& g, View_ctx& c) {
    Ui_state& st = c.st;
    Draw_week_card(g, c);
    if (Panel* p = g.tab_panels[Tab_names::News]) {
        // The news panel carries its own switch to the log; a shot asked to
        // open on the log flips it once.
        if (st.news_log) {
            st.news_log = false;
            Run(c.app, st, "News_show.Show_log");
        }
        Draw_panel(*p, c);
        return;
    }
    // The news page and the week's log share the tab, with a switch on top.
    const std::string news = g.text.news_btn.empty()
                                 ? g.tab_names.bar.tabs.lines.empty()
                                       ? std::string("News")
                                       : g.tab_names.bar.tabs.lines[0]->label.text
                                 : g.text.news_btn;
    const std::string log = g.text.log_btn.empty() ? std::string("Log") : g.text.log_btn;
    if (Push_button("##news_mode", news, ImVec2(0, 0), st.news_log ? Btn::Neutral : Btn::Primary)) {
        Ui_state* sp = &st;
        c.Click([sp] { sp->news_log = false; });
    }
    ImGui::SameLine();
    std::string log_caption = log + "  (" + std::to_string(g.msg.log.size()) + ")";
    if (Push_button("##log_mode", log_caption, ImVec2(0, 0),
                    st.news_log ? Btn::Primary : Btn::Neutral)) {
        Ui_state* sp = &st;
        c.Click([sp] { sp->news_log = true; });
    }
    ImGui::Spacing();
    if (st.news_log) {
        Lines_table("##log", g.msg.log, nullptr);
    } else {
        Heading(c, g.text.news_header);
        Lines_table("##news", g.V.news_cont, &g.V.news_colors);
    }
}

void Draw_content(Game_scene& g, View_ctx& c) {
    Ui_state& st = c.st;
    ImVec2 a(st.U(kSideW + kMargin), st.U(kStatusH + kMargin));
    // The coach's band, when it has a card, lies under the page.
    ImVec2 b(st.view.x - st.U(kMargin), st.view.y - st.U(kMargin) - Coach_room(g, st));
    st.page_min = a;
    st.page_max = b;
    Card_shadow(Dl(), a, b, st.U(12), st.U(1), 0, st.U(3), col::Rgb(0, 0, 0, 22));
    Fill_round(Dl(), a, b, col::card, st.U(12));
    Dl()->AddRect(a, b, col::border, st.U(12));
    ImGui::SetCursorScreenPos(a);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(st.U(18), st.U(14)));
    if (ImGui::BeginChild("##content", ImVec2(b.x - a.x, b.y - a.y), false,
                          ImGuiWindowFlags_AlwaysUseWindowPadding)) {
        // The keys and the pad move on the page, not on the frame round it.
        if (st.focus_page) {
            Take_nav_focus(st.focus_page == 2);
            st.focus_page = 0;
        }
        int tab = std::clamp(st.tab, 0, Tab_names::kTabs - 1);
        // Another panel on the page (a list's line opened): the cursor
        // starts afresh there, as on a new tab.
        const Panel* page = g.tab_panels[size_t(tab)];
        if (page != st.page) {
            st.page = page;
            st.focus_page = 2;
        }
        Draw_play_on_line(g, c);
        if (tab == Tab_names::News) {
            Draw_news_tab(g, c);
        } else if (Panel* p = g.tab_panels[size_t(tab)]) {
            // A tab is a whole page: a button of its own that only closes
            // it would lead nowhere (the tab bar is the way out).
            const std::string& close = g.text.close;
            Only_shown page(*p, [&](Widget* w) {
                auto* b = dynamic_cast<Button*>(w);
                return !(b && !close.empty() && b->caption == close);
            });
            Draw_panel(*p, c);
        } else if (size_t(tab) < g.tab_names.bar.tabs.Size()) {
            // A tab whose panel is not built yet shows its name alone.
            Heading(c, g.tab_names.bar.tabs.lines[size_t(tab)]->label.text);
        }
    }
    ImGui::EndChild();
    ImGui::PopStyleVar();
}

// A continued game's cover while the save is read: the backdrop, the
// game's name and the bar, and nothing of the record it replaces.
void Draw_loading(Game_scene& g, View_ctx& c) {
    Ui_state& st = c.st;
    if (Begin_screen("##loading", st, col::navy)) {
        Backdrop(st);
        Title(st, st.U(44));
        Load_screen& l = g.loader.load_screen;
        float w = std::min(st.U(420), st.view.x - st.U(40)), h = st.U(96);
        ImVec2 a((st.view.x - w) * 0.5f, (st.view.y - h) * 0.5f), b(a.x + w, a.y + h);
        Card_shadow(Dl(), a, b, st.U(12), st.U(6), st.U(3), st.U(10), col::Rgb(10, 20, 40, 60));
        Fill_round(Dl(), a, b, col::card, st.U(12));
        ImGui::SetCursorScreenPos(ImVec2(a.x + st.U(20), a.y + st.U(18)));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
        if (ImGui::BeginChild("##load_card", ImVec2(w - st.U(40), h - st.U(30)), false,
                              ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoBackground)) {
            c.st.panel_name = l.name;
            Draw_widgets(l, c);
        }
        ImGui::EndChild();
        ImGui::PopStyleVar();
    }
    ImGui::End();
}

// The short notice of something done (a tick) or gone wrong (a "!"), near
// the foot of the page, over everything in it; on a screen with no page,
// of the whole window. A long one wraps.
void Draw_toast(View_ctx& c, bool page) {
    Ui_state& st = c.st;
    if (st.toast.empty() || ImGui::GetTime() >= st.toast_until) return;
    float left = page ? st.U(kSideW + kMargin) : 0, right = page ? st.view.x - st.U(kMargin) : st.view.x;
    float wrap = std::max(st.U(120), std::min(st.U(560), right - left - st.U(80)));
    ImVec2 ts = ImGui::CalcTextSize(st.toast.c_str(), nullptr, false, wrap);
    float h = ts.y + st.U(14), w = ts.x + st.U(48);
    float cx = (left + right) * 0.5f;
    ImVec2 a(cx - w * 0.5f, st.view.y - st.U(kMargin) - st.U(14) - h), b(a.x + w, a.y + h);
    ImDrawList* d = ImGui::GetForegroundDrawList();
    float round = std::min(h * 0.5f, st.U(18));
    Card_shadow(d, a, b, round, st.U(3), st.U(1), st.U(5), col::Rgb(10, 20, 40, 50));
    Fill_round(d, a, b, st.toast_warning ? col::danger : col::success_dark, round);
    float r = st.U(5);
    ImVec2 m(a.x + st.U(16), (a.y + b.y) * 0.5f);
    if (st.toast_warning) {
        d->AddLine(ImVec2(m.x, m.y - r), ImVec2(m.x, m.y + r * 0.3f), IM_COL32_WHITE, st.U(2.5f));
        d->AddCircleFilled(ImVec2(m.x, m.y + r * 0.9f), st.U(1.5f), IM_COL32_WHITE, 8);
    } else {
        d->AddLine(ImVec2(m.x - r, m.y), ImVec2(m.x - r * 0.3f, m.y + r * 0.7f), IM_COL32_WHITE,
                   st.U(2));
        d->AddLine(ImVec2(m.x - r * 0.3f, m.y + r * 0.7f), ImVec2(m.x + r, m.y - r * 0.8f),
                   IM_COL32_WHITE, st.U(2));
    }
    d->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(a.x + st.U(32), a.y + st.U(7)),
               IM_COL32_WHITE, st.toast.c_str(), nullptr, wrap);
}

void Draw_game(Game_scene& g, View_ctx& c) {
    if (g.loader.load_screen.shown) {
        Draw_loading(g, c);
        return;
    }
    c.st.panel_name = g.tab_names.bar.name;
    if (Begin_screen("##game", c.st, col::screen)) {
        Draw_status(g, c);
        Draw_sidebar(g, c);
        Draw_content(g, c);
        Draw_toast(c);
        Draw_milestone_toast(g, c);
    }
    ImGui::End();
}

// ---- tutorial --------------------------------------------------------------

// Pictures for the tutorial's pages: the five general pages, then the tabs
// in bar order.
void Tutorial_picture(ImDrawList* d, ImVec2 a, ImVec2 b, int page, float s) {
    float h = b.y - a.y, w = b.x - a.x;
    auto box = [&](float x0, float x1) {  // a square-ish slot across the box
        return std::pair<ImVec2, ImVec2>(ImVec2(a.x + w * x0, a.y), ImVec2(a.x + w * x1, b.y));
    };
    auto two = [&](auto f, auto g) {
        auto [a1, b1] = box(0.18f, 0.48f);
        auto [a2, b2] = box(0.52f, 0.82f);
        f(a1, b1);
        g(a2, b2);
    };
    auto chart = [&] {
        static const float pts[] = {0.2f,  0.35f, 0.3f, 0.5f,  0.45f,
                                    0.62f, 0.58f, 0.8f, 0.74f, 0.92f};
        ImVec2 q[10];
        for (int i = 0; i < 10; ++i)
            q[i] = ImVec2(a.x + w * (0.25f + 0.5f * float(i) / 9), b.y - h * pts[i]);
        for (int i = 0; i < 9; ++i)
            d->AddQuadFilled(q[i], q[i + 1], ImVec2(q[i + 1].x, b.y), ImVec2(q[i].x, b.y),
                             col::Rgb(5, 125, 7, 30));
        d->AddPolyline(q, 10, col::good, 0, 3 * s);
        d->AddLine(ImVec2(a.x + w * 0.25f, b.y), ImVec2(a.x + w * 0.75f, b.y), col::border, 2 * s);
    };
    auto stars = [&](int filled) {
        for (int i = 0; i < 3; ++i) {
            auto [p, q] = box(0.3f + 0.14f * float(i), 0.42f + 0.14f * float(i));
            Draw_star(d, p, q, i < filled);
        }
    };
    auto pic = [&](const char* kind, int index) {
        return [=](ImVec2 p, ImVec2 q) { Draw_picture(d, p, q, kind, index); };
    };
    switch (page) {
        case 0:
            two(pic("house", 5), pic("car", 6));
            break;
        case 1:
            two(pic("heart", 0), [&](ImVec2 p, ImVec2 q) { Draw_smile(d, p, q); });
            break;
        case 2:
            two([&](ImVec2 p, ImVec2 q) { Draw_bolt(d, p, q); }, pic("coin", 0));
            break;
        case 3:
            chart();
            break;
        case 4:
            stars(3);
            break;
        case 5:
            two(pic("arrow_up", 0), pic("arrow_down", 0));
            break;
        case 6:
            two(pic("house", 3), pic("car", 2));
            break;
        case 7:
            stars(2);
            break;
        case 8:
            chart();
            break;
        case 9:
            two([&](ImVec2 p, ImVec2 q) { Draw_bolt(d, p, q); }, pic("coin", 0));
            break;
        case 10:
            Draw_house(d, a, b, 8);
            break;
        case 11:
            two([&](ImVec2 p, ImVec2 q) { Draw_smile(d, p, q); }, pic("heart", 0));
            break;
        case 12:
            Draw_house(d, a, b, 6);
            break;
        case 13:
            two(pic("coin", 0), pic("coin", 0));
            break;
        case 14:
            two([&](ImVec2 p, ImVec2 q) { Draw_globe(d, p, q, col::accent); }, pic("star", 1));
            break;
        case 15:
            stars(1);
            break;
        case 16:
            stars(3);
            break;
        case 17:
            Draw_globe(d, a, b, col::accent);
            break;
        case 18:
            two([&](ImVec2 p, ImVec2 q) { Draw_smile(d, p, q); },
                [&](ImVec2 p, ImVec2 q) { Draw_smile(d, p, q); });
            break;
        default:
            two(pic("coin", 0), pic("diamond", 0));
            break;
    }
}

void Draw_tutorial(Tutorial_scene& t, View_ctx& c) {
    Ui_state& st = c.st;
    auto& m = t.tutorial_manage;
    st.panel_name = m.name;
    if (Begin_screen("##tutorial", st, col::navy)) {
        Backdrop(st);
        float w = std::min(st.U(660), st.view.x - st.U(40));
        ImVec2 a((st.view.x - w) * 0.5f, st.U(24));
        ImVec2 b(a.x + w, st.view.y - st.U(24));
        Fill_round(Dl(), a, b, col::card, st.U(14));
        float btn_h = st.U(40), pad = st.U(22);
        ImGui::SetCursorScreenPos(ImVec2(a.x, a.y));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(pad, st.U(18)));
        if (ImGui::BeginChild("##page", ImVec2(w, b.y - a.y - btn_h - st.U(34)), false,
                              ImGuiWindowFlags_AlwaysUseWindowPadding)) {
            if (m.title.visible && !m.title.text.empty()) {
                ImGui::PushFont(st.fonts.bold);
                ImGui::PushStyleColor(ImGuiCol_Text, col::accent_dark);
                Text_wrapped(m.title.text);
                Note(c, m.title);
                ImGui::PopStyleColor();
                ImGui::PopFont();
                ImVec2 p = ImGui::GetCursorScreenPos();
                Dl()->AddLine(ImVec2(p.x, p.y + st.U(2)),
                              ImVec2(p.x + ImGui::GetContentRegionAvail().x, p.y + st.U(2)),
                              col::line, 1.0f);
                ImGui::Dummy(ImVec2(0, st.U(8)));
            }
            for (Widget* w2 : m.Widgets())
                if (auto* l = dynamic_cast<Label*>(w2);
                    l && l->visible && l != &m.title && l != &m.page_no) {
                    Text_wrapped(l->text);
                    Note(c, *l);
                }
            // A picture of the page's topic fills the room the text leaves.
            float room = ImGui::GetContentRegionAvail().y;
            if (room > st.U(70)) {
                float ph = std::min(st.U(130), room - st.U(16));
                ImVec2 p = ImGui::GetCursorScreenPos();
                float cx = p.x + ImGui::GetContentRegionAvail().x * 0.5f;
                float cy = p.y + room * 0.5f;
                Tutorial_picture(Dl(), ImVec2(cx - ph * 1.6f, cy - ph * 0.5f),
                                 ImVec2(cx + ph * 1.6f, cy + ph * 0.5f), m.page, st.scale);
            }
        }
        ImGui::EndChild();
        ImGui::PopStyleVar();
        // Page dots, then the two buttons.
        float dots_y = b.y - btn_h - st.U(28);
        int n = m.Pages();
        float dot = st.U(4), dgap = st.U(12);
        float dx = (st.view.x - float(n - 1) * dgap) * 0.5f;
        for (int i = 0; i < n; ++i)
            Dl()->AddCircleFilled(ImVec2(dx + float(i) * dgap, dots_y),
                                  i == m.page ? dot * 1.4f : dot,
                                  i == m.page ? col::accent : col::control_off, 12);
        float by = b.y - btn_h - st.U(14);
        ImGui::SetCursorScreenPos(ImVec2(a.x + pad, by));
        if (m.menu_btn.visible) {
            if (Push_button("##tut_menu", m.menu_btn.caption, ImVec2(0, btn_h), Btn::Neutral))
                c.Click(m.menu_btn);
            Note(c, m.menu_btn);
        }
        ImGui::PushFont(st.fonts.small);
        ImVec2 ps = ImGui::CalcTextSize(m.page_no.text.c_str());
        ImGui::PopFont();
        const ImVec2 pp((st.view.x - ps.x) * 0.5f, by + (btn_h - ps.y) * 0.5f);
        Small_text(st, pp, col::muted, m.page_no.text);
        Note(c, m.page_no, {}, pp, ImVec2(pp.x + ps.x, pp.y + ps.y));
        if (m.next_btn.visible) {
            float nw =
                std::max(st.U(130), ImGui::CalcTextSize(m.next_btn.caption.c_str()).x + st.U(40));
            ImGui::SetCursorScreenPos(ImVec2(b.x - pad - nw, by));
            if (Push_button("##tut_next", m.next_btn.caption, ImVec2(nw, btn_h), Btn::Primary))
                c.Click(m.next_btn);
            Note(c, m.next_btn);
        }
    }
    ImGui::End();
}

// ---- windows over the screens ---------------------------------------------

bool Is_first_language_choice(App& app, const Panel& p) {
    auto* m = dynamic_cast<Menu_scene*>(&app.Current());
    return m && &p == &m->start_lang.lang_tbl && !m->params.lang_selected;
}

// Some windows are answers the game waits for: they have no way out but
// their own buttons (the saved game loading, the end of a won life, the
// first choice of a language).
bool Waits_for_answer(App& app, const Panel& p) {
    auto* m = dynamic_cast<Menu_scene*>(&app.Current());
    return (m && &p == &m->game_launcher.loading) || p.name == "win_msg" ||
           Is_first_language_choice(app, p);
}

// Leaves a window as its own close button does, or hides it where it has
// none; a notice closes with those folded into it.
void Close_window(App& app, Ui_state& st, Panel& p) {
    if (auto* n = dynamic_cast<Show_msg*>(&p))
        Close_notices_like(app, st, *n);
    else if (Button* b = Find_close_button(p))
        Press(app, st, *b);
    else
        Hide(app, st, p);
}

// What the close box says under the mouse: the window's own close button's
// caption, else the scene's word for it.
const std::string& Close_caption(App& app, Panel& p) {
    if (Button* b = Find_close_button(p)) return b->caption;
    if (auto* g = dynamic_cast<Game_scene*>(&app.Current())) return g->text.close;
    if (auto* m = dynamic_cast<Menu_scene*>(&app.Current())) return m->start_lang.close;
    static const std::string none;
    return none;
}

// The panels that are a screen themselves, not windows over one.
std::set<const Panel*> Screen_panels(App& app) {
    std::set<const Panel*> s;
    Scene& sc = app.Current();
    if (auto* g = dynamic_cast<Game_scene*>(&sc)) {
        s.insert(&g->tab_names.bar);
        s.insert(&g->play_on.controls);
        s.insert(&g->scene_data_display.bar);
        s.insert(&g->loader.load_screen);
        s.insert(&g->milestones.toast);  // drawn in a corner, never a window
        for (Panel* p : g->tab_panels)
            if (p) s.insert(p);
    } else if (auto* m = dynamic_cast<Menu_scene*>(&sc)) {
        s.insert(&m->menu);
    } else if (auto* t = dynamic_cast<Tutorial_scene*>(&sc)) {
        s.insert(&t->tutorial_manage);
    }
    return s;
}

float Window_width(const Panel& p, Ui_state& st) {
    float w = 460;
    if (dynamic_cast<const Show_msg*>(&p))
        w = 380;
    else if (p.name == "lang_tbl")
        w = 560;
    else if (p.name == "New_game_tbl")
        w = 900;  // the character beside the challenges and the scenario
    else if (p.name == "Life_tbl")
        w = 760;  // a past life's four charts, two by two
    else {
        bool wide = false;
        for (const List_base* l : p.Lists()) wide |= l->Size() > 0;
        for (const Widget* x : p.Widgets())
            wide |= dynamic_cast<const Chart*>(x) ||
                    (dynamic_cast<const History_chart*>(x) && x->visible);
        if (wide) w = 700;
    }
    return std::min(st.U(w), st.view.x - st.U(32));
}

ImU32 Window_accent(const Panel& p) {
    const std::string& n = p.name;
    if (n == "bus_warn" || n == "bank_msg" || n == "bankr2_txt" || n == "no_diam_tbl")
        return col::danger;
    if (n == "win_msg" || n == "rate_tbl") return col::gold;
    if (dynamic_cast<const Show_msg*>(&p)) return col::navy_light;
    return col::accent;
}

// The id of a panel's window; the same panel keeps its window between frames.
std::string Window_id(const Panel& p) {
    char id[48];
    std::snprintf(id, sizeof id, "##win%p", static_cast<const void*>(&p));
    return id;
}

float Last_height(const Panel& p, float guess) {
    float h = Window_size(Window_id(p)).y;
    return h > 0 ? h : guess;
}

// A window over the screen: a white card with a coloured top edge and a soft
// shadow. The ImGui window is larger than the card by the shadow's margin.
// A window over the screen: a white card with a coloured top edge and a soft
// shadow, centred on x = cx and within top..bottom. The ImGui window is
// larger than the card by the shadow's margin. Content taller than the room
// scrolls inside the card, under its top edge and above its bottom.
void Draw_window(Panel& p, float cx, float top, float bottom, float y_pivot, View_ctx& c,
                 bool focus) {
    Ui_state& st = c.st;
    const float m = st.U(10), pad_x = st.U(20), pad_y = st.U(18), band = st.U(2);
    float width = Window_width(p, st) + 2 * m;
    float room = std::max(st.U(60), bottom - top);
    float body_max = room - 2 * (pad_y + m) - band;
    auto known = st.content_h.find(&p);
    float body = known == st.content_h.end() ? body_max : std::min(known->second, body_max);
    float height = body + band + 2 * (pad_y + m);
    float y = top + (room - height) * y_pivot;
    ImGui::SetNextWindowPos(ImVec2(cx, y), ImGuiCond_Always, ImVec2(0.5f, 0.0f));
    ImGui::SetNextWindowSize(ImVec2(width, height), ImGuiCond_Always);
    // Until its content has been measured the window is laid out out of
    // sight, for one frame.
    bool measuring = known == st.content_h.end();
    if (focus) {
        ImGui::SetNextWindowFocus();
        st.nav_init = &p;
    }
    std::string id = Window_id(p);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(pad_x + m, pad_y + m));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                             ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                             ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
                             ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBackground;
    bool open = ImGui::Begin(id.c_str(), nullptr, flags);
    if (measuring) Hide_current_window();
    ImGui::PopStyleVar(2);
    if (open) {
        ImVec2 wp = ImGui::GetWindowPos(), ws = ImGui::GetWindowSize();
        ImVec2 a(wp.x + m, wp.y + m), b(wp.x + ws.x - m, wp.y + ws.y - m);
        float r = ImGui::GetStyle().WindowRounding;
        ImDrawList* d = Dl();
        d->PushClipRect(wp, ImVec2(wp.x + ws.x, wp.y + ws.y), false);
        Card_shadow(d, a, b, r, m * 0.6f, m * 0.3f, m, col::Rgb(10, 20, 40, 60));
        Fill_round(d, a, b, col::card, r);
        d->AddRect(a, b, col::border, r);
        d->PushClipRect(a, ImVec2(b.x, a.y + st.U(6)), true);
        Fill_round(d, a, ImVec2(b.x, a.y + r * 2), Window_accent(p), r, ImDrawFlags_RoundCornersTop);
        d->PopClipRect();
        d->PopClipRect();
        ImGui::Dummy(ImVec2(0, band));
        ImGui::SetCursorPosY(ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y);
        ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, st.U(8));
        bool scrolls = known != st.content_h.end() && known->second > body_max + 0.5f;
        if (ImGui::BeginChild("##body", ImVec2(0, body), false,
                              scrolls ? 0 : ImGuiWindowFlags_NoScrollbar)) {
            if (st.nav_init == &p && !measuring) {
                Take_nav_focus_at_first();
                st.nav_init = nullptr;
            }
            Take_nav_from_parent();
            ImGui::PushTextWrapPos(0.0f);
            bool recording = st.record_items;
            st.record_items = recording && !measuring;  // nothing there to click yet
            Draw_panel(p, c);
            st.record_items = recording;
            ImGui::PopTextWrapPos();
            // What the content needs, for the next frame's size.
            st.content_h[&p] = std::max(1.0f, ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y);
        }
        ImGui::EndChild();
        ImGui::PopStyleVar();
        // Every window the player may leave has its close box in the corner,
        // in sight however far its content scrolls; a notice has its button.
        if (!dynamic_cast<Show_msg*>(&p) && !Waits_for_answer(c.app, p) && !measuring) {
            const float box = st.U(18);
            ImVec2 at(b.x - box * 0.5f - st.U(2), a.y + box * 0.5f + st.U(2));
            if (Close_box("##close_box", at, box)) {
                App* app = &c.app;
                Panel* pp = &p;
                c.Click([app, sp = &st, pp] { Close_window(*app, *sp, *pp); });
            }
            if (ImGui::IsItemHovered()) {
                const std::string& tip = Close_caption(c.app, p);
                if (!tip.empty()) {
                    ImGui::SetTooltip("%s", tip.c_str());
                    Shown_tooltip() = tip;
                }
            }
            if (st.record_items)
                st.items.push_back({&p, p.name + ".close_box", ImGui::GetItemRectMin(),
                                    ImGui::GetItemRectMax(), {}, false});
        }
    }
    ImGui::End();
}

// ---- built-in views ---------------------------------------------------------

void Notice_view(Panel& p, View_ctx& c) {
    auto& n = static_cast<Show_msg&>(p);
    Text_wrapped(n.msg_txt.text);
    // The same notice more than once: said once, with how often.
    auto alike = c.st.notice_alike.find(&n);
    if (alike != c.st.notice_alike.end() && alike->second > 1) {
        if (auto* g = dynamic_cast<Game_scene*>(&c.app.Current())) {
            ImGui::PushStyleColor(ImGuiCol_Text, col::muted);
            ImGui::TextUnformatted(
                g->text.Format(c.st.texts.ui_notice_times, {num::Int(alike->second)}).c_str());
            ImGui::PopStyleColor();
        }
    }
    ImGui::Dummy(ImVec2(0, c.U(4)));
    const std::string& cap = n.close_btn.caption;
    float bw = std::max(c.U(100), ImGui::CalcTextSize(cap.c_str()).x + c.U(30));
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + ImGui::GetContentRegionAvail().x - bw);
    if (Push_button("##close", cap, ImVec2(bw, 0), Btn::Primary)) {
        Show_msg* np = &n;
        App* app = &c.app;
        Ui_state* sp = &c.st;
        c.Click([app, sp, np] { Close_notices_like(*app, *sp, *np); });
    }
    Note(c, n.close_btn);
}

void No_diam_view(Panel& p, View_ctx& c) {
    auto& t = static_cast<No_diam_tbl&>(p);
    float s = c.U(44);
    ImVec2 a = ImGui::GetCursorScreenPos();
    float x = a.x + (ImGui::GetContentRegionAvail().x - s) * 0.5f;
    Draw_diamond(Dl(), ImVec2(x, a.y), ImVec2(x + s, a.y + s));
    ImGui::Dummy(ImVec2(0, s + c.U(6)));
    Text_wrapped(t.no_diam_msg.text);
    ImGui::Dummy(ImVec2(0, c.U(4)));
    if (Push_button("##close", t.no_diam_close_btn.text, ImVec2(0, 0), Btn::Neutral)) {
        App* app = &c.app;
        Ui_state* sp = &c.st;
        c.Click([app, sp] { Run(*app, *sp, "Messages.Close_no_diam"); });
    }
    ImGui::SameLine();
    if (Push_button("##get", t.no_diam_get_btn.text, ImVec2(0, 0), Btn::Primary)) {
        App* app = &c.app;
        Ui_state* sp = &c.st;
        c.Click([app, sp] { Run(*app, *sp, "Messages.Get_diamonds"); });
    }
}

void Lang_view(Panel& p, View_ctx& c) {
    auto& t = static_cast<Start_lang::Lang_panel&>(p);
    float ih = c.U(26);
    ImVec2 a = ImGui::GetCursorScreenPos();
    Draw_globe(Dl(), a, ImVec2(a.x + ih, a.y + ih), col::accent);
    ImGui::Dummy(ImVec2(ih, ih));
    ImGui::SameLine();
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + (ih - ImGui::GetTextLineHeight()) * 0.5f);
    if (!t.header.text.empty()) {
        ImGui::PushFont(c.st.fonts.bold);
        ImGui::TextUnformatted(t.header.text.c_str());
        ImGui::PopFont();
    } else {
        // Before any language is chosen, the question in a few of them.
        ImGui::TextDisabled("%s", kLanguage_question);
    }
    ImGui::Spacing();
    const int cols = 3;
    float gap = ImGui::GetStyle().ItemSpacing.x;
    float bw = (ImGui::GetContentRegionAvail().x - gap * float(cols - 1)) / float(cols);
    auto* m = dynamic_cast<Menu_scene*>(&c.app.Current());
    int current = m && m->params.lang_selected ? Params::lang : -1;
    for (size_t i = 0; i < t.lang_btns.size(); ++i) {
        Button& b = *t.lang_btns[i];
        if (i % cols) ImGui::SameLine();
        ImGui::PushID(int(i));
        if (Push_button("##lang", b.caption, ImVec2(bw, c.U(40)),
                        int(i) == current ? Btn::Primary : Btn::Neutral))
            c.Click(b);
        Note(c, b);
        ImGui::PopID();
    }
}

// The new-game dialog: the name field has a picture of the character for
// its label (the menu's texts have no word for "name", and the field's
// default is itself a name).
// In a window wide enough the challenges and the scenario stand in a
// column of their own beside the character, the buttons under both.
void New_game_view(Panel& p, View_ctx& c) {
    auto& n = static_cast<New_game_tbl&>(p);
    const std::vector<const Widget*> rules = n.rules.Widgets();
    auto is_rule = [&](const Widget* w) {
        return std::find(rules.begin(), rules.end(), w) != rules.end();
    };
    auto character = [&] {
        {
            Only_shown top(n, [&](Widget* w) {
                return !is_rule(w) && w != &n.name && w != &n.close_btn && w != &n.continue_btn &&
                       w != &n.coach && w != &n.coach_caption;
            });
            Draw_widgets(n, c);
        }
        ImGui::Dummy(ImVec2(0, c.U(6)));
        float ih = ImGui::GetFrameHeight();
        ImVec2 a = ImGui::GetCursorScreenPos();
        Draw_person(Dl(), a, ImVec2(a.x + ih, a.y + ih));
        ImGui::Dummy(ImVec2(ih, ih));
        ImGui::SameLine();
        Draw_widget(n.name, c);
        // The coach in a row of its own: its switch and what it is.
        ImGui::Dummy(ImVec2(0, c.U(2)));
        Draw_widget(n.coach, c);
        ImGui::SameLine();
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted(n.coach_caption.text.c_str());
    };
    auto choices = [&] {
        Only_shown only(n, [&](Widget* w) { return is_rule(w); });
        Draw_widgets(n, c);
    };
    const bool two = ImGui::GetContentRegionAvail().x >= c.U(640);
    if (two && ImGui::BeginTable("##new_game", 2, ImGuiTableFlags_SizingStretchSame)) {
        ImGui::TableNextRow();
        ImGui::TableSetColumnIndex(0);
        ImGui::PushTextWrapPos(0.0f);
        character();
        ImGui::PopTextWrapPos();
        ImGui::TableSetColumnIndex(1);
        ImGui::PushTextWrapPos(0.0f);
        choices();
        ImGui::PopTextWrapPos();
        ImGui::EndTable();
    } else {
        character();
        ImGui::Dummy(ImVec2(0, c.U(4)));
        choices();
    }
    ImGui::Dummy(ImVec2(0, c.U(4)));
    Draw_widget(n.close_btn, c);
    ImGui::SameLine();
    Draw_widget(n.continue_btn, c);
}

// Starting over deletes the saved game: the button says so in the
// warning colour, and names what it starts rather than "continue".
void New_game_warning_view(Panel& p, View_ctx& c) {
    auto& w = static_cast<Game_launcher::Warn_panel&>(p);
    auto* m = dynamic_cast<Menu_scene*>(&c.app.Current());
    Text_wrapped(w.message.text);
    ImGui::Dummy(ImVec2(0, c.U(6)));
    if (Push_button("##close", w.close_btn.caption, ImVec2(0, 0), Btn::Neutral)) c.Click(w.close_btn);
    Note(c, w.close_btn);
    ImGui::SameLine();
    const std::string& start = m && !m->start_lang.new_game.empty() ? m->start_lang.new_game
                                                                   : w.continue_btn.caption;
    if (Push_button("##delete", start, ImVec2(0, 0), Btn::Danger)) c.Click(w.continue_btn);
    Note(c, w.continue_btn);
}

// The window's own settings under the game's: interface scale, colours,
// recording. They go to the preference store at once and take effect at
// the next frame (the recording at the next start).
// A setting's caption, and its control beside it from `label_w` on (or
// below it when label_w is 0).
void Setting_caption(const std::string& caption, float label_w) {
    if (label_w <= 0) {
        ImGui::TextUnformatted(caption.c_str());
        return;
    }
    const float x = ImGui::GetCursorPosX();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(caption.c_str());
    ImGui::SameLine(x + label_w + ImGui::GetStyle().ItemSpacing.x);
}

void Window_settings_view(View_ctx& c, float label_w) {
    Ui_state& st = c.st;
    const Window_text& t = st.texts;
    auto percent = [](float p) { return num::Percent_points(std::round(p)); };
    auto row = [&](const std::string& caption, Dropdown& d, const std::vector<std::string>& items,
                   int current, const std::function<void(int)>& pick) {
        Setting_caption(caption, label_w);
        ImGui::PushID(&d);
        ImGui::SetNextItemWidth(-FLT_MIN);
        ImVec2 box = ImGui::GetCursorScreenPos();
        Note(c, d, {}, box, ImVec2(box.x + ImGui::CalcItemWidth(), box.y + ImGui::GetFrameHeight()));
        const std::string& preview = items[size_t(std::clamp(current, 0, int(items.size()) - 1))];
        if (ImGui::BeginCombo("##own", preview.c_str())) {
            for (size_t i = 0; i < items.size(); ++i) {
                ImGui::PushID(int(i));
                if (ImGui::Selectable(items[i].c_str(), int(i) == current)) {
                    int v = int(i);
                    c.Click([pick, v] { pick(v); });
                }
                Note(c, d, "[" + std::to_string(i) + "]");
                if (int(i) == current) ImGui::SetItemDefaultFocus();
                ImGui::PopID();
            }
            ImGui::EndCombo();
        }
        Focus_ring_last_item(ImGui::GetStyle().FrameRounding);
        Note_focus(c, d);
        ImGui::PopID();
    };
    // Automatic tells what it comes to here.
    std::vector<std::string> scales;
    int scale_at = 0;
    for (size_t i = 0; i < Window_prefs::kScales.size(); ++i) {
        int p = Window_prefs::kScales[i];
        if (p == 0) {
            std::string s = t.ui_scale_auto;
            size_t at = s.find("{0}");
            std::string v = percent(st.auto_zoom * 100.0f);
            scales.push_back(at == std::string::npos ? s + " (" + v + ")" : s.replace(at, 3, v));
        } else {
            scales.push_back(percent(float(p)));
        }
        if (p == st.prefs.scale) scale_at = int(i);
    }
    App* app = &c.app;
    Ui_state* sp = &st;
    row(t.ui_scale, st.own.scale, scales, scale_at, [app, sp](int i) {
        sp->prefs.scale = Window_prefs::kScales[size_t(i)];
        sp->prefs.Write_scale(app->prefs);
    });
    row(t.ui_look, st.own.look, {t.ui_look_standard, t.ui_look_colour_blind, t.ui_look_high_contrast},
        int(st.prefs.look), [app, sp](int i) {
            sp->prefs.look = Look(i);
            sp->prefs.Write_look(app->prefs);
        });
    ImGui::Dummy(ImVec2(0, c.U(2)));
    float sw = c.U(40), sh = c.U(22);
    ImGui::PushID(&st.own.record);
    if (Toggle_switch("##record", st.prefs.record, ImVec2(sw, sh))) {
        c.Click([app, sp] {
            sp->prefs.record = !sp->prefs.record;
            sp->prefs.Write_record(app->prefs);
        });
    }
    Note(c, st.own.record);
    ImGui::PopID();
    ImGui::SameLine();
    ImGui::PushTextWrapPos(0.0f);
    Text_wrapped(t.ui_record);
    ImGui::PushFont(st.fonts.small);
    ImGui::PushStyleColor(ImGuiCol_Text, col::muted);
    Text_wrapped(t.ui_record_note);
    ImGui::PopStyleColor();
    ImGui::PopFont();
    ImGui::PopTextWrapPos();
}

// Volume sliders take effect when let go: the settings file is written
// once per change, not once per frame of a drag. The music follows the knob
// while it moves, so the player hears what they pick.
void Options_view(Panel& p, View_ctx& c) {
    auto& o = static_cast<Options_tbl&>(p);
    static std::map<const Slider*, float> dragging;
    // The settings read as a form: each caption beside its control, when the
    // captions leave the controls room enough; else each above its control.
    const Window_text& t = c.st.texts;
    float label_w = 0;
    const std::string* captions[] = {&o.music_caption.text, &o.sound_caption.text, &t.ui_scale,
                                     &t.ui_look};
    for (const std::string* s : captions)
        label_w = std::max(label_w, ImGui::CalcTextSize(s->c_str()).x);
    if (label_w > ImGui::GetContentRegionAvail().x * 0.4f) label_w = 0;
    auto slider = [&](Label& caption, Slider& s, Sound sound) {
        Setting_caption(caption.text, label_w);
        ImGui::PushID(&s);
        auto it = dragging.find(&s);
        float v = it != dragging.end() ? it->second : s.value;
        std::string pct = num::Percent_points(std::round(v * 100.0f));
        float vw = ImGui::CalcTextSize(num::Percent_points(100).c_str()).x;
        ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x - vw -
                                ImGui::GetStyle().ItemSpacing.x);
        ImGui::SliderFloat("##vol", &v, s.min, s.max, "");
        Note(c, s);
        Focus_ring_last_item(ImGui::GetStyle().FrameRounding);
        if (ImGui::IsItemActive()) {
            dragging[&s] = v;
            if (sound == Sound::Music) c.app.audio.Set_volume(Sound::Music, v);
        }
        if (ImGui::IsItemDeactivated()) {
            dragging.erase(&s);
            c.Put(s, v);
        }
        ImGui::SameLine();
        ImGui::TextUnformatted(pct.c_str());
        ImGui::PopID();
    };
    ImGui::PushFont(c.st.fonts.bold);
    ImGui::PushStyleColor(ImGuiCol_Text, col::navy);
    ImGui::TextUnformatted(o.header.text.c_str());
    ImGui::PopStyleColor();
    ImGui::PopFont();
    ImGui::Spacing();
    slider(o.music_caption, o.music, Sound::Music);
    slider(o.sound_caption, o.sound, Sound::Button);
    Window_settings_view(c, label_w);
    // The coach on the game screen, and its tour from the start.
    ImGui::Dummy(ImVec2(0, c.U(2)));
    Draw_widget(o.coach, c);
    ImGui::SameLine();
    ImGui::PushTextWrapPos(0.0f);
    Text_wrapped(o.coach_caption.text);
    ImGui::PopTextWrapPos();
    Draw_widget(o.coach_again_btn, c);
    ImGui::Dummy(ImVec2(0, c.U(4)));
    // The last row: the three pages the settings lead to and the way out,
    // four abreast when their captions fit, else two and two, so that the
    // dialog keeps its Close in sight on a small window.
    const float gap = ImGui::GetStyle().ItemSpacing.x, avail = ImGui::GetContentRegionAvail().x;
    Button* row[] = {&o.rate_btn, &o.credits_btn, &o.language_btn, &o.close_btn};
    int across = 4;
    for (Button* b : row)
        if (Button_width(b->caption) > (avail - gap * 3) / 4) across = 2;
    const float bw = (avail - gap * float(across - 1)) / float(across);
    for (int i = 0; i < 4; ++i) {
        if (i % across) ImGui::SameLine();
        ImGui::PushID(i);
        const Btn kind = row[i] == &o.close_btn ? Btn::Neutral : Btn::Primary;
        if (Push_button("##opt", row[i]->caption, ImVec2(bw, 0), kind)) c.Click(*row[i]);
        Note(c, *row[i]);
        ImGui::PopID();
    }
}

// The end of a life and the rate request: stars above the texts.
void Stars_view(Panel& p, View_ctx& c) {
    float s = c.U(30), gap = c.U(6);
    int n = p.name == "win_msg" ? 3 : 5;
    ImVec2 a = ImGui::GetCursorScreenPos();
    float x = a.x + (ImGui::GetContentRegionAvail().x - float(n) * s - float(n - 1) * gap) * 0.5f;
    for (int i = 0; i < n; ++i)
        Draw_star(Dl(), ImVec2(x + float(i) * (s + gap), a.y),
                  ImVec2(x + float(i) * (s + gap) + s, a.y + s), true);
    ImGui::Dummy(ImVec2(0, s + c.U(6)));
    Draw_widgets(p, c);
    if (p.name != "rate_tbl" || c.st.texts.ui_not_now.empty()) return;
    // A question in the middle of a game may wait: asked again a year on.
    ImGui::SameLine();
    if (Push_button("##later", c.st.texts.ui_not_now, ImVec2(0, 0), Btn::Neutral)) {
        App* app = &c.app;
        Ui_state* sp = &c.st;
        c.Click([app, sp] { Run(*app, *sp, "Scene_manager.Rate_later"); });
    }
    if (c.st.record_items)
        c.st.items.push_back({&p, "rate_tbl.later_btn", ImGui::GetItemRectMin(),
                              ImGui::GetItemRectMax(), {}, false});
}


// The notices as the window shows them: identical ones folded into the
// first of them (Ui_state::notice_alike counts them), and the oldest left
// out of a column that would not fit its room, told in one line above it.
const char* const kMore_notices_id = "##more_notices";

struct Notice_column {
    float height = 0;               // of the whole column, the line of the left-out included
    float more_h = 0;               // of that line
    std::vector<Show_msg*> hidden;  // the first notice of each folded group left out
    bool Hides(const Panel* p) const {
        return std::find(hidden.begin(), hidden.end(), p) != hidden.end();
    }
};

Notice_column Fold_notices(const std::vector<Open_window>& wins, Ui_state& st, float room) {
    Notice_column col;
    st.notice_alike.clear();
    std::map<std::string, const Panel*> first_of;
    std::vector<Show_msg*> groups;
    for (const Open_window& w : wins) {
        if (!w.notice) continue;
        auto* n = static_cast<Show_msg*>(w.panel);
        auto [it, fresh] = first_of.emplace(n->msg_txt.text, n);
        if (fresh) {
            groups.push_back(n);
            st.notice_alike[n] = 1;
        } else {
            ++st.notice_alike[it->second];
        }
    }
    const float gap = st.U(2);
    for (Show_msg* n : groups) col.height += Last_height(*n, st.U(130)) + gap;
    // The newest stay; the oldest make way, one at least staying.
    const float more_h = std::max(st.U(48), Window_size(kMore_notices_id).y);
    for (size_t i = 0;
         i + 1 < groups.size() && col.height + (col.hidden.empty() ? 0 : more_h) > room; ++i) {
        col.height -= Last_height(*groups[i], st.U(130)) + gap;
        col.hidden.push_back(groups[i]);
    }
    if (!col.hidden.empty()) {
        col.more_h = more_h;
        col.height += more_h + gap;
    }
    return col;
}

// "Older notices: 3" and a button that closes them, over the column.
void Draw_more_notices(const Notice_column& col, float cx, float y, View_ctx& c) {
    Ui_state& st = c.st;
    int n = 0;
    for (const Show_msg* m : col.hidden) n += st.notice_alike[m];
    auto* g = dynamic_cast<Game_scene*>(&c.app.Current());
    if (!g) return;
    const std::string line = g->text.Format(st.texts.ui_more_notices, {num::Int(n)});
    ImGui::SetNextWindowPos(ImVec2(cx, y), ImGuiCond_Always, ImVec2(0.5f, 0.0f));
    ImGui::SetNextWindowSize(ImVec2(Window_width(*col.hidden.front(), st), 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(st.U(14), st.U(8)));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, col::soft_card);
    ImGui::PushStyleColor(ImGuiCol_Border, col::soft_edge);
    ImGui::Begin(kMore_notices_id, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize |
                     ImGuiWindowFlags_NoFocusOnAppearing);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(line.c_str());
    const std::string& cap = st.texts.ui_close_all;
    ImGui::SameLine(
        std::max(ImGui::GetCursorPosX(), ImGui::GetWindowContentRegionMax().x - Button_width(cap)));
    if (Push_button("##close_all", cap, ImVec2(0, 0), Btn::Neutral)) {
        App* app = &c.app;
        Ui_state* sp = &st;
        std::vector<Show_msg*> hidden = col.hidden;
        c.Click([app, sp, hidden] {
            auto* gs = dynamic_cast<Game_scene*>(&app->Current());
            if (!gs) return;
            // Only those still open: a notice may have gone since the frame.
            for (Show_msg* m : hidden)
                for (const auto& open : gs->msg.notices)
                    if (open.get() == m) {
                        Close_notices_like(*app, *sp, *m);
                        break;
                    }
        });
    }
    if (st.record_items)
        st.items.push_back({col.hidden.front(), "msg_more.close_all", ImGui::GetItemRectMin(),
                            ImGui::GetItemRectMax(), {}, false});
    ImGui::End();
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar();
}

void Sync_scene(App& app, Ui_state& st) {
    const Scene* sc = &app.Current();
    if (sc == st.scene && app.Scene_index() == st.scene_index) return;
    st.scene = sc;
    st.scene_index = app.Scene_index();
    st.order.clear();
    st.appeared.clear();
    st.flashes.clear();
    st.toast.clear();
    st.help_open.clear();
    st.content_h.clear();
    st.page = nullptr;
    st.news_log = st.start_log;
    st.tab = -1;
    if (app.Scene_index() == App::kGame) Select_tab(app, st, st.start_tab);
}

}  // namespace

void Set_screen(Ui_state& st, int w, int h) {
    st.view = ImVec2(float(std::max(w, 1)), float(std::max(h, 1)));
    st.res.Start(w, h);
    const Res_scale& r = st.res.scale;
    // The reference canvas, stretched by the container's scales, fits the
    // window along whichever axis is tighter.
    float sx = st.view.x / float(r.ref_width) * r.scale_x;
    float sy = st.view.y / float(r.ref_height) * r.scale_y;
    st.scale = std::max(0.5f, std::min({sx, sy, std::max(1.0f, st.zoom) * kUnit_at_100}));
}

void Register_builtin_views() {
    Register_view("msg_tbl", Notice_view);
    Register_view("no_diam_tbl", No_diam_view);
    Register_view("lang_tbl", Lang_view);
    Register_view("Options_tbl", Options_view);
    Register_view("new_game_war", New_game_warning_view);
    Register_view("New_game_tbl", New_game_view);
    Register_view("rate_tbl", Stars_view);
    Register_trade_views();
    Register_history_views();
    Register_play_on_views();
    Register_lives_views();
}

void Select_tab(App& app, Ui_state& st, int tab) {
    auto* g = dynamic_cast<Game_scene*>(&app.Current());
    if (!g) return;
    tab = std::clamp(tab, 0, Tab_names::kTabs - 1);
    Panel* old = st.tab >= 0 ? g->tab_panels[size_t(st.tab)] : nullptr;
    Panel* now = g->tab_panels[size_t(tab)];
    if (old && old != now && old->shown) Hide(app, st, *old);
    if (st.tab != tab) st.focus_page = 2;
    st.tab = tab;
    if (now && !now->shown) Show(app, st, *now);
}

std::vector<Open_window> Open_windows(App& app, Ui_state& st) {
    Scene& sc = app.Current();
    auto screens = Screen_panels(app);
    std::vector<Panel*> cands;
    std::set<const Panel*> seen;
    auto add = [&](Panel* p, auto& self) -> void {
        if (!p || !seen.insert(p).second) return;
        cands.push_back(p);
        for (Panel* ch : p->children) self(ch, self);
    };
    for (const auto& [name, p] : sc.commands.Panels()) add(p, add);
    for (const Panel* s : screens)  // the screens' own dialogs, registered or not
        for (Panel* ch : s->children) add(ch, add);
    if (auto* g = dynamic_cast<Game_scene*>(&sc)) {
        add(&g->msg.no_diam_tbl, add);
        for (auto& n : g->msg.notices) add(n.get(), add);
    }
    std::vector<Panel*> open;
    std::set<const Panel*> open_set;
    for (Panel* p : cands)
        if (!screens.count(p) && p->Visible()) {
            open.push_back(p);
            open_set.insert(p);
        }
    auto depth = [&](const Panel* p) {
        int d = 0;
        for (const Panel* q = p->parent; q; q = q->parent) d += open_set.count(q) ? 1 : 0;
        return d;
    };
    std::erase_if(st.order, [&](const Panel* p) { return !open_set.count(p); });
    std::vector<Panel*> fresh;
    for (Panel* p : open)
        if (std::find(st.order.begin(), st.order.end(), p) == st.order.end()) fresh.push_back(p);
    // Opened together: the outer window first, the one opened from it on top.
    std::stable_sort(fresh.begin(), fresh.end(),
                     [&](Panel* a, Panel* b) { return depth(a) < depth(b); });
    st.appeared.clear();
    for (Panel* p : fresh) {
        st.order.push_back(p);
        st.appeared.push_back(p);
    }
    std::vector<Open_window> out;
    for (const Panel* o : st.order)
        for (Panel* p : open)
            if (p == o) out.push_back({p, dynamic_cast<Show_msg*>(p) != nullptr, depth(p)});
    // Notices lie above every dialog: they answer what was just pressed.
    std::stable_partition(out.begin(), out.end(), [](const Open_window& w) { return !w.notice; });
    return out;
}

double Seconds_to_change(const Ui_state& st) {
    if (!ImGui::GetCurrentContext()) return Scheduler::never;
    double next = Scheduler::never;
    if (!st.toast.empty() && st.toast_until > ImGui::GetTime())
        next = st.toast_until - ImGui::GetTime();
    // A run's next week.
    if (st.play_on_due >= 0)
        next = std::min(next, std::max(0.0, st.play_on_due - ImGui::GetTime()));
    return next;
}

bool Animating(App& app, const Ui_state& st) {
    return app.sched.Animating() || app.Loading() ||
           (ImGui::GetCurrentContext() && ImGui::GetTime() < st.flash_until);
}

void Draw_app(App& app, Ui_state& st) {
    Sync_scene(app, st);
    Play_on_tick(app, st);
    // The window's own texts follow the language the game reads (a change
    // of language takes effect after the frame that asked for it).
    st.texts.Follow(app.opt.resources, Params::lang);
    st.items.clear();
    st.focused.clear();
    Cut_texts().clear();
    Shown_tooltip().clear();
    View_ctx c{app, st};
    Scene& sc = app.Current();
    auto* game = dynamic_cast<Game_scene*>(&sc);
    // The coach points at a control by where it is drawn: with a card up,
    // the frame notes its controls' places as the probe does.
    const bool probe_items = st.record_items;
    if (game && Coach_frame(*game)) st.record_items = true;
    auto wins = Open_windows(app, st);
    bool modal =
        std::any_of(wins.begin(), wins.end(), [](const Open_window& w) { return !w.notice; });
    if (auto* m = dynamic_cast<Menu_scene*>(&sc))
        Draw_menu(*m, c);
    else if (auto* g = dynamic_cast<Game_scene*>(&sc))
        Draw_game(*g, c);
    else if (auto* t = dynamic_cast<Tutorial_scene*>(&sc))
        Draw_tutorial(*t, c);
    // The stacking is ours: the sheet, then the dialogs in the order they
    // opened, the notices over them.
    std::vector<std::string> stack;
    if (modal) {
        if (Modal_sheet(st)) {
            App* ap = &app;
            Ui_state* sp = &st;
            c.Defer([ap, sp] { Handle_key(*ap, *sp, Key::Close_top, 0); });
        }
        stack.push_back(kSheet_id);
    }
    // Dialogs in the middle of the room below the status bar, a window
    // opened from another a little lower. Notices answer what was just
    // pressed: over a usable screen they stand in a column in the middle;
    // over a dialog the game waits on they stack above it, never on its
    // text or its buttons.
    float top = st.U(6), bottom = st.view.y - st.U(6);
    if (game) {
        top += st.U(kStatusH);
        bottom -= Coach_room(*game, st);
    }
    float gap = st.U(2);
    // Over the game screen the notices stand over its page, clear of the
    // next-move button beside it.
    const float notice_x = game && st.page_max.x > st.page_min.x
                               ? (st.page_min.x + st.page_max.x) * 0.5f
                               : st.view.x * 0.5f;
    Notice_column col = Fold_notices(wins, st, bottom - top);
    float ny = std::max(top, top + (bottom - top - col.height) * 0.5f);
    // A dialog keeps its place when a notice opens (its controls stay under
    // the pointer): the notices stand in the room above it, else below it,
    // and only when neither has room over its top.
    const float dialogs_top = top;
    if (modal) {
        float lo = bottom, hi = top;
        for (const Open_window& w : wins) {
            if (w.notice) continue;
            const float off = st.U(18) * float(w.depth), room = bottom - (top + off);
            const float h = std::min(Last_height(*w.panel, room * 0.6f), room);
            lo = std::min(lo, top + off + (room - h) * 0.5f);
            hi = std::max(hi, top + off + (room + h) * 0.5f);
        }
        if (col.height + gap <= lo - top)
            ny = lo - gap - col.height;
        else if (col.height + gap <= bottom - hi)
            ny = hi + gap;
        else
            ny = top;
    }
    if (!col.hidden.empty()) {
        Draw_more_notices(col, notice_x, ny, c);
        stack.push_back(kMore_notices_id);
        ny += col.more_h + gap;
    }
    for (const Open_window& w : wins) {
        bool focus =
            std::find(st.appeared.begin(), st.appeared.end(), w.panel) != st.appeared.end();
        if (w.notice) {
            if (!st.notice_alike.count(w.panel) || col.Hides(w.panel)) continue;
            float h = Last_height(*w.panel, st.U(130));
            Draw_window(*w.panel, notice_x, ny, bottom, 0.0f, c, focus);
            ny += h + gap;
        } else {
            float off = st.U(18) * float(w.depth);
            Draw_window(*w.panel, st.view.x * 0.5f + off, dialogs_top + off, bottom, 0.5f, c,
                        focus);
        }
        stack.push_back(Window_id(*w.panel));
    }
    // The coach's card over them all, in its band under the page.
    if (game)
        if (std::string id = Draw_coach(*game, c); !id.empty()) stack.push_back(id);
    Stack_windows(stack);
    if (game) Draw_coach_ring(*game, c);
    st.record_items = probe_items;
    // The last window over the game screen gone: the page has the cursor back.
    if (st.had_windows && wins.empty() && dynamic_cast<Game_scene*>(&sc))
        st.focus_page = std::max(st.focus_page, 1);
    st.had_windows = !wins.empty();
    auto actions = std::move(st.actions);
    st.actions.clear();
    if (!actions.empty()) ++st.acted;
    for (auto& f : actions) f();
}

bool Handle_key(App& app, Ui_state& st, Key k, int tab) {
    Sync_scene(app, st);
    auto wins = Open_windows(app, st);
    bool modal =
        std::any_of(wins.begin(), wins.end(), [](const Open_window& w) { return !w.notice; });
    Scene& sc = app.Current();
    auto* game = dynamic_cast<Game_scene*>(&sc);
    auto* tut = dynamic_cast<Tutorial_scene*>(&sc);
    // Nothing is there to press while a saved game is read.
    if (game && game->loader.load_screen.shown) return true;
    if (k == Key::Close_top) {
        if (wins.empty()) {
            if (tut) Press(app, st, tut->tutorial_manage.menu_btn);
            return tut != nullptr;
        }
        Panel& top = *wins.back().panel;
        if (Waits_for_answer(app, top)) return true;
        app.audio.Play(Sound::Button);
        Close_window(app, st, top);
        return true;
    }
    // In a dialog the keys are the dialog's (Tab moves between its fields).
    if (modal) return false;
    if (tut) {
        if (k == Key::Next_move || k == Key::Tab_next) {
            Press(app, st, tut->tutorial_manage.next_btn);
            return true;
        }
        return false;
    }
    if (!game) return false;
    switch (k) {
        case Key::Next_move:
            app.audio.Play(Sound::Button);
            Next_move(app, st);
            break;
        case Key::Tab:
            Select_tab(app, st, tab);
            break;
        case Key::Tab_next:
            Select_tab(app, st, (st.tab + 1) % Tab_names::kTabs);
            break;
        case Key::Tab_prev:
            Select_tab(app, st, (st.tab + Tab_names::kTabs - 1) % Tab_names::kTabs);
            break;
        default:
            return false;
    }
    return true;
}

}  // namespace ui
