#include "scenes/Game_scene.h"

#include "core/Milestone_book.h"
#include "core/Scenario.h"
#include "platform/Game_data.h"
#include "platform/Widget_path.h"

static_assert(kTab_count == Tab_names::kTabs, "a panel for every tab of the bar");

namespace {

// A control on screen by the name the window's probe gives it: the panel's
// own name, the widget's, and for a line of a list its number
// ("Tab_names.label[4]"; without the number, any line).
bool Control_shown(const Commands& c, std::string_view name) {
    size_t dot = name.find('.');
    if (dot == std::string_view::npos) return false;
    std::string_view panel = name.substr(0, dot), widget = name.substr(dot + 1);
    long line = -1;
    if (size_t br = widget.find('['); br != std::string_view::npos && widget.back() == ']') {
        int64_t v = 0;
        if (!num::Parse_long(widget.substr(br + 1, widget.size() - br - 2), v) || v < 0)
            return false;
        line = long(v);
        widget = widget.substr(0, br);
    }
    auto in = [&](const Widget_group& g) {
        Widget* w = g.Find(std::string(widget));
        return w && w->visible;
    };
    auto holds = [&](const Panel& p) {
        if (in(p)) return true;
        for (const List_base* l : p.Lists())
            for (size_t i = 0; i < l->Size(); ++i)
                if ((line < 0 || size_t(line) == i) && in(l->Line(i))) return true;
        return false;
    };
    std::vector<const Panel*> todo;
    for (const auto& [n, p] : c.Panels()) todo.push_back(p);
    while (!todo.empty()) {
        const Panel* p = todo.back();
        todo.pop_back();
        if (p->name == panel && p->Visible() && holds(*p)) return true;
        for (const Panel* ch : p->children) todo.push_back(ch);
    }
    return false;
}

// The rules of the life about to be played. A continued life whose
// scenario no longer makes a configuration (the game's own has changed
// since) goes on without it, and the player is told.
Life_rules Rules_of(App& a) {
    Life_rules r = Life_rules::For_scene(a.opt.data_dir, Params::load_game);
    if (r.overlay.empty()) return r;
    try {
        Scenario::Config(a.opt.config, r.overlay, r.scenario + ".xml");
    } catch (const Config_error& e) {
        r.problem = e.what();
        r.scenario.clear();
        r.scenario_title.clear();
        r.overlay.clear();
    }
    return r;
}

}  // namespace

Game_scene::Game_scene(App& a) : Game_scene(a, Rules_of(a)) {}

std::string Game_scene::Check(App& a, const Life_rules& r) {
    try {
        Game_scene probe(a, r);
    } catch (const Config_error& e) {
        return e.what();
    }
    return {};
}

Game_scene::Game_scene(App& a, Life_rules r)
    : Scene(a),
      rules(std::move(r)),
      config_file(Scenario::Config(a.opt.config, rules.overlay, rules.scenario + ".xml")),
      config(*config_file),
      params(a.opt.data_dir, &a.audio),
      text_store(Text_manager::For_scene()),
      text(*text_store),
      msg(text),
      V(&a.prefs),
      play_sound(a.audio),
      card(a, story, milestones.texts, [this](const std::string& k) {
          return Milestone_book::Shipped(text.resources).Icon_of(k);
      }) {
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
    // Play on presses the next-move button, and stops at the windows the
    // game waits on.
    play_on.next_week = [this] { scene_manager.Next_m_btn(); };
    play_on.Watch(scene_manager.bank_msg, Play_stop::Negative_money);
    play_on.Watch(bus_manager.bus_warn, Play_stop::Company_warning);
    play_on.Watch(goals_next_move.early_end_table, Play_stop::Early_end);
    play_on.Watch(scene_manager.win_msg, Play_stop::Won);
    play_on.Watch(scene_manager.rate_tbl, Play_stop::Rate_request);
    // The trading panel's alerts follow the asset it shows.
    trade_table_manager.panel.on_show = [this, shown = trade_table_manager.panel.on_show] {
        if (shown) shown();
        price_alerts.Change_text();
    };
    Wire_lives();
    commands.Add("Game_scene.Menu_button", [this] { Menu_button(); });
    commands.Add("Messages.Close_notice",
                 [this](int i) { msg.Close_notice(size_t(std::max(0, i))); });
    commands.Add_panel("no_diam_tbl", msg.no_diam_tbl);
    commands.Add_panel("Table_org", table_org);
    Wire_coach();
}

