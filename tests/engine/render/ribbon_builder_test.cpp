#include "engine/render/ribbon_builder.h"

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
    ASSERT_EQ(batch.vertices.size(), 6u);
    ASSERT_EQ(batch.indices.size(), 12u);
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
    RibbonBuilder::AddStrip({{{1, 2, 3}}}, {0, 1, 0}, batch);
    EXPECT_TRUE(batch.vertices.empty());
    EXPECT_TRUE(batch.indices.empty());
}

}  // namespace
}  // namespace engine
