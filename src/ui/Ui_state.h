#pragma once
// What the window remembers between frames: the scale, the fonts, the active
// tab, the stacking order of open windows, and the clicks of this frame that
// run once drawing is done.
#include <imgui.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "menu/Res_scaler.h"
#include "platform/Ui_model.h"
#include "text/Window_text.h"
#include "ui/Theme.h"
#include "ui/Window_prefs.h"

class Panel;
class Scene;

namespace ui {

class Recorder;

struct Ui_state {
    Fonts fonts;
    Res_scaler res;
    float scale = 1;         // pixels per reference unit
    ImVec2 view{1280, 768};  // the window in pixels
    // The interface scale asked for (1 is 100 %). The layout grows with it
    // as long as the window holds the reference canvas at that size; a
    // smaller window caps it, so nothing ever leaves its card.
    float zoom = 1;
    float auto_zoom = 1;  // what "automatic" gives on this display
    Window_prefs prefs;   // the window's settings in use
    Window_text texts;    // their names, in the player's language
    // The settings' controls: the window's, not the game's, so a recording
    // leaves them out; named for the window test's probe file.
    struct Window_settings : Widget_group {
        Dropdown scale{this, "ui_scale"};
        Dropdown look{this, "ui_look"};
        Toggle record{this, "ui_record"};
    } own;
    Recorder* recorder = nullptr;  // what the player does goes here, when recording

    // The page takes the keyboard's cursor at the next frame: 1 back to
    // where it was (a dialog over it closed), 2 afresh (a new page).
    int focus_page = 0;
    bool had_windows = false;  // windows were open over the screen last frame
    bool sheet_pressed = false;  // the mouse went down on the sheet under the dialogs
    const Panel* page = nullptr;  // the panel on the game screen's page
    ImVec2 page_min, page_max;    // where the page's card is, in window pixels
    const Panel* nav_init = nullptr;  // a window just opened: its first control takes the cursor
    int start_tab = 0;       // the tab a game screen opens on
    bool start_log = false;  // …showing the news tab's message log
    int tab = 0;
    bool news_log = false;  // the news tab shows the message log

    // The scene the state belongs to; a new scene starts afresh.
    const Scene* scene = nullptr;
    int scene_index = -1;
    // Open windows, bottom to top. Only compared with live panels, never
    // dereferenced: a notice may be gone by the next frame.
    std::vector<const Panel*> order;
    std::vector<const Panel*> appeared;  // opened this frame: they take focus

    // Clicks and value changes wait until the frame is drawn: they may close
    // or rebuild the very panel being drawn.
    std::vector<std::function<void()>> actions;
    int acted = 0;  // counts the frames whose clicks ran: the picture will change
    std::set<const void*> help_open;  // the explanations unfolded by their "?"
    // Identical notices open at once are drawn as one: the one drawn, with
    // how many it stands for (set every frame).
    std::map<const Panel*, int> notice_alike;
    // The height each window's content took in its last frame.
    std::map<const Panel*, float> content_h;

    // The status bar's figures as last drawn, and when each last changed:
    // a changed figure glows for a moment.
    struct Flash {
        std::string value;
        double since = -1e9;
        bool rose = false;
    };
    std::map<std::string, Flash> flashes;
    double flash_until = 0;  // ImGui's clock when the last glow ends

    // A short notice that something happened ("Quantix: Buy: 20 for
    // 1,200"), shown on the game screen until `toast_until` on ImGui's clock.
    std::string toast;
    double toast_until = 0;
    // A run of Play on: when its next week is due on ImGui's clock; -1
    // while none runs.
    double play_on_due = -1;
    bool toast_warning = false;  // something went wrong, not something done
    void Toast(std::string text, double seconds = 4.0, bool warning = false) {
        toast = std::move(text);
        toast_until = ImGui::GetTime() + seconds;
        toast_warning = warning;
    }

    // Where each widget was drawn in the last frame, when asked for (the
    // tests, and the probe file a window test reads): the widget, its name
    // as "panel.widget" (a drop-down's items as "panel.widget[i]") and its
    // rectangle in window pixels.
    struct Item {
        const void* widget;
        std::string name;
        ImVec2 min, max;
        // What it says (a label's text, a button's caption), and whether
        // it takes no click now.
        std::string text;
        bool disabled = false;
    };
    bool record_items = false;
    std::vector<Item> items;
    std::string focused;  // the item under the keyboard's or the pad's cursor, by that name
    std::string panel_name;  // the panel being drawn
    // The coach's card: the height it took last frame, and its line of the
    // probe file ("coach STEP CONTROL HINT", what the ring goes round).
    float coach_h = 0;
    std::string coach_probe;
    // The control in the ring: where it is drawn out of its window's sight,
    // the window scrolls to it (once a frame).
    std::string coach_target;
    bool coach_scrolled = false;

    float U(float ref) const { return ref * scale; }
};

}  // namespace ui
