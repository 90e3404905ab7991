/*
 * Draws lines through the immediate-mode GUI and checks the geometry that comes out of it. Each
 * line becomes a four-cornered band of one shared white texture, and the tests take the drawn
 * batches and compare their corners with a band worked out independently from the end points and
 * the width. Since the GUI keeps its matrix, colours and batches in static state, the tests also
 * check that a call leaves matrix and colour unchanged.
 */
#include "game/player/drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/color32.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/scene/world.h"
#include "engine/ui/gui.h"
#include "tests/support/standard_world.h"

namespace {

using engine::Color;
using engine::GUI;
using engine::Rect;
using engine::Vector2;

// The height given to BeginFrame must be the one used to flip y back, or the corners would all be
// shifted.
constexpr int kScreenHeight = 800;

// The corners of what the last draw put on screen, back in GUI coordinates.
std::vector<Vector2> DrawnCorners() {
    std::vector<Vector2> corners;
    for (const engine::GeometryBatch& batch : GUI::TakeBatches()) {
        for (const engine::RenderVertex& vertex : batch.vertices) {
            // Vertices count y from the bottom of the screen and the GUI from the top, so a vertex
            // at y 780 belongs to GUI y 20.
            corners.push_back({vertex.position.x, kScreenHeight - vertex.position.y});
        }
    }
    return corners;
}

// A band from A to B: its long edges run along the segment, offset across it
// by 0.5 - width / 2 and 0.5 + width / 2 (to the segment's right on screen).
std::vector<Vector2> ExpectedBand(Vector2 a, Vector2 b, float width) {
    // For (10, 20) to (60, 20) with width 1 the offsets are 0 and 1, which gives corners at y 20
    // and 21. Width 6 gives -2.5 and 3.5. The two points must differ, since a segment without
    // length has no direction to offset across.
    const Vector2 along = b - a;
    const Vector2 unit = along.Normalized();
    const Vector2 across(-unit.y, unit.x);
    const float nearSide = 0.5f - width * 0.5f;
    const float farSide = 0.5f + width * 0.5f;
    return {a + across * nearSide, b + across * nearSide, b + across * farSide,
            a + across * farSide};
}

// Each expected corner matches one drawn corner, in any order.
void ExpectSameCorners(std::vector<Vector2> actual, const std::vector<Vector2>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (const Vector2& corner : expected) {
        const auto match = std::find_if(actual.begin(), actual.end(), [&](Vector2 drawn) {
            return std::abs(drawn.x - corner.x) < 2e-3f && std::abs(drawn.y - corner.y) < 2e-3f;
        });
        ASSERT_NE(match, actual.end()) << "no corner drawn at " << corner.x << ", " << corner.y;
        // A matched corner is removed from this local copy, so one drawn corner can't stand in for
        // two expected ones.
        actual.erase(match);
    }
}

class DrawingTest : public ::testing::Test {
protected:
    // GUI state is static and outlives a test, so a frame is begun both before and after to keep
    // the tests apart.
    void SetUp() override { GUI::BeginFrame(kScreenHeight); }
    void TearDown() override { GUI::BeginFrame(kScreenHeight); }

