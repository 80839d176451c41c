#include "ui/Theme.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "menu/Start_lang.h"
#include "platform/Files.h"
#include "platform/Font_file.h"
#include "ui/Draw.h"

namespace ui {

namespace {

bool Readable(const std::string& p) {
    if (p.empty()) return false;
    std::ifstream f(p, std::ios::binary);
    return bool(f);
}

std::string Ask_fontconfig(const char* pattern) {
    std::string cmd = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {};
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
    // fontconfig answers with its best substitute when DejaVu is missing;
    // only a DejaVu file has the glyphs we rely on.
    if (out.find("DejaVuSans") == std::string::npos) return {};
    return out;
}

// Every alphabet the game ships, for when a language's own letters are
// not known: Latin with Latin-1 and Extended-A and -B, Cyrillic, and the
// modifier letters of Uzbek (ʻ ʼ).
const ImWchar kAll_ranges[] = {
    0x0020, 0x00FF,  // Basic Latin, Latin-1
    0x0100, 0x017F,  // Latin Extended-A (Polish, Turkish, …)
    0x0180, 0x024F,  // Latin Extended-B
    0x02B0, 0x02FF,  // Spacing Modifier Letters (Uzbek ʻ ʼ)
    0x0400, 0x052F,  // Cyrillic and its supplement (Russian, Ukrainian)
    0,
};
// Always there: the symbols the game writes itself. With them the letters
// of every language of the game (kAll_ranges), whatever the language chosen:
// a name may be typed in any of them, and news lines and company names saved
// in one language are shown as saved after a change to another.
const ImWchar kBase_ranges[] = {
    0x0020, 0x00FF,  // Basic Latin, Latin-1
    0x2010, 0x2027,  // dashes, quotes, bullet, ellipsis
    0x2030, 0x203A,  // per mille, angle quotes
    0x20AC, 0x20AC,  // euro
    0x2116, 0x2116,  // numero
    0x2122, 0x2122,  // trade mark
    0x2190, 0x2193,  // arrows
    0x2212, 0x2212,  // minus sign
    0x2264, 0x2265,  // less-than or equal, greater-than or equal (conditions)
    0x25A0, 0x25FF,  // geometric shapes
    0x2605, 0x2606,  // stars
    0,
};

// A font file, read whole in one call; nothing when it is no usable font.
files::Bytes Load(const std::string& path) {
    if (path.empty()) return {};
    auto ttf = files::Read_bytes(path, 64u << 20);
    // The atlas aborts on data that is not a font: only checked files go in.
    if (!ttf || !font_file::Check_data(std::string_view(ttf->data.get(), ttf->size)).empty())
        return {};
    return std::move(*ttf);
}

// clang-format off
// The game's own look: navy, white cards, a blue accent; gains green,
// losses red, each dark enough to read as text.
constexpr Palette kStandard = {
    .screen = col::Rgb(233, 238, 244), .card = col::Rgb(255, 255, 255),
    .border = col::Rgb(208, 215, 226), .navy = col::Rgb(27, 38, 64),
    .navy_light = col::Rgb(44, 60, 96), .teal = col::Rgb(22, 92, 110),
    .text = col::Rgb(31, 41, 55), .muted = col::Rgb(94, 104, 122),
    .on_dark = col::Rgb(240, 244, 250), .on_dark_muted = col::Rgb(190, 202, 222),
    .accent = col::Rgb(47, 111, 214), .accent_dark = col::Rgb(30, 76, 156),
    .success = col::Rgb(26, 128, 68), .success_dark = col::Rgb(20, 96, 52),
    .danger = col::Rgb(206, 62, 62), .danger_dark = col::Rgb(146, 40, 40),
    .neutral = col::Rgb(229, 233, 240), .neutral_dark = col::Rgb(176, 186, 200),
    .gold = col::Rgb(242, 182, 50), .gold_dark = col::Rgb(140, 92, 0),
    .gem = col::Rgb(64, 196, 230), .gem_dark = col::Rgb(24, 120, 170),
    .good = col::Rgb(5, 125, 7), .bad = col::Rgb(187, 12, 17),
    .rise = col::Rgb(24, 122, 64), .fall = col::Rgb(176, 44, 44),
    .alarm = col::Rgb(150, 40, 48), .focus = col::Rgb(255, 176, 0),
    .focus_edge = col::Rgb(27, 38, 64), .frame = col::Rgb(243, 246, 250),
    .frame_hover = col::Rgb(230, 237, 247), .row_alt = col::Rgb(246, 248, 251),
    .table_head = col::Rgb(238, 242, 247), .header = col::Rgb(215, 228, 250),
    .chart_bg = col::Rgb(248, 250, 253), .chart_edge = col::Rgb(224, 230, 238),
    .grid = col::Rgb(200, 208, 220, 120), .soft_card = col::Rgb(244, 247, 252),
    .soft_edge = col::Rgb(214, 222, 234), .highlight_row = col::Rgb(255, 244, 214),
    .menu_face = col::Rgb(255, 255, 255, 235), .menu_edge = col::Rgb(150, 170, 200),
    .line = col::Rgb(217, 223, 232), .disabled_face = col::Rgb(232, 235, 240),
    .disabled_ink = col::Rgb(88, 94, 106), .scroll = col::Rgb(190, 199, 212),
    .star_empty = col::Rgb(100, 110, 128), .heart = col::Rgb(255, 132, 150),
    .heart_edge = col::Rgb(160, 30, 50), .bolt = col::Rgb(255, 206, 60),
    .control_off = col::Rgb(100, 110, 126), .line_health = col::Rgb(196, 36, 80),
    .line_happy = col::Rgb(156, 96, 0), .flag = col::Rgb(255, 140, 110),
};

// High contrast: black on white, white on black, strong colours, black
// edges round every card and control.
constexpr Palette kHigh_contrast = {
    .screen = col::Rgb(224, 224, 224), .card = col::Rgb(255, 255, 255),
    .border = col::Rgb(0, 0, 0), .navy = col::Rgb(0, 0, 0),
    .navy_light = col::Rgb(48, 48, 48), .teal = col::Rgb(0, 0, 0),
    .text = col::Rgb(0, 0, 0), .muted = col::Rgb(48, 48, 48),
    .on_dark = col::Rgb(255, 255, 255), .on_dark_muted = col::Rgb(226, 226, 226),
    .accent = col::Rgb(0, 64, 176), .accent_dark = col::Rgb(0, 40, 120),
    .success = col::Rgb(0, 100, 0), .success_dark = col::Rgb(0, 76, 0),
    .danger = col::Rgb(176, 0, 0), .danger_dark = col::Rgb(110, 0, 0),
    .neutral = col::Rgb(232, 232, 232), .neutral_dark = col::Rgb(0, 0, 0),
    .gold = col::Rgb(255, 196, 0), .gold_dark = col::Rgb(120, 80, 0),
    .gem = col::Rgb(64, 196, 230), .gem_dark = col::Rgb(0, 80, 130),
    .good = col::Rgb(0, 104, 0), .bad = col::Rgb(176, 0, 0),
    .rise = col::Rgb(0, 110, 0), .fall = col::Rgb(210, 0, 0),
    .alarm = col::Rgb(150, 0, 0), .focus = col::Rgb(255, 214, 0),
    .focus_edge = col::Rgb(0, 0, 0), .frame = col::Rgb(255, 255, 255),
    .frame_hover = col::Rgb(236, 236, 236), .row_alt = col::Rgb(240, 240, 240),
    .table_head = col::Rgb(228, 228, 228), .header = col::Rgb(204, 220, 255),
    .chart_bg = col::Rgb(255, 255, 255), .chart_edge = col::Rgb(0, 0, 0),
    .grid = col::Rgb(110, 110, 110, 160), .soft_card = col::Rgb(246, 246, 246),
    .soft_edge = col::Rgb(0, 0, 0), .highlight_row = col::Rgb(255, 238, 160),
    .menu_face = col::Rgb(255, 255, 255), .menu_edge = col::Rgb(0, 0, 0),
    .line = col::Rgb(0, 0, 0), .disabled_face = col::Rgb(200, 200, 200),
    .disabled_ink = col::Rgb(64, 64, 64), .scroll = col::Rgb(96, 96, 96),
    .star_empty = col::Rgb(48, 48, 48), .heart = col::Rgb(255, 140, 160),
    .heart_edge = col::Rgb(150, 0, 30), .bolt = col::Rgb(255, 214, 0),
    .control_off = col::Rgb(64, 64, 64), .line_health = col::Rgb(176, 0, 60),
    .line_happy = col::Rgb(140, 90, 0), .flag = col::Rgb(255, 150, 120),
};
// clang-format on

// Colour-blind safe: the game's look with good and rising in blue, bad and
// falling in orange, the pair that red-green blindness keeps apart; the
// week's button in blue-green, unlike the orange of danger.
constexpr Palette Colour_blind() {
    Palette p = kStandard;
    p.success = col::Rgb(0, 110, 140);
    p.success_dark = col::Rgb(0, 84, 110);
    p.danger = col::Rgb(180, 70, 0);
    p.danger_dark = col::Rgb(120, 46, 0);
    p.good = col::Rgb(0, 90, 181);
    p.bad = col::Rgb(176, 72, 0);
    p.rise = col::Rgb(0, 114, 178);
    p.fall = col::Rgb(170, 68, 0);
    p.alarm = col::Rgb(150, 62, 0);
    return p;
}

// In the order of Look.
constexpr Palette kPalettes[kLooks] = {kStandard, Colour_blind(), kHigh_contrast};

ImU32 Blend(ImU32 a, ImU32 b, float t) {
    auto ch = [&](int shift) {
        float x = float((a >> shift) & 0xFF), y = float((b >> shift) & 0xFF);
        return ImU32(std::lround(x + (y - x) * t)) << shift;
    };
    return ch(0) | ch(8) | ch(16) | ch(24);
}

}  // namespace

ImU32 Over(ImU32 top, ImU32 under) {
    float a = float((top >> IM_COL32_A_SHIFT) & 0xFF) / 255.0f;
    return Blend(under | IM_COL32_A_MASK, top | IM_COL32_A_MASK, a);
}

const Palette& Palette_of(Look look) {
    int i = int(look);
    return kPalettes[i >= 0 && i < kLooks ? i : 0];
}

ImU32 Hover_face(ImU32 face) {
    return Blend(face, IM_COL32_BLACK | (face & IM_COL32_A_MASK), 0.12f);
}

ImU32 Quiet_hover(ImU32 face) {
    return Blend(face, IM_COL32_WHITE | (face & IM_COL32_A_MASK), 0.14f);
}

void Use_look(Look look, float scale) {
    col::now = Palette_of(look);
    col::look = look;
    Apply_style(scale);
}

void Language_glyphs(const std::filesystem::path& resources, int lang, ImVector<ImWchar>& out) {
    ImFontGlyphRangesBuilder b;
    std::optional<files::Bytes> text;
    if (lang >= 0 && lang < Start_lang::kLangs && !resources.empty())
        text = files::Read_bytes(
            resources / "Lang" / (std::string(Start_lang::codes[size_t(lang)]) + ".xml"), 4u << 20);
    b.AddRanges(kAll_ranges);
    b.AddRanges(kBase_ranges);
    if (text) {
        Add_text_glyphs(b, text->data.get(), text->data.get() + text->size);
        for (const char* n : Start_lang::native_names) b.AddText(n);
        b.AddText(kLanguage_question);
    }
    out.clear();
    b.BuildRanges(&out);
}

std::string Find_font(const std::string& override_path, bool bold) {
    if (!override_path.empty()) {
        std::string why = font_file::Check(override_path);
        if (why.empty()) return override_path;
        std::fprintf(stderr, "weekly-fortune: %s is not a usable font: %s; using the default font\n",
                     override_path.c_str(), why.c_str());
    }
    std::string fc = Ask_fontconfig(bold ? "DejaVu Sans:bold" : "DejaVu Sans");
    if (Readable(fc)) return fc;
    std::string deb = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                           : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return Readable(deb) ? deb : std::string();
}

void Build_fonts(Fonts& f, const std::string& regular_path, const std::string& bold_path,
                 float scale, const std::filesystem::path& resources, int lang) {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    f.regular = f.bold = f.title = f.small = nullptr;
    f.fallback = false;
    f.scale = scale;
    f.lang = lang;
    Language_glyphs(resources, lang, f.ranges);
    {
        ImFontGlyphRangesBuilder b;
        b.AddText(kGame_name);
        f.title_ranges.clear();
        b.BuildRanges(&f.title_ranges);
    }
    // Each file is read once and shared by the sizes cut from it.
    f.regular_ttf = Load(regular_path);
    f.bold_ttf = bold_path == regular_path ? files::Bytes() : Load(bold_path);
    auto add = [&](files::Bytes& ttf, float px, const ImWchar* ranges) -> ImFont* {
        if (ttf.size == 0) return nullptr;
        ImFontConfig cfg;
        // Glyphs sit on whole pixels, so finer horizontal steps would
        // only fill the atlas.
        cfg.OversampleH = 1;
        cfg.OversampleV = 1;
        cfg.PixelSnapH = true;
        cfg.FontDataOwnedByAtlas = false;
        return io.Fonts->AddFontFromMemoryTTF(ttf.data.get(), int(ttf.size), px * scale, &cfg,
                                              ranges);
    };
    // The atlas needs no software mouse cursors (the system draws them).
    io.Fonts->Flags |= ImFontAtlasFlags_NoMouseCursors;
    f.regular = add(f.regular_ttf, kFontPx, f.ranges.Data);
    if (!f.regular) {
        // Without DejaVu the game still runs, in ImGui's built-in font.
        f.fallback = true;
        ImFontConfig cfg;
        cfg.SizePixels = kFontPx * scale;
        f.regular = io.Fonts->AddFontDefault(&cfg);
        f.bold = f.title = f.small = f.regular;
    } else {
        files::Bytes& b = f.bold_ttf.size == 0 ? f.regular_ttf : f.bold_ttf;
        f.bold = add(b, kHeadingPx, f.ranges.Data);
        f.title = add(b, kTitlePx, f.title_ranges.Data);
        f.small = add(f.regular_ttf, kSmallPx, f.ranges.Data);
    }
    io.FontDefault = f.regular;
    io.Fonts->Build();
}

void Apply_style(float scale) {
    ImGuiStyle s;
    ImGui::StyleColorsLight(&s);
    s.WindowPadding = ImVec2(18, 14);
    s.FramePadding = ImVec2(10, 6);
    s.CellPadding = ImVec2(8, 5);
    s.ItemSpacing = ImVec2(10, 8);
    s.ItemInnerSpacing = ImVec2(8, 6);
    s.IndentSpacing = 18;
    s.ScrollbarSize = 12;
    s.GrabMinSize = 14;
    s.WindowBorderSize = 1;
    s.ChildBorderSize = 0;
    s.PopupBorderSize = 1;
    s.FrameBorderSize = 1;
    s.WindowRounding = 12;
    s.ChildRounding = 10;
    s.FrameRounding = 7;
    s.PopupRounding = 8;
    s.ScrollbarRounding = 8;
    s.GrabRounding = 7;
    s.TabRounding = 7;
    s.DisabledAlpha = 0.45f;
    s.WindowTitleAlign = ImVec2(0.5f, 0.5f);
    s.ScaleAllSizes(scale);

    auto c = [](ImU32 u, float a = 1.0f) {
        ImVec4 v = ImGui::ColorConvertU32ToFloat4(u);
        v.w *= a;
        return v;
    };
    ImVec4* k = s.Colors;
    k[ImGuiCol_Text] = c(col::text);
    k[ImGuiCol_TextDisabled] = c(col::muted);
    k[ImGuiCol_WindowBg] = c(col::card);
    k[ImGuiCol_ChildBg] = ImVec4(0, 0, 0, 0);
    k[ImGuiCol_PopupBg] = c(col::card);
    k[ImGuiCol_Border] = c(col::border);
    k[ImGuiCol_BorderShadow] = ImVec4(0, 0, 0, 0);
    k[ImGuiCol_FrameBg] = c(col::frame);
    k[ImGuiCol_FrameBgHovered] = c(col::frame_hover);
    k[ImGuiCol_FrameBgActive] = c(col::header);
    k[ImGuiCol_TitleBg] = c(col::navy);
    k[ImGuiCol_TitleBgActive] = c(col::navy);
    k[ImGuiCol_MenuBarBg] = c(col::screen);
    k[ImGuiCol_ScrollbarBg] = ImVec4(0, 0, 0, 0);
    k[ImGuiCol_ScrollbarGrab] = c(col::scroll);
    k[ImGuiCol_ScrollbarGrabHovered] = c(Hover_face(col::scroll));
    k[ImGuiCol_ScrollbarGrabActive] = c(Hover_face(Hover_face(col::scroll)));
    k[ImGuiCol_CheckMark] = c(col::accent_dark);
    // The knob stands out from its groove as a symbol does from its ground.
    k[ImGuiCol_SliderGrab] = c(col::accent_dark);
    k[ImGuiCol_SliderGrabActive] = c(col::navy);
    // ImGui draws its own buttons only as a drop-down's arrow box, the
    // arrow in the text's colour: a quiet face under it, as our quiet
    // buttons have.
    k[ImGuiCol_Button] = c(col::neutral);
    k[ImGuiCol_ButtonHovered] = c(Quiet_hover(col::neutral));
    k[ImGuiCol_ButtonActive] = c(Mix(col::neutral, col::neutral_dark, 0.25f));
    k[ImGuiCol_Header] = c(col::header);
    k[ImGuiCol_HeaderHovered] = c(col::header, 0.85f);
    k[ImGuiCol_HeaderActive] = c(col::header);
    k[ImGuiCol_Separator] = c(col::line);
    k[ImGuiCol_SeparatorHovered] = c(col::accent);
    k[ImGuiCol_SeparatorActive] = c(col::accent_dark);
    k[ImGuiCol_ResizeGrip] = ImVec4(0, 0, 0, 0);
    k[ImGuiCol_ResizeGripHovered] = ImVec4(0, 0, 0, 0);
    k[ImGuiCol_ResizeGripActive] = ImVec4(0, 0, 0, 0);
    k[ImGuiCol_PlotLines] = c(col::accent);
    k[ImGuiCol_PlotHistogram] = c(col::success);
    k[ImGuiCol_TableHeaderBg] = c(col::table_head);
    k[ImGuiCol_TableBorderStrong] = c(col::border);
    k[ImGuiCol_TableBorderLight] = c(col::line);
    k[ImGuiCol_TableRowBg] = ImVec4(0, 0, 0, 0);
    k[ImGuiCol_TableRowBgAlt] = c(col::row_alt);
    k[ImGuiCol_TextSelectedBg] = c(col::accent, 0.3f);
    k[ImGuiCol_ModalWindowDimBg] = c(col::navy, 0.45f);
    // ImGui's own focus frame (round a child window the keyboard entered)
    // in the colour of ours.
    k[ImGuiCol_NavHighlight] = c(col::focus);
    // Lines from geometry, not from the atlas: the software renderer splits
    // a textured line's quad into two triangles that cover different rows,
    // and every table rule showed a step halfway along.
    s.AntiAliasedLinesUseTex = false;
    ImGui::GetStyle() = s;
}

}  // namespace ui
