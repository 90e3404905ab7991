/*
 * Tests the shortcuts that take objects from a pool and return them when the caller has only a
 * template, a component of it, a pool ID or a pool. Each shortcut finds its pool through the
 * manager or uses the one it is given, so the tests read the cached counts to see which pool was
 * reached.
 */
#include "core/pool/fast_pool_extensions.h"

#include <gtest/gtest.h>

#include "core/pool/fast_pool_manager.h"
#include "core/pool/pool_types.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/scene_object.h"
#include "tests/core/pool/pool_listener.h"
#include "tests/support/world_fixture.h"

namespace Norvale::Core::Runtime::Pool::test {
namespace {

using engine::LogLevel;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

class FastPoolExtensionsTest : public engine::test::WorldFixture {
protected:
    FastPoolExtensionsTest() {
        RegisterPoolTypes();
        // Lookups need a manager in the scene, so one is set up before any test body runs.
        manager = SceneObject::Create("Pools")->AddComponent<FastPoolManager>();
        bullet = SceneObject::CreateTemplate("Bullet");
    }

    FastPoolManager* manager;
    SceneObject* bullet;
};

TEST_F(FastPoolExtensionsTest,
       ReturningThroughATemplateWithoutAPoolMakesThePoolAndCachesTheObject) {
    // This object was not copied from bullet. The pool accepts it all the same, because only the
    // template passed along decides where it goes.
    SceneObject* loose = SceneObject::Create("Loose");
    FastPoolExtensions::FastDestroy(loose, bullet);
    FastPool* pool = FastPoolManager::GetPool(bullet, false);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Cached(), 6) << "five preloaded copies and the returned object";
    EXPECT_FALSE(loose->activeSelf());
    // The cache is last in, first out, so the returned object comes out ahead of the five
    // preloaded copies.
    EXPECT_EQ(pool->FastInstantiate(), loose);
}

TEST_F(FastPoolExtensionsTest, EveryShortcutReachesThePoolOfItsTemplateOrId) {
    const Vector3 at{4, 0, 2};
    SceneObject* a = FastPoolExtensions::FastInstantiate(bullet, nullptr);
    SceneObject* b =
        FastPoolExtensions::FastInstantiate(bullet, at, Quaternion::Identity(), nullptr);
    FastPool* pool = FastPoolManager::GetPool(bullet, false);
    ASSERT_NE(pool, nullptr);
    // The first call made the pool with five copies and each of the two calls took one: 5 - 2 = 3.
    EXPECT_EQ(pool->Cached(), 3);
    EXPECT_EQ(b->transform()->position(), at);

    FastPoolExtensions::FastDestroy(a, pool);
    // A pool made from a template carries the template's instance ID, so the ID form reaches the
    // same pool as the pointer form.
    FastPoolExtensions::FastDestroy(b, pool->ID());
    EXPECT_EQ(pool->Cached(), 5);

    // A template's component stands for the template.
    SceneObject* shell = SceneObject::CreateTemplate("Shell");
    PoolListener::Register();
    PoolListener* shellPart = shell->AddComponent<PoolListener>();
    SceneObject* c = FastPoolExtensions::FastInstantiate(shell, nullptr);
    FastPoolExtensions::FastDestroy(c, shellPart);
    // Five preloaded, one taken and one returned through the component gives 5 again. Had the
    // component led to a different pool, this one would hold 4.
    EXPECT_EQ(FastPoolManager::GetPool(shell, false)->Cached(), 5);

    // By ID the pool is made under that ID, warm and empty.
    SceneObject* d = FastPoolExtensions::FastInstantiate(bullet, 77, nullptr);
    SceneObject* e =
        FastPoolExtensions::FastInstantiate(bullet, 77, at, Quaternion::Identity(), nullptr);
    FastPool* byId = FastPoolManager::GetPool(77, nullptr, false);
    ASSERT_NE(byId, nullptr);
    // Nothing was preloaded here, so d and e are fresh copies and the cache stays empty until they
    // are returned.
    EXPECT_EQ(byId->Cached(), 0);
    EXPECT_EQ(e->transform()->position(), at);
    FastPoolExtensions::FastDestroy(d, 77);
    FastPoolExtensions::FastDestroy(e, 77);
    EXPECT_EQ(byId->Cached(), 2);
    // The pool under 77 shares the template but not the cache, so returning d and e leaves this
    // count alone.
    EXPECT_EQ(pool->Cached(), 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(FastPoolExtensionsTest, WithNoPoolToForwardToTheShortcutsLogAndDoNothing) {
    SceneObject* loose = SceneObject::Create("Loose");
    EXPECT_EQ(FastPoolExtensions::FastInstantiate(nullptr, nullptr), nullptr);
    EXPECT_EQ(FastPoolExtensions::FastInstantiate(nullptr, 5, nullptr), nullptr);
    // The casts choose the overload, since a bare nullptr would fit more than one pointer type.
    FastPoolExtensions::FastDestroy(loose, static_cast<SceneObject*>(nullptr));
    // No pool has this ID and no template comes with the call, so there is nothing to make one
    // from.
    FastPoolExtensions::FastDestroy(loose, 5);
    FastPoolExtensions::FastDestroy(loose, static_cast<FastPool*>(nullptr));

    EXPECT_TRUE(log.Contains(LogLevel::Error, "Trying to get pool for null object"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Creating pool with null object"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Trying to return an object to a null pool"));
    // One error for each of the five calls above.
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    EXPECT_TRUE(loose->activeSelf()) << "the object stays as it was";
    EXPECT_TRUE(manager->Pools().empty());
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Pool::test
