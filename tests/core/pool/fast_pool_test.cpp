/*
 * Tests a pool that hands out copies of a template object and takes them back into a cache for
 * reuse. The fixture supplies a root object for the pool and a template. A typical test builds a
 * FastPool on them, choosing the warm start, the number of copies to preload and the cache
 * capacity. It then moves objects through FastInstantiate and FastDestroy and checks the cache
 * count, the parents and poses, or what the listeners heard. Refusals and misuse are read from the
 * log that the world fixture keeps.
 */
#include "core/pool/fast_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pool/pool_types.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "tests/core/pool/pool_listener.h"
#include "tests/support/world_fixture.h"

namespace Norvale::Core::Runtime::Pool::test {
namespace {

using engine::Handle;
using engine::LogLevel;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using Notify = PoolItemNotificationType;

// Runs the routines the tests hand it.
class Runner : public engine::Behaviour {};

// A manager: a scene holds one.
class OnlyOne : public engine::Behaviour {
public:
    // Marks the class as one that a scene holds only once, which is what makes a pool refuse a
    // template containing it.
    static constexpr bool kOnePerScene = true;
};

class FastPoolTest : public engine::test::WorldFixture {
protected:
    FastPoolTest() {
        RegisterPoolTypes();
        // Gives the listener's methods the operation names OnFastInstantiate and OnFastDestroy, so
        // that the message tests can reach them by name.
        PoolListener::Register();
        root = SceneObject::Create("Pools");
        bullet = SceneObject::CreateTemplate("Bullet");
    }

    // Asks the object itself whether it is on its way out, so a test can check right after a
    // destroy without stepping a frame.
    static bool Gone(const SceneObject* object) { return object->IsBeingDestroyed(); }

    SceneObject* root;
    SceneObject* bullet;
};

TEST_F(FastPoolTest, AFullCacheDestroysWhatIsReturnedAndAnUnlimitedOneKeepsAll) {
    struct Case {
        int capacity;
        // How many of the five returned objects the cache should hold at the end.
        int cached;
    };
    // Zero and a negative capacity both mean no limit, so all five objects stay. A capacity of 2
    // keeps two, and 5 - 2 = 3 are destroyed.
    for (const Case c : {Case{2, 2}, Case{0, 5}, Case{-1, 5}}) {
        SCOPED_TRACE(c.capacity);
        FastPool pool(bullet, root->transform(), true, 0, c.capacity);
        std::vector<SceneObject*> out;
        // All five are taken before any goes back, so no object is reused and five different ones
        // meet the capacity.
        for (int i = 0; i < 5; ++i) {
            out.push_back(pool.FastInstantiate());
        }
        for (SceneObject* object : out) {
            pool.FastDestroy(object);
        }
        EXPECT_EQ(pool.Cached(), c.cached);
        int destroyed = 0;
        for (const SceneObject* object : out) {
            destroyed += Gone(object) ? 1 : 0;
        }
        EXPECT_EQ(destroyed, 5 - c.cached);
        // The first returned are the ones kept; the rest are gone.
        for (int i = 0; i < c.cached; ++i) {
            EXPECT_FALSE(Gone(out[static_cast<std::size_t>(i)]));
            EXPECT_FALSE(out[static_cast<std::size_t>(i)]->activeSelf());
        }
    }
}

TEST_F(FastPoolTest, AWarmStartClonesAnInactiveSceneCopyNamedAfterTheTemplate) {
    FastPool pool(bullet, root->transform(), true, 3, 0);
    ASSERT_TRUE(pool.IsValid());
    // The ID is that of the template, although the copies are made from the scene copy.
    EXPECT_EQ(pool.ID(), bullet->GetInstanceID());
    EXPECT_EQ(pool.Name(), "Bullet_SceneSource");
    // Three copies are preloaded, yet the root has one child, the scene copy: the cached objects
    // are not placed under the root here.
    ASSERT_EQ(root->transform()->childCount(), 1);
    const SceneObject* source = root->transform()->GetChild(0)->sceneObject();
    EXPECT_EQ(source->name(), "Bullet_SceneSource");
    EXPECT_FALSE(source->activeSelf());
    EXPECT_FALSE(source->isTemplate());

    EXPECT_EQ(pool.Cached(), 3);
    SceneObject* taken = pool.FastInstantiate();
    EXPECT_TRUE(taken->activeInHierarchy());
    EXPECT_EQ(pool.Cached(), 2);

    // Last in, first out: the object just returned is the next one handed out.
    pool.FastDestroy(taken);
    EXPECT_FALSE(taken->activeSelf());
    EXPECT_EQ(pool.FastInstantiate(), taken);
}

TEST_F(FastPoolTest, WithoutAWarmStartCopiesComeStraightFromTheTemplate) {
    // With the warm start off there is no scene copy, so the root stays empty and the pool carries
    // the template's own name.
    FastPool pool(bullet, root->transform(), false, 0, 0);
    EXPECT_EQ(pool.Name(), "Bullet");
    EXPECT_EQ(root->transform()->childCount(), 0);
    SceneObject* made = pool.FastInstantiate();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->activeInHierarchy());
    EXPECT_FALSE(made->isTemplate());
}

TEST_F(FastPoolTest, PoolWithoutTemplateIsInvalid) {
    // A preload of 2 is asked for, but without a template nothing appears under the root, and the
    // refusal shows as an invalid pool and a logged error.
    FastPool pool(nullptr, root->transform(), true, 2, 0);
    EXPECT_FALSE(pool.IsValid());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Creating pool with null prefab!"));
    EXPECT_EQ(root->transform()->childCount(), 0);
}

// A copy of a manager destroys itself as it wakes, and the pooled copy with
// it: such a template makes no pool at all.
TEST_F(FastPoolTest, ATemplateHoldingAManagerMakesNoPool) {
    SceneObject* part = SceneObject::CreateTemplate("Brain");
    // The manager sits on a child, so the check has to cover the template's whole tree. The
    // message names the object that holds it, Brain, and not Bullet.
    part->transform()->SetParent(bullet->transform());
    part->AddComponent<OnlyOne>();
    FastPool pool(bullet, root->transform(), true, 3, 0);
    EXPECT_FALSE(pool.IsValid());
    EXPECT_EQ(root->transform()->childCount(), 0);
    // One entry for the whole attempt, not one for each of the three copies asked for.
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries().front().message.find("which a scene holds only once, on 'Brain'"),
              std::string::npos)
        << log.Entries().front().message;
}

