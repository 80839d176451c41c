// The window's views drawn headless: an ImGui context with a built font
// atlas and no backend, over the real scenes and the shipped texts.
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "console/Console.h"
#include "core/Game_config.h"
#include "persistence/Params.h"
#include "scenes/App.h"
#include "scenes/Game_scene.h"
#include "scenes/Menu_scene.h"
#include "scenes/Tutorial_scene.h"
#include "ui/Draw.h"
#include "ui/Input.h"
#include "ui/Panel_view.h"
#include "ui/Play_on_view.h"
#include "ui/Recorder.h"
#include "ui/Screens.h"
#include "ui/Sdl_audio.h"
#include "ui/Window.h"

namespace {

std::filesystem::path Fresh(const std::string& tag) {
    static int n = 0;
    auto d = std::filesystem::temp_directory_path() /
             ("wf-ui-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    std::filesystem::remove_all(d);
    std::filesystem::create_directories(d);
    return d;
}

App_options Options(const std::filesystem::path& dir) {
    App_options o;
    o.data_dir = dir;
    o.resources = WF_SOURCE_ASSETS;
    o.config = Game_config::Default_path();
    o.seed = 7;
    return o;
}

// A panel with one of every widget, lines and a picture of each kind.
struct Sampler : Panel {
    Sampler() : Panel("Sampler") {}
    Label head{this, "head"};
    Label good{this, "good"}, bad{this, "bad"};
    Button act{this, "act"}, close_btn{this, "close_btn"}, off{this, "off"};
    Slider amount{this, "amount"};
    Dropdown pick{this, "pick"};
    Toggle flag{this, "flag"};
    Text_field name{this, "name"};
    Progress_bar bar{this, "bar"};
    Image car{this, "car"}, house{this, "house"}, star{this, "star"}, up{this, "up"},
        down{this, "down"}, gem{this, "gem"}, unknown{this, "unknown"};
    Chart chart{this, "chart"};
    struct Line : Widget_group {
        Label what{this, "what"};
        Image arrow{this, "arrow"};
        Button sell{this, "sell"};
    };
    List<Line> lines{this, "lines"};
    Label hidden{this, "hidden"};
    struct Dialog : Panel {
        explicit Dialog(Panel* p) : Panel("Sampler_dialog", p) {}
        Label text{this, "text"};
        Button close_btn{this, "close_btn"};
    } dialog{this};
};

class Ui_fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Params::Reset_class_values();
        dir = Fresh("views");
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        // As the window has it: the keyboard reaches lists and dialogs.
        ImGui::GetIO().ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
        ui::Map_sdl_keys(ImGui::GetIO());
        st.record_items = true;
        ui::Register_builtin_views();
        Resize(1280, 768);
        app = std::make_unique<App>(Options(dir), shell, audio);
    }
    void TearDown() override {
        app.reset();
        ImGui::DestroyContext();
        std::filesystem::remove_all(dir);
    }
    void Resize(int w, int h) {
        ui::Set_screen(st, w, h);
        ui::Build_fonts(st.fonts, ui::Find_font("", false), ui::Find_font("", true), st.scale);
        ui::Apply_style(st.scale);
        ImGui::GetIO().DisplaySize = st.view;
    }
    // Draws frames as the window would; returns the vertices of the last.
    int Frame(int frames = 2) {
        int verts = 0;
        for (int i = 0; i < frames; ++i) {
            ImGuiIO& io = ImGui::GetIO();
            io.DeltaTime = 1.0f / 60.0f;
            app->Frame(1.0 / 60.0);
            app->Pump();
            ImGui::NewFrame();
            ui::Draw_app(*app, st);
            ImGui::Render();
            verts = ImGui::GetDrawData()->TotalVtxCount;
        }
        return verts;
    }
    void Call(const std::string& op, const Commands::Args& a = {}) {
        const Commands::Op* o = app->Current().commands.Find(op);
        ASSERT_NE(o, nullptr) << op;
        o->run(a);
        for (int i = 0; i < 8 && app->Loading(); ++i) app->Pump();
    }
    void Start_game() {
        Call("Start_lang.Set_lang", {"0"});
        Call("Start_lang.Close_warning");
        Call("Game_launcher.New_game");
        ASSERT_EQ(app->Scene_index(), App::kGame);
    }
    Game_scene& G() { return static_cast<Game_scene&>(app->Current()); }
    Menu_scene& M() { return static_cast<Menu_scene&>(app->Current()); }
    // Where the last frame drew a widget ("panel.widget", or "panel.widget[i]"
    // for item i of a drop-down's open list); null when it was not drawn.
    const ui::Ui_state::Item* Item(const std::string& name) {
        for (const auto& it : st.items)
            if (it.name == name) return &it;
        return nullptr;
    }
    // A click of the left button in the middle of a widget, as the player
    // makes it: move there, press, release, each seen in a frame.
    void Click(const std::string& name) {
        const ui::Ui_state::Item* it = Item(name);
        ASSERT_NE(it, nullptr) << name << " is not on screen";
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = ImVec2((it->min.x + it->max.x) * 0.5f, (it->min.y + it->max.y) * 0.5f);
        Frame(1);
        io.MouseDown[0] = true;
        Frame(1);
        io.MouseDown[0] = false;
        Frame(3);  // as the window does: until what the click opened has settled
    }
    // Hands queued window events to ImGui as the window does, a frame at a
    // time, with the game's shortcuts listening.
    void Feed(ui::Input_queue& q) {
        for (int i = 0; i < 1000 && !q.Empty(); ++i) {
            q.Feed(ImGui::GetIO(), [this](const SDL_Event& e) {
                return e.type == SDL_KEYDOWN && ui::Shortcut_key(*app, st, e.key);
            });
            q.Apply(ImGui::GetIO());
            Frame(1);
        }
        Frame(3);
    }
    std::vector<std::string> Open_names() {
        std::vector<std::string> out;
        for (const auto& w : ui::Open_windows(*app, st)) out.push_back(w.panel->name);
        return out;
    }

    std::filesystem::path dir;
    Recording_shell shell;
    Audio audio;
    std::unique_ptr<App> app;
    ui::Ui_state st;
};

