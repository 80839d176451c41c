// Play on: weeks in a row through the next-move button, and why a run stops.
#include "scenes/Play_on.h"

#include <algorithm>

#include "core/Messages.h"
#include "core/Money.h"
#include "core/Variables.h"
#include "finance/Spendings_calc.h"
#include "platform/App_services.h"
#include "platform/Number_format.h"
#include "platform/Pref_store.h"
#include "politics/Politics_table.h"
#include "text/Play_text.h"
#include "text/Text_manager.h"

namespace {

// The stops a player may turn off, in the order the settings list them.
constexpr Play_stop kQuietable[] = {
    Play_stop::Illness,      Play_stop::Grow_up,        Play_stop::Company_bankrupt,
    Play_stop::Bond_default, Play_stop::Stock_bankrupt, Play_stop::Fine,
    Play_stop::Notice,       Play_stop::Deposit,        Play_stop::Bond_due,
    Play_stop::Shares,       Play_stop::Goal,           Play_stop::Election};

// Turns a notice's kind into the stop it stands for. Other leaves the switch by break and gets the
// general Notice, as does a value no case names. A price alert becomes Alert, which is missing
// from kQuietable and so can't be turned off.
Play_stop Of_notice(Notice_kind k) {
    switch (k) {
        case Notice_kind::Illness:
            return Play_stop::Illness;
        case Notice_kind::Grow_up:
            return Play_stop::Grow_up;
        case Notice_kind::Company_bankrupt:
            return Play_stop::Company_bankrupt;
        case Notice_kind::Bond_default:
            return Play_stop::Bond_default;
        case Notice_kind::Stock_bankrupt:
            return Play_stop::Stock_bankrupt;
        case Notice_kind::Fine:
            return Play_stop::Fine;
        case Notice_kind::Price_alert:
            return Play_stop::Alert;
        case Notice_kind::Other:
            break;
    }
    return Play_stop::Notice;
}

// A sum a player typed: digits, with the language's group marks and blanks
// left out. False for anything else, or a sum too large for money.
bool Parse_sum(const std::string& typed, int64_t& out) {
    // The group mark is a string, not a char, since it may take several bytes; hence the compare
    // over its whole length below.
    const num::Marks& m = num::Language();
    std::string digits;
    for (size_t i = 0; i < typed.size();) {
        char ch = typed[i];
        if (ch >= '0' && ch <= '9') {
            digits += ch;
            ++i;
        } else if (!m.group.empty() && typed.compare(i, m.group.size(), m.group) == 0) {
            i += m.group.size();
        } else if (ch == ' ' || ch == ',' || ch == '.' || ch == '\'') {
            // These are skipped whatever the language, so "1,250", "1.250" and "1'250" all read as
            // 1250. Sums are whole: no mark starts a fraction.
            ++i;
        } else if (typed.compare(i, 2, "\xC2\xA0") == 0) {
            // The no-break space is two bytes in UTF-8 and the narrow one below is three. Each is
            // stepped over whole, or its remaining bytes would reach the last branch and refuse
            // the sum.
            i += 2;
        } else if (typed.compare(i, 3, "\xE2\x80\xAF") == 0) {
            i += 3;
        } else {
            return false;
        }
    }
    // A text of marks alone leaves no digits and is refused. A minus sign has already been refused
    // in the loop.
    return !digits.empty() && num::Parse_long(digits, out) && out >= 0;
}

}  // namespace

