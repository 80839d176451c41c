#pragma once
// The game scene: owns the game-state record, the catalogue, the messages and
// every controller of the game screen, and wires them together.
#include <memory>

#include "business/Bus_manage_tbl.h"
#include "business/Bus_manager.h"
#include "business/Bus_set_tbl.h"
#include "business/Bus_stocks_tbl.h"
#include "business/Court_events.h"
#include "business/Staff_move.h"
#include "business/Staff_txt.h"
#include "career/Actions.h"
#include "career/Job_scr.h"
#include "career/Networking.h"
#include "career/SMI_move.h"
#include "career/SMI_show.h"
#include "career/Skills.h"
#include "core/Card_show.h"
#include "core/Charecter_man.h"
#include "core/Coach.h"
#include "core/Game_config.h"
#include "core/Game_context.h"
#include "core/Goals_next_move.h"
#include "core/History_show.h"
#include "core/Ledger.h"
#include "core/Life_history.h"
#include "core/Life_rules.h"
#include "core/Messages.h"
#include "core/Milestones.h"
#include "scenes/Play_on.h"
#include "core/Variables.h"
#include "core/Weekly_run.h"
#include "finance/Bank_calc.h"
#include "finance/Estate_calc.h"
#include "finance/Oblig_calc.h"
#include "finance/Spendings_calc.h"
#include "finance/Spendings_show.h"
#include "markets/Asset_manager.h"
#include "markets/Buy_scr.h"
#include "markets/E_ind_change.h"
#include "markets/News_calc.h"
#include "markets/News_show.h"
#include "markets/PriceChanger.h"
#include "markets/Price_alerts.h"
#include "markets/Sell_scr.h"
#include "markets/Trade_table_manager.h"
#include "menu/Ads_manager.h"
#include "menu/Scene_data_display.h"
#include "persistence/Loader.h"
#include "persistence/Params.h"
#include "persistence/Saver.h"
#include "politics/Polit_next_m.h"
#include "politics/Politics_table.h"
#include "scenes/App.h"
#include "scenes/Scene.h"
#include "scenes/Scene_manager.h"
#include "text/Play_sound.h"
#include "text/Play_text.h"
#include "text/Story_text.h"
#include "text/Tab_names.h"
#include "text/Table_org.h"
#include "text/Text_manager.h"

class Game_scene : public Scene {
public:
    explicit Game_scene(App& app);
    // A scene on the given rules, with the configuration their scenario
    // makes. Built and not started, it is how the new-game panel checks that
    // a scenario makes a game before offering it.
    Game_scene(App& app, Life_rules rules);
    ~Game_scene() override;
    // "" when a game can be built on the rules, else what is wrong with them.
    static std::string Check(App& app, const Life_rules& rules);
    int Index() const override { return App::kGame; }
    void Start() override;
    void Frame() override;

    // The game screen's menu button: saves, then back to the menu.
    void Menu_button();
    // After every move of the player, from the window or the console.
    void After_move() { coach.Update(); }

private:
    void Wire_lives();

public:
    // Shared components first: controllers take references to them.
    // The challenges and the scenario of the life: chosen on the new-game
    // panel, or read back from beside the save.
    Life_rules rules;
    // The configuration this scene started on, shared with the scenes before
    // it while its file stays the same.
    std::shared_ptr<const Game_config> config_file;
    const Game_config& config;
    Params params;
    // The catalogue in the game's language, read-only once loaded: one kept
    // from game scene to game scene (Text_manager::For_scene), so that a new
    // game or a continue in the same language finds its texts filled.
    std::shared_ptr<Text_manager> text_store;
    const Text_manager& text;
    Messages msg;
    Variables V;
    Play_sound play_sound;
    // The life's story: the texts of its views and the money of the week
    // that the controllers note as they move it.
    Story_text story;
    Ledger ledger;
    // The texts of Play on and the price alerts.
    Play_text play_text;
    // The panel each tab of the bar opens (Tab_names order); a subsystem sets
    // its entry when it builds its panel. Empty tabs show their label only.
    // Declared before the controllers: members are built in this order, and
    // the controllers fill it from their constructors.
    Tab_panels tab_panels{};

