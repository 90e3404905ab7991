/*
 * Checks how a path becomes a flat ribbon of triangles turned towards a viewer. AddPoint builds
 * the path, deriving width, colour and running length from a gradient, and AddStrip turns such
 * points into vertices and indices in a GeometryBatch. The tests exercise the two separately, with
 * hand-written points for the strip.
 */
#include "engine/render/detail/ribbon_builder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RibbonBuilder, StripIsAsWideAsAskedAndFacesTheViewer) {
    GeometryBatch batch;
    const Vector3 viewer{0.0f, 10.0f, 0.0f};
    RibbonBuilder::AddStrip({{{0, 0, 0}, 0.5f, Color::Red(), 0.0f},
                             {{0, 0, 2}, 0.5f, Color::Red(), 1.0f},
                             {{2, 0, 2}, 0.25f, Color::Red(), 2.0f}},
                            viewer, batch);
    // Each point gives two vertices, one per edge, and each of the two segments gives two
    // triangles: 3 x 2 = 6 vertices and 2 x 2 x 3 = 12 indices.
    ASSERT_EQ(batch.vertices.size(), 6u);
    ASSERT_EQ(batch.indices.size(), 12u);
    // Steps over the vertex pairs: i and i + 1 are the two edges at one point, so i == 4 is the
    // third point, the one 0.25 wide.
    for (std::size_t i = 0; i < 6; i += 2) {
        const Vector3 across = batch.vertices[i + 1].position - batch.vertices[i].position;
        const Vector3 middle = (batch.vertices[i + 1].position + batch.vertices[i].position) * 0.5f;
        EXPECT_NEAR(Vector3::Dot(across, viewer - middle), 0.0f, 1e-5f)
            << "the strip is square to the line of sight";
        EXPECT_NEAR(across.Magnitude(), i == 4 ? 0.25f : 0.5f, 1e-5f);
    }
    EXPECT_EQ(batch.vertices[0].color, Color32(255, 0, 0, 255));
    EXPECT_FLOAT_EQ(batch.vertices[4].uv.x, 2.0f);
}

TEST(RibbonBuilder, FewerThanTwoPointsAddNothing) {
    GeometryBatch batch;
    RibbonBuilder::AddStrip({}, {0, 1, 0}, batch);
    // A single point has no direction to be wide across, so it is dropped just like an empty path.
    RibbonBuilder::AddStrip({{{1, 2, 3}}}, {0, 1, 0}, batch);
    EXPECT_TRUE(batch.vertices.empty());
    EXPECT_TRUE(batch.indices.empty());
}

TEST(RibbonBuilder, GradientPointsBlendTheEndsUnderTheTintAndMeasureTheirLength) {
    const RibbonBuilder::Gradient gradient{1.0f, 0.0f, Color(1, 0, 0, 1), Color(0, 0, 1, 0),
                                           Color(0.5f, 1, 1, 1)};
    std::vector<RibbonBuilder::Point> points;
    RibbonBuilder::AddPoint(points, {0, 0, 0}, 0.0f, gradient);
    RibbonBuilder::AddPoint(points, {3, 4, 0}, 0.25f, gradient);
    RibbonBuilder::AddPoint(points, {3, 4, 2}, 1.0f, gradient);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_FLOAT_EQ(points[1].width, 0.75f);
    // A quarter of the way from red to clear blue is (0.75, 0, 0.25, 0.75); the tint's 0.5 then
    // halves the red to 0.375.
    EXPECT_EQ(points[1].color, Color(0.375f, 0.0f, 0.25f, 0.75f));
    EXPECT_EQ(points[2].color, Color(0, 0, 1, 0));
    EXPECT_FLOAT_EQ(points[0].u, 0.0f);
    // u is distance travelled: from (0, 0, 0) to (3, 4, 0) is 5, and the next 2 units make 7.
    // Points must therefore be added in path order.
    EXPECT_FLOAT_EQ(points[1].u, 5.0f);
    EXPECT_FLOAT_EQ(points[2].u, 7.0f) << "u runs on from the previous point";
}

}  // namespace
}  // namespace engine