SDL_Event Key(SDL_Scancode sc, SDL_Keycode sym, bool down, Uint16 mod = KMOD_NONE,
              bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.type = e.type;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = sc;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

void Press(ui::Input_queue& q, SDL_Scancode sc, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    q.Push(Key(sc, sym, true, mod));
    q.Push(Key(sc, sym, false, mod));
}

SDL_Event Text(const char* t) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", t);
    return e;
}

TEST_F(Ui_fixture, FontCoversEveryShippedAlphabet) {
    ASSERT_FALSE(st.fonts.fallback) << "DejaVu Sans is part of the game's dependencies";
    for (ImWchar c :
         {ImWchar(0x0416), ImWchar(0x0457), ImWchar(0x011F), ImWchar(0x0131), ImWchar(0x015F),
          ImWchar(0x02BB), ImWchar(0x02BC), ImWchar(0x00E7), ImWchar(0x0142), ImWchar(0x2026)})
        EXPECT_NE(st.fonts.regular->FindGlyphNoFallback(c), nullptr) << std::hex << int(c);
}

// Played in English, a game still shows a Cyrillic or Polish name and the
// news lines saved before the language was changed.
TEST_F(Ui_fixture, AnAtlasForOneLanguageDrawsTheLettersOfEveryOther) {
    ui::Fonts f;
    ui::Build_fonts(f, ui::Find_font("", false), ui::Find_font("", true), 1.0f, WF_SOURCE_ASSETS,
                    0);
    ASSERT_NE(f.regular, nullptr);
    for (ImWchar c : {ImWchar(0x0416), ImWchar(0x0457), ImWchar(0x0142), ImWchar(0x011F),
                      ImWchar(0x02BB), ImWchar(0x00E9)})
        EXPECT_NE(f.regular->FindGlyphNoFallback(c), nullptr) << std::hex << int(c);
    // Back to the fixture's own atlas.
    ui::Build_fonts(st.fonts, ui::Find_font("", false), ui::Find_font("", true), st.scale);
}

TEST_F(Ui_fixture, MenuInEveryState) {
    // First start: only the language panel, which Escape cannot dismiss.
    EXPECT_GT(Frame(), 0);
    EXPECT_EQ(Open_names(), std::vector<std::string>{"lang_tbl"});
    ui::Handle_key(*app, st, ui::Key::Close_top);
    EXPECT_EQ(Open_names(), std::vector<std::string>{"lang_tbl"});

    Call("Start_lang.Set_lang", {"1"});  // Russian
    Frame();
    EXPECT_EQ(Open_names(), std::vector<std::string>{"local_save_warn"});
    auto& m = static_cast<Menu_scene&>(app->Current());
    EXPECT_EQ(m.menu.new_game_btn.caption, "\u041d\u043e\u0432\u0430\u044f \u0438\u0433\u0440\u0430");
    for (const char* p : {"New_game_tbl", "new_game_war", "no_saves", "loading", "Options_tbl",
                          "authors_txt", "lang_tbl"}) {
        SCOPED_TRACE(p);
        app->Current().commands.Find_panel(p)->Show();
        EXPECT_GT(Frame(), 0);
        app->Current().commands.Find_panel(p)->Hide();
    }
    // Escape closes the top window through its own close button.
    m.options_tbl.Show();
    Frame();
    m.authors.Show();
    Frame();
    EXPECT_EQ(Open_names().back(), "authors_txt");
    ui::Handle_key(*app, st, ui::Key::Close_top);
    EXPECT_FALSE(m.authors.shown);
    EXPECT_TRUE(m.options_tbl.shown);
    Resize(800, 480);
    EXPECT_GT(Frame(), 0);
}

TEST_F(Ui_fixture, GameScreenTabsWindowsAndShortcuts) {
    Start_game();
    Sampler sampler;
    bool custom_drawn = false;
    ui::Register_view("Sampler_dialog", [&](Panel& p, ui::View_ctx& c) {
        custom_drawn = true;
        ui::Draw_widgets(p, c);
    });
    auto& g = G();
    g.tab_panels[Tab_names::Skills] = &sampler;
    sampler.head.text = "Sampler";
    sampler.head.heading = true;
    sampler.good.text = "up";
    sampler.good.color = 1;
    sampler.bad.text = "down";
    sampler.bad.color = -1;
    sampler.bad.same_line = true;
    sampler.act.caption = "Act";
    sampler.act.tooltip = "does it";
    sampler.off.caption = "Off";
    sampler.off.interactable = false;
    sampler.amount.max = 1000;
    sampler.pick.options = {"Ж", "ğ", "ʻ"};
    sampler.car.kind = "car";
    sampler.car.index = 10;
    sampler.house.kind = "house";
    sampler.house.index = 9;
    sampler.star.kind = "star";
    sampler.up.kind = "arrow_up";
    sampler.down.kind = "arrow_down";
    sampler.gem.kind = "diamond";
    sampler.unknown.kind = "no such picture";
    sampler.chart.data.Set("price", {1, 3, 2, 5, 4});
    sampler.hidden.text = "never drawn";
    sampler.hidden.visible = false;
    for (int i = 0; i < 3; ++i) {
        auto& l = sampler.lines.Add();
        l.what.text = "line " + std::to_string(i);
        l.arrow.kind = i % 2 ? "arrow_down" : "arrow_up";
        l.sell.caption = "Sell";
    }

    for (int t = 0; t < Tab_names::kTabs; ++t) {
        SCOPED_TRACE(Tab_names::tab_ids[size_t(t)]);
        ui::Handle_key(*app, st, ui::Key::Tab, t);
        EXPECT_EQ(st.tab, t);
        EXPECT_GT(Frame(), 0);
    }
    // The tab bar opens and closes the tab's own panel.
    ui::Select_tab(*app, st, Tab_names::Skills);
    EXPECT_TRUE(sampler.shown);
    ui::Handle_key(*app, st, ui::Key::Tab_next);
    EXPECT_FALSE(sampler.shown);
    ui::Handle_key(*app, st, ui::Key::Tab_prev);
    EXPECT_TRUE(sampler.shown);
    sampler.dialog.Show();
    Frame();
    EXPECT_TRUE(custom_drawn);
    EXPECT_EQ(Open_names(), std::vector<std::string>{"Sampler_dialog"});
    sampler.dialog.close_btn.on_click = [&] { sampler.dialog.Hide(); };
    ui::Handle_key(*app, st, ui::Key::Close_top);
    EXPECT_FALSE(sampler.dialog.shown);

    // The news tab's two pages, with lines in both.
    ui::Select_tab(*app, st, Tab_names::News);
    g.V.news_cont = {"good", "bad", "plain"};
    g.V.news_colors = {1, -1, 0};
    g.msg.Log_msg("a line of the log");
    g.msg.Log_msg("");
    Frame();
    st.news_log = true;
    EXPECT_GT(Frame(), 0);

    // Notices stack over a usable screen; each closes alone, newest first by Escape.
    g.msg.Standart_msg("first");
    g.msg.Standart_msg("second");
    Frame();
    EXPECT_EQ(Open_names(), (std::vector<std::string>{"msg_tbl", "msg_tbl"}));
    int turns = g.scene_manager.turns_played;
    ui::Handle_key(*app, st, ui::Key::Next_move);
    EXPECT_EQ(g.scene_manager.turns_played, turns + 1);
    ui::Handle_key(*app, st, ui::Key::Close_top);
    ASSERT_EQ(g.msg.notices.size(), 1u);
    EXPECT_EQ(g.msg.notices[0]->msg_txt.text, "first");
    Frame();

    // Dialogs of the game: each drawn, and while one is open no turn is played.
    g.msg.No_diam_msg();
    g.scene_manager.bank_msg.Show();
    g.scene_manager.bank_msg.confirm.Show();
    g.scene_manager.rate_tbl.Show();
    g.bus_manager.bus_warn.Show();
    EXPECT_GT(Frame(), 0);
    turns = g.scene_manager.turns_played;
    ui::Handle_key(*app, st, ui::Key::Next_move);
    EXPECT_EQ(g.scene_manager.turns_played, turns);
    // Notices stay above every dialog, so Escape takes them first.
    EXPECT_EQ(Open_names().back(), "msg_tbl");
    ui::Handle_key(*app, st, ui::Key::Close_top);
    EXPECT_TRUE(g.msg.notices.empty());
    g.scene_manager.win_msg.Show();
    Frame();
    EXPECT_EQ(Open_names().back(), "win_msg");
    ui::Handle_key(*app, st, ui::Key::Close_top);  // the end of a life is answered by its buttons
    EXPECT_TRUE(g.scene_manager.win_msg.shown);
    Resize(800, 480);
    EXPECT_GT(Frame(), 0);
    Resize(2400, 1080);
    EXPECT_GT(Frame(), 0);
}

