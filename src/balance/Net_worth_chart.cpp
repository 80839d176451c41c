// Draws the net-worth chart of a balance run with our own few primitives and
// writes it with stb's PNG writer.
#include "balance/Net_worth_chart.h"

#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace {

// A 5×7 dot font: one byte per row, the five low bits from left to right.
struct Glyph {
    char c;
    std::array<uint8_t, 7> rows;
};
constexpr Glyph kFont[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'A', {0x0E, 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {',', {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08}},
    {'/', {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00}},
    {'%', {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03}},
    {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}},
    {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {'=', {0x00, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x00}},
};

const Glyph* Find_glyph(char c) {
    // The font has capitals only. The cast matters because toupper is undefined for negative char
    // values.
    c = char(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kFont)
        if (g.c == c) return &g;
    return nullptr;  // drawn as a space
}

// One colour per strategy, told apart on white.
constexpr uint32_t kColours[] = {0x1f77b4, 0xd62728, 0xff7f0e, 0x2ca02c, 0x9467bd,
                                 0x7f7f7f, 0x8c564b, 0xe377c2, 0x17becf, 0xbcbd22};

// Colours are 0xRRGGBB, the order in which Fill takes them apart.
constexpr uint32_t kInk = 0x202020, kGrid = 0xe4e4e4, kAxis = 0x909090;

struct Tick {
    double value;
    const char* label;
};
// Keep these in ascending order: Write takes the last tick at or below its low end and the first
// at or above its high end.
constexpr Tick kTicks[] = {{-1e12, "-1T"}, {-1e9, "-1B"},   {-1e6, "-1M"}, {-1e3, "-1K"},
                           {0, "0"},       {1e3, "1K"},     {1e6, "1M"},   {1e9, "1B"},
                           {1e12, "1T"},   {1e15, "1000T"}, {1e18, "1E18"}};

}  // namespace

double Net_worth_chart::Scale(double v) {
    // Adding 1 keeps zero at 0, and copysign mirrors debts: 1,000,000 gives about 3 and -1,000,000
    // about -3. Well above 1,000, each tenfold step adds about 1.
    return std::copysign(std::log10(1.0 + std::fabs(v) / 1000.0), v);
}

// Four bytes a pixel, all 255, make an opaque white sheet.
Net_worth_chart::Canvas::Canvas(int width, int height)
    : w(width), h(height), px(size_t(w) * size_t(h) * 4, 255) {}

void Net_worth_chart::Canvas::Fill(int x0, int y0, int x1, int y1, uint32_t rgb, int alpha) {
    // The right and bottom edges are exclusive. Clipping here keeps every index inside px, so
    // callers may draw past the border; a rectangle wholly outside or turned inside out paints
    // nothing.
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, w), y1 = std::min(y1, h);
    const int c[3] = {int(rgb >> 16) & 255, int(rgb >> 8) & 255, int(rgb) & 255};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            // Mixes with what is already there: black at alpha 70 over white leaves (0 * 70 + 255
            // * 185) / 255 = 185. Painting the same pixel twice therefore darkens it.
            for (int k = 0; k < 3; ++k) p[k] = uint8_t((c[k] * alpha + p[k] * (255 - alpha)) / 255);
            p[3] = 255;
        }
}

void Net_worth_chart::Canvas::Line(double x0, double y0, double x1, double y1, uint32_t rgb,
                                   int width) {
    // Square dots along the line, one per pixel of its longer extent.
    int steps = int(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))) + 1;
    // Splits the width around the point: 3 gives 1 before and 2 after, with the end exclusive, so
    // three pixels centred on it.
    int r0 = width / 2, r1 = width - r0;
    // Both ends are included. The extra 1 in steps keeps the division below valid for a line of no
    // length.
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps;
        int x = int(std::lround(x0 + (x1 - x0) * t)), y = int(std::lround(y0 + (y1 - y0) * t));
        Fill(x - r0, y - r0, x + r1, y + r1, rgb);
    }
}

