// The looks' colours: every text reads against its ground, and the
// colour-blind look keeps good and bad apart for eyes without red-green.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Pref_store.h"
#include "ui/Colour_pairs.h"
#include "ui/Draw.h"
#include "ui/Theme.h"
#include "ui/Window_prefs.h"

namespace {

// The channel of an sRGB colour in linear light.
double Linear(int v) {
    double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::array<int, 4> Channels(ImU32 c) {
    return {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF), int(c >> 24)};
}

// Relative luminance and contrast ratio as WCAG 2 defines them.
double Luminance(ImU32 c) {
    auto [r, g, b, a] = Channels(c);
    return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

double Contrast(ImU32 x, ImU32 y) {
    double a = Luminance(x), b = Luminance(y);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

const char* Name(ui::Look l) {
    switch (l) {
        case ui::Look::Standard:
            return "standard";
        case ui::Look::Colour_blind:
            return "colour-blind safe";
        default:
            return "high contrast";
    }
}

TEST(Looks, EveryTextAndSymbolReadsAtAContrastOfAtLeastFourAndAHalf) {
    // The formula at its ends: black on white, and a colour on itself.
    EXPECT_NEAR(Contrast(IM_COL32_BLACK, IM_COL32_WHITE), 21.0, 1e-9);
    EXPECT_NEAR(Contrast(ui::col::Rgb(90, 10, 200), ui::col::Rgb(90, 10, 200)), 1.0, 1e-9);
    for (int i = 0; i < ui::kLooks; ++i) {
        auto look = ui::Look(i);
        SCOPED_TRACE(Name(look));
        auto pairs = ui::Colour_pairs(ui::Palette_of(look));
        EXPECT_GE(pairs.size(), 30u);
        for (const ui::Colour_pair& p : pairs) {
            // A ground that lets another colour through has no contrast of its own.
            EXPECT_EQ(Channels(p.ground)[3], 255) << p.what;
            EXPECT_EQ(Channels(p.ink)[3], 255) << p.what;
            double c = Contrast(p.ink, p.ground);
            if (p.has_edge) {
                EXPECT_EQ(Channels(p.edge)[3], 255) << p.what;
                c = std::max(c, Contrast(p.edge, p.ground));
            }
            EXPECT_GE(c, 4.5) << p.what;
        }
    }
}

// Red-green blindness (deuteranopia) as Viénot, Brettel and Mollon model it
// in linear light; the distance between two colours as such an eye sees them.
double Seen_apart(ImU32 x, ImU32 y) {
    auto seen = [](ImU32 c) {
        auto [r, g, b, a] = Channels(c);
        double R = Linear(r), G = Linear(g), B = Linear(b);
        return std::array<double, 3>{0.29275 * R + 0.70725 * G, 0.29275 * R + 0.70725 * G,
                                     -0.02234 * R + 0.02234 * G + B};
    };
    auto p = seen(x), q = seen(y);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                     (p[2] - q[2]) * (p[2] - q[2]));
}

TEST(Looks, TheColourBlindLookKeepsGainsAndLossesApartWithoutRedAndGreen) {
    const ui::Palette& standard = ui::Palette_of(ui::Look::Standard);
    const ui::Palette& safe = ui::Palette_of(ui::Look::Colour_blind);
    struct Pair {
        const char* what;
        ImU32 ui::Palette::*a;
        ImU32 ui::Palette::*b;
    };
    const Pair pairs[] = {{"gain and loss", &ui::Palette::good, &ui::Palette::bad},
                          {"rise and fall", &ui::Palette::rise, &ui::Palette::fall},
                          {"success and danger", &ui::Palette::success, &ui::Palette::danger}};
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.what);
        double before = Seen_apart(standard.*p.a, standard.*p.b);
        double after = Seen_apart(safe.*p.a, safe.*p.b);
        EXPECT_GT(after, 2 * before);
        EXPECT_GT(after, 0.12);
    }
}

