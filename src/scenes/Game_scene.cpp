#include "scenes/Game_scene.h"

static_assert(kTab_count == Tab_names::kTabs, "a panel for every tab of the bar");

Game_scene::Game_scene(App& a)
    : Scene(a),
      config_file(Game_config::Shared(a.opt.config)),
      config(*config_file),
      params(a.opt.data_dir, &a.audio),
      text_store(Text_manager::For_scene()),
      text(*text_store),
      msg(text),
      V(&a.prefs),
      play_sound(a.audio) {
    params.debug_log = [&a](const std::string& s) { a.Debug_log(s); };
    text_store->resources = a.opt.resources;
    text_store->crypto_names = config.crypto_names;
    text_store->stock_names = config.stock_names;
    config.Apply_start(V);
    for (Controller* c : Controllers()) c->Register(commands);
    // The calls that go back up to the turn's driver.
    bus_manager.bus_warn.next_btn.on_click = [this] {
        bus_manager.bus_warn.Hide();
        scene_manager.Next_m_btn();
    };
    goals_next_move.activate_win_msg = [this] { scene_manager.Activate_win_msg(); };
    commands.Add("Game_scene.Menu_button", [this] { Menu_button(); });
    commands.Add("Messages.Close_notice",
                 [this](int i) { msg.Close_notice(size_t(std::max(0, i))); });
    commands.Add_panel("no_diam_tbl", msg.no_diam_tbl);
    commands.Add_panel("Table_org", table_org);
}

Game_scene::~Game_scene() = default;

void Game_scene::Start() {
    // First phase: the diamonds, the settings and the catalogue.
    V.Read_diamonds();
    params.Start();
    text_store->LoadText();
    story.Load(text.resources, Params::lang);
    // Second phase: the start steps.
    scene_manager.Start();
    charecter_man.Start();
    price_changer.Start();
    oblig_calc.Start();
    tab_names.Start();
    job_scr.Start();
    networking.Start();
    bus_set_tbl.Start();
    asset_manager.Start();
    trade_table_manager.Start();
    ads_manager.Start();
    life_history.Start();  // after every start step: the life's first standing
    if (params.Get_load_dat()) loader.Start();
    scene_data_display.Frame();
}

void Game_scene::Frame() {
    scene_manager.Frame();
    scene_data_display.Frame();
}

void Game_scene::Menu_button() {
    play_sound.Play();
    const bool was_failing = saver.Failing();
    saver.Save();
    // A save that has just stopped working keeps the player on the game
    // screen to read why; pressed again, the button leaves.
    if (saver.Failing() && !was_failing) return;
    app.Load_scene(App::kMenu);
}
