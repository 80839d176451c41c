#pragma once
// A life's card drawn as a picture to share: SDL's software renderer into a
// surface of its own, with an ImGui context of its own for the letters, so
// it works with or without the window open and with no display at all.
#include <filesystem>
#include <string>

#include <imgui.h>

struct Card_face;

namespace ui {

inline constexpr int kCard_width = 1200, kCard_height = 675;

// Writes the card as a PNG; false with the reason.
bool Paint_life_card(const Card_face& face, const std::filesystem::path& file, std::string& why);

// A milestone's icon by the data file's name, inside the box [a, b]; a
// name it does not know gets a star.
void Draw_milestone_icon(ImDrawList* d, ImVec2 a, ImVec2 b, const std::string& icon, ImU32 color);

}  // namespace ui
