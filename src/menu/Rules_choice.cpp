// The new-game panel's challenges and scenario.
#include "menu/Rules_choice.h"

#include "core/Game_config.h"
#include "core/Life_summary.h"
#include "menu/Menu_context.h"
#include "platform/App_services.h"
#include "platform/Number_format.h"
#include "text/Story_text.h"

// Each widget is given the caller's group as its parent, so the rows belong to the panel although
// this class is no panel itself.
Rules_choice::Rules_choice(Widget_group* g, Menu_context& c, const Story_text& story_)
    : chal_header(g, "chal_header"),
      thin_markets_lbl(g, "thin_markets_lbl"),
      thin_markets(g, "thin_markets"),
      thin_markets_about(g, "thin_markets_about"),
      costly_goals_lbl(g, "costly_goals_lbl"),
      costly_goals(g, "costly_goals"),
      costly_goals_about(g, "costly_goals_about"),
      wear_and_tear_lbl(g, "wear_and_tear_lbl"),
      wear_and_tear(g, "wear_and_tear"),
      wear_and_tear_about(g, "wear_and_tear_about"),
      hard_start_lbl(g, "hard_start_lbl"),
      hard_start(g, "hard_start"),
      hard_start_about(g, "hard_start_about"),
      scen_header(g, "scen_header"),
      scenario(g, "scenario"),
      scen_about(g, "scen_about"),
      scen_level(g, "scen_level"),
      scen_refused(g, "scen_refused"),
      ctx(c),
      story(story_) {
    chal_header.heading = scen_header.heading = true;
    for (Life_rules::Challenge ch : Life_rules::kChallenges) {
        Toggle* t = Toggle_of(ch);
        t->same_line = true;
        // Each challenge is one bit of the shared rules: turning it on sets that bit, turning it
        // off clears it and leaves the others alone. The handler keeps its own copy of the
        // challenge, since the loop variable is gone when it runs.
        t->on_change = [ch](bool on) {
            Life_rules& r = Life_rules::Chosen();
            r.challenges = on ? (r.challenges | ch) : (r.challenges & ~uint32_t(ch));
        };
    }
    scenario.on_change = [this](int v) { Choose_scenario(v); };
    scen_refused.color = -1;
    scen_refused.visible = false;
}

// Hard start is the default case, so a challenge added to Life_rules needs a case here or it would
// share that toggle.
Toggle* Rules_choice::Toggle_of(Life_rules::Challenge c) {
    switch (c) {
        case Life_rules::Thin_markets:
            return &thin_markets;
        case Life_rules::Costly_goals:
            return &costly_goals;
        case Life_rules::Wear_and_tear:
            return &wear_and_tear;
        default:
            return &hard_start;
    }
}

// The scenarios are searched before Reset(), because Reset() shows the first option and so needs
// the new list in place.
void Rules_choice::Fill() {
    const Story_text& t = story;
    chal_header.text = t.chal_header;
    scen_header.text = t.scen_header;
    thin_markets_lbl.text = t.chal_thin_markets;
    costly_goals_lbl.text = t.chal_costly_goals;
    wear_and_tear_lbl.text = t.chal_wear_and_tear;
    hard_start_lbl.text = t.chal_hard_start;
    // The figures of the rules, from the configuration; a configuration that
    // cannot be read is told when a game starts, here the texts go without.
    std::string limit, factor, age, chance;
    // When the configuration fails to load, the four figures stay empty and the texts are
    // formatted with blanks in their place.
    try {
        const Challenge_values& v = Challenge_values::Of(*Game_config::Shared(ctx.app.opt.config));
        limit = num::Group(v.commodity_limit);
        factor = num::Group(v.goals_factor);
        age = num::Int(v.wear_from_age);
        // The chance is kept as a fraction, so 0.25 is turned into 25 percent points.
        chance = num::Percent_points(double(v.hard_job_chance) * 100.0);
    } catch (const Config_error& e) {
        ctx.app.Debug_log(std::string("challenges: ") + e.what());
    }
    thin_markets_about.text = t.Format(t.chal_thin_markets_about, {limit});
    costly_goals_about.text = t.Format(t.chal_costly_goals_about, {factor});
    wear_and_tear_about.text = t.Format(t.chal_wear_and_tear_about, {age});
    hard_start_about.text = t.Format(t.chal_hard_start_about, {chance});
    for (Life_rules::Challenge c : Life_rules::kChallenges) Toggle_of(c)->tooltip.clear();
    Find_scenarios();
    Reset();
}

// Rebuilds the usable scenarios, the drop-down's options and the message about refused ones
// together, so that they agree. The chosen index is not touched: Fill() resets it afterwards.
void Rules_choice::Find_scenarios() {
    Scenario::Listing l = Scenario::Find(
        {Scenario::Shipped_dir(ctx.app.opt.config), Scenario::Own_dir(ctx.app.opt.data_dir)},
        ctx.app.opt.config);
    scenarios.clear();
    for (Scenario& s : l.found) {
        // A scenario must also make a game the whole scene accepts.
        if (check) {
            Life_rules r;
            r.scenario = s.name;
            r.overlay = s.overlay;
            std::string why = check(r);
            // An empty answer means accepted. A refusal joins those Scenario::Find reported, so
            // both kinds are logged and shown in one message.
            if (!why.empty()) {
                l.refused.push_back(why);
                continue;
            }
        }
        scenarios.push_back(std::move(s));
    }
    for (const std::string& why : l.refused) ctx.app.Debug_log("scenario refused: " + why);
    std::string refused;
    for (const std::string& why : l.refused) refused += "\n" + why;
    scen_refused.text = l.refused.empty() ? std::string() : story.scen_refused + refused;
    scen_refused.visible = !l.refused.empty();
    // Option 0 is the standard start, which shifts the rest by one: two scenarios make three
    // options, and option 2 is scenarios[1].
    scenario.options = {story.scen_none};
    for (const Scenario& s : scenarios) scenario.options.push_back(Title_of(s));
    // Set even when nothing was found, so that Pick_scenario() does not repeat the search each
    // time.
    found_ = true;
}

