#pragma once

#include "engine/math/vector2.h"

// Where the level select's cells go in its grid's rectangle, on any screen
// shape: the number of columns that gives the biggest square cells holding
// every level, cells no bigger than `largest`, `spacing` (a share of a
// cell's side) between neighbours and the block of cells centred. Among
// equally big cells the block whose shape is nearest the rectangle's wins,
// so a phone gets a tall block and a tablet on its side a wide one.
class LevelGridLayout {
public:
    LevelGridLayout(engine::Vector2 area, int count, float spacing, float largest);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // The side of a cell, in the rectangle's units; 0 with no cell or room.
    float cellSize() const { return cell_; }
    // The centre of cell `index`, row by row from the top left, relative to
    // the rectangle's centre with y up.
    engine::Vector2 CellCentre(int index) const;

private:
    int columns_ = 0;
    int rows_ = 0;
    float cell_ = 0.0f;
    float step_ = 0.0f;
};