// A new player picks a country and a biography in the new-game dialog with
// the mouse and with the keyboard, and the game that starts has them. The
// lists open above the dialog: drawn under it, they took no click.
TEST_F(Ui_fixture, DropDownsInADialogTakeClicksAndKeys) {
    Call("Start_lang.Set_lang", {"0"});
    Call("Start_lang.Close_warning");
    Frame();
    Click("Menu.new_game_btn");
    auto& ng = M().new_game_tbl;
    ASSERT_TRUE(ng.shown);
    Click("New_game_tbl.country");
    ASSERT_NE(Item("New_game_tbl.country[2]"), nullptr) << "the list did not open";
    Click("New_game_tbl.country[2]");
    EXPECT_EQ(ng.country.value, 2);
    EXPECT_EQ(Item("New_game_tbl.country[0]"), nullptr) << "the list stayed open";
    EXPECT_TRUE(ng.shown);

    // Arrows and Enter in the biography's list; Escape closes a list, not the dialog.
    ui::Input_queue q;
    Click("New_game_tbl.biogr");
    ASSERT_NE(Item("New_game_tbl.biogr[3]"), nullptr);
    Press(q, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    Feed(q);
    EXPECT_EQ(Item("New_game_tbl.biogr[3]"), nullptr);
    EXPECT_TRUE(ng.shown);
    Click("New_game_tbl.biogr");
    for (int i = 0; i < 3; ++i) Press(q, SDL_SCANCODE_DOWN, SDLK_DOWN);
    Press(q, SDL_SCANCODE_RETURN, SDLK_RETURN);
    Feed(q);
    EXPECT_EQ(ng.biogr.value, 3);
    EXPECT_TRUE(ng.shown) << "Enter in the list must not press the dialog's buttons";

    Click("New_game_tbl.name");
    q.Push(Key(SDL_SCANCODE_LCTRL, SDLK_LCTRL, true, KMOD_LCTRL));
    Press(q, SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL);
    q.Push(Key(SDL_SCANCODE_LCTRL, SDLK_LCTRL, false));
    q.Push(Text("Ann Lee"));
    Feed(q);
    EXPECT_EQ(ng.name.text, "Ann Lee");

    Click("New_game_tbl.continue_btn");
    for (int i = 0; i < 60 && app->Scene_index() != App::kGame; ++i) Frame(1);
    ASSERT_EQ(app->Scene_index(), App::kGame);
    EXPECT_EQ(G().V.country, 2);
    EXPECT_EQ(G().V.sk_analyt, 2);  // the freelance analyst's head start
    EXPECT_EQ(G().V.player_name, "Ann Lee");
}

// Dear ImGui reads keys as they stand when a frame starts: a burst of
// presses that all arrive before one frame must still count one by one.
TEST_F(Ui_fixture, BurstsOfKeysAreNotLost) {
    char buf[64] = "Abcdefghijklmnopqrstuvwxyz0123456789ABCD";
    int frames = 0;
    auto frame = [&] {
        ImGuiIO& io = ImGui::GetIO();
        io.DeltaTime = 1.0f / 60.0f;
        ImGui::NewFrame();
        ImGui::Begin("field");
        if (frames++ == 0) ImGui::SetKeyboardFocusHere();
        ImGui::InputText("##t", buf, sizeof buf);
        ImGui::End();
        ImGui::Render();
    };
    frame();
    frame();
    ui::Input_queue q;
    auto feed = [&] {
        while (!q.Empty()) {
            q.Feed(ImGui::GetIO(), nullptr);
            q.Apply(ImGui::GetIO());
            frame();
        }
        frame();
    };
    Press(q, SDL_SCANCODE_END, SDLK_END);  // focused from code, the field selects all
    for (int i = 0; i < 30; ++i) Press(q, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
    feed();
    EXPECT_STREQ(buf, "Abcdefghij");
    // Ctrl+A with Ctrl already up when it is handled, then typing over it.
    q.Push(Key(SDL_SCANCODE_LCTRL, SDLK_LCTRL, true, KMOD_LCTRL));
    Press(q, SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL);
    q.Push(Key(SDL_SCANCODE_LCTRL, SDLK_LCTRL, false));
    q.Push(Text("Annabel"));
    feed();
    EXPECT_STREQ(buf, "Annabel");
    // A held key the system repeats: one deletion per repeat.
    q.Push(Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, true));
    for (int i = 0; i < 3; ++i) q.Push(Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, true, 0, true));
    q.Push(Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, false));
    feed();
    EXPECT_STREQ(buf, "Ann");
    // Text typed after a deletion lands after it, not before.
    Press(q, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
    q.Push(Text("e"));
    feed();
    EXPECT_STREQ(buf, "Ane");
}

