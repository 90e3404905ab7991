/*
 * Loads well-formed scenes through SceneLoader and checks the objects, components and global
 * settings that result. A test stores the prefabs it needs in the fixture's asset source, then
 * passes the scene text to Load(), which expects success and an empty error log. Get() then looks
 * up a component by object id so that its fields can be compared. The asset source lasts for the
 * whole test, so a second Load() replaces the scene but still sees earlier prefabs, which the
 * tests of physics settings use to check that a new scene resets what the last one set.
 */
#include "engine/data/scene_loader.h"
#include "engine/physics/physics_types.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/data/memory_asset_source.h"
#include "engine/physics/physics.h"
#include "engine/scene/resources.h"
#include "engine/scene/tag_table.h"
#include "tests/engine/data/test_components.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

using test::Guard;
using test::Kind;
using test::Sentry;
using test::Vision;

// Shared setup and lookup helpers. Each test gets its own instance, and with it an asset source of
// its own.
class SceneLoaderTest : public test::WorldFixture {
protected:
    SceneLoaderTest() {
        RegisterPhysicsTypes();
        RegisterPhysicsTypes();
        test::RegisterTestComponents();
    }
    // Runs once before the first test of the suite, not once per test. The hierarchy test gives an
    // object the tag "Trap", so the tag has to be in the table by then.
    static void SetUpTestSuite() { TagTable::Add("Trap"); }

    // Stores the text as the scene file and loads it. It returns a value, so it cannot use the
    // fatal ASSERT macros, which need a void function. A failed load is recorded as a test failure
    // and an empty LoadedScene comes back.
    LoadedScene Load(const std::string& scene) {
        assets.Set("scenes/s.json", scene);
        std::optional<LoadedScene> loaded = SceneLoader(assets).Load("scenes/s.json");
        EXPECT_TRUE(loaded.has_value()) << FirstError();
        // Checked separately from the result, so a load that succeeds but logs an error fails as
        // well. The count covers everything logged so far in the test.
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << FirstError();
        return loaded ? std::move(*loaded) : LoadedScene{};
    }

    // Finds the object by id and then its component of type T, naming the id if either is missing.
    // A base type also finds a derived component.
    template <class T>
    static T& Get(const LoadedScene& scene, std::string_view id) {
        SceneObject* object = scene.Find(id);
        EXPECT_NE(object, nullptr) << id;
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << id;
        return *component;
    }

    // Returns the first error, not the last, since later ones may only follow from it. It gives an
    // empty string when there is none. The checks in Load() evaluate it only when they fail.
    std::string FirstError() const {
        for (const LogEntry& entry : log.Entries()) {
            if (entry.level == LogLevel::Error) {
                return entry.message;
            }
        }
        return {};
    }

    // A member so that a test can add prefabs before it calls Load().
    MemoryAssetSource assets;
};

TEST_F(SceneLoaderTest, FillsEveryKindOfFieldAndLeavesTheRestAtTheirDefaults) {
    // The first object sets most fields and the second sets none, which shows written values and
    // defaults side by side. The value 255 is the largest that "small" accepts.
    const LoadedScene scene = Load(R"({ "format": 1, "objects": [
        { "id": "set", "components": [ { "type": "Guard",
            "speed": 3.5, "small": 255, "closepath": false, "label": "north", "kind": "Thief",
            "size": [1, 2], "offset": [1, 2, 3], "facing": [0, 90, 0], "tint": [1, 0, 0],
            "numbers": [4, 5, 6], "tuning": { "speed": 4 },
            "tunings": [ { "lives": 9, "kind": 2 }, {} ] } ] },
        { "id": "plain", "components": [ { "type": "Guard" } ] } ] })");

    const Guard& set = Get<Guard>(scene, "set");
    EXPECT_FLOAT_EQ(set.speed, 3.5f);
    EXPECT_EQ(set.small, 255);
    EXPECT_FALSE(set.closepath);
    EXPECT_EQ(set.label, "north");
    EXPECT_EQ(set.kind, Kind::Thief);
    EXPECT_EQ(set.size, Vector2(1, 2));
    EXPECT_EQ(set.offset, Vector3(1, 2, 3));
    // Compares by the angle between the rotations with a small tolerance, since converting from
    // Euler angles rounds and a rotation has two equal quaternion forms.
    EXPECT_NEAR(Quaternion::Angle(set.facing, Quaternion::Euler(0, 90, 0)), 0.0f, 1e-3f);
    // The file gives three numbers, so the alpha of 1 is filled in.
    EXPECT_EQ(set.tint, Color(1, 0, 0, 1));
    EXPECT_EQ(set.numbers, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(set.count, 7) << "a field left out takes its declared default";
    EXPECT_FLOAT_EQ(set.tuning.speed, 4.0f);
    EXPECT_EQ(set.tuning.lives, 3) << "a record's left-out field takes the record's default";
    ASSERT_EQ(set.tunings.size(), 2u);
    EXPECT_EQ(set.tunings[0].lives, 9);
    // Written as the number 2 in the file, while the Thief above is written by name. Both forms
    // are accepted.
    EXPECT_EQ(set.tunings[0].kind, Kind::Worker);
    // The second record is written as {}, so it still takes a place in the list and holds the
    // record's defaults.
    EXPECT_FLOAT_EQ(set.tunings[1].speed, 1.5f);
    EXPECT_EQ(set.tunings[1].lives, 3);

    // An object that names only the type of its component. Its values must be the defaults,
    // untouched by what the first object set.
    const Guard& plain = Get<Guard>(scene, "plain");
    EXPECT_FLOAT_EQ(plain.speed, 2.0f);
    EXPECT_TRUE(plain.closepath);
    EXPECT_EQ(plain.label, "guard");
    EXPECT_EQ(plain.kind, Kind::Worker);
    EXPECT_TRUE(plain.numbers.empty());
}