Play_on::Play_on(Game_context& g, const Play_text& play_text, const Spendings_calc& spendings_calc_,
                 const int& turns_played_)
    : Controller(g), pt(play_text), spendings_calc(spendings_calc_), turns_played(turns_played_) {
    // Only handlers and fixed properties are set here. The captions wait for Start, because the
    // scene loads the texts after its controllers are built.
    auto& c = controls;
    c.header.heading = true;
    c.weeks4_btn.on_click = [this] { Play(4); };
    c.weeks13_btn.on_click = [this] { Play(13); };
    c.year_btn.on_click = [this] { Play(52); };
    // Zero asks for no set number of weeks: the run goes on until something stops it or max_weeks
    // is reached.
    c.until_btn.on_click = [this] { Play(0); };
    c.stops_btn.on_click = [this] { Show_stops(); };
    c.stop_btn.on_click = [this] { Stop(); };
    c.quiet_btn.on_click = [this] { Quiet(); };
    c.dismiss_btn.on_click = [this] { Dismiss(); };
    c.progress.visible = c.stop_btn.visible = false;
    c.line.visible = c.quiet_btn.visible = c.dismiss_btn.visible = false;
    auto& s = stops;
    s.header.heading = true;
    s.floor_auto.same_line = true;
    s.floor_sum.same_line = true;
    s.floor_sum.max_length = 24;
    s.points.same_line = true;
    s.floor_auto.on_change = [this](bool v) { Set_floor_auto(v); };
    s.floor_sum.on_change = [this](const std::string& v) { Set_floor(v); };
    s.points.on_change = [this](bool v) { Set_points(v); };
    s.close_btn.on_click = [this] { Hide_stops(); };
    // One switch per kind, made once: a switch's own change refills them.
    for (Play_stop k : kQuietable) {
        Stop_line& l = s.kinds.Add();
        l.kind = k;
        l.on.same_line = true;
        // The switch goes through Set_stop with the kind's word, the same way in as the console
        // command, so both save the choice and refresh the panel alike.
        l.on.on_change = [this, k](bool v) { Set_stop(Word(k), v); };
    }
    card.header.heading = true;
}

void Play_on::Start() {
    // Has to run after the scene has loaded play_text and the catalogue, since the captions are
    // copied here and don't follow a later load.
    auto& c = controls;
    c.header.text = pt.po_play_on;
    c.weeks4_btn.caption = pt.po_weeks4;
    c.weeks13_btn.caption = pt.po_weeks13;
    c.year_btn.caption = pt.po_year;
    c.until_btn.caption = pt.po_until;
    c.stops_btn.caption = pt.po_stops_btn;
    c.stop_btn.caption = pt.po_stop;
    c.quiet_btn.caption = pt.po_quiet;
    c.dismiss_btn.caption = text.close;
}

// ---- the settings ----------------------------------------------------------

const char* Play_on::Word(Play_stop k) {
    // These words are what the preferences store and what Set_stop takes. Changing one of a kind
    // in kQuietable makes a player's saved choice for it go unrecognised.
    switch (k) {
        case Play_stop::None:
            return "none";
        case Play_stop::Negative_money:
            return "negative_money";
        case Play_stop::Company_warning:
            return "company_warning";
        case Play_stop::Early_end:
            return "early_end";
        case Play_stop::Won:
            return "won";
        case Play_stop::Rate_request:
            return "rate_request";
        case Play_stop::Panel:
            return "panel";
        case Play_stop::Illness:
            return "illness";
        case Play_stop::Grow_up:
            return "grow_up";
        case Play_stop::Company_bankrupt:
            return "company_bankrupt";
        case Play_stop::Bond_default:
            return "bond_default";
        case Play_stop::Stock_bankrupt:
            return "stock_bankrupt";
        case Play_stop::Fine:
            return "fine";
        case Play_stop::Alert:
            return "alert";
        case Play_stop::Notice:
            return "notice";
        case Play_stop::Floor:
            return "floor";
        case Play_stop::Deposit:
            return "deposit";
        case Play_stop::Bond_due:
            return "bond_due";
        case Play_stop::Shares:
            return "shares";
        case Play_stop::Goal:
            return "goal";
        case Play_stop::Election:
            return "election";
        case Play_stop::Points:
            return "points";
        case Play_stop::Player:
            return "player";
        case Play_stop::Limit:
            return "limit";
        case Play_stop::Count_:
            break;
    }
    return "none";
}

bool Play_on::Can_quiet(Play_stop k) {
    return std::find(std::begin(kQuietable), std::end(kQuietable), k) != std::end(kQuietable);
}

bool Play_on::Stops_for(Play_stop k) const {
    // Only kinds in kQuietable get their flag set, by Read_prefs, Set_stop or Quiet, so the others
    // stop a run whatever the settings. The flags mean nothing until Read_prefs has run.
    return !quiet_[size_t(k)];
}

