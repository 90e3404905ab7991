/*
 * Tests the checks that a component's declaration puts on scene data: required references, number
 * ranges and asset paths, along with tags and prefab paths. The Emitter component declares one
 * field of each kind, and small helpers wrap a piece of JSON into a whole scene that the loader
 * reads from memory. The table of bad scenes expects one exact error and an untouched world, while
 * the remaining tests load valid scenes and look at the objects, shared templates and resolved
 * paths that result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/directory_asset_source.h"
#include "engine/data/memory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/handle.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

// A component that cannot work without its references and keeps its sizes
// in bounds, as the shipped ones declare.
class Emitter : public Behaviour {
public:
    // Required, so a scene that leaves it out or gives null does not load.
    Handle<Transform> muzzle;
    // Being required applies to the elements as well: a null in the list is an error that names
    // its index, as in "targets[1]".
    std::vector<Handle<Transform>> targets;
    // Not required, so scenes may leave it out; the reuse test points it at a prefab asset.
    Handle<Transform> spare;
    int count = 0;
    float interval = 0.0f;
    std::string picture;

    static void Register() {
        RegisterComponent<Emitter>("Emitter", [](auto& type) {
            // Required, Range and AssetPath each qualify the Field just before them, so moving one
            // in the chain moves the check to another field.
            type.Field("muzzle", &Emitter::muzzle)
                .Required()
                .Field("targets", &Emitter::targets)
                .Required()
                .Field("spare", &Emitter::spare)
                .Field("count", &Emitter::count, 1)
                .Range(0, 100)
                .Field("interval", &Emitter::interval, 0.5f)
                .Range(0.01, 60)
                .Field("picture", &Emitter::picture)
                .AssetPath();
        });
    }
};

struct BadScene {
    const char* name;
    // Only what goes between the brackets of the scene's "objects" list; Load adds the rest.
    std::string objects;
    std::string error;

    // GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
    // bytes of the struct.
    friend void PrintTo(const BadScene& scene, std::ostream* out) { *out << scene.name; }
};

// The text before fields ends in a comma, so fields must hold at least one entry or the result is
// not valid JSON.
std::string Emitting(const std::string& fields) {
    return R"({ "id": "e", "components": [ { "type": "Emitter", )" + fields + " } ] }";
}

// Points at "e", the very object that Emitting makes, so one object is enough to satisfy the
// required reference.
const std::string kMuzzle = R"("muzzle": { "ref": "e" })";
// Ends right where the quoted field name follows, so each expected error adds only the field and
// its complaint.
const std::string kWhere = "scenes/s.json: object \"e\", component \"Emitter\", field ";

class SceneFileChecksTest : public test::WorldFixture {
protected:
    // GoogleTest runs this once for each suite, and the parameterized suite below inherits it, so
    // Register can run twice in one process.
    static void SetUpTestSuite() { Emitter::Register(); }

    // Uses the same path for every scene, which is why the expected errors can all begin with
    // "scenes/s.json".
    std::optional<LoadedScene> Load(const std::string& objects) {
        assets.Set("scenes/s.json", R"({ "format": 1, "objects": [ )" + objects + " ] }");
        return SceneLoader(assets).Load("scenes/s.json");
    }

    // Each test gets its own fixture and so starts with no files. Nothing in here lies on disk,
    // which is what the PictureInAssetsHeldInMemory case relies on.
    MemoryAssetSource assets;
};

class BadSceneChecksTest : public SceneFileChecksTest,
                           public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneChecksTest, GivesOneErrorAndBuildsNothing) {
    // Used only by the case that overrides a prefab's reference. The prefab is valid by itself, so
    // that error comes from the override.
    assets.Set("prefabs/emitter.json",
               R"({ "format": 1, "objects": [ )" + Emitting(kMuzzle) + " ] }");

    EXPECT_FALSE(Load(GetParam().objects).has_value());

    // Stops the test when the count is wrong, because back() on an empty log would be undefined.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Entries().back().message, GetParam().error);
    // A fault in a late field must not leave objects behind that were made before it was found.
    EXPECT_EQ(world.objectCount(), 0u);
}

// The empty first argument leaves out the instantiation prefix, and the function at the end names
// each test after its case, so names must be unique and hold only letters, digits or underscores.
// Values sit just outside their bounds, such as 101 for a range of 0 to 100. The emptied override
// is reported against object "e" in the prefab's file, not against "p" in the scene that wrote it.
INSTANTIATE_TEST_SUITE_P(
    , BadSceneChecksTest,
    ::testing::Values(
        BadScene{"RequiredReferenceLeftOut", Emitting(R"("count": 2)"),
                 kWhere + "\"muzzle\": expected a reference to Transform, found none"},
        BadScene{"RequiredReferenceNull", Emitting(R"("muzzle": null)"),
                 kWhere + "\"muzzle\": expected a reference to Transform, found null"},
        BadScene{"RequiredListWithANullElement",
                 Emitting(kMuzzle + R"(, "targets": [ { "ref": "e" }, null ])"),
                 kWhere + "\"targets[1]\": expected a reference to Transform, found null"},
        BadScene{"OverrideEmptiesARequiredReference",
                 R"({ "id": "p", "prefab": "prefabs/emitter",
                      "overrides": { "Emitter": { "muzzle": null } } })",
                 "prefabs/emitter.json: object \"e\", component \"Emitter\", field \"muzzle\": "
                 "expected a reference to Transform, found null"},
        BadScene{"WholeNumberAboveItsRange", Emitting(kMuzzle + R"(, "count": 101)"),
                 kWhere + "\"count\": expected a value from 0 to 100, found 101"},
        BadScene{"NumberBelowItsRange", Emitting(kMuzzle + R"(, "interval": 1e-30)"),
                 kWhere + "\"interval\": expected a value from 0.01 to 60, found 1e-30"},
        BadScene{"UnknownTag", R"({ "id": "x", "tag": "Playr" })",
                 "scenes/s.json: object \"x\", field \"tag\": expected one of the tags "
                 "Untagged, Respawn, Finish, EditorOnly, MainCamera, GameController, found "
                 "\"Playr\""},
        BadScene{"NulInAPrefabPath", R"({ "id": "x", "prefab": "prefabs/a\u0000b" })",
                 "scenes/s.json: object \"x\", field \"prefab\": expected a path with '/' between "
                 "folders and no drive, found \"prefabs/a\\u0000b\""},
        BadScene{"PictureOutsideTheAssets", Emitting(kMuzzle + R"(, "picture": "ui/../../a.png")"),
                 kWhere + "\"picture\": expected a path inside assets/ without empty, '.' or '..' "
                          "parts, found \"ui/../../a.png\""},
        BadScene{"PictureInAssetsHeldInMemory", Emitting(kMuzzle + R"(, "picture": "ui/a.png")"),
                 kWhere + "\"picture\": expected a file these assets keep on disk, found "
                          "\"ui/a.png\" in assets held in memory"}),
    [](const ::testing::TestParamInfo<BadScene>& param) { return std::string(param.param.name); });

TEST_F(SceneFileChecksTest, RequiredReferencesSetAndValuesAtTheirBoundsLoad) {
    // Both ends of a range are allowed. As a float 0.01 is about 0.00999999978, so comparing the
    // narrowed value with a double bound of 0.01 would refuse it.
    const std::optional<LoadedScene> loaded = Load(
        Emitting(kMuzzle + R"(, "targets": [ { "ref": "e" } ], "count": 100, "interval": 0.01)"));

    ASSERT_TRUE(loaded.has_value());
    const Emitter* emitter = loaded->Find("e")->GetComponent<Emitter>();
    EXPECT_EQ(emitter->count, 100);
    EXPECT_FLOAT_EQ(emitter->interval, 0.01f);
    // The reference names its own object, so it must resolve to the transform of the object being
    // built.
    EXPECT_EQ(emitter->muzzle.Get(), loaded->Find("e")->transform());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SceneFileChecksTest, LoadingAFileAgainReusesItsTemplatesAndResources) {
    assets.Set("prefabs/emitter.json",
               R"({ "format": 1, "objects": [ )" + Emitting(kMuzzle) + " ] }");
    // The prefab is reached in two ways, as the resource "E" and as the asset behind "spare", and
    // both must lead to the same template.
    assets.Set("scenes/s.json", R"({ "format": 1, "resources": { "E": "prefabs/emitter" },
        "objects": [ { "id": "x", "components": [ { "type": "Emitter", "muzzle": { "ref": "x" },
                       "spare": { "asset": "prefabs/emitter" } } ] } ] })");

    const std::optional<LoadedScene> first = SceneLoader(assets).Load("scenes/s.json");
    // Counts the scene's object together with whatever the templates added, so the second load can
    // be measured against it.
    const std::size_t objectsAfterFirst = world.objectCount();
    const std::optional<LoadedScene> second = SceneLoader(assets).Load("scenes/s.json");

    ASSERT_TRUE(first && second);
    // The message is evaluated only when the check fails, and then the log holds at least one
    // entry for back() to return.
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Entries().back().message;
    // Only the scene's own object is built again.
    EXPECT_EQ(world.objectCount(), objectsAfterFirst + 1);
    const SceneObject* resource = Resources::Load("E");
    ASSERT_NE(resource, nullptr);
    // Both instances point at the one template, so the second load neither replaced it nor left
    // the first instance with a stale handle.
    EXPECT_EQ(second->Find("x")->GetComponent<Emitter>()->spare.Get(), resource->transform());
    EXPECT_EQ(first->Find("x")->GetComponent<Emitter>()->spare.Get(), resource->transform());
}

TEST_F(SceneFileChecksTest, APictureResolvesInsideTheAssetsFolderOfTheScene) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / "scene_file_checks_test" / "assets";
    // Only the scenes folder is made here; the test never writes ui/hand.png, so the load must not
    // depend on the picture being there.
    std::filesystem::create_directories(root / "scenes");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader opens the file.
    std::ofstream(root / "scenes" / "s.json")
        << R"({ "format": 1, "objects": [ { "id": "e", "components": [ { "type": "Emitter",
               "muzzle": { "ref": "e" }, "picture": "ui/hand.png" } ] } ] })";

    const DirectoryAssetSource folder(root);
    const std::optional<LoadedScene> loaded = SceneLoader(folder).Load("scenes/s.json");

    ASSERT_TRUE(loaded.has_value());
    // Converted from the field's string to a path, so that it can be asked whether it is absolute
    // and compared as a path.
    const std::filesystem::path picture = loaded->Find("e")->GetComponent<Emitter>()->picture;
    EXPECT_TRUE(picture.is_absolute()) << picture;
    EXPECT_EQ(picture, std::filesystem::absolute(root / "ui" / "hand.png").lexically_normal());
}

// The deepest hierarchy a file may hold, each object the parent of the next;
// the check of it once walked every object's whole chain of ancestors.
TEST_F(SceneFileChecksTest, AChainAsDeepAsAFileMayHoldLoads) {
    // The same number as the limit on objects in one scene, so a single object more would be
    // refused for its count.
    constexpr int kDepth = 20000;
    std::string objects = R"({ "id": "o0" })";
    // Starts at 1 because "o0" is the root; from there each object names the one before it, as
    // "o1" names "o0".
    for (int i = 1; i < kDepth; ++i) {
        objects += R"(, { "id": "o)" + std::to_string(i) + R"(", "parent": "o)" +
                   std::to_string(i - 1) + R"(" })";
    }

    const std::optional<LoadedScene> loaded = Load(objects);

    ASSERT_TRUE(loaded.has_value());
    // One root for 20000 objects shows that no link of the chain was dropped.
    EXPECT_EQ(loaded->roots.size(), 1u);
    EXPECT_EQ(loaded->Find("o19999")->transform()->parent(), loaded->Find("o19998")->transform());
}

}  // namespace
}  // namespace engine