// A continued game shows its cover alone until the save is read, never a
// fresh record's money and week behind it; keys do nothing meanwhile.
TEST_F(Ui_fixture, ContinueShowsTheCoverAloneUntilTheSaveIsRead) {
    Start_game();
    G().V.money = 123456;
    Call("Game_scene.Menu_button");  // saves
    for (int i = 0; i < 10 && app->Scene_index() != App::kMenu; ++i) Frame(1);
    Call("Game_launcher.Continue_game");
    for (int i = 0; i < 60 && app->Scene_index() != App::kGame; ++i) Frame(1);
    ASSERT_EQ(app->Scene_index(), App::kGame);
    ASSERT_TRUE(G().loader.load_screen.shown);
    Frame(2);
    EXPECT_NE(Item("Load_screen.red_bar"), nullptr);
    EXPECT_EQ(Item("Tab_names.next_move"), nullptr) << "the game screen shows behind the cover";
    ui::Handle_key(*app, st, ui::Key::Close_top);
    ui::Handle_key(*app, st, ui::Key::Next_move);
    EXPECT_TRUE(G().loader.load_screen.shown);
    EXPECT_EQ(G().scene_manager.turns_played, 0);
    for (int i = 0; i < 90 && G().loader.load_screen.shown; ++i) Frame(1);
    ASSERT_FALSE(G().loader.load_screen.shown);
    Frame(2);
    EXPECT_NE(Item("Tab_names.next_move"), nullptr);
    EXPECT_EQ(G().V.money, 123456);
}

// Tab and Page Up/Down walk the game's tabs and only them: were ImGui to
// take them as well, its cursor would land on a control and Space would
// press that control instead of playing the week.
TEST_F(Ui_fixture, TheGamesKeysAreNotImGuisToo) {
    Start_game();
    Frame();
    Click("Tab_names.label[1]");  // the player's click puts ImGui's focus on the page
    ui::Input_queue q;
    for (int i = 0; i < 3; ++i) Press(q, SDL_SCANCODE_TAB, SDLK_TAB);
    Press(q, SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN);
    Press(q, SDL_SCANCODE_PAGEUP, SDLK_PAGEUP);
    Press(q, SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN);
    Feed(q);
    EXPECT_EQ(st.tab, 5);
    EXPECT_FALSE(ImGui::GetIO().NavVisible);
    int turns = G().scene_manager.turns_played;
    Press(q, SDL_SCANCODE_SPACE, SDLK_SPACE);
    Feed(q);
    EXPECT_EQ(G().scene_manager.turns_played, turns + 1);
    // Held down, Space plays one week.
    q.Push(Key(SDL_SCANCODE_SPACE, SDLK_SPACE, true));
    for (int i = 0; i < 5; ++i) q.Push(Key(SDL_SCANCODE_SPACE, SDLK_SPACE, true, 0, true));
    q.Push(Key(SDL_SCANCODE_SPACE, SDLK_SPACE, false));
    Feed(q);
    EXPECT_EQ(G().scene_manager.turns_played, turns + 2);
}

TEST_F(Ui_fixture, ClickingNextMovePlaysATurnWithTheClick) {
    Start_game();
    Frame();
    auto& g = G();
    int turns = g.scene_manager.turns_played, plays = audio.plays;
    // The next-move button sits at the foot of the tab column.
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ImVec2(st.U(60), st.view.y - st.U(30));
    Frame(1);
    io.MouseDown[0] = true;
    Frame(1);
    io.MouseDown[0] = false;
    Frame(1);
    EXPECT_EQ(g.scene_manager.turns_played, turns + 1);
    EXPECT_GT(audio.plays, plays);
}