void Play_on::Read_prefs() {
    // The preferences are read once, at the first use. After that the members hold the truth and
    // each setter writes its own change through, so every entry point can call this first at no
    // cost.
    if (prefs_read_) return;
    prefs_read_ = true;
    const Pref_store& p = ctx.app.prefs;
    quiet_.fill(false);
    const std::string q = p.Get_string(quiet_key);
    // Splits the list at its commas. For "illness,fine" the first word is 0 to 7; then find gives
    // npos, min cuts it to the size 12, the word is "fine", and a becomes 13, which ends the loop.
    // Words that match no quietable kind are dropped.
    for (size_t a = 0; a <= q.size();) {
        size_t b = std::min(q.find(',', a), q.size());
        const std::string w = q.substr(a, b - a);
        for (Play_stop k : kQuietable)
            if (w == Word(k)) quiet_[size_t(k)] = true;
        a = b + 1;
    }
    int64_t f = -1;
    // -1 stands for the automatic floor. A value that doesn't parse or is negative falls back to
    // it; 0 is a valid floor of the player's own.
    fixed_floor_ = num::Parse_long(p.Get_string(floor_key), f) && f >= 0 ? f : -1;
    points_ = p.Get_int(points_key, 0) == 1;
}

void Play_on::Write_quiet() {
    std::string q;
    // Written in the order of kQuietable, not the order of the player's clicks, so the same
    // choices give the same string.
    for (Play_stop k : kQuietable)
        if (quiet_[size_t(k)]) q += (q.empty() ? "" : ",") + std::string(Word(k));
    Pref_store& p = ctx.app.prefs;
    // With every stop on, the key is removed rather than stored empty, which leaves the
    // preferences as they are for a player who changed nothing.
    if (q.empty()) {
        if (p.Has_key(quiet_key)) p.Delete_key(quiet_key);
    } else {
        p.Set_string(quiet_key, q);
    }
}

int64_t Play_on::Floor() const {
    // The player's own floor wins; otherwise it is one week's costs. Spendings of 500, salaries of
    // 200 and a loan_percent_num of 50 give a floor of 750.
    if (fixed_floor_ >= 0) return fixed_floor_;
    // As they stand now: the way of life may have changed since the week.
    int64_t costs = spendings_calc.Weekly_total();
    money::Add(costs, V.total_staff_salary);
    money::Add(costs, V.loan_percent_num);
    // Keeps the floor from going below zero, so money under zero is under the floor in either
    // mode.
    return std::max<int64_t>(costs, 0);
}

std::string Play_on::Kind_name(Play_stop k) const {
    // Names the kinds that Judge counts, for the card, and those the settings list. Stops that are
    // not counted, such as Floor or Points, get an empty name. A new counted kind needs a case
    // here, or its row on the card has no label.
    switch (k) {
        case Play_stop::Illness:
            return pt.po_k_illness;
        case Play_stop::Grow_up:
            return pt.po_k_grow_up;
        case Play_stop::Company_bankrupt:
            return pt.po_k_bus_bankrupt;
        case Play_stop::Bond_default:
            return pt.po_k_bond_default;
        case Play_stop::Stock_bankrupt:
            return pt.po_k_stock_bankrupt;
        case Play_stop::Fine:
            return pt.po_k_fine;
        case Play_stop::Alert:
            return pt.po_k_alert;
        case Play_stop::Notice:
            return pt.po_k_notice;
        case Play_stop::Deposit:
            return pt.po_k_deposit;
        case Play_stop::Bond_due:
            return pt.po_k_bond_due;
        case Play_stop::Shares:
            return pt.po_k_shares;
        case Play_stop::Goal:
            return pt.po_k_goal;
        case Play_stop::Election:
            return pt.po_k_election;
        default:
            return {};
    }
}