TEST_F(SceneLoaderTest, BuildsTheHierarchyWithPosesTagsLayersAndActivity) {
    // Covers the ways an object gets its name: "room" is given one, "room/door" has only an id,
    // and the third has neither.
    const LoadedScene scene = Load(R"({ "format": 1, "objects": [
        { "id": "room", "name": "Room", "position": [1, 0, 2], "rotation": [0, 90, 0],
          "scale": [2, 2, 2] },
        { "id": "room/door", "parent": "room", "tag": "Trap", "layer": 12, "active": false,
          "position": [0, 0, 1] },
        { "components": [] },
        { "id": "room/lamp", "parent": "room" } ] })");

    SceneObject* room = scene.Find("room");
    SceneObject* door = scene.Find("room/door");
    // Fatal, because both pointers are followed below.
    ASSERT_TRUE(room && door);
    EXPECT_EQ(room->name(), "Room");
    // With no name given, the last part of the id is used, so "room/door" becomes "door".
    EXPECT_EQ(door->name(), "door");
    EXPECT_EQ(room->transform()->localPosition(), Vector3(1, 0, 2));
    EXPECT_NEAR(room->transform()->yaw(), 90.0f, 1e-3f);
    EXPECT_EQ(room->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(door->transform()->parent(), room->transform());
    // The position in the file is relative to the parent. The room's scale of 2 and its turn of 90
    // degrees must not alter it.
    EXPECT_EQ(door->transform()->localPosition(), Vector3(0, 0, 1));
    EXPECT_EQ(door->tag(), "Trap");
    EXPECT_EQ(door->layer(), 12);
    EXPECT_FALSE(door->activeSelf());
    // Children keep the order of the file. The lamp has index 1 because the door comes first, and
    // the unnamed object between them has no parent and so is not counted.
    EXPECT_EQ(room->transform()->GetChild(1), scene.Find("room/lamp")->transform());

    // Four objects but two roots, because the door and the lamp both hang below the room.
    ASSERT_EQ(scene.roots.size(), 2u);
    EXPECT_EQ(scene.roots[0].Get(), room);
    EXPECT_EQ(scene.roots[1]->name(), "New Object");
}