TEST_F(Ui_fixture, PlayOnKeepsAPaceAndAnyPressStopsItBetweenWeeks) {
    Start_game();
    auto& g = G();
    g.V.money = 900000;  // years of living, and no rate request to stop at
    Frame();
    Call("Play_on.Play", {"13"});
    Frame(1);  // the first week at once
    EXPECT_EQ(g.scene_manager.turns_played, 1);
    Frame(6);  // a tenth of a second: the figures move, the week waits
    EXPECT_EQ(g.scene_manager.turns_played, 1);
    Frame(30);
    EXPECT_GE(g.scene_manager.turns_played, 2);
    EXPECT_LE(g.scene_manager.turns_played, 4);
    ASSERT_NE(Item("Play_on.stop_btn"), nullptr);
    ASSERT_NE(Item("Play_on.progress"), nullptr);
    EXPECT_EQ(Item("Tab_names.next_move"), nullptr);  // Stop stands in its place
    // The window sleeps until the next week is due, not longer.
    EXPECT_LE(ui::Seconds_to_change(st), ui::kPlay_on_pace + 1e-6);

    // A click stops the run, on the Stop button or anywhere: the click is
    // no click of anything under it, not even of Next week coming back there.
    auto feed = [&](ui::Input_queue& q) {
        for (int i = 0; i < 20 && !q.Empty(); ++i) {
            q.Feed(ImGui::GetIO(),
                   [this](const SDL_Event& e) { return ui::Play_on_input(*app, st, e); });
            q.Apply(ImGui::GetIO());
            Frame(1);
        }
        Frame(3);
    };
    const auto* stop = Item("Play_on.stop_btn");
    SDL_Event down{}, up{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = int((stop->min.x + stop->max.x) * 0.5f);
    down.button.y = int((stop->min.y + stop->max.y) * 0.5f);
    up = down;
    up.type = SDL_MOUSEBUTTONUP;
    ui::Input_queue q;
    q.Push(down);
    q.Push(up);
    const int at_stop = g.scene_manager.turns_played;
    feed(q);
    EXPECT_FALSE(g.play_on.running);
    EXPECT_EQ(g.play_on.stopped, Play_stop::Player);
    Frame(40);
    EXPECT_EQ(g.scene_manager.turns_played, at_stop);
    ASSERT_NE(Item("Play_on.line"), nullptr);
    ASSERT_NE(Item("Tab_names.next_move"), nullptr);

    // A key or a pad's button does the same, and reaches nothing else:
    // Space would otherwise play a week.
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_CONTROLLERBUTTONDOWN)}) {
        SCOPED_TRACE(type);
        Call("Play_on.Play", {"52"});
        Frame(1);
        const int turns = g.scene_manager.turns_played;
        if (type == SDL_KEYDOWN) {
            Press(q, SDL_SCANCODE_SPACE, SDLK_SPACE);
        } else {
            SDL_Event b{};
            b.type = SDL_CONTROLLERBUTTONDOWN;
            b.cbutton.button = SDL_CONTROLLER_BUTTON_START;
            q.Push(b);
        }
        feed(q);
        EXPECT_FALSE(g.play_on.running);
        Frame(40);
        EXPECT_EQ(g.scene_manager.turns_played, turns);
    }
}

TEST_F(Ui_fixture, IdenticalNoticesFoldAndTheStackKeepsToTheWindow) {
    Start_game();
    Frame();
    auto& g = G();
    auto notices_drawn = [&] {
        int n = 0;
        for (const auto& it : st.items) n += it.name == "msg_tbl.close_btn";
        return n;
    };
    for (int i = 0; i < 4; ++i) g.msg.Standart_msg("You fell ill.");
    g.msg.Standart_msg("Another thing.");
    Frame(4);
    // Four of one and one other: two windows, the first telling how many.
    EXPECT_EQ(notices_drawn(), 2);
    EXPECT_EQ(st.notice_alike[g.msg.notices[0].get()], 4);
    // Over the page, clear of the next-move button's column.
    for (const auto& it : st.items)
        if (it.name == "msg_tbl.close_btn") {
            EXPECT_GE(it.min.x, st.page_min.x) << it.name;
        }
    // Its close button closes the four.
    Click("msg_tbl.close_btn");
    EXPECT_EQ(g.msg.notices.size(), 1u);
    EXPECT_EQ(g.msg.notices[0]->msg_txt.text, "Another thing.");

    // Many different ones on a small screen: the newest that fit, the
    // older told in one line above them, all inside the window.
    Resize(800, 480);
    for (int i = 0; i < 12; ++i) g.msg.Standart_msg("Notice number " + std::to_string(i) + ".");
    Frame(6);
    EXPECT_LT(notices_drawn(), 13);
    ASSERT_NE(Item("msg_more.close_all"), nullptr);
    for (const auto& it : st.items)
        if (it.name.rfind("msg_", 0) == 0) {
            EXPECT_GE(it.min.y, 0) << it.name;
            EXPECT_LE(it.max.y, st.view.y) << it.name;
        }
    Click("msg_more.close_all");
    Frame(4);
    EXPECT_EQ(Item("msg_more.close_all"), nullptr);
    EXPECT_EQ(size_t(notices_drawn()), g.msg.notices.size());
    EXPECT_EQ(g.msg.notices.back()->msg_txt.text, "Notice number 11.");  // the newest stayed
}

TEST_F(Ui_fixture, TutorialPages) {
    Call("Start_lang.Set_lang", {"0"});
    Call("Game_launcher.Tutorial");
    for (int i = 0; i < 30 && app->Scene_index() != App::kTutorial; ++i) Frame(1);
    ASSERT_EQ(app->Scene_index(), App::kTutorial);
    auto& t = static_cast<Tutorial_scene&>(app->Current()).tutorial_manage;
    EXPECT_FALSE(t.next_btn.caption.empty());
    for (int p = 0; p < t.Pages(); ++p) {
        EXPECT_GT(Frame(), 0);
        ui::Handle_key(*app, st, ui::Key::Next_move);
    }
    EXPECT_EQ(t.page, t.Pages() - 1);
    ui::Handle_key(*app, st, ui::Key::Close_top);
    Frame();
    EXPECT_EQ(app->Scene_index(), App::kMenu);
}

// What the console prints for a script run on an app.
std::string Console_output(App& a, const std::vector<std::string>& script) {
    std::ostringstream out;
    Console con(a, out);
    for (const auto& l : script) con.Run_line(l);
    return out.str();
}