    // The context every controller shares; built last of the shared parts.
    Table_org table_org;
    Game_context ctx{app,    config, params,     text,       msg,       V,    app.rnd,
                     ledger, story,  play_sound, tab_panels, table_org, rules};

    // Controllers, in the order of the turn. Each gets the context and the
    // peers it calls, by reference (stored, never used while building).
    Scene_manager scene_manager{ctx, *this};
    Charecter_man charecter_man{ctx, job_scr, spendings_calc};
    Spendings_calc spendings_calc{ctx, spendings_show};
    Spendings_show spendings_show{ctx, charecter_man, spendings_calc};
    News_calc news_calc{ctx, news_show, saver};
    PriceChanger price_changer{ctx};
    E_ind_change e_ind_change{ctx, estate_calc, price_changer};
    News_show news_show{ctx, news_calc};
    Oblig_calc oblig_calc{ctx};
    Estate_calc estate_calc{ctx};
    Bank_calc bank_calc{ctx, saver};
    Staff_move staff_move{ctx, staff_txt};
    Actions actions{ctx, charecter_man, saver};
    Job_scr job_scr{ctx, charecter_man, skills};
    SMI_move smi_move{ctx, smi_show};
    Skills skills{ctx, saver};
    Networking networking{ctx, saver};
    SMI_show smi_show{ctx};
    Polit_next_m polit_next_m{ctx, politics_table};
    Bus_manager bus_manager{ctx, bus_set_tbl, bus_manage_tbl, bus_stocks_tbl};
    Goals_next_move goals_next_move{ctx, life_history};
    Court_events court_events{ctx};
    Saver saver{ctx};
    Loader loader{ctx, asset_manager, life_history, news_calc, news_show};

    // Trading tab: the asset list, the trading panel and its dialogs (the
    // dialogs hang under the trading panel, so it comes first).
    Asset_manager asset_manager{ctx, court_events, price_changer, trade_table_manager};
    Trade_table_manager trade_table_manager{ctx, asset_manager, buy_scr, sell_scr};
    Buy_scr buy_scr{ctx, asset_manager, trade_table_manager, scene_manager.turns_played};
    Sell_scr sell_scr{ctx, asset_manager, trade_table_manager, scene_manager.turns_played};
    Price_alerts price_alerts{ctx, play_text, trade_table_manager};

    // Presentation.
    Tab_names tab_names{ctx};
    Scene_data_display scene_data_display{ctx};

    // Panels that hang under the presentation above or fill tab_panels, so
    // they are built after it.
    Staff_txt staff_txt{ctx, staff_move};
    Bus_set_tbl bus_set_tbl{ctx, bus_manager, bus_manage_tbl};
    Bus_manage_tbl bus_manage_tbl{ctx, bus_manager, bus_set_tbl, bus_stocks_tbl, charecter_man};
    Bus_stocks_tbl bus_stocks_tbl{ctx, bus_set_tbl, bus_manage_tbl, court_events};
    Ads_manager ads_manager{ctx};
    Politics_table politics_table{ctx, court_events};

    // The life's history and its views (the views fill the end-of-game panel).
    Life_history life_history{ctx};
    History_show history_show{ctx, life_history, scene_manager.win_msg.life};
    // A weekly challenge, when this life is one; the milestones of every life.
    Weekly_run weekly_run{ctx, life_history};
    Milestones milestones{ctx, life_history};
    // A card of the life that has ended, from the end panels.
    Card_show card;

    // The coach follows the game and never changes it.
    Coach coach{ctx};

    void Wire_coach();

    // Weeks in a row through the next-move button.
    Play_on play_on{ctx, play_text, spendings_calc, scene_manager.turns_played};

    // Every controller of the scene, sub-panels included, in the order built.
    const std::vector<Controller*>& Controllers() const { return ctx.controllers; }
};
