// A bot's hands: operations by name, panels by name, the next-move button.
#include "balance/Player.h"

#include "platform/Ui_model.h"
#include "scenes/App.h"
#include "scenes/Game_scene.h"

bool Player::In_game() const {
    return app_.Scene_index() == App::kGame;
}

Game_scene& Player::G() {
    // This check guards the cast below. V() goes through here too, so reading the record outside a
    // game also throws.
    if (!In_game()) throw Command_error("the game scene is not running");
    return static_cast<Game_scene&>(app_.Current());
}

const Variables& Player::V() {
    return G().V;
}

int Player::Run(const std::string& op, const Commands::Args& args) {
    const Commands::Op* o = app_.Current().commands.Find(op);
    if (!o) throw Command_error("no operation " + op + " in this scene");
    o->run(args);
    // Settling comes first because the notices are read from whichever scene is current
    // afterwards; if the operation left the game, the count is 0.
    Settle();
    return Take_notices();
}

void Player::Show(const std::string& panel) {
    Panel* p = app_.Current().commands.Find_panel(panel);
    if (!p) throw Command_error("no panel " + panel + " in this scene");
    p->Show();
    Settle();
    Take_notices();
}

void Player::Hide(const std::string& panel) {
    Panel* p = app_.Current().commands.Find_panel(panel);
    if (!p) throw Command_error("no panel " + panel + " in this scene");
    p->Hide();
    Settle();
    Take_notices();
}

bool Player::Shown(const std::string& panel) {
    // An unknown name counts as closed here, while Show and Hide throw on it.
    Panel* p = app_.Current().commands.Find_panel(panel);
    return p && p->shown;
}

void Player::New_game(int country, int biogr, const std::string& name,
                      const std::vector<std::string>& rules) {
    Call("New_game_tbl.Reset_rules");
    for (const std::string& w : rules) {
        // The prefix is nine characters long, so "scenario=NAME" passes on "NAME"; any other word
        // is switched on as a challenge.
        if (w.rfind("scenario=", 0) == 0)
            Call("New_game_tbl.Pick_scenario", w.substr(9));
        else
            Call("New_game_tbl.Set_challenge", w, true);
    }
    Call("New_game_tbl.Choose_country", country);
    Call("New_game_tbl.Choose_bio", biogr);
    Call("New_game_tbl.Set_name", name);
    Call("Game_launcher.New_game");
}

bool Player::Next() {
    int before = Turns();
    Call("Scene_manager.Next_m_btn");
    // Turns() gives -1 outside a game, which would differ from the earlier count, so a press that
    // leaves the game is ruled out first.
    return In_game() && Turns() != before;
}

int Player::Turns() {
    return In_game() ? G().scene_manager.turns_played : -1;
}

// Pumps at most eight times, so it can return with a load still pending instead of looping
// forever.
void Player::Settle() {
    // As the console does: a scene change asked for during an operation
    // happens before the next one.
    for (int guard = 0; guard < 8 && app_.Loading(); ++guard) app_.Pump();
}

int Player::Take_notices() {
    // Cleared before the scene test, so Notices() holds no text from an earlier operation even
    // outside the game.
    notices_.clear();
    if (!In_game()) return 0;
    Messages& m = G().msg;
    for (auto& n : m.notices) notices_.push_back(n->msg_txt.text);
    // Each with its own close button, as a player closes them.
    m.Close_all_notices();
    if (m.no_diam_tbl.shown) {
        m.Close_no_diam();
        notices_.push_back("no_diamonds");
    }
    return int(notices_.size());
}