// A game played with the mouse and the keyboard, recorded as it is played,
// plays again in the console to the same record: a new game with a typed
// name, shares bought with the slider, a loan, a week, the way to the menu
// and back.
TEST_F(Ui_fixture, AGameRecordedInTheWindowReplaysInTheConsoleToTheSameRecord) {
    ui::Recorder rec;
    rec.Open_in_memory(7);
    st.recorder = &rec;
    auto frame = [&](int n = 1) {
        for (int i = 0; i < n; ++i) {
            Frame(1);
            rec.Follow(*app);
        }
    };
    // Clicks at a fraction of a control's width, as on a slider.
    auto click_at = [&](const std::string& name, float fx) {
        const ui::Ui_state::Item* it = Item(name);
        ASSERT_NE(it, nullptr) << name;
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = ImVec2(it->min.x + (it->max.x - it->min.x) * fx, (it->min.y + it->max.y) * 0.5f);
        frame();
        io.MouseDown[0] = true;
        frame();
        io.MouseDown[0] = false;
        frame(6);  // until what the click opened has its place
    };
    frame(2);
    click_at("lang_tbl.lang_EN", 0.5f);
    click_at("local_save_warn.close_btn", 0.5f);
    // The colours chosen in the settings: the window's, not the game's.
    click_at("Menu.settings_btn", 0.5f);
    click_at("Options_tbl.ui_look", 0.5f);
    click_at("Options_tbl.ui_look[2]", 0.5f);
    EXPECT_EQ(st.prefs.look, ui::Look::High_contrast);
    EXPECT_EQ(app->prefs.Get_int(ui::Window_prefs::kLook_key), 2);
    click_at("Options_tbl.close_btn", 0.5f);
    click_at("Menu.new_game_btn", 0.5f);
    click_at("New_game_tbl.country", 0.5f);
    click_at("New_game_tbl.country[1]", 0.5f);
    click_at("New_game_tbl.thin_markets", 0.5f);
    click_at("New_game_tbl.scenario", 0.5f);
    click_at("New_game_tbl.scenario[1]", 0.5f);
    click_at("New_game_tbl.name", 0.5f);
    ui::Input_queue q;
    q.Push(Key(SDL_SCANCODE_LCTRL, SDLK_LCTRL, true, KMOD_LCTRL));
    Press(q, SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL);
    q.Push(Key(SDL_SCANCODE_LCTRL, SDLK_LCTRL, false));
    q.Push(Text("Ann \"Quick\" Lee"));
    Feed(q);
    click_at("New_game_tbl.continue_btn", 0.5f);
    for (int i = 0; i < 60 && app->Scene_index() != App::kGame; ++i) frame();
    ASSERT_EQ(app->Scene_index(), App::kGame);
    frame(2);

    Press(q, SDL_SCANCODE_4, SDLK_4);  // the trading tab
    Feed(q);
    click_at("asset_tbl.industry_select[3]", 0.5f);  // the stocks
    click_at("asset_tbl.trade_btn", 0.5f);
    click_at("trade_tbl.buy_btn", 0.5f);

    click_at("buy_tbl.slider", 0.4f);

    click_at("buy_tbl.buy_btn", 0.5f);
    ui::Handle_key(*app, st, ui::Key::Tab, Tab_names::Bank);
    frame(2);
    click_at("Bank_show.take_loan_btn", 0.5f);
    click_at("Loan_tbl.slider", 0.6f);
    click_at("Loan_tbl.take_btn", 0.5f);
    frame(2);
    auto& g = G();
    EXPECT_GT(g.V.loan_sum, 0);
    int64_t held = 0;
    for (auto h : g.V.stocks_hold) held += h;
    EXPECT_GT(held, 0) << "no shares bought";
    Press(q, SDL_SCANCODE_SPACE, SDLK_SPACE);
    Feed(q);
    EXPECT_EQ(g.scene_manager.turns_played, 1);
    EXPECT_EQ(g.V.player_name, "Ann \"Quick\" Lee");
    EXPECT_EQ(g.rules.Words(), "thin_markets");
    EXPECT_EQ(g.rules.scenario, "inheritance");
    const std::vector<std::string> look = {"print state", "print notices", "print panels"};
    std::string played = Console_output(*app, look);
    rec.Flush();

    // The recording names what was used, and nothing of the machine.
    std::string all;
    for (const auto& l : rec.lines) all += l + "\n";
    SCOPED_TRACE(all);
    EXPECT_NE(all.find("press lang_tbl.lang_EN\n"), std::string::npos);
    EXPECT_NE(all.find("put New_game_tbl.name \"Ann \"\"Quick\"\" Lee\"\n"), std::string::npos)
        << "a typed name is one line, its quotes doubled";
    EXPECT_NE(all.find("\nnew 1 0 \"Ann \"\"Quick\"\" Lee\" thin_markets scenario=inheritance\n"),
              std::string::npos)
        << "the start of the game is the console's new, with its rules";
    EXPECT_NE(all.find("put buy_tbl.slider "), std::string::npos);
    EXPECT_NE(all.find("show Bank_show\n"), std::string::npos);
    EXPECT_NE(all.find("\nnext\n"), std::string::npos);
    EXPECT_NE(all.find("\nwait "), std::string::npos);
    EXPECT_EQ(all.find(dir.string()), std::string::npos);
    EXPECT_EQ(all.find("cannot name"), std::string::npos);
    EXPECT_EQ(all.find("ui_look"), std::string::npos) << "the window's own settings are no move";

    // Played again in a fresh process of the console.
    Params::Reset_class_values();
    auto fresh = Fresh("replay");
    Recording_shell shell2;
    Audio audio2;
    App replay(Options(fresh), shell2, audio2);
    std::vector<std::string> script = rec.lines;
    std::string errors = Console_output(replay, script);
    EXPECT_EQ(errors.find("error"), std::string::npos) << errors;
    EXPECT_EQ(Console_output(replay, look), played);
    std::filesystem::remove_all(fresh);
}