TEST_F(SceneLoaderTest, ResolvesReferencesToObjectsAndComponentsBeforeAnythingWakes) {
    // The guard comes first and refers mostly to objects further down, so references can be
    // resolved only once all objects exist.
    const LoadedScene scene = Load(R"({ "format": 1, "objects": [
        { "id": "guard", "components": [ { "type": "Guard",
            "vision": { "ref": "guard/eye" }, "target": { "ref": "post" },
            "anchor": { "ref": "post" }, "partner": { "ref": "sentry", "component": "Guard" },
            "any": { "ref": "guard/eye" },
            "partners": [ { "ref": "guard" }, null, { "ref": "sentry" } ] } ] },
        { "id": "post" },
        { "id": "sentry", "components": [ { "type": "Vision" }, { "type": "Sentry" } ] },
        { "id": "guard/eye", "parent": "guard", "components": [ { "type": "Vision" } ] } ] })");

    const Guard& guard = Get<Guard>(scene, "guard");
    const Sentry& sentry = Get<Sentry>(scene, "sentry");
    EXPECT_TRUE(guard.visionSetOnAwake);
    EXPECT_EQ(guard.vision.Get(), &Get<Vision>(scene, "guard/eye"));
    EXPECT_EQ(guard.target.Get(), scene.Find("post"));
    // The post lists no components, so a reference that needs a transform gets the one the object
    // has anyway.
    EXPECT_EQ(guard.anchor.Get(), scene.Find("post")->transform());
    // The object lists a Vision and a Sentry but no Guard by name. The Sentry is found because it
    // is a kind of Guard.
    EXPECT_EQ(guard.partner.Get(), &sentry);
    EXPECT_EQ(guard.any.Get(), guard.vision.Get()) << "a listed component before the transform";
    // The null between the two references keeps its place as an empty entry and is not dropped, so
    // the list has 3 elements.
    ASSERT_EQ(guard.partners.size(), 3u);
    EXPECT_EQ(guard.partners[0].Get(), &guard);
    EXPECT_EQ(guard.partners[1].Get(), nullptr);
    EXPECT_EQ(guard.partners[2].Get(), &sentry);
}

TEST_F(SceneLoaderTest, PrefabInstancesTakeTheirIdSettingsAndOverrides) {
    // The ids start with the root's own id. In an instance that first part is replaced by the
    // instance's id, so "guard/eye" becomes "g1/eye".
    assets.Set("prefabs/guard.json", R"({ "format": 1, "objects": [
        { "id": "guard", "position": [0, 0, 9], "components": [ { "type": "Guard", "speed": 1,
            "tuning": { "speed": 2, "lives": 5 }, "vision": { "ref": "guard/eye" } } ] },
        { "id": "guard/eye", "parent": "guard",
          "components": [ { "type": "Vision", "viewAngle": 45 } ] } ] })");
    // A prefab that places another one. The ids nest as well: "lead" becomes "sq/lead" in the
    // scene, and its eye "sq/lead/eye".
    assets.Set("prefabs/squad.json", R"({ "format": 1, "objects": [
        { "id": "squad" },
        { "id": "lead", "parent": "squad", "prefab": "prefabs/guard" } ] })");

    // Override keys are relative to the prefab's root: "Guard" is a component on the root itself
    // and "eye/Vision" one on its child. An override may refer to an object of the scene, such as
    // "post", which the prefab knows nothing of.
    const LoadedScene scene = Load(R"({ "format": 1, "objects": [
        { "id": "g1", "prefab": "prefabs/guard", "position": [5, 0, 0],
          "overrides": { "Guard": { "speed": 9, "tuning": { "lives": 1 },
                                    "target": { "ref": "post" } },
                         "eye/Vision": { "viewAngle": 30 } } },
        { "id": "g2", "prefab": "prefabs/guard" },
        { "id": "post" },
        { "id": "watcher", "components": [ { "type": "Guard", "partner": { "ref": "g1" },
            "vision": { "ref": "g2/eye" } } ] },
        { "id": "sq", "prefab": "prefabs/squad" } ] })");

    const Guard& g1 = Get<Guard>(scene, "g1");
    EXPECT_FLOAT_EQ(g1.speed, 9.0f);
    EXPECT_FLOAT_EQ(g1.tuning.speed, 2.0f) << "an override merges into the prefab's record";
    EXPECT_EQ(g1.tuning.lives, 1);
    EXPECT_EQ(g1.target.Get(), scene.Find("post"));
    // The prefab's own reference must lead to the eye of this instance, not to that of another.
    EXPECT_EQ(g1.vision.Get(), &Get<Vision>(scene, "g1/eye"));
    EXPECT_FLOAT_EQ(g1.vision->viewAngle, 30.0f);
    // The instance's position replaces the prefab's [0, 0, 9] and is not added to it.
    EXPECT_EQ(g1.transform()->localPosition(), Vector3(5, 0, 0));
    // The instance has an id but no name, so the name still comes from the prefab's root.
    EXPECT_EQ(scene.Find("g1")->name(), "guard");

    // The same prefab without overrides. Its values of 1, 5 and 45 show that the changes made for
    // g1 did not leak into the prefab.
    const Guard& g2 = Get<Guard>(scene, "g2");
    EXPECT_FLOAT_EQ(g2.speed, 1.0f);
    EXPECT_EQ(g2.tuning.lives, 5);
    EXPECT_EQ(g2.transform()->localPosition(), Vector3(0, 0, 9));
    EXPECT_FLOAT_EQ(g2.vision->viewAngle, 45.0f);

    // Other objects in the scene can refer to an instance and to the objects inside it by their
    // new ids.
    const Guard& watcher = Get<Guard>(scene, "watcher");
    EXPECT_EQ(watcher.partner.Get(), &g1);
    EXPECT_EQ(watcher.vision.Get(), g2.vision.Get());

    const Guard& lead = Get<Guard>(scene, "sq/lead");
    EXPECT_EQ(lead.transform()->parent(), scene.Find("sq")->transform());
    EXPECT_EQ(lead.vision.Get(), &Get<Vision>(scene, "sq/lead/eye"));
}