TEST_F(FastPoolTest, APreloadMakesAtMostTwentyThousandObjects) {
    // Nine parts and the bullet itself make 10 objects per copy, so the limit of 20000 objects
    // allows 20000 / 10 = 2000 copies.
    for (int i = 0; i < 9; ++i) {
        SceneObject::CreateTemplate("Part")->transform()->SetParent(bullet->transform());
    }
    FastPool pool(bullet, root->transform(), false, 10000, 0);
    // Cutting the preload down is logged as an error, but the pool remains usable.
    EXPECT_TRUE(pool.IsValid());
    EXPECT_EQ(pool.Cached(), 2000);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "The pool of Bullet preloads 2000 copies, not 10000: each holds 10 "
                             "objects, and a pool preloads at most 20000"));
}

TEST_F(FastPoolTest, ParentsAndPosesFollowWhereTheObjectComesFrom) {
    FastPool pool(bullet, root->transform(), true, 0, 0);
    SceneObject* holder = SceneObject::Create("Holder");
    // Away from the origin, so local and world positions differ: local x 1 under this holder is
    // world x 11.
    holder->transform()->SetPosition({10, 0, 0});
    const Vector3 at{1, 2, 3};
    const Quaternion turned = Quaternion::Euler({0, 90, 0});

    // A fresh copy with no parent is a root at the given world pose.
    SceneObject* fresh = pool.FastInstantiate(at, turned, nullptr);
    EXPECT_EQ(fresh->transform()->parent(), nullptr);
    EXPECT_EQ(fresh->transform()->position(), at);

    // From the cache with no parent, the object keeps its parent and the
    // pose is taken relative to it.
    fresh->transform()->SetParent(holder->transform(), false);
    // ParentOnCache is still off, so going back to the cache leaves the object under the holder.
    pool.FastDestroy(fresh);
    EXPECT_EQ(fresh->transform()->parent(), holder->transform());
    SceneObject* again = pool.FastInstantiate(at, turned, nullptr);
    ASSERT_EQ(again, fresh);
    EXPECT_EQ(again->transform()->parent(), holder->transform());
    EXPECT_EQ(again->transform()->localPosition(), at);
    EXPECT_EQ(again->transform()->position(), (Vector3{11, 2, 3}));

    // A fresh copy under a parent gets the pose relative to that parent.
    SceneObject* under = pool.FastInstantiate(at, turned, holder->transform());
    // The other object is still out and nothing was preloaded, so the cache was empty and this
    // copy had to be made new.
    EXPECT_EQ(under->transform()->parent(), holder->transform());
    EXPECT_EQ(under->transform()->localPosition(), at);

    // Parent-on-cache moves returned objects under the pool's root.
    pool.ParentOnCache = true;
    pool.FastDestroy(under);
    EXPECT_EQ(under->transform()->parent(), root->transform());
    // The form that takes only a parent also resets the pose: the object had local position (1, 2,
    // 3) when first handed out and now has the default one.
    EXPECT_EQ(pool.FastInstantiate(holder->transform()), under);
    EXPECT_EQ(under->transform()->parent(), holder->transform());
    EXPECT_EQ(under->transform()->localPosition(), Vector3());
}

