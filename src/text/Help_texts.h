#pragma once
// The help texts that quote the configuration (a trading tax, the action
// points a job or a forecast takes, the weeks between elections, the
// founder's share, how many companies one may own): their catalogue entries
// hold {0}, {1}, ... where those figures stand, filled here from game.xml in
// the loaded language, so that a changed configuration shows in the help.
#include <string>
#include <string_view>
#include <vector>

#include "text/Text_manager.h"

class Game_config;

struct Help_texts {
    // One help text that quotes the configuration: its catalogue key and the
    // figures in the order of its placeholders, in the units the text names
    // them (a rate as percent, a count as it stands).
    struct Entry {
        std::string_view key;
        std::string Text_manager::*text;
        std::vector<double> figures;
    };
    std::vector<Entry> entries;

    // Reads the figures from the entries the subsystems read them from
    // (<taxes>, <career>, <politics><elections>, <business>); a missing or
    // malformed entry throws Config_error naming it. Worked out once per
    // configuration.
    static const Help_texts& Read(const Game_config& cfg);

    // The help text behind a member of the catalogue, its figures written in
    // the loaded language's marks; the catalogue's text as it stands when
    // the text quotes no figure.
    std::string Fill(const Text_manager& t, std::string Text_manager::*text) const;

private:
    static Help_texts Check(const Game_config& cfg);
};
