#pragma once
// The balance run's picture: net worth by age, one panel per strategy, the
// band from the 10th to the 90th percentile shaded and the median drawn.
// All panels share one scale, logarithmic in both directions from zero, so
// a life worth thousands and one worth trillions read on the same axes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "balance/Report.h"

class Net_worth_chart {
public:
    // Draws the summaries and writes a PNG; false when the file cannot be
    // written.
    static bool Write(const std::vector<Strategy_summary>& s, const std::filesystem::path& file);

    // The vertical scale: sign(v) × log10(1 + |v| / 1000).
    static double Scale(double v);

    // An RGBA picture with the few drawing steps the chart needs.
    struct Canvas {
        int w = 0, h = 0;
        std::vector<uint8_t> px;
        Canvas(int width, int height);
        void Fill(int x0, int y0, int x1, int y1, uint32_t rgb, int alpha = 255);
        void Line(double x0, double y0, double x1, double y1, uint32_t rgb, int width);
        // Capitals, digits and a little punctuation; returns the width drawn.
        int Text(int x, int y, const std::string& s, uint32_t rgb, int scale = 2);
        static int Text_width(const std::string& s, int scale = 2);
    };
};
