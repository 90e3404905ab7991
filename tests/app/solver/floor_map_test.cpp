#include "app/solver/floor_map.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/vector3.h"
#include "engine/physics/physics.h"
#include "game/common/scene_constants.h"
#include "tests/app/solver/surveyed_level.h"

namespace {

using engine::Vector2;

float Length(const std::vector<Vector2>& path) {
    float length = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        length += Vector2::Distance(path[i - 1], path[i]);
    }
    return length;
}

// Level 1: a corridor between two blocks leads north to the safe; its
// button stands in the corridor at (0, 3.5).
class FloorMapTest : public ::testing::Test {
protected:
    FloorMapTest() : level(1) { level.session().world().MakeCurrent(); }

    const FloorMap& map() const { return level.survey().map(); }

    SurveyedLevel level;
};

TEST_F(FloorMapTest, APathGoesRoundTheWallsInStepsThatCrossNoneKeepingClearOfThem) {
    // The straight way runs through the west block.
    const Vector2 from(-3.0f, -2.0f);
    const Vector2 to = level.survey().safeButton();
    ASSERT_TRUE(FloorMap::CrossesWall(from, to));

    const std::vector<Vector2> path = map().Path(from, to);
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.front(), from);
    EXPECT_EQ(path.back(), to);
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_FALSE(FloorMap::CrossesWall(path[i - 1], path[i])) << "step " << i;
    }
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const engine::Vector3 corner(path[i].x, 0.5f, path[i].y);
        EXPECT_TRUE(engine::Physics::OverlapSphere(corner, FloorMap::kClearance * 0.9f,
                                                   SceneConstants::Layers::WallMask)
                        .empty())
            << "corner " << i << " at (" << path[i].x << ", " << path[i].y << ")";
    }
    // Round the block's corner, not far beyond it.
    EXPECT_GT(Length(path), Vector2::Distance(from, to));
    EXPECT_LT(Length(path), Vector2::Distance(from, to) * 1.25f);
}

TEST_F(FloorMapTest, APointOffTheFloorCannotBeReached) {
    EXPECT_TRUE(map().Path({-2.0f, -4.0f}, {30.0f, 30.0f}).empty());
    EXPECT_EQ(map().RegionOf({30.0f, 30.0f}), -1);
}

// The safe stands at (0, 5): a route to a point inside it stops in front of
// it, where path drawing would stop the finger too.
TEST_F(FloorMapTest, ARouteToAPointInsideAColliderStopsShortOfIt) {
    const Vector2 inside(0.0f, 5.0f);
    const std::vector<Vector2> path = map().Path({0.0f, 2.0f}, inside);
    ASSERT_GE(path.size(), 2u);
    EXPECT_NE(path.back(), inside);
    EXPECT_LT(Vector2::Distance(path.back(), inside), 1.5f);
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_FALSE(FloorMap::CrossesWall(path[i - 1], path[i])) << "step " << i;
    }
}

TEST_F(FloorMapTest, TheDistanceToTheGoalIsTheLengthOfTheWalkThere) {
    const Vector2 button = level.survey().safeButton();
    const std::optional<float> there = map().DistanceToGoal(button);
    ASSERT_TRUE(there.has_value());
    EXPECT_LT(*there, 3.0f * FloorMap::kSpacing);

    const Vector2 thief = level.survey().characters()[level.survey().thief()].start;
    const std::optional<float> walk = map().DistanceToGoal(thief);
    ASSERT_TRUE(walk.has_value());
    // The grid's walk goes in its eight directions; the path cuts them.
    const float path = Length(map().Path(thief, button));
    EXPECT_GE(*walk, path - 0.1f);
    EXPECT_LT(*walk, path * 1.1f);
    EXPECT_EQ(map().DistanceToGoal({30.0f, 30.0f}), std::nullopt);
}

}  // namespace