TEST_F(FastPoolTest, InterfaceNotificationsReachEveryItemWhileTheObjectIsActive) {
    // Two listeners on one object show that every matching component is told, not just the first
    // one found.
    bullet->AddComponent<PoolListener>();
    bullet->AddComponent<PoolListener>();
    FastPool pool(bullet, root->transform(), true, 0, 0);
    pool.NotificationType = Notify::Interface;

    SceneObject* fresh = pool.FastInstantiate();
    const std::vector<PoolListener*> listeners = fresh->GetComponents<PoolListener>();
    ASSERT_EQ(listeners.size(), 2u);
    for (const PoolListener* listener : listeners) {
        EXPECT_TRUE(listener->heard.empty()) << "a fresh copy hears only the engine's callbacks";
    }

    pool.FastDestroy(fresh);
    // This is the first hand-out from the cache, and so the first that the listeners hear as
    // "out".
    EXPECT_EQ(pool.FastInstantiate(), fresh);
    for (const PoolListener* listener : listeners) {
        EXPECT_EQ(listener->heard, (std::vector<std::string>{"back", "out"}));
        // Zero means that "back" is sent before the object is deactivated and "out" after it is
        // activated again. Swapping either order would raise this count.
        EXPECT_EQ(listener->heardWhileInactive, 0);
    }
}

