/*
 * Checks the registry that finds templates, scene objects and other assets by name. Entries are
 * added under a name and loaded back by name and type, and the tests cover wrong types, names
 * already taken and objects that have since been destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "tests/support/world_fixture.h"

namespace engine {
namespace {

struct Texture {
    std::string file;
};

using ResourcesTest = test::WorldFixture;

TEST_F(ResourcesTest, LoadsSceneObjectTemplatesAndOtherAssetsByName) {
    SceneObject* prefab = SceneObject::CreateTemplate("UpdateManager");
    auto texture = std::make_shared<Texture>(Texture{"hand.png"});
    EXPECT_TRUE(Resources::Add("UpdateManager", *prefab));
    EXPECT_TRUE(Resources::Add("hand", texture));

    // Loading returns the registered template itself, not a copy.
    EXPECT_EQ(Resources::Load("UpdateManager"), prefab);
    EXPECT_EQ(Resources::Load<Texture>("hand"), texture.get());
    // The name exists but belongs to a Texture, so asking for a scene object gives null, just as
    // the reverse does below.
    EXPECT_EQ(Resources::Load("hand"), nullptr);
    EXPECT_EQ(Resources::Load<Texture>("UpdateManager"), nullptr);
    EXPECT_EQ(Resources::Load("missing"), nullptr);
}

TEST_F(ResourcesTest, ANameIsTakenOnce) {
    SceneObject* first = SceneObject::CreateTemplate("first");
    SceneObject* second = SceneObject::CreateTemplate("second");
    Resources::Add("prefab", *first);
    EXPECT_FALSE(Resources::Add("prefab", *second));
    // The refused second call leaves the first entry in place.
    EXPECT_EQ(Resources::Load("prefab"), first);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Resource 'prefab' is already registered"));
}

TEST_F(ResourcesTest, AResourceThatIsASceneObjectGoesWithItsScene) {
    SceneObject* object = SceneObject::Create("camera");
    Resources::Add("camera", *object);
    Object::Destroy(object);
    // The entry does not keep the object alive, and after its destruction Load gives null instead
    // of a stale pointer.
    EXPECT_EQ(Resources::Load("camera"), nullptr);
}

}  // namespace
}  // namespace engine
