#pragma once
// Data of a line chart: a named category of points, replaced inside a batch so
// a view never draws a half-updated series.
#include <string>
#include <vector>

struct Chart_data {
    std::string category;
    std::vector<float> points;
    int batch_depth = 0;
    int version = 0;  // bumped at every completed batch, so views can cache
    void Begin_batch() { ++batch_depth; }
    void End_batch() { if (batch_depth > 0 && --batch_depth == 0) ++version; }
    void Set(std::string cat, std::vector<float> pts) {
        Begin_batch();
        category = std::move(cat);
        points = std::move(pts);
        End_batch();
    }
};