int Net_worth_chart::Canvas::Text(int x, int y, const std::string& s, uint32_t rgb, int scale) {
    int x_at = x;
    for (char c : s) {
        if (const Glyph* g = Find_glyph(c))
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g->rows[size_t(row)] & (0x10 >> col))
                        Fill(x_at + col * scale, y + row * scale, x_at + (col + 1) * scale,
                             y + (row + 1) * scale, rgb);
        // Five dots and one blank column. A character without a glyph advances too, which keeps
        // Text_width in step.
        x_at += 6 * scale;
    }
    return x_at - x;
}

// Counts the blank column after the last character as well: two characters at scale 2 measure 24.
// Change it together with the advance in Text.
int Net_worth_chart::Canvas::Text_width(const std::string& s, int scale) {
    return int(s.size()) * 6 * scale;
}

bool Net_worth_chart::Write(const std::vector<Strategy_summary>& all,
                            const std::filesystem::path& file) {
    constexpr int kPanel_w = 460, kPanel_h = 320, kCols = 3, kTitle_h = 56;
    constexpr int kLeft = 76, kRight = 16, kTop = 34, kBottom = 40;  // inside a panel
    // At least one panel's space, so an empty run still gives a picture with its title.
    const int n = std::max<int>(1, int(all.size()));
    // Rows round up: five summaries take 3 columns and 2 rows, a canvas of 1380 by 696.
    const int cols = std::min(kCols, n), rows = (n + kCols - 1) / kCols;
    Canvas cv(cols * kPanel_w, kTitle_h + rows * kPanel_h);
    cv.Text(16, 16, "NET WORTH BY AGE: MEDIAN, AND THE 10TH TO 90TH PERCENTILE SHADED", kInk);

    // One vertical range for every panel, widened to whole ticks.
    double lo = 0, hi = Scale(1e6);
    // Ages without lives are passed over. Starting from zero and a million keeps both in range and
    // hi above lo, so Y never divides by zero.
    for (const auto& s : all)
        for (const Spread& a : s.by_age)
            if (a.n > 0) lo = std::min(lo, Scale(a.p10)), hi = std::max(hi, Scale(a.p90));
    double tick_lo = 0, tick_hi = 0;
    // A low end of -50,000 widens to the -1M tick and a high end of 40 million to 1B. As hi is
    // above zero from the start, tick_hi == 0 can mean that no tick was found yet.
    for (const Tick& t : kTicks) {
        double y = Scale(t.value);
        if (y <= lo) tick_lo = y;
        if (y >= hi && tick_hi == 0) tick_hi = y;
    }
    // Data beyond the outermost ticks keeps its own limit.
    lo = std::min(lo, tick_lo);
    hi = tick_hi > 0 ? tick_hi : hi;

    for (int k = 0; k < int(all.size()); ++k) {
        const Strategy_summary& s = all[size_t(k)];
        const uint32_t colour = kColours[size_t(k) % std::size(kColours)];
        // Panels fill each row from left to right: k = 4 lands in the second column of the second
        // row, at 460, 376.
        const int ox = (k % kCols) * kPanel_w, oy = kTitle_h + (k / kCols) * kPanel_h;
        const int x0 = ox + kLeft, x1 = ox + kPanel_w - kRight;
        const int y0 = oy + kTop, y1 = oy + kPanel_h - kBottom;
        // Age 18 falls on x0 and 64 on x1; the 368 pixels between them over 46 steps give 8 a
        // year.
        auto X = [&](int age) {
            return x0 + double(age - Life_result::kFirstAge) * (x1 - x0) / (Life_result::kAges - 1);
        };
        // Picture rows count downwards, so lo sits on y1 and hi on y0.
        auto Y = [&](double v) { return y1 - (Scale(v) - lo) * (y1 - y0) / (hi - lo); };

        cv.Text(ox + kLeft, oy + 10, s.name + " (" + std::to_string(s.lives) + " LIVES)", colour);
        // Far enough away that the first tick drawn gets its label.
        int last_label = -1000;
        for (const Tick& t : kTicks) {
            double y = Y(t.value);
            // One pixel of slack keeps the end ticks when rounding nudges them over the edge.
            if (y < y0 - 1 || y > y1 + 1) continue;
            int yi = int(std::lround(y));
            cv.Fill(x0, yi, x1, yi + 1, t.value == 0 ? kAxis : kGrid);
            // Near zero the ticks crowd: a label only where there is room.
            if (std::abs(yi - last_label) < 18) continue;
            // Ends 8 pixels left of the axis; the text is 14 high, so 7 up centres it on the line.
            cv.Text(x0 - 8 - Canvas::Text_width(t.label), yi - 7, t.label, kInk);
            last_label = yi;
        }
        for (int age = 20; age <= Life_result::kLastAge; age += 10) {
            int xi = int(std::lround(X(age)));
            cv.Fill(xi, y0, xi + 1, y1, kGrid);
            std::string a = std::to_string(age);
            cv.Text(xi - Canvas::Text_width(a) / 2, y1 + 8, a, kInk);
        }
        // Drawn after the grid, which would otherwise paint over the axes.
        cv.Fill(x0, y1, x1, y1 + 1, kAxis);
        cv.Fill(x0, y0, x0 + 1, y1, kAxis);

        // The band, column by column between neighbouring ages.
        for (int a = 0; a + 1 < Life_result::kAges; ++a) {
            const Spread &p = s.by_age[size_t(a)], &q = s.by_age[size_t(a + 1)];
            // A stretch needs lives at both of its ages, so missing ages leave a gap.
            if (p.n == 0 || q.n == 0) continue;
            int xa = int(std::lround(X(a + Life_result::kFirstAge)));
            int xb = int(std::lround(X(a + 1 + Life_result::kFirstAge)));
            // The column at xb belongs to the next stretch; painting it in both would leave a
            // darker stripe.
            for (int x = xa; x < xb; ++x) {
                double t = double(x - xa) / std::max(1, xb - xa);
                // Interpolates between picture heights, not money, so the band's edges run
                // straight like the median line.
                double top = Y(p.p90) + (Y(q.p90) - Y(p.p90)) * t;
                double bot = Y(p.p10) + (Y(q.p10) - Y(p.p10)) * t;
                cv.Fill(x, int(std::lround(top)), x + 1, int(std::lround(bot)) + 1, colour, 70);
            }
        }
        // A second pass, so that no part of the band tints the median.
        for (int a = 0; a + 1 < Life_result::kAges; ++a) {
            const Spread &p = s.by_age[size_t(a)], &q = s.by_age[size_t(a + 1)];
            if (p.n == 0 || q.n == 0) continue;
            cv.Line(X(a + Life_result::kFirstAge), Y(p.p50), X(a + 1 + Life_result::kFirstAge),
                    Y(q.p50), colour, 3);
        }
        // An age no neighbour shares (lives that ended within the year)
        // still shows as a dot.
        for (int a = 0; a < Life_result::kAges; ++a) {
            const Spread& q = s.by_age[size_t(a)];
            bool before = a > 0 && s.by_age[size_t(a - 1)].n > 0;
            bool after = a + 1 < Life_result::kAges && s.by_age[size_t(a + 1)].n > 0;
            // With a neighbour on either side the age is already part of a drawn stretch.
            if (q.n == 0 || before || after) continue;
            int x = int(std::lround(X(a + Life_result::kFirstAge)));
            cv.Fill(x - 1, int(std::lround(Y(q.p90))), x + 2, int(std::lround(Y(q.p10))) + 1,
                    colour, 90);
            // A 7 by 7 square at the median, over the 3-pixel-wide bar of the spread.
            cv.Fill(x - 3, int(std::lround(Y(q.p50))) - 3, x + 4, int(std::lround(Y(q.p50))) + 4,
                    colour);
        }
        // The first age alone decides this label.
        if (s.by_age[0].n == 0) cv.Text(x0 + 20, (y0 + y1) / 2, "NO LIVES", kInk);
    }
    // Rows are packed without padding, so the stride is the width times 4 bytes.
    return stbi_write_png(file.c_str(), cv.w, cv.h, 4, cv.px.data(), cv.w * 4) != 0;
}