void Play_on::Fill_stops() {
    // Brings the whole panel in line with the members, except the text in the sum field. That is
    // left to the callers, so a refresh doesn't rewrite what the player is typing.
    auto& s = stops;
    s.header.text = pt.po_stops_header;
    s.help.text = pt.po_stops_help;
    for (size_t i = 0; i < s.kinds.Size(); ++i) {
        Stop_line& l = s.kinds[i];
        l.name.text = Kind_name(l.kind);
        l.on.on = Stops_for(l.kind);
    }
    s.floor_auto_txt.text = pt.po_floor_auto;
    s.floor_auto.on = fixed_floor_ < 0;
    // Floor() would return the player's own sum, so the member is set to automatic for one call to
    // show what the automatic floor is now, then put back.
    int64_t fixed = fixed_floor_;
    fixed_floor_ = -1;
    s.floor_now.text = text.Format(pt.po_floor_now, {num::Group(Floor())});
    fixed_floor_ = fixed;
    s.floor_txt.text = pt.po_floor;
    // The member is restored by now, so this is the floor in force: the player's own if set, else
    // the automatic one.
    s.floor_sum.placeholder = num::Group(Floor());
    s.floor_sum.interactable = fixed_floor_ >= 0;
    s.points_txt.text = pt.po_points;
    s.points.on = points_;
    s.close_btn.caption = text.close;
}

void Play_on::Show_stops() {
    Read_prefs();
    Fill_stops();
    // An automatic floor leaves the field empty, and its placeholder shows the amount instead.
    stops.floor_sum.text = fixed_floor_ >= 0 ? num::Group(fixed_floor_) : std::string();
    stops.Show();
}

void Play_on::Hide_stops() {
    stops.Hide();
}

void Play_on::Set_stop(const std::string& kind, bool on) {
    Read_prefs();
    // The switch says whether to stop, the flag whether to keep quiet, hence the negation. A word
    // that is unknown, or names a stop that can't be turned off, changes nothing and writes
    // nothing.
    for (Play_stop k : kQuietable)
        if (kind == Word(k)) {
            quiet_[size_t(k)] = !on;
            Write_quiet();
        }
    Fill_stops();
}

void Play_on::Set_floor_auto(bool on) {
    Read_prefs();
    Pref_store& p = ctx.app.prefs;
    if (on) {
        // Without the key, the next start reads the floor as automatic again.
        fixed_floor_ = -1;
        if (p.Has_key(floor_key)) p.Delete_key(floor_key);
        stops.floor_sum.text.clear();
    } else {
        // A floor of its own starts from what the automatic one is now.
        fixed_floor_ = Floor();
        // Saved as plain digits, because Read_prefs parses it without removing group marks; only
        // the field shows the grouped form.
        p.Set_string(floor_key, num::Int(fixed_floor_));
        stops.floor_sum.text = num::Group(fixed_floor_);
    }
    Fill_stops();
}

void Play_on::Set_floor(const std::string& typed) {
    Read_prefs();
    stops.floor_sum.text = Text_field::Cut(typed, stops.floor_sum.max_length);
    int64_t v = 0;
    if (!Parse_sum(stops.floor_sum.text, v)) return;  // kept as typed until it reads as a sum
    // Any sum from 0 up also ends the automatic floor, as the sign of this member is what tells
    // the two apart.
    fixed_floor_ = v;
    ctx.app.prefs.Set_string(floor_key, num::Int(v));
    // The player's spelling stays in the field: "1250" is not regrouped under the cursor while
    // more digits may follow.
    const std::string typed_now = stops.floor_sum.text;
    Fill_stops();
    stops.floor_sum.text = typed_now;
}

void Play_on::Set_points(bool on) {
    Read_prefs();
    points_ = on;
    Pref_store& p = ctx.app.prefs;
    // The key exists only while the stop is on; a missing one reads as 0, which is off.
    if (on)
        p.Set_int(points_key, 1);
    else if (p.Has_key(points_key))
        p.Delete_key(points_key);
    Fill_stops();
}

void Play_on::Watch(const Panel& p, Play_stop why) {
    // Only the address is kept, so the panel must outlive this object. The order of the calls is
    // the order of precedence when several windows open in one week. Call it before a run, not
    // during a step, since looks are matched to this list by index.
    watched_.emplace_back(&p, why);
}

// ---- a run -----------------------------------------------------------------

void Play_on::Play(int w) {
    // Only sets the run up; each week is played by a later call of Step. A second call during a
    // run is ignored, so it can't reset the count.
    if (running || w < 0) return;
    Read_prefs();
    running = true;
    // A request above max_weeks is cut to it, while 0 stays 0 and marks a run with no set length.
    weeks = std::min(w, max_weeks);
    played = 0;
    stopped = Play_stop::None;
    counts_.fill(0);
    // The card shows the change in money over the whole run, measured from here.
    start_money_ = V.money;
    card.filled = false;
    controls.line.visible = controls.quiet_btn.visible = controls.dismiss_btn.visible = false;
    Show_progress();
}