// What the coach may read of the scene: panels and tabs on screen, and a
// few facts no field of the record holds.
void Game_scene::Wire_coach() {
    auto tab_index = [](std::string_view id) {
        for (size_t i = 0; i < Tab_names::tab_ids.size(); ++i)
            if (id == Tab_names::tab_ids[i]) return int(i);
        return -1;
    };
    coach.scene.shown = [this](std::string_view p) {
        Panel* x = commands.Find_panel(p);
        return x && x->Visible();
    };
    coach.scene.tab = [this, tab_index](std::string_view id) {
        int i = tab_index(id);
        Panel* p = i >= 0 ? tab_panels[size_t(i)] : nullptr;
        return p && p->Visible();
    };
    coach.scene.fact = [this](std::string_view f) -> std::optional<double> {
        if (f == "turns") return double(scene_manager.turns_played);
        if (f == "weeks") return double(life_history.rows.size());
        if (f == "company_price") {
            const auto& prices = bus_set_tbl.open_tbl.start_prices;
            return prices.empty() ? 0.0 : double(prices.front());
        }
        return std::nullopt;
    };
    coach.names.panel = [this](std::string_view p) { return commands.Find_panel(p) != nullptr; };
    coach.names.tab = [tab_index](std::string_view id) { return tab_index(id) >= 0; };
    coach.names.fact = [](std::string_view f) {
        return f == "turns" || f == "weeks" || f == "company_price";
    };
    coach.on_screen = [this](std::string_view c) { return Control_shown(commands, c); };
}

Game_scene::~Game_scene() = default;

// The lives worth keeping: what a life's end adds to its summary, and the
// weekly challenge's way out.
void Game_scene::Wire_lives() {
    life_history.on_end = [this](Life_summary& s) {
        weekly_run.At_end(s);
        milestones.At_end(s);
    };
    weekly_run.to_menu = [this] { scene_manager.To_menu(); };
    // A weekly challenge at its goal has no week more: Play on stops there.
    // The milestones' toast waits for nobody and stops nothing.
    play_on.Watch(weekly_run.end_panel, Play_stop::Panel);
    auto open_card = [this] {
        if (life_history.ended) card.Open(life_history.summary.number);
    };
    weekly_run.open_card = open_card;
    scene_manager.win_msg.card_btn.on_click = open_card;
    card.Register(commands);
    history_show.lives_text = &milestones.texts;
}

void Game_scene::Start() {
    // A weekly challenge seeds the random source before anything draws.
    weekly_run.Start();
    // First phase: the diamonds, the settings and the catalogue.
    V.Read_diamonds();
    params.Start();
    text_store->LoadText();
    story.Load(text.resources, Params::lang);
    play_text.Load(text.resources, Params::lang);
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
    price_alerts.Start();
    play_on.Start();
    ads_manager.Start();
    life_history.Start();  // after every start step: the life's first standing
    milestones.Start();
    milestones.weekly = weekly_run.current.has_value();
    if (params.Get_load_dat()) loader.Start();
    scene_data_display.Frame();
    // The coach's data sits beside the texts, or in the game's data folder
    // when the texts come from elsewhere.
    coach.book_file = text.resources / "coach.xml";
    if (!std::filesystem::exists(coach.book_file))
        coach.book_file = game_data::Find("coach.xml").dir / "coach.xml";
    coach.Start();
}

void Game_scene::Frame() {
    scene_manager.Frame();
    scene_data_display.Frame();
}

void Game_scene::Menu_button() {
    play_sound.Play();
    // A weekly challenge played to its goal is over: nothing is left to save.
    if (weekly_run.over) {
        app.Load_scene(App::kMenu);
        return;
    }
    const bool was_failing = saver.Failing();
    saver.Save();
    // A save that has just stopped working keeps the player on the game
    // screen to read why; pressed again, the button leaves.
    if (saver.Failing() && !was_failing) return;
    app.Load_scene(App::kMenu);
}