// The window's settings in the preference store: what a player chose, and
// anything else (edited by hand, from a later version) as not chosen.
TEST(Window_prefs, ReadWhatWasChosenAndNothingElse) {
    Pref_store p;
    EXPECT_EQ(ui::Window_prefs::Read(p).scale, 0);
    ui::Window_prefs w;
    w.scale = 175;
    w.look = ui::Look::Colour_blind;
    w.record = true;
    w.Write_scale(p);
    w.Write_look(p);
    w.Write_record(p);
    auto r = ui::Window_prefs::Read(p);
    EXPECT_EQ(r.scale, 175);
    EXPECT_EQ(r.look, ui::Look::Colour_blind);
    EXPECT_TRUE(r.record);
    p.Set_int(ui::Window_prefs::kScale_key, 250);
    p.Set_int(ui::Window_prefs::kLook_key, 7);
    p.Set_string(ui::Window_prefs::kRecord_key, "yes");
    r = ui::Window_prefs::Read(p);
    EXPECT_EQ(r.scale, 0);
    EXPECT_EQ(r.look, ui::Look::Standard);
    EXPECT_FALSE(r.record);
    // Automatic: 96 dots per inch is 100 %, in quarter steps up to 200 %.
    const std::pair<float, float> dpi[] = {{96, 1},  {120, 1.25f}, {144, 1.5f}, {192, 2},
                                           {300, 2}, {72, 1},      {0, 1},      {-5, 1},
                                           {100, 1}, {110, 1.25f}};
    for (auto [d, s] : dpi) EXPECT_FLOAT_EQ(ui::Scale_for_dpi(d), s) << d;
    EXPECT_FLOAT_EQ(ui::Scale_for_dpi(std::nanf("")), 1);
}

TEST(Looks, TakingALookIntoUseRecoloursTheWindow) {
    ImGui::CreateContext();
    ui::Use_look(ui::Look::High_contrast, 1.5f);
    EXPECT_EQ(ui::col::text, ui::Palette_of(ui::Look::High_contrast).text);
    EXPECT_EQ(ImGui::GetColorU32(ImGuiCol_Text), ui::col::text);
    EXPECT_FLOAT_EQ(ImGui::GetStyle().FramePadding.y, 6 * 1.5f);
    ui::Use_look(ui::Look::Standard, 1.0f);
    EXPECT_EQ(ui::col::good, ui::Palette_of(ui::Look::Standard).good);
    ImGui::DestroyContext();
}

}  // namespace

// The atlas's letters taken from a language file hold exactly what
// ImGui's own AddText takes from it: in every shipped language, and in
// texts no file should hold (broken and cut sequences, control bytes).
TEST(Theme, GlyphsOfATextAreThoseImGuiWouldTake) {
    auto ranges = [](auto add) {
        ImFontGlyphRangesBuilder b;
        add(b);
        ImVector<ImWchar> out;
        b.BuildRanges(&out);
        return std::vector<ImWchar>(out.begin(), out.end());
    };
    auto same = [&](std::string_view t) {
        const char *p = t.data(), *e = t.data() + t.size();
        return ranges([&](ImFontGlyphRangesBuilder& b) { b.AddText(p, e); }) ==
               ranges([&](ImFontGlyphRangesBuilder& b) { ui::Add_text_glyphs(b, p, e); });
    };
    for (const char* code : {"EN", "rus", "DE", "ES", "FR", "ID", "IT", "PL", "PT", "TR", "UA", "UZ"}) {
        auto text = files::Read_all(std::filesystem::path(WF_SOURCE_ASSETS) / "Lang" /
                                    (std::string(code) + ".xml"));
        ASSERT_TRUE(text) << code;
        EXPECT_TRUE(same(*text)) << code;
    }
    const std::string odd[] = {
        "",          "plain\ttext\r\n", std::string("nul\0inside", 10),
        "\xC3",      "\xC3(",           "a\xE2\x82",
        "\xF0\x9F\x98\x80 beyond the plane", "\xFF\xFE\x80 stray", "\xED\xA0\x80 surrogate",
        "\xC0\xAF overlong", "\xF8\x88\x80\x80\x80 five",
    };
    for (const std::string& t : odd) EXPECT_TRUE(same(t)) << t;
}
