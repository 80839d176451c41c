#pragma once
// Play on: several weeks in a row, each the whole turn with its save, played
// through the next-move button exactly as if the player had pressed it, until
// the weeks asked for are played or something needs the player. It stops
// before the next week with one line saying why: a notice or a window the
// game waits on, money under the player's floor, a deposit or a bond come
// due, a company's shares open for trading, a global goal within reach,
// elections, a price alert, or (when asked) action points about to be lost.
// The player can tell it not to stop for a kind of notice; those notices
// still wait for the player, and the run's summary counts them.
//
// It only watches: it draws no random value and changes nothing of the
// record, so a run plays the very weeks that presses of Next week would.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Controller.h"
#include "platform/Ui_model.h"

class Play_text;
class Show_msg;
class Spendings_calc;

// Why a run ended before the weeks asked for.
enum class Play_stop : unsigned char {
    None,
    // A window the game waits on.
    Negative_money,
    Company_warning,
    Early_end,
    Won,
    Rate_request,
    Panel,
    // A notice of the week.
    Illness,
    Grow_up,
    Company_bankrupt,
    Bond_default,
    Stock_bankrupt,
    Fine,
    Alert,
    Notice,
    // Found between two weeks.
    Floor,
    Deposit,
    Bond_due,
    Shares,
    Goal,
    Election,
    Points,
    // The player, or the longest run there is.
    Player,
    Limit,
    Count_
};

// One kind of stop the player may turn off: its name and its switch.
struct Stop_line : Widget_group {
    Label name{this, "name"};
    Toggle on{this, "on"};
    Play_stop kind = Play_stop::None;
};

// What the weeks played on brought: one line per kind, with a count.
struct Run_count_line : Widget_group {
    Label text{this, "text"};
};

class Play_on : public Controller {
public:
    // turns_played counts the weeks the turn engine has played.
    Play_on(Game_context& g, const Play_text& play_text, const Spendings_calc& spendings_calc,
            const int& turns_played);

    // Scene start: the captions.
    void Start();
    // A run of `weeks` weeks (1..5200); 0 plays until something happens.
    void Play(int weeks);
    // Plays the run's next week unless a stop comes first. False once the
    // run is over (then `stopped` says why, None when every week was played).
    bool Step();
    // The player ends the run between two weeks.
    void Stop();
    // "Don't stop for this": the last stop's kind no longer stops a run.
    void Quiet();
    // The stop's line goes away.
    void Dismiss();
    // The turn engine played a week (by a run or by the next-move button):
    // one played by hand ends the last run's line and summary.
    void Week_played();

    // The settings of the stops, kept in the preference store.
    void Show_stops();
    void Hide_stops();
    // By the console's word of the kind ("illness", "election", ...).
    void Set_stop(const std::string& kind, bool on);
    void Set_floor_auto(bool on);
    void Set_floor(const std::string& typed);
    void Set_points(bool on);
    bool Stops_for(Play_stop k) const;
    // The money under which a run stops: the one set, or next week's known
    // costs (living, staff, the loan's interest).
    int64_t Floor() const;

    // A window that waits for the player: its opening ends a run, for `why`.
    void Watch(const Panel& p, Play_stop why);
    // Presses the next-move button; wired by the scene.
    std::function<void()> next_week;

    void Register(Commands& c) override;

    // The console's word for a stop ("illness", "floor", ...).
    static const char* Word(Play_stop k);
    // A kind the player may turn off (the windows and the floor always stop).
    static bool Can_quiet(Play_stop k);
    static constexpr int max_weeks = 5200;  // a hundred years: far past any life
    static constexpr const char* quiet_key = "play_on_quiet";
    static constexpr const char* floor_key = "play_on_floor";
    static constexpr const char* points_key = "play_on_points";

    // The controls beside Next week: a run's choices while none runs, its
    // progress and Stop while one does, and the last run's line after it.
    struct Controls : Panel {
        // Always on the game screen, as the tab bar is.
        Controls() : Panel("Play_on") { shown = true; }
        Label header{this, "header"};
        Button weeks4_btn{this, "weeks4_btn"};
        Button weeks13_btn{this, "weeks13_btn"};
        Button year_btn{this, "year_btn"};
        Button until_btn{this, "until_btn"};
        Button stops_btn{this, "stops_btn"};
        Label progress{this, "progress"};
        Button stop_btn{this, "stop_btn"};
        Label line{this, "line"};
        Button quiet_btn{this, "quiet_btn"};
        Button dismiss_btn{this, "dismiss_btn"};
    } controls;

    // When a run stops: a switch per kind, the money floor, action points.
    struct Stops_panel : Panel {
        Stops_panel() : Panel("play_on_stops") {}
        Label header{this, "header"};
        Label help{this, "help"};
        List<Stop_line> kinds{this, "kinds"};
        Label floor_auto_txt{this, "floor_auto_txt"};
        Toggle floor_auto{this, "floor_auto"};
        Label floor_now{this, "floor_now"};
        Label floor_txt{this, "floor_txt"};
        Text_field floor_sum{this, "floor_sum"};
        Label points_txt{this, "points_txt"};
        Toggle points{this, "points"};
        Button close_btn{this, "close_btn"};
    } stops;

    // The weeks played on, for the week's card: how many, the cash they
    // brought, and each kind of notice or event once with its count.
    struct Run_card : Panel {
        Run_card() : Panel("play_on_card") {}
        Label header{this, "header"};
        Label cash{this, "cash"};
        List<Run_count_line> counts{this, "counts"};
        bool filled = false;  // a run has ended and no week was played by hand since
    } card;

    bool running = false;
    int weeks = 0;   // asked for; 0 until something happens
    int played = 0;  // in this run
    Play_stop stopped = Play_stop::None;

private:
    // What a week is judged by: the record's figures a stop looks at, the
    // notices open and the windows shown, before and after it.
    struct Look {
        int turns = 0;
        int64_t deposit_sum = 0;
        size_t bonds = 0;
        int32_t elect_cnt = 0;
        bool party1rules = false;
        std::vector<std::pair<std::string, int32_t>> companies;  // name, weeks of age
        bool warm_reach = false, peace_reach = false;
        std::vector<const Show_msg*> notices;
        std::vector<bool> waiting;  // per watched window: shown
    };
    Look Take_look() const;
    // The stop a week played brings, with its line; None to play on.
    Play_stop Judge(const Look& before, const Look& after, std::string& why);
    void End(Play_stop why, const std::string& line);
    void Count(Play_stop k) { ++counts_[size_t(k)]; }
    std::string Kind_name(Play_stop k) const;
    std::string Reason(Play_stop k) const;
    void Show_progress();
    void Fill_stops();
    void Write_quiet();
    void Read_prefs();

    std::vector<std::pair<const Panel*, Play_stop>> watched_;
    std::array<int, size_t(Play_stop::Count_)> counts_{};
    std::array<bool, size_t(Play_stop::Count_)> quiet_{};
    int64_t start_money_ = 0;
    int64_t fixed_floor_ = -1;  // -1: next week's known costs
    bool points_ = false;
    bool prefs_read_ = false;

public:
    // Peers, wired by the scene.
    const Play_text& pt;
    const Spendings_calc& spendings_calc;
    const int& turns_played;
};
