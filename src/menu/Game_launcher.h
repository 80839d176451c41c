#pragma once
// The main menu's launcher: new game (with the overwrite warning when a save
// exists), continue, the tutorial, and the loading panel.
#include <string>
#include <string_view>

#include "platform/Ui_model.h"

struct Menu_context;
class New_game_tbl;
class Options_tbl;
class Start_lang;

class Game_launcher {
public:
    Game_launcher(Menu_context& c, ::New_game_tbl& new_game_tbl, Options_tbl& options_tbl,
                  Start_lang& start_lang);
    void New_game_tbl();
    void New_game();
    void Continue_game();
    void Tutorial();
    void Frame();
    // Continue is offered only with a saved game to continue; without one
    // it is out of reach and says why (the texts are the menu's).
    void Offer_continue();

    struct Warn_panel : Panel {
        Warn_panel() : Panel("new_game_war") {}
        Label message{this, "message"};
        Button close_btn{this, "close_btn"};
        Button continue_btn{this, "continue_btn"};
    } new_game_war;
    struct No_save_panel : Panel {
        explicit No_save_panel(const char* name = "no_saves") : Panel(name) {}
        Label message{this, "message"};
        Button close_btn{this, "close_btn"};
    } no_save_msg;
    // A new game refused because the old save cannot be deleted.
    No_save_panel delete_failed_msg{"delete_failed"};
    // A saved game that cannot be read: it was kept aside, and the player
    // may start anew.
    struct Damaged_panel : Panel {
        Damaged_panel() : Panel("save_damaged") {}
        Label message{this, "message"};
        Button new_game_btn{this, "new_game_btn"};
        Button close_btn{this, "close_btn"};
    } damaged_msg;
    // How many damaged saves are kept aside, the newest.
    static constexpr size_t kept_damaged = 5;
    struct Loading_panel : Panel {
        Loading_panel() : Panel("loading") {}
        Label label{this, "label"};
        Progress_bar bar{this, "bar"};
    } loading;

    // Whether a save's text is a document a continue can read: well-formed,
    // with the save's root and something in it.
    static bool Readable(std::string_view text);

private:
    void Start_loading(int scene);
    // Keeps a save that cannot be read in a file of its own, says so and
    // lets the player start anew.
    void Put_aside(const std::string& text);
    Menu_context& ctx;
    ::New_game_tbl& new_game_tbl;
    Options_tbl& options_tbl;
    Start_lang& start_lang;
};