TEST_F(FastPoolTest, MessagesReachTheObjectOrItsWholeTree) {
    SceneObject* child = SceneObject::CreateTemplate("Trail");
    child->transform()->SetParent(bullet->transform(), false);
    bullet->AddComponent<PoolListener>();
    child->AddComponent<PoolListener>();
    // The notifications expected on the object and on its child for one kind of delivery.
    struct Case {
        Notify kind;
        std::vector<std::string> onObject;
        std::vector<std::string> onChild;
    };
    const std::vector<std::string> both{"back", "out"};
    // SendMessage stops at the object itself, BroadcastMessage also goes down to the child, and
    // None reaches neither.
    for (const Case& c : {Case{Notify::SendMessage, both, {}},
                          Case{Notify::BroadcastMessage, both, both}, Case{Notify::None, {}, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // A new pool for each kind makes a new copy, whose listeners start with empty lists.
        FastPool pool(bullet, root->transform(), true, 0, 0);
        pool.NotificationType = c.kind;
        SceneObject* object = pool.FastInstantiate();
        pool.FastDestroy(object);
        pool.FastInstantiate();
        EXPECT_EQ(object->GetComponent<PoolListener>()->heard, c.onObject);
        EXPECT_EQ(
            object->transform()->GetChild(0)->sceneObject()->GetComponent<PoolListener>()->heard,
            c.onChild);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(FastPoolTest, AMessageNobodyAnswersIsAnError) {
    // The preloaded copy matters: the hand-out then comes from the cache and sends a message,
    // which a fresh copy would not get.
    FastPool pool(bullet, root->transform(), true, 1, 0);
    pool.NotificationType = Notify::SendMessage;
    pool.FastInstantiate();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SendMessage OnFastInstantiate has no receiver!"));
}

TEST_F(FastPoolTest, ComponentFormsHandOutAndTakeBackTheComponentsObject) {
    bullet->AddComponent<PoolListener>();
    FastPool pool(bullet, root->transform(), true, 1, 0);
    PoolListener* listener =
        pool.FastInstantiate<PoolListener>(Vector3{0, 1, 0}, Quaternion::Identity());
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->transform()->position(), (Vector3{0, 1, 0}));
    EXPECT_EQ(pool.FastInstantiate<Runner>(), nullptr) << "no such component on the object";

    // Passing a component returns the whole object it sits on, so the count goes from 0 to 1.
    pool.FastDestroy(listener);
    EXPECT_EQ(pool.Cached(), 1);
    // The cast selects the component form, so a null is tried on that path as well as on the plain
    // object form, which the next test covers.
    pool.FastDestroy(static_cast<PoolListener*>(nullptr));
    EXPECT_EQ(pool.Cached(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Attempt to destroy a null object"));
}

TEST_F(FastPoolTest, ReturningNothingOrADestroyedObjectOnlyWarns) {
    FastPool pool(bullet, root->transform(), true, 0, 0);
    SceneObject* object = pool.FastInstantiate();
    // No frame passes before the object is returned, so the pointer is not null and the pool has
    // to recognise the destroyed state itself.
    engine::Object::Destroy(object);
    pool.FastDestroy(object);
    pool.FastDestroy(nullptr);
    EXPECT_EQ(pool.Cached(), 0);
    // One warning for each of the two returns, and neither adds an entry.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(FastPoolTest, EntriesDestroyedBehindThePoolsBackAreSkippedWithAWarning) {
    FastPool pool(bullet, root->transform(), true, 2, 0);
    SceneObject* first = pool.FastInstantiate();
    SceneObject* second = pool.FastInstantiate();
    pool.FastDestroy(first);
    pool.FastDestroy(second);
    // second was returned last and is next in line, so the pool meets the destroyed entry first,
    // warns, drops it and goes on to first.
    engine::Object::Destroy(second);
    StepFrames(1);

    EXPECT_EQ(pool.FastInstantiate(), first);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "The pool with the Bullet_SceneSource prefab contains null entry. "
                             "Don't destroy cached items manually!"));
    // Both entries are used up: one was dropped and the other handed out.
    EXPECT_EQ(pool.Cached(), 0);
}

TEST_F(FastPoolTest, ClearingTheCacheLeavesTheSceneCopyAndWhatIsHandedOut) {
    FastPool pool(bullet, root->transform(), true, 3, 0);
    // One of the three copies is out, so the clearing concerns the other two and must not touch
    // this one.
    SceneObject* out = pool.FastInstantiate();
    pool.ClearCache();
    EXPECT_EQ(pool.Cached(), 0);
    // A frame passes so that any destruction has taken effect before the survivors are checked.
    StepFrames(1);
    EXPECT_FALSE(Gone(out));
    EXPECT_EQ(root->transform()->childCount(), 1) << "the scene copy stays";
    EXPECT_NE(pool.FastInstantiate(), nullptr) << "the pool still makes copies";
}

TEST_F(FastPoolTest, SlowClearingDestroysOneObjectPerFrame) {
    FastPool pool(bullet, root->transform(), true, 3, 0);
    Runner* runner = root->AddComponent<Runner>();
    engine::RoutineRef clearing = runner->StartRoutine(pool.CoClearCache());
    // Three cached copies take three frames, with 2, 1 and 0 left after each.
    for (int cached = 2; cached >= 0; --cached) {
        StepFrames(1);
        EXPECT_EQ(pool.Cached(), cached);
    }
    // The routine gets one more frame to end after the cache has run empty.
    StepFrames(1);
    EXPECT_FALSE(clearing.IsRunning());

    // An empty cache finishes at once.
    EXPECT_FALSE(runner->StartRoutine(pool.CoClearCache()).IsRunning());
}

TEST_F(FastPoolTest, SlowClearingSurvivesObjectsTakenWhileItWaits) {
    FastPool pool(bullet, root->transform(), true, 1, 0);
    Runner* runner = root->AddComponent<Runner>();
    engine::RoutineRef clearing = runner->StartRoutine(pool.CoClearCache());
    // Takes the only cached object while the routine is under way. The routine then finds nothing
    // left, and it has to end without failing and without destroying the object now in use.
    SceneObject* taken = pool.FastInstantiate();
    StepFrames(2);
    EXPECT_FALSE(clearing.IsRunning());
    EXPECT_FALSE(Gone(taken));
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Pool::test