    engine::test::StandardWorld world_;
};

// One segment with its width; the name becomes part of the test's name and so must be unique and
// hold plain letters or digits.
struct BandCase {
    std::string name;
    Vector2 a;
    Vector2 b;
    float width;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BandCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawingBandTest : public DrawingTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(DrawingBandTest, StretchesTheTextureIntoABandFromAToB) {
    const BandCase& c = GetParam();
    Drawing::DrawLine(c.a, c.b, Color::White(), c.width);
    // Between them the cases cover level, vertical and slanted segments in both directions, where
    // a wrong sign of the angle would turn the band the other way.
    ExpectSameCorners(DrawnCorners(), ExpectedBand(c.a, c.b, c.width));
}

// To the right the angle is 0; straight down the screen +90, straight up -90.
INSTANTIATE_TEST_SUITE_P(Segments, DrawingBandTest,
                         ::testing::Values(BandCase{"Right", {10, 20}, {60, 20}, 1},
                                           BandCase{"Down", {0, 0}, {0, 10}, 1},
                                           BandCase{"Up", {0, 10}, {0, 0}, 1},
                                           BandCase{"LeftAndUpWide", {100, 100}, {40, 20}, 6},
                                           BandCase{"RightAndDownThin", {5, 5}, {35, 45}, 0.5f}),
                         [](const auto& test) { return test.param.name; });

TEST_F(DrawingTest, ARectangleDrawsItsDiagonal) {
    // The line runs from the rectangle's position to position plus size: (10, 20) to (10 + 30, 20
    // - 15), which is (40, 5). The negative height must be kept as it is.
    Drawing::DrawLine(Rect(10, 20, 30, -15), 3.0f);
    ExpectSameCorners(DrawnCorners(), ExpectedBand({10, 20}, {40, 5}, 3.0f));
}

TEST_F(DrawingTest, EqualPointsDrawABandOfNoLength) {
    Drawing::DrawLine(Vector2(7, 9), Vector2(7, 9), Color::White(), 4.0f);
    const std::vector<Vector2> corners = DrawnCorners();
    ASSERT_FALSE(corners.empty());
    // With no length the corners share x 7 and spread in y alone, by the width. This also fails if
    // the angle of the zero vector turns the band or gives a value that is not a number.
    for (const Vector2& corner : corners) {
        EXPECT_NEAR(corner.x, 7.0f, 1e-4f);
    }
}

TEST_F(DrawingTest, LeavesTheGuiMatrixAndColourAsItFoundThem) {
    // The matrix and colour are deliberately far from the defaults, so a call that resets them
    // instead of restoring them is caught.
    const engine::Matrix4x4 matrix =
        engine::Matrix4x4::TRS({5, 7, 0}, engine::Quaternion::Euler(0, 0, 30), {2, 2, 1});
    const Color color(0.2f, 0.4f, 0.6f, 0.8f);
    GUI::SetMatrix(matrix);
    GUI::SetColor(color);

    Drawing::DrawLine(Vector2(0, 0), Vector2(30, 40), Color(1, 0, 0, 1), 2.0f);
    EXPECT_EQ(GUI::matrix(), matrix);
    EXPECT_EQ(GUI::color(), color);

    // Equal points and default arguments must restore the state just as a normal line does.
    Drawing::DrawLine(Vector2(3, 3), Vector2(3, 3));
    EXPECT_EQ(GUI::matrix(), matrix);
    EXPECT_EQ(GUI::color(), color);
}

TEST_F(DrawingTest, TintsWithTheGivenColourOrTheContentColourOfTheMoment) {
    const Color content(0, 1, 0, 1);
    GUI::SetContentColor(content);
    // No colour is passed here, so the content colour set above must be looked up at the time of
    // the call.
    Drawing::DrawLine(Vector2(0, 0), Vector2(10, 0));
    Drawing::DrawLine(Rect(0, 0, 10, 10), Color(1, 0, 0, 1));

    const std::vector<engine::GeometryBatch> batches = GUI::TakeBatches();
    ASSERT_EQ(batches.size(), 1u) << "every line shares the one texture";
    const std::vector<engine::RenderVertex>& vertices = batches[0].vertices;
    ASSERT_EQ(vertices.size(), 8u);
    // Two lines of four corners make eight vertices in drawing order, so 0 belongs to the first
    // line and 4 to the second.
    EXPECT_EQ(vertices[0].color, engine::Color32(content));
    EXPECT_EQ(vertices[4].color, engine::Color32(Color(1, 0, 0, 1)));
}

TEST_F(DrawingTest, MakesTheWhiteTextureOnceAndReusesIt) {
    Drawing::DrawLine(Vector2(0, 0), Vector2(10, 0));
    ASSERT_TRUE(Drawing::lineTex());
    const auto made = Drawing::lineTex();
    EXPECT_EQ(made->width(), 1);
    EXPECT_EQ(made->height(), 1);
    EXPECT_EQ(made->GetPixel(0, 0), engine::Color32(Color::White()));

    // The other overload must go through the same texture too; the comparison is by handle, so an
    // equal but new texture would fail.
    Drawing::DrawLine(Rect(0, 0, 5, 5));
    EXPECT_EQ(Drawing::lineTex(), made);
    for (const engine::GeometryBatch& batch : GUI::TakeBatches()) {
        EXPECT_EQ(batch.texture, made);
    }
}

}  // namespace