void Play_on::Show_progress() {
    auto& c = controls;
    // The start buttons and the progress line with its stop button take turns, so running must be
    // set before this is called.
    for (Button* b : {&c.weeks4_btn, &c.weeks13_btn, &c.year_btn, &c.until_btn, &c.stops_btn})
        b->visible = !running;
    c.progress.visible = c.stop_btn.visible = running;
    // Shows 1 while the first week is still to be played, instead of 0.
    const std::string done = num::Int(std::max(played, 1));
    c.progress.text = weeks > 0 ? text.Format(pt.po_progress, {done, num::Int(weeks)})
                                : text.Format(pt.po_progress_until, {done});
}

Play_on::Look Play_on::Take_look() const {
    // Takes down what Judge compares from one week to the next. Step takes one look before the
    // week and one after; anything Judge needs the old value of must be copied here, since V
    // changes in between.
    Look l;
    l.turns = turns_played;
    l.deposit_sum = V.deposit_sum;
    l.bonds = V.obl_sums.size();
    l.elect_cnt = V.elect_cnt;
    l.party1rules = V.party1rules;
    for (const Bus_data& b : V.bus_data) l.companies.emplace_back(b.bus_name, b.cnt);
    using P = Politics_table;
    // True while the player meets every requirement and the goal is not yet done. Judge reacts to
    // the change from false to true, so staying within reach doesn't stop each week.
    l.warm_reach = !V.warm_stopped && V.goverment_relations >= P::warm_rel_req &&
                   V.money >= P::warm_price && V.in_points >= P::warm_ip_price;
    l.peace_reach = !V.peace_achieved && V.goverment_relations >= P::peace_rel_req &&
                    V.money >= P::peace_price && V.in_points >= P::peace_ip_price;
    // Addresses tell new notices from old ones. Those of the earlier look are only compared, not
    // followed, as the notices may be gone after the week.
    for (const auto& n : msg.notices) l.notices.push_back(n.get());
    // One entry per watched panel, in the order of watched_, so that index i means the same panel
    // in both looks.
    for (const auto& [p, why] : watched_) l.waiting.push_back(p->Visible());
    return l;
}

Play_stop Play_on::Judge(const Look& before, const Look& after, std::string& why) {
    Play_stop stop = Play_stop::None;
    // The first stop of the week, in this order, gives the line; every
    // notice and event is counted for the run's summary.
    auto found = [&](Play_stop k, const std::string& line) {
        // Counted before the settings are asked: a kind the player turned off still appears on the
        // card, as does one that comes after the week's stop is chosen.
        Count(k);
        if (stop == Play_stop::None && Stops_for(k)) {
            stop = k;
            why = line;
        }
    };
    // Windows come first and can't be turned off. Only one that opened during this week matters
    // here.
    for (size_t i = 0; i < watched_.size(); ++i)
        if (after.waiting[i] && !before.waiting[i] && stop == Play_stop::None) {
            stop = watched_[i].second;
            why = Reason(stop);
        }
    int defaults = 0;
    for (const Show_msg* n : after.notices) {
        // A notice already there before the week was judged in an earlier week or predates the
        // run.
        if (std::find(before.notices.begin(), before.notices.end(), n) != before.notices.end())
            continue;
        Play_stop k = Of_notice(n->kind);
        if (k == Play_stop::Bond_default) ++defaults;
        found(k, Reason(k));
    }
    // Compares the level, not a change: with a floor of 750, money of 700 stops each new run after
    // one week until it recovers, while exactly 750 passes.
    const int64_t floor = Floor();
    if (V.money < floor && stop == Play_stop::None) {
        stop = Play_stop::Floor;
        why = text.Format(pt.po_r_floor, {num::Group(V.money), num::Group(floor)});
    }
    if (before.deposit_sum != 0 && V.deposit_sum == 0) found(Play_stop::Deposit, pt.po_r_deposit);
    // A bond also leaves the list when it defaults, and that has its own notice. From 5 bonds to 3
    // with one default, 2 is more than 1, so another came due; with two defaults nothing is
    // reported.
    if (before.bonds > after.bonds && int(before.bonds - after.bonds) > defaults)
        found(Play_stop::Bond_due, pt.po_r_bond_due);
    // Companies are matched by position, which holds only while their number is unchanged. The
    // stop is for crossing the limit: with a limit of 100, going from 100 to 101 counts and from
    // 101 to 120 does not.
    if (before.companies.size() == after.companies.size())
        for (size_t i = 0; i < after.companies.size(); ++i)
            if (before.companies[i].second <= V.bus_stock_lim &&
                after.companies[i].second > V.bus_stock_lim)
                found(Play_stop::Shares,
                      text.Format(pt.po_r_shares, {text.Company_name(after.companies[i].first)}));
    if (after.warm_reach && !before.warm_reach)
        found(Play_stop::Goal, text.Format(pt.po_r_goal, {text.stop_warm}));
    if (after.peace_reach && !before.peace_reach)
        found(Play_stop::Goal, text.Format(pt.po_r_goal, {text.world_peace}));
    if (after.elect_cnt > before.elect_cnt) {
        // Keeps the index into the party names within 0 to 2 whatever the record holds.
        const size_t c = size_t(std::clamp(V.country, 0, 2));
        const std::string& party = V.party1rules ? text.party1_names[c] : text.party2_names[c];
        found(Play_stop::Election,
              text.Format(after.party1rules == before.party1rules ? pt.po_r_election_same
                                                                  : pt.po_r_election_new,
                          {party}));
    }
    // Comes last and only if the player asked for it, so any other stop of the week gives the line
    // instead. It isn't counted for the card.
    if (points_ && V.act_points > 0 && stop == Play_stop::None) {
        stop = Play_stop::Points;
        why = text.Format(pt.po_r_points, {num::Int(V.act_points)});
    }
    return stop;
}

