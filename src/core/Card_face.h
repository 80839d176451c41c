#pragma once
// A life's card, to show others: what it says (name, ribbon, how it went,
// the net worth over the life, peak, score, milestones, the weekly
// challenge), as the picture draws it and as a short text in the player's
// language. The picture is drawn by the window's offscreen renderer, when
// the game is built with one.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "persistence/Lives_archive.h"

class Story_text;
class Lives_text;

struct Card_face {
    std::string title;  // the game's name
    std::string name, ribbon;
    std::string head;   // the name and the ribbon, as the language joins them
    std::string about;  // country, biography, how it ended and at what age
    // The challenges and the scenario it was played by; "" for the standard game.
    std::string rules;
    std::string worth;  // net worth at the end and at its peak
    std::string score;
    std::string milestones_caption;
    std::vector<std::string> milestones;  // their names, as earned
    std::vector<std::string> icons;       // and their icons
    std::string milestones_line;          // caption and names, for the text
    std::string weekly;  // the weekly challenge and its result; "" for another life
    std::string proof;   // its seed and the recording's checksum
    std::string chart_title, age_caption;
    std::vector<double> curve;  // net worth, at most Life_summary::max_points
    std::vector<int32_t> curve_ages;

    // The card's lines as text, one a line.
    std::string Text() const;

    // icon_of gives a milestone's icon by its key ("" when unknown).
    static Card_face Of(const Lives_archive::Loaded& l, const Story_text& story,
                        const Lives_text& texts,
                        const std::function<std::string(const std::string&)>& icon_of = {});

    // Draws the card into a PNG; false with the reason. Empty in a game
    // built without the window.
    using Painter =
        std::function<bool(const Card_face&, const std::filesystem::path&, std::string& why)>;
    static Painter& Paint();
};
