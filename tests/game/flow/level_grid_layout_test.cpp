#include "game/flow/level_grid_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

struct GridCase {
    const char* name;
    engine::Vector2 area;
    int count;
    int columns;
    int rows;
    float cell;
};

void PrintTo(const GridCase& c, std::ostream* out) {
    *out << c.name;
}

class LevelGridLayoutTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(LevelGridLayoutTest, PicksTheColumnsOfTheBiggestCellsThatHoldEveryLevel) {
    const GridCase& c = GetParam();
    const LevelGridLayout layout(c.area, c.count, 0.25f, 240.0f);
    EXPECT_EQ(layout.columns(), c.columns);
    EXPECT_EQ(layout.rows(), c.rows);
    EXPECT_NEAR(layout.cellSize(), c.cell, 0.01f);
    // The whole block lies inside the area, and no two cells meet.
    const float half = layout.cellSize() / 2.0f;
    for (int i = 0; i < c.count; ++i) {
        const engine::Vector2 centre = layout.CellCentre(i);
        EXPECT_LE(std::abs(centre.x) + half, c.area.x / 2.0f + 0.01f) << i;
        EXPECT_LE(std::abs(centre.y) + half, c.area.y / 2.0f + 0.01f) << i;
        if (i > 0) {
            const engine::Vector2 previous = layout.CellCentre(i - 1);
            EXPECT_GE(std::max(std::abs(centre.x - previous.x), std::abs(centre.y - previous.y)),
                      layout.cellSize() * 1.25f - 0.01f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LevelGridLayoutTest,
                         ::testing::Values(
                             // A phone in portrait: twelve levels as three big columns.
                             GridCase{"TwelveOnAPhone", {1000, 1460}, 12, 3, 4, 240.0f},
                             // Thirty levels: five columns of six, the width deciding.
                             GridCase{"ThirtyOnAPhone", {1000, 1460}, 30, 5, 6, 1000.0f / 6.0f},
                             // A phone on its side: a wide block, nine columns of four.
                             GridCase{"ThirtyOnItsSide", {2480, 980}, 30, 9, 4, 980.0f / 4.75f},
                             // Cells never grow past the largest, whatever the room; the block
                             // nearest the area's shape wins among equals.
                             GridCase{"FewOnATablet", {3000, 3000}, 4, 2, 2, 240.0f},
                             GridCase{"OneLevel", {800, 600}, 1, 1, 1, 240.0f}),
                         [](const ::testing::TestParamInfo<GridCase>& test) {
                             return test.param.name;
                         });

TEST(LevelGridLayout, NothingToLayOutGivesNoCells) {
    EXPECT_EQ(LevelGridLayout({1000, 1000}, 0, 0.25f, 240.0f).cellSize(), 0.0f);
    EXPECT_EQ(LevelGridLayout({0, 1000}, 12, 0.25f, 240.0f).cellSize(), 0.0f);
}

}  // namespace
