#include "ui/Theme.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "menu/Start_lang.h"
#include "platform/Files.h"
#include "platform/Font_file.h"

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
// Always there: what any text may hold (typed names included) and the
// symbols the game writes itself.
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

std::vector<char> Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::vector<char> ttf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The atlas aborts on data that is not a font: only checked files go in.
    if (!font_file::Check_data(std::string_view(ttf.data(), ttf.size())).empty()) ttf.clear();
    return ttf;
}

}  // namespace

void Language_glyphs(const std::filesystem::path& resources, int lang, ImVector<ImWchar>& out) {
    ImFontGlyphRangesBuilder b;
    std::optional<std::string> text;
    if (lang >= 0 && lang < Start_lang::kLangs && !resources.empty())
        text = files::Read_all(resources / "Lang" / (std::string(Start_lang::codes[size_t(lang)]) + ".xml"),
                               4u << 20);
    if (text) {
        b.AddRanges(kBase_ranges);
        b.AddText(text->c_str(), text->c_str() + text->size());
        for (const char* n : Start_lang::native_names) b.AddText(n);
        b.AddText(kLanguage_question);
    } else {
        b.AddRanges(kAll_ranges);
        b.AddRanges(kBase_ranges);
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
    f.bold_ttf = bold_path == regular_path ? std::vector<char>() : Load(bold_path);
    auto add = [&](std::vector<char>& ttf, float px, const ImWchar* ranges) -> ImFont* {
        if (ttf.empty()) return nullptr;
        ImFontConfig cfg;
        // Glyphs sit on whole pixels, so finer horizontal steps would
        // only fill the atlas.
        cfg.OversampleH = 1;
        cfg.OversampleV = 1;
        cfg.PixelSnapH = true;
        cfg.FontDataOwnedByAtlas = false;
        return io.Fonts->AddFontFromMemoryTTF(ttf.data(), int(ttf.size()), px * scale, &cfg,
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
        std::vector<char>& b = f.bold_ttf.empty() ? f.regular_ttf : f.bold_ttf;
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
    k[ImGuiCol_FrameBg] = c(col::Rgb(243, 246, 250));
    k[ImGuiCol_FrameBgHovered] = c(col::Rgb(230, 237, 247));
    k[ImGuiCol_FrameBgActive] = c(col::Rgb(218, 229, 245));
    k[ImGuiCol_TitleBg] = c(col::navy);
    k[ImGuiCol_TitleBgActive] = c(col::navy);
    k[ImGuiCol_MenuBarBg] = c(col::screen);
    k[ImGuiCol_ScrollbarBg] = ImVec4(0, 0, 0, 0);
    k[ImGuiCol_ScrollbarGrab] = c(col::Rgb(190, 199, 212));
    k[ImGuiCol_ScrollbarGrabHovered] = c(col::Rgb(160, 172, 190));
    k[ImGuiCol_ScrollbarGrabActive] = c(col::Rgb(130, 144, 166));
    k[ImGuiCol_CheckMark] = c(col::accent);
    k[ImGuiCol_SliderGrab] = c(col::accent);
    k[ImGuiCol_SliderGrabActive] = c(col::accent_dark);
    k[ImGuiCol_Button] = c(col::accent);
    k[ImGuiCol_ButtonHovered] = c(col::Rgb(66, 130, 230));
    k[ImGuiCol_ButtonActive] = c(col::accent_dark);
    k[ImGuiCol_Header] = c(col::Rgb(215, 228, 250));
    k[ImGuiCol_HeaderHovered] = c(col::Rgb(200, 218, 248));
    k[ImGuiCol_HeaderActive] = c(col::Rgb(180, 204, 245));
    k[ImGuiCol_Separator] = c(col::Rgb(217, 223, 232));
    k[ImGuiCol_SeparatorHovered] = c(col::accent);
    k[ImGuiCol_SeparatorActive] = c(col::accent_dark);
    k[ImGuiCol_ResizeGrip] = ImVec4(0, 0, 0, 0);
    k[ImGuiCol_ResizeGripHovered] = ImVec4(0, 0, 0, 0);
    k[ImGuiCol_ResizeGripActive] = ImVec4(0, 0, 0, 0);
    k[ImGuiCol_PlotLines] = c(col::accent);
    k[ImGuiCol_PlotHistogram] = c(col::success);
    k[ImGuiCol_TableHeaderBg] = c(col::Rgb(238, 242, 247));
    k[ImGuiCol_TableBorderStrong] = c(col::border);
    k[ImGuiCol_TableBorderLight] = c(col::Rgb(228, 233, 240));
    k[ImGuiCol_TableRowBg] = ImVec4(0, 0, 0, 0);
    k[ImGuiCol_TableRowBgAlt] = c(col::Rgb(246, 248, 251));
    k[ImGuiCol_TextSelectedBg] = c(col::accent, 0.3f);
    k[ImGuiCol_ModalWindowDimBg] = c(col::navy, 0.45f);
    k[ImGuiCol_NavHighlight] = c(col::accent);
    ImGui::GetStyle() = s;
}

}  // namespace ui
