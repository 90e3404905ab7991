/*
 * Checks that tween types can be reached by name, as level data needs. A TweenPath is added by its
 * registered name, its waypoint field is looked up by name, and the path and loop enumerators are
 * read back with their values. Registration has to come first: the fixture's constructor does it
 * for the component tests, while the enumeration test has no fixture and calls it itself.
 */
#include "engine/tween/tween_path.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/component_type.h"
#include "engine/scene/field_type_of.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/path_type.h"
#include "engine/tween/tween_types.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

class TweenPathTest : public test::WorldFixture {
protected:
    TweenPathTest() { RegisterTweenTypes(); }
};

TEST_F(TweenPathTest, SceneFilesCanMakeOneAndSetItsWaypoints) {
    SceneObject* guard = SceneObject::Create("guard");
    auto* path = dynamic_cast<TweenPath*>(guard->AddComponent("TweenPath"));
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->waypoints.empty());
    const ComponentType::FieldSlot slot = path->componentType().FindField(*path, "waypoints");
    ASSERT_NE(slot.address, nullptr);
    // The slot must give the address of the live member; the address of a copy would let a loaded
    // value miss the component.
    EXPECT_EQ(slot.address, &path->waypoints);
}

TEST_F(TweenPathTest, ACopyCarriesItsOwnWaypoints) {
    SceneObject* guard = SceneObject::Create("guard");
    auto* path = guard->AddComponent<TweenPath>();
    path->waypoints = {{0, 0, 0}, {2, 0, 0}};
    SceneObject* copy = Object::Instantiate(guard);
    auto* copied = copy->GetComponent<TweenPath>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->waypoints, path->waypoints);
    // Equal contents would also hold for shared storage, so the copy is grown and the original
    // must still have two points.
    copied->waypoints.push_back({0, 0, 5});
    EXPECT_EQ(path->waypoints.size(), 2u);
}

TEST(TweenEnumerationTest, LevelDataMayNameTheValues) {
    RegisterTweenTypes();
    const auto& pathTypes = FieldTypeOf<PathType>().enumerators;
    ASSERT_EQ(pathTypes.size(), 3u);
    EXPECT_EQ(pathTypes[1].name, "CatmullRom");
    EXPECT_EQ(pathTypes[1].value, 1);
    const auto& loopTypes = FieldTypeOf<LoopType>().enumerators;
    ASSERT_EQ(loopTypes.size(), 2u);
    EXPECT_EQ(loopTypes[1].name, "BackAndForth");
    EXPECT_EQ(loopTypes[1].value, 1);
}

}  // namespace
}  // namespace engine
