#include "engine/ui/gui.h"
#include "tests/support/standard_world.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/log_capture.h"
#include "engine/scene/world.h"
#include "engine/ui/gui_utility.h"

namespace engine {
namespace {

constexpr int kScreenHeight = 400;

struct Band {
    float minX, maxX, minY, maxY;  // GUI coordinates
};

// The GUI quad's extent, turned back from screen pixels into GUI space.
Band BandOf(const GeometryBatch& batch) {
    Band b{1e9f, -1e9f, 1e9f, -1e9f};
    for (const RenderVertex& v : batch.vertices) {
        const float guiY = kScreenHeight - v.position.y;
        b.minX = std::min(b.minX, v.position.x);
        b.maxX = std::max(b.maxX, v.position.x);
        b.minY = std::min(b.minY, guiY);
        b.maxY = std::max(b.maxY, guiY);
    }
    return b;
}

class GuiTest : public testing::Test {
protected:
    void SetUp() override { GUI::BeginFrame(kScreenHeight); }
    void TearDown() override { GUI::BeginFrame(kScreenHeight); }
    test::StandardWorld world_;
    std::shared_ptr<Texture> pixel_ = std::make_shared<Texture>(1, 1);
};

// The line-drawing recipe: scale the unit square about (A.x, A.y + 0.5) by
// (length, width), turn it about A by the segment's angle, draw it at A.
struct LineCase {
    Vector2 a;
    Vector2 b;
    float width;
    float angle;
    Band expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << "angle " << c.angle << ", width " << c.width;
}

class GuiLineBand : public GuiTest, public testing::WithParamInterface<LineCase> {};

TEST_P(GuiLineBand, ScaleThenRotateAboutPivotsGivesTheBandAlongTheSegment) {
    const LineCase& c = GetParam();
    const float length = (c.b - c.a).Magnitude();
    GUIUtility::ScaleAroundPivot({length, c.width}, {c.a.x, c.a.y + 0.5f});
    GUIUtility::RotateAroundPivot(c.angle, c.a);
    GUI::DrawTexture(Rect(c.a.x, c.a.y, 1.0f, 1.0f), pixel_);
    const auto batches = GUI::TakeBatches();
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].vertices.size(), 4u);
    const Band band = BandOf(batches[0]);
    EXPECT_NEAR(band.minX, c.expected.minX, 1e-4f);
    EXPECT_NEAR(band.maxX, c.expected.maxX, 1e-4f);
    EXPECT_NEAR(band.minY, c.expected.minY, 1e-4f);
    EXPECT_NEAR(band.maxY, c.expected.maxY, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Segments, GuiLineBand,
                         testing::Values(
                             // Right along x, width 1: covers the pixel row that starts at A.
                             LineCase{{10, 20}, {30, 20}, 1.0f, 0.0f, {10, 30, 20, 21}},
                             // Width 4 centres the band 0.5 below the line.
                             LineCase{{10, 20}, {30, 20}, 4.0f, 0.0f, {10, 30, 18.5f, 22.5f}},
                             // Straight down the screen is +90: "below" turns into -x.
                             LineCase{{10, 20}, {10, 30}, 4.0f, 90.0f, {7.5f, 11.5f, 20, 30}},
                             // Straight up is -90: "below" turns into +x.
                             LineCase{{10, 30}, {10, 20}, 2.0f, -90.0f, {9.5f, 11.5f, 20, 30}}));

TEST_F(GuiTest, DrawingIsTintedByTheGuiColourAndFlippedToBottomLeftPixels) {
    GUI::SetColor(Color(1.0f, 0.0f, 0.0f, 0.5f));
    GUI::DrawTexture(Rect(0, 0, 10, 5), pixel_);
    const auto batches = GUI::TakeBatches();
    ASSERT_EQ(batches.size(), 1u);
    for (const RenderVertex& v : batches[0].vertices) {
        EXPECT_EQ(v.color, Color32(255, 0, 0, 128));
    }
    EXPECT_FLOAT_EQ(batches[0].vertices[0].position.y, kScreenHeight);
    EXPECT_FLOAT_EQ(batches[0].vertices[2].position.y, kScreenHeight - 5.0f);
    EXPECT_TRUE(GUI::TakeBatches().empty()) << "taking empties the list";
}

TEST_F(GuiTest, ANewFrameResetsMatrixAndColours) {
    GUIUtility::RotateAroundPivot(30.0f, {5, 5});
    GUI::SetColor(Color::Green());
    GUI::SetContentColor(Color::Blue());
    GUI::BeginFrame(kScreenHeight);
    EXPECT_EQ(GUI::matrix(), Matrix4x4::Identity());
    EXPECT_EQ(GUI::color(), Color::White());
    EXPECT_EQ(GUI::contentColor(), Color::White());
}

TEST_F(GuiTest, ANullTextureIsAnErrorAndDrawsNothing) {
    LogCapture log;
    GUI::DrawTexture(Rect(0, 0, 1, 1), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GUI.DrawTexture: texture is null"));
    EXPECT_TRUE(GUI::TakeBatches().empty());
}

}  // namespace
}  // namespace engine
