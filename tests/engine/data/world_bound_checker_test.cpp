/*
 * Loads scenes with very large positions and scales through SceneLoader and checks which ones are
 * let in. Each Pose supplies a list of objects and the error expected for it, and one test body
 * wraps the list in a scene and runs it. A rejected scene must log exactly that one message and
 * leave the world empty.
 */
#include "engine/data/detail/world_bound_checker.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "engine/data/memory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

struct Pose {
    // Also becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Pasted between the brackets of the scene's object list, so it holds objects separated by
    // commas and no brackets of its own.
    std::string objects;
    std::string error;  // empty when the scene loads

    // GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
    // struct.
    friend void PrintTo(const Pose& pose, std::ostream* out) { *out << pose.name; }
};

class WorldBoundTest : public test::WorldFixture, public ::testing::WithParamInterface<Pose> {};

// Poses whose shapes would overflow single precision are stopped at load,
// measured once parents apply, whatever order the file lists objects in.
TEST_P(WorldBoundTest, LoadsPosesWithinTheBoundAndRejectsTheRest) {
    MemoryAssetSource assets;
    // Stored for all poses although just one uses it; its 2e6 is twice the bound, so an instance
    // placed without a position of its own is rejected.
    assets.Set("prefabs/far.json",
               R"({ "format": 1, "objects": [ { "id": "far", "position": [2e6, 0, 0] } ] })");
    assets.Set("scenes/s.json", R"({ "format": 1, "objects": [ )" + GetParam().objects + " ] }");

    const std::optional<LoadedScene> loaded = SceneLoader(assets).Load("scenes/s.json");

    if (GetParam().error.empty()) {
        EXPECT_TRUE(loaded.has_value());
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        return;
    }
    EXPECT_FALSE(loaded.has_value());
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    // Compares the whole message, including the scene's path, which the expected texts leave out.
    EXPECT_EQ(log.Entries().back().message, "scenes/s.json: " + GetParam().error);
    EXPECT_EQ(world.objectCount(), 0u);
}

// The bound itself is allowed: in AtTheBound the child's scale comes to 1e6, 1e6 and -1e6. Two
// poses break it only through their parents: a scale of 1e3 under 1e4 gives 1e7, and a position of
// 1e5 under a parent at 9e5 with scale 2 gives 9e5 + 2 * 1e5 = 1.1e6. In the first of these the
// child is listed before its parent.
INSTANTIATE_TEST_SUITE_P(
    , WorldBoundTest,
    ::testing::Values(
        Pose{"AtTheBound",
             R"({ "id": "p", "position": [1e6, -1e6, 0], "scale": [1e6, 1, -1e6] },
                { "id": "c", "parent": "p", "scale": [1, 1e6, 1] })",
             ""},
        Pose{"FarOut", R"({ "id": "x", "position": [-1.8e38, 0, 0] })",
             "object \"x\", field \"position\": expected a position within 1000000 of the "
             "origin on each axis once its parents are applied, found [-1.8e+38, 0, 0]"},
        Pose{"ScaledParentAndChild",
             R"({ "id": "c", "parent": "p", "scale": [1e3, 1e3, 1e3] },
                { "id": "p", "scale": [1e4, 1e4, 1e4] })",
             "object \"c\", field \"scale\": expected a scale of at most 1000000 on each axis "
             "once its parents' are applied, found [1e+07, 1e+07, 1e+07]"},
        Pose{"HugeScale", R"({ "id": "p", "scale": [1e37, 1e37, 1e37] })",
             "object \"p\", field \"scale\": expected a scale of at most 1000000 on each axis "
             "once its parents' are applied, found [1e+37, 1e+37, 1e+37]"},
        Pose{"MovedFarByItsParent",
             R"({ "id": "p", "position": [9e5, 0, 0], "scale": [2, 2, 2] },
                { "id": "c", "parent": "p", "position": [1e5, 0, 0] })",
             "object \"c\", field \"position\": expected a position within 1000000 of the "
             "origin on each axis once its parents are applied, found [1.1e+06, 0, 0]"},
        Pose{"PrefabInstance", R"({ "id": "i", "prefab": "prefabs/far" })",
             "object \"i\", field \"position\": expected a position within 1000000 of the "
             "origin on each axis once its parents are applied, found [2e+06, 0, 0]"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace engine
