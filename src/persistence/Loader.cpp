#include "persistence/Loader.h"

#include "persistence/Saver.h"
#include "scenes/Game_scene.h"

Loader::Loader(Game_scene& s)
    : Controller(s), reader_(Save_limits::Of_game(s.config), [this](const std::string& t) {
          msg.Standart_msg(t);
      }) {}

void Loader::Start() {
    load_screen.red_bar.fill = 0;
    if (!S.app.prefs.Has_key(Saver::key)) {
        Remove_screen();
        return;
    }
    load_screen.load_msg.text = text.load_screen;
    load_screen.Show();
    bar_id_ = S.app.sched.Every_frame(
        [this] { load_screen.red_bar.fill = std::min(0.9f, load_screen.red_bar.fill + 0.025f); });
    S.app.sched.After(1.0, [this] { Test_load(); });
}

void Loader::Test_load() {
    Restore(S.app.prefs.Get_string(Saver::key));
    S.life_history.Continue();
    // The page comes back as it was saved: its economy lines were written
    // for that week, and an industry the player has helped since keeps the
    // line the week's news gave it. Only a page that never had its ten
    // economy lines (a game saved before its first turn) or whose colours do
    // not match its lines gets them written here.
    if (V.news_cont.size() < size_t(News_calc::reserved_lines) ||
        V.news_colors.size() != V.news_cont.size())
        S.news_calc.Change_e_data();
    S.news_show.Change_text();
    Refresh_portfolio();
    Remove_screen();
}

void Loader::Restore(std::string text) {
    // A save that cannot be read at all leaves the game as it stands,
    // without a word: the panels are refreshed and play goes on. The text is
    // moved, not copied: a save made by hand may be tens of megabytes.
    text_holder = std::move(text);
    if (reader_.Read(text_holder, V)) S.app.Debug_log("game_loaded");
    lim = reader_.lim;
}

void Loader::Load() {
    reader_.Parse(text_holder);
    reader_.Load(V);
    lim = reader_.lim;
}

void Loader::Load_bus(int set) {
    reader_.Load_bus(set, V);
}

void Loader::Refresh_portfolio() {
    // The save holds the gains as they were worked out from the prices at
    // full precision. The prices come back rounded to their seven saved
    // digits, and gains worked out again from those differ by a few units on
    // a large holding: a save that holds every gain keeps them as saved. The
    // computation still runs, for a save without them and to bring every
    // market list to its length.
    const bool saved = V.crypto_earned.size() == size_t(kCrypto) &&
                       V.commod_earned.size() == size_t(kCommod) &&
                       V.stocks_earned.size() == size_t(kStocks);
    const auto crypto = V.crypto_earned, commod = V.commod_earned, stocks = V.stocks_earned;
    const int64_t total = V.total_earned_trade;
    S.asset_manager.Check_earns();
    S.asset_manager.Calculate_earns();
    if (saved) {
        V.crypto_earned = crypto;
        V.commod_earned = commod;
        V.stocks_earned = stocks;
        V.total_earned_trade = total;
    }
    S.asset_manager.Refresh_list();
}

void Loader::Remove_screen() {
    if (bar_id_) S.app.sched.Cancel(bar_id_);
    bar_id_ = 0;
    load_screen.Hide();
}

void Loader::Register(Commands& c) {
    c.Add_panel("Loader", load_screen);
    c.Add_panel("Load_screen", load_screen);
}
