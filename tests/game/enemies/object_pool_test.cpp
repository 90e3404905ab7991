/*
 * Checks that the pool hands out active, parentless copies of an inactive template and gives a
 * returned bullet out again. Each test builds its own holder and template; the pool manager
 * component has to be in the scene before a bullet is asked for, otherwise the request gives null
 * and logs one error.
 */
#include "game/common/object_pool.h"

#include <gtest/gtest.h>

#include <string>

#include "core/pool/fast_pool_manager.h"
#include "engine/math/vector3.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "tests/support/world_fixture.h"

namespace {

using engine::Vector3;

class ObjectPoolTest : public engine::test::WorldFixture {
protected:
    ObjectPool& Holder() {
        engine::SceneObject* templateObject = engine::SceneObject::Create("Bullet");
        // Inactive on purpose: the activeSelf check on the first bullet then shows that handing
        // out switches it on.
        templateObject->SetActive(false);
        auto* holder = engine::SceneObject::Create("Pool")->AddComponent<ObjectPool>();
        holder->bullet = templateObject;
        return *holder;
    }
};

TEST_F(ObjectPoolTest, AReturnedBulletIsHandedOutAgainWhereTheNextShotStarts) {
    engine::SceneObject::Create("Pools")
        ->AddComponent<Norvale::Core::Runtime::Pool::FastPoolManager>();
    const ObjectPool& holder = Holder();

    engine::SceneObject* first = holder.InstantiateBullet({1, 2, 3});
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, holder.bullet.Get());
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_EQ(first->transform()->position(), (Vector3{1, 2, 3}));

    holder.DestroyBullet(first);
    EXPECT_FALSE(first->activeSelf());
    engine::SceneObject* second = holder.InstantiateBullet({4, 5, 6});
    // Pointer equality proves the reuse; a fresh copy at the new position would pass the two
    // checks that follow.
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->transform()->position(), (Vector3{4, 5, 6}));
}

TEST_F(ObjectPoolTest, WithoutAPoolManagerNoBulletIsHandedOut) {
    const ObjectPool& holder = Holder();
    EXPECT_EQ(holder.InstantiateBullet({}), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