TEST_F(SceneLoaderTest, PrefabsNamedAsAssetsBecomeTemplatesAndResources) {
    // The bullet refers to itself by id and to another prefab by path, so making its template
    // means making a second one as well.
    assets.Set("prefabs/bullet.json", R"({ "format": 1, "objects": [
        { "id": "bullet", "name": "Bullet", "components": [ { "type": "Guard",
            "partner": { "ref": "bullet" }, "partners": [ { "asset": "prefabs/spark" } ] } ] } ] })");
    assets.Set("prefabs/spark.json", R"({ "format": 1, "objects": [
        { "id": "spark", "components": [ { "type": "Guard" } ] } ] })");

    // Names the bullet prefab three times: as a resource, as a single reference and inside a list.
    // All three must lead to the same template.
    const LoadedScene scene = Load(R"({ "format": 1,
        "resources": { "Bullets": "prefabs/bullet" },
        "objects": [ { "id": "holder", "components": [ { "type": "Guard",
            "partner": { "asset": "prefabs/bullet" },
            "partners": [ { "asset": "prefabs/bullet", "component": "Guard" } ] } ] } ] })");

    const Guard& holder = Get<Guard>(scene, "holder");
    // Fatal, because the reference is followed on the next line.
    ASSERT_TRUE(holder.partner);
    SceneObject* bullet = holder.partner->sceneObject();
    EXPECT_TRUE(bullet->isTemplate());
    EXPECT_EQ(bullet->name(), "Bullet");
    EXPECT_EQ(holder.partners.at(0).Get(), holder.partner.Get()) << "one template per prefab";
    // A reference inside the prefab leads to the template's own component.
    EXPECT_EQ(holder.partner->partner.Get(), holder.partner.Get());
    ASSERT_EQ(holder.partner->partners.size(), 1u);
    EXPECT_TRUE(holder.partner->partners[0]->sceneObject()->isTemplate())
        << "a template may name further prefabs";
    EXPECT_EQ(Resources::Load("Bullets"), bullet);
    // Guards exist on the holder, the bullet and the spark, but the last two belong to templates,
    // so the search finds only one.
    EXPECT_EQ(Object::FindObjectsOfType<Guard>().size(), 1u) << "templates are not in the scene";
}

TEST_F(SceneLoaderTest, HandsTheLayerCollisionMatrixToPhysics) {
    // Lists one pair of different layers and one layer paired with itself.
    Load(R"({ "format": 1, "objects": [],
        "ignoreLayerCollisions": [ [11, 12], [13, 13] ] })");

    // Asked in the reverse order of the file's [11, 12], since a pair must hold both ways.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(12, 11));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(13, 13));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(11, 12));
    // Both layers appear in the file but not as a pair with each other, so they still collide.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(11, 13));

    // This scene has no matrix, and what the first one set must not carry over to it.
    Load(R"({ "format": 1, "objects": [] })");
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(11, 12)) << "a scene without one meets all";
}

TEST_F(SceneLoaderTest, SetsWhetherQueriesSeeTriggersAndSeesThemByDefault) {
    Load(R"({ "format": 1, "objects": [], "queriesHitTriggers": false })");
    EXPECT_FALSE(Physics::queriesHitTriggers());
    // Leaving the key out must bring back the default of true, not keep the false from the load
    // before.
    Load(R"({ "format": 1, "objects": [] })");
    EXPECT_TRUE(Physics::queriesHitTriggers());
}

}  // namespace
}  // namespace engine
