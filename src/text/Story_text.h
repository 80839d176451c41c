#pragma once
// The texts of the life's story: the history tab, the week's summary, the
// end of a life and the hall of fame. Both the game scene and the menu read
// them, from the same language resources as the rest of the game.
#include <filesystem>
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
    X(fame_age) X(fame_end) X(fame_date) X(fame_day) X(end_won) X(end_early) X(end_bankrupt)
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
    int lang = 0;  // the language loaded

    // Every key, for the catalogue's checks and the identity resource.
    static const std::vector<std::string>& Keys();
};
