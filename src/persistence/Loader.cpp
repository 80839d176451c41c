#include "persistence/Loader.h"

#include "core/Game_config.h"
#include "core/Life_history.h"
#include "core/Messages.h"
#include "core/Variables.h"
#include "markets/Asset_manager.h"
#include "markets/News_calc.h"
#include "markets/News_show.h"
#include "persistence/Saver.h"
#include "platform/App_services.h"
#include "text/Text_manager.h"

Loader::Loader(Game_context& g, Asset_manager& am, Life_history& lh, News_calc& nc, News_show& ns)
    : Controller(g),
      reader_(Save_limits::Of_game(ctx.config),
              [this](const std::string& t) { msg.Standart_msg(t); }),
      asset_manager(am),
      life_history(lh),
      news_calc(nc),
      news_show(ns) {}

void Loader::Start() {
    load_screen.red_bar.fill = 0;
    if (!ctx.app.prefs.Has_key(Saver::key)) {
        Remove_screen();
        return;
    }
    load_screen.load_msg.text = text.load_screen;
    load_screen.Show();
    bar_id_ = ctx.app.sched.Every_frame(
        [this] { load_screen.red_bar.fill = std::min(0.9f, load_screen.red_bar.fill + 0.025f); });
    ctx.app.sched.After(1.0, [this] { Test_load(); });
}

void Loader::Test_load() {
    Restore(ctx.app.prefs.Get_string(Saver::key));
    life_history.Continue();
    // The page comes back as it was saved: its economy lines were written
    // for that week, and an industry the player has helped since keeps the
    // line the week's news gave it. Only a page that never had its ten
    // economy lines (a game saved before its first turn) or whose colours do
    // not match its lines gets them written here.
    if (V.news_cont.size() < size_t(News_calc::reserved_lines) ||
        V.news_colors.size() != V.news_cont.size())
        news_calc.Change_e_data();
    news_show.Change_text();
    Refresh_portfolio();
    Remove_screen();
}

void Loader::Restore(std::string text) {
    // A save that cannot be read at all leaves the game as it stands,
    // without a word: the panels are refreshed and play goes on. The text is
    // moved, not copied: a save made by hand may be tens of megabytes.
    text_holder = std::move(text);
    if (reader_.Read(text_holder, V)) ctx.app.Debug_log("game_loaded");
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
    asset_manager.Check_earns();
    asset_manager.Calculate_earns();
    if (saved) {
        V.crypto_earned = crypto;
        V.commod_earned = commod;
        V.stocks_earned = stocks;
        V.total_earned_trade = total;
    }
    asset_manager.Refresh_list();
}

void Loader::Remove_screen() {
    if (bar_id_) ctx.app.sched.Cancel(bar_id_);
    bar_id_ = 0;
    load_screen.Hide();
}

void Loader::Register(Commands& c) {
    c.Add_panel("Loader", load_screen);
    c.Add_panel("Load_screen", load_screen);
}
