#pragma once
// The coach's texts: the words of its card and the texts its steps and hints
// name (the coach's data file says which), read from the same language
// resources as the rest of the game. A text missing in the chosen language
// is taken from English.
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

// clang-format off
#define WF_COACH_TEXTS(X) \
    X(coach_header) X(coach_tip) X(coach_skip) X(coach_got_it) X(coach_stop) X(coach_dismiss)
// clang-format on

class Coach_text {
public:
#define WF_COACH_DECLARE(name) std::string name;
    WF_COACH_TEXTS(WF_COACH_DECLARE)
#undef WF_COACH_DECLARE

    // The card's words and the texts under `keys`, in language `lang` (an
    // index of Text_manager::lang_codes) from resources/Lang/<code>.xml.
    void Load(const std::filesystem::path& resources, int lang,
              const std::vector<std::string>& keys);
    // The text under a key of the data file; the key itself when no
    // resource has it, so that a gap shows rather than an empty card.
    const std::string& Get(const std::string& key) const;

    // The card's own keys, for the catalogue's checks.
    static const std::vector<std::string>& Keys();

private:
    std::unordered_map<std::string, std::string> texts_;
};