bool Play_on::Step() {
    // Plays one week through the next-move button and returns true only if the run goes on, so a
    // caller can repeat it until false.
    if (!running) return false;
    const Look before = Take_look();
    if (next_week) next_week();
    const Look after = Take_look();
    if (after.turns == before.turns) {
        // The button played no week: a window waits for the player (the
        // one it opened, else one already open).
        Play_stop k = Play_stop::Panel;
        // The first pass accepts only windows this press opened, the second any that is open. If
        // neither finds one, the reason stays the general Panel.
        for (int pass = 0; pass < 2 && k == Play_stop::Panel; ++pass)
            for (size_t i = 0; i < watched_.size(); ++i)
                if (after.waiting[i] && (pass == 1 || !before.waiting[i])) {
                    k = watched_[i].second;
                    break;
                }
        End(k, Reason(k));
        return false;
    }
    // Counted before judging, so the line of a stop includes the week that caused it.
    ++played;
    std::string why;
    const Play_stop k = Judge(before, after, why);
    // A stop goes before the end of the count: an illness in week 4 of 4 is reported as the
    // reason, not as a run played out.
    if (k != Play_stop::None) {
        End(k, why);
    } else if (weeks > 0 && played >= weeks) {
        End(Play_stop::None, {});
    } else if (played >= max_weeks) {
        // Reached by runs with no set length; a set one is no longer than max_weeks and ends in
        // the branch above.
        End(Play_stop::Limit, pt.po_r_limit);
    } else {
        Show_progress();
        return true;
    }
    return false;
}

void Play_on::Stop() {
    if (running) End(Play_stop::Player, pt.po_r_player);
}

std::string Play_on::Reason(Play_stop k) const {
    // Covers the stops whose line is a fixed text. The others have theirs put together in Judge or
    // passed straight to End, and get an empty string here.
    switch (k) {
        case Play_stop::Negative_money:
            return pt.po_r_negative;
        case Play_stop::Company_warning:
            return pt.po_r_bus_warn;
        case Play_stop::Early_end:
            return pt.po_r_early_end;
        case Play_stop::Won:
            return pt.po_r_won;
        case Play_stop::Rate_request:
            return pt.po_r_rate;
        case Play_stop::Panel:
            return pt.po_r_panel;
        case Play_stop::Illness:
            return pt.po_r_illness;
        case Play_stop::Grow_up:
            return pt.po_r_grow_up;
        case Play_stop::Company_bankrupt:
            return pt.po_r_bus_bankrupt;
        case Play_stop::Bond_default:
            return pt.po_r_bond_default;
        case Play_stop::Stock_bankrupt:
            return pt.po_r_stock_bankrupt;
        case Play_stop::Fine:
            return pt.po_r_fine;
        case Play_stop::Alert:
            return pt.po_r_alert;
        case Play_stop::Notice:
            return pt.po_r_notice;
        default:
            return {};
    }
}