// Every page of the game screen keeps its controls inside its card, and no
// text of them is cut, in English and in the languages of the longest
// texts (German, Polish, Russian), in the smallest window at the usual
// scale and in a large one at twice the scale. A page longer than its card
// scrolls; one wider would cut its figures and buttons off.
TEST_F(Ui_fixture, EveryPageKeepsItsControlsAndTheirTextsInsideItsCardAtBothEndsOfTheScale) {
    struct Size {
        int w, h;
        float zoom;
    };
    const Size sizes[] = {{800, 480, 1.0f}, {2560, 1440, 2.0f}};
    for (int lang : {0, 2, 7, 1}) {
        SCOPED_TRACE(Text_manager::lang_codes[size_t(lang)]);
        app.reset();
        Params::Reset_class_values();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        app = std::make_unique<App>(Options(dir), shell, audio);
        Call("Start_lang.Set_lang", {std::to_string(lang)});
        Call("Start_lang.Close_warning");
        Call("Game_launcher.New_game");
        ASSERT_EQ(app->Scene_index(), App::kGame);
        // A life with lines in its lists: shares, a company, a few weeks.
        Console_output(*app, {"set money 10000000",
                              "set sk_business 5",
                              "call Bus_set_tbl.Start_new_bus",
                              "call Open_bus_tbl.Set_bus_type 1",
                              "call Open_bus_tbl.Set_bus_size 2",
                              "call Open_bus_tbl.Pay_for_bus",
                              "call Input_name_tbl.Set_name \"Acme Holdings\"",
                              "call Input_name_tbl.Confirm_name",
                              "call Bus_set_tbl.Start_new_bus",
                              "call Open_bus_tbl.Set_bus_type 1",
                              "call Open_bus_tbl.Set_bus_size 0",
                              "call Open_bus_tbl.Pay_for_bus",
                              "call Input_name_tbl.Set_name \"Northwind Holdings\"",
                              "call Input_name_tbl.Confirm_name",
                              "call Asset_manager.Set_industry 3",
                              "call Asset_pref.Open_trade_tbl 2",
                              "call Trade_table_manager.Buy_tbl",
                              "call Buy_scr.Set_buy_quant 100.0",
                              "call Buy_scr.Confirm_buy",
                              "next",
                              "next",
                              "next",
                              "close notices"});
        for (const Size& z : sizes) {
            SCOPED_TRACE(std::to_string(z.w) + "x" + std::to_string(z.h));
            st.zoom = z.zoom;
            Resize(z.w, z.h);
            for (int t = 0; t < Tab_names::kTabs; ++t) {
                SCOPED_TRACE(Tab_names::tab_ids[size_t(t)]);
                ui::Select_tab(*app, st, t);
                G().msg.Close_all_notices();
                Frame(4);
                for (const auto& it : st.items) {
                    if (it.name.rfind("Tab_names.", 0) == 0) continue;  // the bar and the tabs
                    // Play on over the next-move button.
                    if (it.name == "Play_on.header" || it.name == "Play_on.progress" ||
                        it.name == "Play_on.stop_btn")
                        continue;
                    EXPECT_GE(it.min.x, st.page_min.x - 0.5f) << it.name;
                    EXPECT_LE(it.max.x, st.page_max.x + 0.5f) << it.name;
                }
                for (const std::string& cut : ui::Cut_texts()) ADD_FAILURE() << "cut: " << cut;
            }
        }
    }
}

