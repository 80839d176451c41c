#include "ui/Theme.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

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

const ImWchar kRanges[] = {
    0x0020, 0x00FF,  // Basic Latin, Latin-1
    0x0100, 0x017F,  // Latin Extended-A (Polish, Turkish, …)
    0x0180, 0x024F,  // Latin Extended-B
    0x02B0, 0x02FF,  // Spacing Modifier Letters (Uzbek ʻ ʼ)
    0x0400, 0x052F,  // Cyrillic and its supplement (Russian, Ukrainian)
    0x2000, 0x206F,  // General Punctuation (dashes, quotes, ellipsis)
    0x20A0, 0x20CF,  // currency signs
    0x2100, 0x214F,  // letterlike symbols (№, ™)
    0x2190, 0x21FF,  // arrows
    0x2212, 0x2212,  // minus sign
    0x2264, 0x2265,  // less-than or equal, greater-than or equal (conditions)
    0x25A0, 0x25FF,  // geometric shapes
    0x2605, 0x2606,  // stars
    0,
};
const ImWchar kTitleRanges[] = {0x0020, 0x00FF, 0};

}  // namespace

std::string Find_font(const std::string& override_path, bool bold) {
    if (!override_path.empty()) return override_path;
    std::string fc = Ask_fontconfig(bold ? "DejaVu Sans:bold" : "DejaVu Sans");
    if (Readable(fc)) return fc;
    std::string deb = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                           : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return Readable(deb) ? deb : std::string();
}

void Build_fonts(Fonts& f, const std::string& regular_path, const std::string& bold_path,
                 float scale) {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    f = Fonts{};
    f.scale = scale;
    auto add = [&](const std::string& path, float px, const ImWchar* ranges) -> ImFont* {
        if (!Readable(path)) return nullptr;
        ImFontConfig cfg;
        cfg.OversampleH = 2;
        cfg.OversampleV = 1;
        cfg.PixelSnapH = true;
        return io.Fonts->AddFontFromFileTTF(path.c_str(), px * scale, &cfg, ranges);
    };
    f.regular = add(regular_path, kFontPx, kRanges);
    if (!f.regular) {
        // Without DejaVu the game still runs, in ImGui's built-in font.
        f.fallback = true;
        ImFontConfig cfg;
        cfg.SizePixels = kFontPx * scale;
        f.regular = io.Fonts->AddFontDefault(&cfg);
        f.bold = f.title = f.small = f.regular;
    } else {
        const std::string& b = Readable(bold_path) ? bold_path : regular_path;
        f.bold = add(b, kHeadingPx, kRanges);
        f.title = add(b, kTitlePx, kTitleRanges);
        f.small = add(regular_path, kSmallPx, kRanges);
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
