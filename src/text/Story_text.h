#pragma once
// The texts of the life's story: the history tab, the week's summary, the
// end of a life and the hall of fame. Both the game scene and the menu read
// them, from the same language resources as the rest of the game.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// clang-format off
#define WF_STORY_TEXTS(X) \
    X(hist_tab) X(hist_header) X(hist_year) X(hist_five) X(hist_life) X(hist_empty) \
    X(hist_worth) X(hist_cash) X(hist_flow) X(hist_body) X(hist_crypto) X(hist_commod) \
    X(hist_stocks) X(hist_bonds) X(hist_deposit) X(hist_estate) X(hist_companies) X(hist_loan) \
    X(hist_income) X(hist_spending) X(hist_health) X(hist_happy) X(hist_renown) \
    X(hist_influence) X(hist_ap) X(hist_score) X(hist_in_salary) X(hist_in_freelance) \
    X(hist_in_dividends) X(hist_in_rent) X(hist_in_returns) X(hist_in_company) X(hist_in_sales) \
    X(hist_in_other) X(hist_out_living) X(hist_out_staff) X(hist_out_interest) X(hist_out_fines) \
    X(hist_out_purchases) X(hist_out_other) X(hist_borrowed) X(hist_deposited) \
    X(hist_year_axis) X(hist_age_axis) X(hist_average) X(hist_unknown) X(hist_write_fail) \
    X(fame_write_fail) \
    X(week_header) X(life_peak) X(life_founded) X(life_goals) X(life_warm) X(life_peace) \
    X(life_no_goals) X(life_rank) X(life_over) X(fame_header) X(fame_empty) X(fame_name) \
    X(fame_age) X(fame_end) X(fame_date) X(fame_day) X(end_won) X(end_early) X(end_bankrupt) \
    WF_RULES_TEXTS(X)
// The challenges and scenarios a life can be played by.
#define WF_RULES_TEXTS(X) \
    X(chal_header) X(chal_thin_markets) X(chal_thin_markets_about) X(chal_costly_goals) \
    X(chal_costly_goals_about) X(chal_wear_and_tear) X(chal_wear_and_tear_about) \
    X(chal_hard_start) X(chal_hard_start_about) X(chal_thin_full) X(scen_header) X(scen_none) \
    X(scen_none_about) X(scen_difficulty) X(scen_easy) X(scen_medium) X(scen_hard) \
    X(scen_refused) X(scen_student_loan) X(scen_student_loan_about) X(scen_crisis) \
    X(scen_crisis_about) X(scen_inheritance) X(scen_inheritance_about) X(scen_late_starter) \
    X(scen_late_starter_about) X(life_rules) X(rules_lost) X(rules_write_fail)
// clang-format on

class Story_text {
public:
#define WF_STORY_DECLARE(name) std::string name;
    WF_STORY_TEXTS(WF_STORY_DECLARE)
#undef WF_STORY_DECLARE

    // The texts of language `lang` (an index of Text_manager::lang_codes)
    // from resources/Lang/<code>.xml; English where that resource is
    // missing or broken. Every text is emptied first.
    void Load(const std::filesystem::path& resources, int lang);

    // "label: value" in the loaded language, as the catalogue joins them
    // (French sets a no-break space before the colon).
    std::string Labelled(std::string_view label, std::string_view value) const;
    // A day kept as "YYYY-MM-DD", written the language's way by `fame_day`
    // ({0} the day and {1} the month in two digits, {2} the year); a text
    // of any other form is shown as it stands.
    std::string Day(std::string_view iso) const;
    // A pattern with {0} ... {9} filled in, as the catalogue fills them.
    std::string Format(std::string_view pattern,
                       std::initializer_list<std::string_view> args) const;
    // The text of a key by its name; nullptr for a name that is no key.
    const std::string* Find(std::string_view key) const;
    int lang = 0;  // the language loaded

    // Every key, for the catalogue's checks and the identity resource.
    static const std::vector<std::string>& Keys();
};
