#pragma once
// The game's one look: colours, rounding and spacing, and the fonts. Layout
// sizes everywhere are written in reference units and multiplied by the
// scale the window derives from the screen's shape.
#include <imgui.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace ui {

// The colours of a look. Texts and symbols stand on the grounds that
// Colour_pairs (ui/Colour_pairs.h) names, which the contrast test checks in
// every look.
// clang-format off
#define WF_PALETTE(X) \
    X(screen) X(card) X(border) X(navy) X(navy_light) X(teal) X(text) X(muted) \
    X(on_dark) X(on_dark_muted) X(accent) X(accent_dark) X(success) X(success_dark) \
    X(danger) X(danger_dark) X(neutral) X(neutral_dark) X(gold) X(gold_dark) X(gem) \
    X(gem_dark) X(good) X(bad) X(rise) X(fall) X(alarm) X(focus) X(focus_edge) X(frame) \
    X(frame_hover) X(row_alt) X(table_head) X(header) X(chart_bg) X(chart_edge) X(grid) \
    X(soft_card) X(soft_edge) X(highlight_row) X(menu_face) X(menu_edge) X(line) \
    X(disabled_face) X(disabled_ink) X(scroll) X(star_empty) X(heart) X(heart_edge) \
    X(bolt) X(control_off) X(line_health) X(line_happy) X(flag)
// clang-format on

struct Palette {
#define WF_PALETTE_FIELD(name) ImU32 name;
    WF_PALETTE(WF_PALETTE_FIELD)
#undef WF_PALETTE_FIELD
};

// The looks a player can choose: the game's own; one that tells good from
// bad in blue and orange, which colour-blind eyes keep apart; and one of
// black, white and strong colours.
enum class Look { Standard = 0, Colour_blind = 1, High_contrast = 2 };
constexpr int kLooks = 3;
const Palette& Palette_of(Look look);

namespace col {
constexpr ImU32 Rgb(int r, int g, int b, int a = 255) {
    return ImU32(r) | (ImU32(g) << 8) | (ImU32(b) << 16) | (ImU32(a) << 24);
}
// The look in use; every drawing reads its colours from here by name
// (col::text, col::good, ...).
inline Palette now = Palette_of(Look::Standard);
inline Look look = Look::Standard;
#define WF_PALETTE_REF(name) inline ImU32& name = now.name;
WF_PALETTE(WF_PALETTE_REF)
#undef WF_PALETTE_REF
}  // namespace col

// Takes a look into use: the colours above and ImGui's own (the style is
// made again for the scale).
void Use_look(Look look, float scale);

// What a partly transparent colour looks like over an opaque one.
ImU32 Over(ImU32 top, ImU32 under);
// The face of a coloured button under the mouse: a little darker, so its
// white caption keeps its contrast.
ImU32 Hover_face(ImU32 face);
// The face of a quiet button (dark caption) under the mouse: a little
// lighter, for the same reason.
ImU32 Quiet_hover(ImU32 face);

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
    files::Bytes regular_ttf, bold_ttf;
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
// holds every alphabet the game ships (a name typed or a text saved in any
// of its languages is drawn in any other), the symbols the game draws and,
// for language `lang`, any other letter its text resource under
// `resources` holds and the language list's own names.
void Build_fonts(Fonts& f, const std::string& regular_path, const std::string& bold_path,
                 float scale, const std::filesystem::path& resources = {}, int lang = -1);

// The letters an atlas for that language holds, as ImGui's ranges.
void Language_glyphs(const std::filesystem::path& resources, int lang, ImVector<ImWchar>& out);

// The style for a scale (from the unscaled base each time).
void Apply_style(float scale);

}  // namespace ui