void Play_on::End(Play_stop why, const std::string& line) {
    // Cleared before Show_progress, which reads it to bring the start buttons back.
    running = false;
    stopped = why;
    Show_progress();
    auto& c = controls;
    const std::string weeks_played = text.Count(text.n_weeks, played);
    // Three forms: a run played out gives just the weeks, a stopped one the weeks and the reason,
    // and one stopped before its first week the reason alone.
    c.line.text = why == Play_stop::None ? text.Format(pt.po_played, {weeks_played})
                  : played > 0           ? text.Format(pt.po_line, {weeks_played, line})
                                         : line;
    c.line.visible = c.dismiss_btn.visible = true;
    // Offered only where it would change something: the kind can be turned off and isn't yet.
    c.quiet_btn.visible = Can_quiet(why) && Stops_for(why);
    // The run's summary, for the week's card.
    card.header.text = text.Format(pt.po_card_header, {weeks_played});
    card.cash.text = text.Labelled(pt.po_card_cash, num::Signed(V.money - start_money_));
    card.cash.color = V.money > start_money_ ? 1 : V.money < start_money_ ? -1 : 0;
    card.counts.Clear();
    // The index is the stop's own value, so the rows follow the order of the enum, not the order
    // in which things happened.
    for (size_t i = 0; i < counts_.size(); ++i)
        if (counts_[i] > 0)
            card.counts.Add().text.text =
                text.Labelled(Kind_name(Play_stop(i)), num::Int(counts_[i]));
    if (card.counts.Size() == 0) card.counts.Add().text.text = pt.po_card_calm;
    // A run that played no week has nothing to sum up, and its card is marked as not filled.
    card.filled = played > 0;
}

void Play_on::Quiet() {
    // Acts on the reason the last run ended with. The check is needed because the console command
    // can call this when the button is hidden.
    if (!Can_quiet(stopped)) return;
    Read_prefs();
    quiet_[size_t(stopped)] = true;
    Write_quiet();
    controls.quiet_btn.visible = false;
    // A closed panel needs no refresh, as Show_stops fills it on opening.
    if (stops.shown) Fill_stops();
}

void Play_on::Dismiss() {
    // Hides the line but keeps stopped and the card, so the run's summary outlives it.
    controls.line.visible = controls.quiet_btn.visible = controls.dismiss_btn.visible = false;
}

void Play_on::Week_played() {
    // Weeks played by a run must not clear that run's own state.
    if (running) return;
    // A week by hand: the last run's line and summary are of the past.
    Dismiss();
    card.filled = false;
}

void Play_on::Register(Commands& c) {
    c.Add("Play_on.Play", this, &Play_on::Play);
    // Wrapped in a lambda that drops the result; whoever drives the run through this command has
    // to look at running instead.
    c.Add("Play_on.Step", [this] { Step(); });
    c.Add("Play_on.Stop", this, &Play_on::Stop);
    c.Add("Play_on.Quiet", this, &Play_on::Quiet);
    c.Add("Play_on.Dismiss", this, &Play_on::Dismiss);
    c.Add("Play_on.Show_stops", this, &Play_on::Show_stops);
    c.Add("Play_on.Hide_stops", this, &Play_on::Hide_stops);
    c.Add("Play_on.Set_stop", this, &Play_on::Set_stop);
    c.Add("Play_on.Set_floor_auto", this, &Play_on::Set_floor_auto);
    c.Add("Play_on.Set_floor", this, &Play_on::Set_floor);
    c.Add("Play_on.Set_points", this, &Play_on::Set_points);
    c.Add_panel("Play_on", controls);
    c.Add_panel("play_on_stops", stops);
    c.Add_panel("play_on_card", card);
}
