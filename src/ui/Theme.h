#pragma once
// The game's one look: colours, rounding and spacing, and the fonts. Layout
// sizes everywhere are written in reference units and multiplied by the
// scale the window derives from the screen's shape.
#include <imgui.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ui {

namespace col {
constexpr ImU32 Rgb(int r, int g, int b, int a = 255) {
    return ImU32(r) | (ImU32(g) << 8) | (ImU32(b) << 16) | (ImU32(a) << 24);
}
constexpr ImU32 screen = Rgb(233, 238, 244);
constexpr ImU32 card = Rgb(255, 255, 255);
constexpr ImU32 border = Rgb(208, 215, 226);
constexpr ImU32 navy = Rgb(27, 38, 64);
constexpr ImU32 navy_light = Rgb(44, 60, 96);
constexpr ImU32 teal = Rgb(22, 92, 110);
constexpr ImU32 text = Rgb(31, 41, 55);
constexpr ImU32 muted = Rgb(100, 110, 128);
constexpr ImU32 on_dark = Rgb(240, 244, 250);
constexpr ImU32 on_dark_muted = Rgb(168, 182, 206);
constexpr ImU32 accent = Rgb(47, 111, 214);
constexpr ImU32 accent_dark = Rgb(30, 76, 156);
constexpr ImU32 success = Rgb(46, 158, 91);
constexpr ImU32 success_dark = Rgb(30, 110, 62);
constexpr ImU32 danger = Rgb(206, 62, 62);
constexpr ImU32 danger_dark = Rgb(146, 40, 40);
constexpr ImU32 neutral = Rgb(229, 233, 240);
constexpr ImU32 neutral_dark = Rgb(176, 186, 200);
constexpr ImU32 gold = Rgb(242, 182, 50);
constexpr ImU32 gold_dark = Rgb(190, 130, 20);
constexpr ImU32 gem = Rgb(64, 196, 230);
constexpr ImU32 gem_dark = Rgb(24, 120, 170);
// The news page's colours: good news green, bad news red.
constexpr ImU32 good = Rgb(5, 125, 7);
constexpr ImU32 bad = Rgb(187, 12, 17);
}  // namespace col

struct Fonts {
    ImFont* regular = nullptr;
    ImFont* bold = nullptr;   // headings
    ImFont* title = nullptr;  // the game's name on the menu
    ImFont* small = nullptr;  // hints
    float scale = 0;          // the scale the atlas was built for
    int lang = -1;            // the language whose letters it holds (-1: every language)
    bool fallback = false;    // DejaVu not found: ImGui's own font, Latin only
    // What the atlas keeps pointing at until it is built again: the
    // letters asked for and the font files' bytes.
    ImVector<ImWchar> ranges, title_ranges;
    std::vector<char> regular_ttf, bold_ttf;
};

// The game's name as the menu writes it; the title font holds its letters only.
inline constexpr const char* kGame_name = "Weekly Fortune";
// The question on the language panel before any language is chosen, in a
// few of them at once.
inline constexpr const char* kLanguage_question =
    "Language · Язык · Sprache · Idioma · Langue · Dil";

// Base sizes in reference units.
constexpr float kFontPx = 15.0f;
constexpr float kHeadingPx = 18.0f;
constexpr float kTitlePx = 46.0f;
constexpr float kSmallPx = 12.5f;

// DejaVu Sans (bold for headings): the --font path when given, else what
// fontconfig answers, else the Debian location.
std::string Find_font(const std::string& override_path, bool bold);

// Rebuilds the font atlas for a scale; call between frames. The atlas
// holds Latin-1, the letters of language `lang` (read from its text
// resource under `resources`), the language list's own names and the
// symbols the game draws. With lang -1, or when the resource cannot be
// read, it holds every alphabet the game ships.
void Build_fonts(Fonts& f, const std::string& regular_path, const std::string& bold_path,
                 float scale, const std::filesystem::path& resources = {}, int lang = -1);

// The letters an atlas for that language holds, as ImGui's ranges.
void Language_glyphs(const std::filesystem::path& resources, int lang, ImVector<ImWchar>& out);

// The style for a scale (from the unscaled base each time).
void Apply_style(float scale);

}  // namespace ui
