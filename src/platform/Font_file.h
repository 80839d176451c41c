#pragma once
// Checks that a file is a font the window's font atlas can take: a TrueType
// or OpenType font, or the first font of a collection, whose table directory
// lies inside the file and holds the tables the glyph rasteriser reads. The
// atlas itself takes a file that is not a font for a programming error and
// aborts, so every font path goes through here first.
#include <filesystem>
#include <string>
#include <string_view>

namespace font_file {

// Empty when the font will do; otherwise what is wrong with it, as the end
// of "<path> is not a usable font: ...".
std::string Check(const std::filesystem::path& p);
std::string Check_data(std::string_view data);

}  // namespace font_file