bool Png_size(const std::filesystem::path& f, uint32_t& w, uint32_t& h) {
    std::ifstream in(f, std::ios::binary);
    unsigned char b[24];
    if (!in.read(reinterpret_cast<char*>(b), 24)) return false;
    if (b[0] != 0x89 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return false;
    w = uint32_t(b[16]) << 24 | uint32_t(b[17]) << 16 | uint32_t(b[18]) << 8 | b[19];
    h = uint32_t(b[20]) << 24 | uint32_t(b[21]) << 16 | uint32_t(b[22]) << 8 | b[23];
    return true;
}

TEST(Offscreen, GameFrameRenderedToPng) {
    Params::Reset_class_values();
    auto dir = Fresh("shot");
    Window_options w;
    w.screenshot = (dir / "game.png").string();
    w.scene = "game";
    w.size = "800x480";
    w.prepare = [](App& app) {
        auto& g = static_cast<Game_scene&>(app.Current());
        g.msg.Log_msg("a line of the log");
        g.msg.Standart_msg("a notice");
    };
#ifdef __SANITIZE_ADDRESS__
    // The video and audio drivers SDL loads keep small allocations of their
    // own until the process ends; our code is checked by the headless tests.
    __lsan_disable();
#endif
    int rc = Run_window(Options(dir), w);
#ifdef __SANITIZE_ADDRESS__
    __lsan_enable();
#endif
    ASSERT_EQ(rc, 0);
    uint32_t pw = 0, ph = 0;
    ASSERT_TRUE(Png_size(w.screenshot, pw, ph));
    EXPECT_EQ(pw, 800u);
    EXPECT_EQ(ph, 480u);
    // A game screen is more than its clear colour: the shot holds the UI.
    EXPECT_GT(std::filesystem::file_size(w.screenshot), 8000u);
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

TEST(Sdl_audio, SoundsJoinWithoutClicksAndPlayOnTheDummyDevice) {
    auto music = ui::Sdl_audio::Make_music(ui::Sdl_audio::rate);
    auto click = ui::Sdl_audio::Make_click(ui::Sdl_audio::rate);
    ASSERT_GT(music.size(), size_t(ui::Sdl_audio::rate) * 10);  // a loop, not a jingle
    float peak = 0, step = 0;
    for (size_t i = 0; i + 1 < music.size(); ++i) {
        peak = std::max(peak, std::fabs(music[i]));
        step = std::max(step, std::fabs(music[i + 1] - music[i]));
    }
    EXPECT_LE(peak, 0.61f);
    // Where the music starts over, the wave goes on as smoothly as anywhere
    // inside the loop: no click at the seam.
    EXPECT_LE(std::fabs(music.front() - music.back()), step);
    EXPECT_LT(std::fabs(click.front()), 0.01f);
    EXPECT_LT(std::fabs(click.back()), 0.02f);

    {
        // A window closed while its music is still being made does not wait for it.
        ui::Sdl_audio early;
        if (early.Open()) early.Start_music();
    }
    ui::Sdl_audio audio;
    if (!audio.Open()) GTEST_SKIP() << "no audio driver at all";
    audio.Set_volume(Sound::Button, 0.7f);
    audio.Play(Sound::Button);
    audio.Play(Sound::Button);
    EXPECT_EQ(audio.plays, 2);
    EXPECT_FLOAT_EQ(audio.button_volume, 0.7f);
    // The music is made on its own thread and starts when it is handed over.
    EXPECT_FALSE(audio.Music_ready());
    audio.Start_music();
    for (int i = 0; i < 1000 && !audio.Music_ready(); ++i) SDL_Delay(10);
    EXPECT_TRUE(audio.Music_ready());
}

}  // namespace

namespace {

TEST_F(Ui_fixture, TabsOpenTheirSubsystemsPanels) {
    Start_game();
    // Built subsystems put their panels on the bar from their constructors.
    EXPECT_EQ(G().tab_panels[Tab_names::Goals], &G().goals_next_move.goals_tbl);
    ui::Select_tab(*app, st, Tab_names::Goals);
    EXPECT_TRUE(G().goals_next_move.goals_tbl.shown);
    EXPECT_GT(Frame(), 0);
}

}  // namespace

namespace {

// Lines end at spaces only, and never where a reader would lose the thread:
// between a label and its value (unless the two cannot share a line),
// beside the sign of a condition, between a figure and its unit or the
// word it counts, after a good or bad cue, or at a no-break space. Each case is wrapped to the
// width of a text of its own; a piece wider than that keeps a line to
// itself.
TEST_F(Ui_fixture, WrappingKeepsLabelsFiguresAndUnitsWithTheirWords) {
    Frame(1);
    const std::string nb = "\u00A0";
    struct Case {
        std::string text, width_of, want;
    };
    const Case cases[] = {
        {"Kekayaan bersih: -350", "Kekayaan bersih:", "Kekayaan\nbersih: -350"},
        {"Size: Small company", "Size: Small", "Size: Small\ncompany"},
        {"Renown \u2265 20 and more", "Renown \u2265", "Renown \u2265 20\nand more"},
        {"Costs 8 AP, no more", "Costs 8", "Costs\n8 AP,\nno\nmore"},
        // Too narrow for a label and its figure: they part, the figure whole.
        {"\u25BC Spending: 65.050", "\u25BC Spending:", "\u25BC Spending:\n65.050"},
        {"Price 1.250.000 and more", "Price 1.250", "Price\n1.250.000\nand more"},
        {"in deinen" + nb + "Netzwerken", "in deinen", "in\ndeinen" + nb + "Netzwerken"},
        {"A caption\nits terms", "A caption its terms", "A caption\nits terms"},
        // A count keeps the word it counts.
        {"then work takes 10 points every week", "then work takes 10",
         "then work takes\n10 points every\nweek"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::Wrap_words(c.text, ImGui::CalcTextSize(c.width_of.c_str()).x + 0.5f), c.want)
            << c.text;
    // The widest piece is what a column must hold at least.
    EXPECT_FLOAT_EQ(ui::Least_width("Konto: 23 882 here"), ImGui::CalcTextSize("Konto: 23").x);
    EXPECT_EQ(ui::Wrap_words("short", 0), "short");
}

// The settings fit the smallest window in every language: their way out is
// on screen, not cut at the foot of a body that scrolls.
TEST_F(Ui_fixture, TheSettingsFitTheSmallestWindowInEveryLanguage) {
    Resize(800, 480);
    for (int lang = 0; lang < int(Text_manager::lang_codes.size()); ++lang) {
        SCOPED_TRACE(Text_manager::lang_codes[size_t(lang)]);
        Call("Start_lang.Set_lang", {std::to_string(lang)});
        M().start_lang.local_save_warn.Hide();
        M().options_tbl.Show();
        Frame(4);
        const ui::Ui_state::Item* close = Item("Options_tbl.close_btn");
        ASSERT_NE(close, nullptr);
        EXPECT_LE(close->max.y, st.view.y) << "Close below the window";
        for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows) {
            if (w->Active && std::string(w->Name).find("##body") != std::string::npos) {
                EXPECT_EQ(w->ScrollMax.y, 0.0f) << "the settings scroll";
            }
        }
        M().options_tbl.Hide();
        Frame(2);
    }
}

// What a panel shows changes with the game; where its controls stand does
// not: a dialog stays put under a notice, the career's first button keeps
// its place when a job is found.
TEST_F(Ui_fixture, ControlsKeepTheirPlaceWhenThePanelsStateChanges) {
    Resize(1280, 768);
    st.zoom = 1.5f;
    Resize(1280, 768);
    Start_game();
    ui::Select_tab(*app, st, Tab_names::Business);
    Console_output(*app, {"set money 1000", "call Bus_set_tbl.Start_new_bus"});
    Frame(4);
    const ui::Ui_state::Item* pay = Item("Open_bus_tbl.pay_btn");
    ASSERT_NE(pay, nullptr);
    const ImVec2 before = pay->min;
    Click("Open_bus_tbl.pay_btn");  // not enough money: a notice
    Frame(4);
    ASSERT_NE(Item("msg_tbl.close_btn"), nullptr) << "no notice opened";
    pay = Item("Open_bus_tbl.pay_btn");
    ASSERT_NE(pay, nullptr);
    EXPECT_FLOAT_EQ(pay->min.x, before.x);
    EXPECT_FLOAT_EQ(pay->min.y, before.y);
    G().msg.Close_all_notices();
    Console_output(*app, {"hide Open_bus_tbl"});

    // Where some controls stand, by name.
    auto places = [&](std::initializer_list<const char*> names) {
        std::vector<ImVec2> at;
        for (const char* n : names) {
            const ui::Ui_state::Item* it = Item(n);
            EXPECT_NE(it, nullptr) << n;
            at.push_back(it ? it->min : ImVec2(-1, -1));
        }
        return at;
    };
    auto same = [](const std::vector<ImVec2>& a, const std::vector<ImVec2>& b) {
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
            EXPECT_FLOAT_EQ(a[i].x, b[i].x) << i;
            EXPECT_FLOAT_EQ(a[i].y, b[i].y) << i;
        }
    };
    // A job found: Quit the job stands where Look for a job stood, and the
    // buttons after it stay.
    ui::Select_tab(*app, st, Tab_names::Career);
    Frame(4);
    auto jobless = places({"Job_scr.search_btn", "Job_scr.hard_btn", "Job_scr.contract_btn"});
    Console_output(*app, {"set job_pos 1", "call Job_scr.Change_text"});
    Frame(4);
    same(jobless, places({"Job_scr.quit_btn", "Job_scr.hard_btn", "Job_scr.contract_btn"}));
    // A hire: the staff table's columns stay.
    ui::Select_tab(*app, st, Tab_names::Staff);
    Frame(4);
    const std::string staff = G().tab_panels[Tab_names::Staff]->name;
    auto unhired = places(
        {(staff + ".current").c_str(), (staff + ".descr").c_str(), (staff + ".hire_btn").c_str()});
    Console_output(*app, {"set money 100000", "call Staff_txt.Open_acc_tbl",
                          "call Staff_txt.Hire_accountant 2", "close notices"});
    ui::Select_tab(*app, st, Tab_names::Staff);
    Frame(4);
    same(unhired, places({(staff + ".current").c_str(), (staff + ".descr").c_str(),
                          (staff + ".hire_btn").c_str()}));
}

}  // namespace
