#pragma once
// The texts of the lives worth keeping: past lives, milestones, ribbons, the
// life card and the weekly challenge. Both the game scene and the menu read
// them, from the same language resources as the rest of the game. The names
// and descriptions of the milestones, the ribbons and the weekly goals are
// keyed by what the milestones' data file defines (ms_<key>, ms_<key>_d,
// rb_<key>, wg_<key>); any text missing in the chosen language is taken
// from English.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// clang-format off
#define WF_LIVES_TEXTS(X) \
    X(lives_btn) X(lives_header) X(lives_empty) X(lives_life) X(lives_open) X(lives_ribbon) \
    X(life_final) X(life_weeks) X(life_milestones) X(life_none) \
    X(life_weeks_lost) X(life_card_btn) X(end_given_up) X(end_challenge) \
    X(card_header) X(card_file) X(card_save) X(card_saved) X(card_failed) X(card_text_only) \
    X(card_head) X(card_life) X(card_life_won) X(card_worth) X(card_score) X(card_weekly) X(card_proof) \
    X(ms_btn) X(ms_header) X(ms_count) X(ms_first) X(ms_lives) X(ms_not_yet) X(ms_toast) \
    X(wk_btn) X(wk_header) X(wk_about) X(wk_goal) X(wk_start) X(wk_best) \
    X(wk_none) X(wk_over) X(wk_rank) X(fame_all) X(fame_week) X(fame_result)
// clang-format on

struct Lang_file;

class Lives_text {
public:
#define WF_LIVES_DECLARE(name) std::string name;
    WF_LIVES_TEXTS(WF_LIVES_DECLARE)
#undef WF_LIVES_DECLARE

    // The texts of language `lang` (an index of Text_manager::lang_codes)
    // and those under `keys`, from resources/Lang/<code>.xml; English for
    // what the language lacks. What the same files gave for the same keys
    // before (the menu and the game scene ask alike) is shared, not read
    // again.
    void Load(const std::filesystem::path& resources, int lang,
              const std::vector<std::string>& keys = {});
    // The text under a key of the data file; the key itself when no
    // resource has it, so that a gap shows rather than an empty line.
    const std::string& Get(const std::string& key) const;

    // A pattern with {0} ... {9} filled in, as the catalogue fills them.
    std::string Format(std::string_view pattern,
                       std::initializer_list<std::string_view> args) const;
    // The form of a counted text ("one|many") that goes with n, n as {0}.
    std::string Count(std::string_view forms, int64_t n) const;
    // A week's date as the catalogue writes it ("Week 3, May 2031").
    std::string Date(int week, int month, int year) const;
    // The name of a country (0..2, as the record holds it) and of a
    // biography (0..5); "" for none.
    std::string Country(int32_t c) const;
    std::string Biography(int32_t b) const;
    // "label: value", as the catalogue joins them.
    std::string Labelled(std::string_view label, std::string_view value) const;
    int lang = 0;  // the language loaded

    // The fixed keys, for the catalogue's checks and the identity resource.
    static const std::vector<std::string>& Keys();

private:
    using Extra = std::unordered_map<std::string, std::string>;
    void Read(const std::shared_ptr<const Lang_file>& english,
              const std::shared_ptr<const Lang_file>& language, size_t chosen,
              const std::vector<std::string>& keys);
    std::shared_ptr<const Extra> extra_;  // the texts under the data file's keys
};