// The game's own text in the loaded language comes first, then the title in the scenario, then its
// name.
std::string Rules_choice::Title_of(const Scenario& s) const {
    if (!s.text_key.empty())
        if (const std::string* t = story.Find("scen_" + s.text_key); t && !t->empty()) return *t;
    // Before any language is loaded, or a key the game has no text for.
    return s.title.empty() ? s.name : s.title;
}

std::string Rules_choice::About_of(const Scenario& s) const {
    if (!s.text_key.empty())
        if (const std::string* t = story.Find("scen_" + s.text_key + "_about"); t && !t->empty())
            return *t;
    return s.about;
}

// Replaces the shared rules as a whole, then makes the widgets agree with them. The index must be
// 0 before Show_scenario(), which reads it.
void Rules_choice::Reset() {
    Life_rules::Chosen() = Life_rules{};
    for (Life_rules::Challenge c : Life_rules::kChallenges) Toggle_of(c)->on = false;
    scenario.value = 0;
    Show_scenario();
}

bool Rules_choice::Set_challenge(const std::string& word, bool on) {
    Life_rules::Challenge c;
    // The challenge has no value until From_word() accepts the word, so it is used only after that
    // test.
    if (!Life_rules::From_word(word, c)) return false;
    Toggle_of(c)->Set_on(on);
    return true;
}

void Rules_choice::Choose_scenario(int index) {
    // An index equal to the number of scenarios is valid because of the standard start: with three
    // scenarios 0 to 3 pass, and 4 changes nothing.
    if (index < 0 || size_t(index) > scenarios.size()) return;
    scenario.value = index;
    Life_rules& r = Life_rules::Chosen();
    if (index == 0) {
        // Only the scenario's own fields are emptied; the challenges picked stay in force.
        r.scenario.clear();
        r.scenario_title.clear();
        r.overlay.clear();
    } else {
        const Scenario& s = scenarios[size_t(index - 1)];
        r.scenario = s.name;
        // The title is settled now, in the language loaded at the time of the choice.
        r.scenario_title = Title_of(s);
        r.overlay = s.overlay;
    }
    Show_scenario();
}

bool Rules_choice::Pick_scenario(const std::string& name) {
    if (name.empty()) {
        Choose_scenario(0);
        return true;
    }
    // The console may start a game without opening the panel.
    if (!found_) Find_scenarios();
    // The position in the list plus one is the drop-down index. Should two scenarios share a name,
    // the first is taken.
    for (size_t i = 0; i < scenarios.size(); ++i)
        if (scenarios[i].name == name) {
            Choose_scenario(int(i + 1));
            return true;
        }
    return false;
}

// Brings the caption and the lines below in step with scenario.value, without touching the chosen
// rules. The range test matters before the first search, when the drop-down may have no options
// yet.
void Rules_choice::Show_scenario() {
    const int i = scenario.value;
    scenario.caption =
        i >= 0 && size_t(i) < scenario.options.size() ? scenario.options[size_t(i)] : std::string();
    if (i <= 0 || size_t(i) > scenarios.size()) {
        scen_about.text = story.scen_none_about;
        scen_level.text.clear();
        return;
    }
    const Scenario& s = scenarios[size_t(i - 1)];
    scen_about.text = About_of(s);
    // The two bounds belong to the outer levels: kEasy itself reads as easy and kHard itself as
    // hard, with medium strictly between.
    const std::string& level = s.difficulty <= Scenario::kEasy   ? story.scen_easy
                               : s.difficulty >= Scenario::kHard ? story.scen_hard
                                                                 : story.scen_medium;
    scen_level.text = story.Labelled(story.scen_difficulty, level);
}

// Read from the shared rules and not from the widgets, so the words tell what a game would start
// with.
std::vector<std::string> Rules_choice::Words() const {
    std::vector<std::string> w;
    const Life_rules& r = Life_rules::Chosen();
    for (Life_rules::Challenge c : Life_rules::kChallenges)
        if (r.Has(c)) w.emplace_back(Life_rules::Word(c));
    if (!r.scenario.empty()) w.push_back("scenario=" + r.scenario);
    return w;
}

// The pointers lead to members of this object and last only as long as it does. A widget added to
// the rows must be listed here too, or a view using this list will miss it.
std::vector<const Widget*> Rules_choice::Widgets() const {
    return {&chal_header,      &thin_markets_lbl,    &thin_markets,       &thin_markets_about,
            &costly_goals_lbl, &costly_goals,        &costly_goals_about, &wear_and_tear_lbl,
            &wear_and_tear,    &wear_and_tear_about, &hard_start_lbl,     &hard_start,
            &hard_start_about, &scen_header,         &scenario,           &scen_about,
            &scen_level,       &scen_refused};
}
