/*
 * Finds the block of square cells by trying every column count from 1 to the number of cells and
 * keeping the best. The constructor does all the work; CellCentre then only turns an index into a
 * position.
 */
#include "game/flow/level_grid_layout.h"

#include <algorithm>
#include <cmath>

namespace {

// The side of `count` cells with `spacing` between neighbours in `length`.
float Fit(float length, int count, float spacing) {
    // The gaps are shares of the unknown side, so the length is divided by cells plus gaps: 475
    // for 4 cells at 0.25 is 475 / 4.75 = 100.
    return length / (static_cast<float>(count) + spacing * static_cast<float>(count - 1));
}

}  // namespace

LevelGridLayout::LevelGridLayout(engine::Vector2 area, int count, float spacing, float largest) {
    if (count <= 0 || area.x <= 0.0f || area.y <= 0.0f) {
        return;
    }
    spacing = std::max(spacing, 0.0f);
    const float areaShape = std::log(area.x / area.y);
    float bestShape = 0.0f;
    for (int columns = 1; columns <= count; ++columns) {
        // Rounds up so a partly filled last row counts: 10 cells in 4 columns need 3 rows.
        const int rows = (count + columns - 1) / columns;
        const float cell =
            std::min({Fit(area.x, columns, spacing), Fit(area.y, rows, spacing), largest});
        // Logarithms make twice as wide and twice as tall equally far from the wanted shape.
        const float shape =
            std::abs(std::log(static_cast<float>(columns) / static_cast<float>(rows)) - areaShape);
        // The small tolerance keeps float rounding from deciding between equal sizes.
        const bool bigger = cell > cell_ * 1.0001f;
        const bool asBig = !bigger && cell >= cell_ * 0.9999f;
        if (bigger || (asBig && shape < bestShape)) {
            columns_ = columns;
            rows_ = rows;
            cell_ = cell;
            bestShape = shape;
        }
    }
    step_ = cell_ * (1.0f + spacing);
}

engine::Vector2 LevelGridLayout::CellCentre(int index) const {
    if (columns_ == 0) {
        return engine::Vector2::Zero();
    }
    const int column = index % columns_;
    const int row = index / columns_;
    const float left = -step_ * static_cast<float>(columns_ - 1) / 2.0f;
    const float top = step_ * static_cast<float>(rows_ - 1) / 2.0f;
    return {left + step_ * static_cast<float>(column), top - step_ * static_cast<float>(row)};
}
