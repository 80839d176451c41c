#pragma once
// The rows of the new-game panel that choose what a new life is played by
// beyond the standard game: a toggle for each challenge, with a line saying
// what it does, and the scenario to start from, with its line and its
// difficulty. Scenario files that cannot be used are named with their fault.
// Every choice goes to Life_rules::Chosen(), which the game scene reads.
#include <functional>
#include <string>
#include <vector>

#include "core/Life_rules.h"
#include "core/Scenario.h"
#include "platform/Ui_model.h"

struct Menu_context;
class Story_text;

class Rules_choice {
public:
    Rules_choice(Widget_group* panel, Menu_context& c, const Story_text& story);

    // The panel was shown: texts of the loaded language, the scenarios found
    // afresh, and every choice back to the standard game.
    void Fill();
    // A challenge's toggle, by its word ("thin_markets"); false for no such word.
    bool Set_challenge(const std::string& word, bool on);
    // The scenario drop-down: 0 is the standard start, then the scenarios
    // in the order offered.
    void Choose_scenario(int index);
    // The scenario by its name ("" for the standard start), as the console
    // names it; false when no usable scenario has that name.
    bool Pick_scenario(const std::string& name);
    // Everything back to the standard game.
    void Reset();
    // The console's words for the choices: challenges, then scenario=NAME.
    std::vector<std::string> Words() const;
    // Every widget of the rows, for a view that lays them out together.
    std::vector<const Widget*> Widgets() const;

    // Builds a game scene on the rules and says what is wrong, "" when
    // nothing is (the menu scene sets it; without it, nothing is built).
    std::function<std::string(const Life_rules&)> check;

    Label chal_header;
    Label thin_markets_lbl;
    Toggle thin_markets;
    Label thin_markets_about;
    Label costly_goals_lbl;
    Toggle costly_goals;
    Label costly_goals_about;
    Label wear_and_tear_lbl;
    Toggle wear_and_tear;
    Label wear_and_tear_about;
    Label hard_start_lbl;
    Toggle hard_start;
    Label hard_start_about;
    Label scen_header;
    Dropdown scenario;
    Label scen_about;
    Label scen_level;
    Label scen_refused;

    // The usable scenarios, in the drop-down's order after the standard start.
    std::vector<Scenario> scenarios;

private:
    Toggle* Toggle_of(Life_rules::Challenge c);
    void Find_scenarios();
    std::string Title_of(const Scenario& s) const;
    std::string About_of(const Scenario& s) const;
    void Show_scenario();
    Menu_context& ctx;
    const Story_text& story;
    bool found_ = false;
};
