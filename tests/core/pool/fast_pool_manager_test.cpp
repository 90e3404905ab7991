/*
 * Tests the manager that keeps a scene's pools in a map keyed by ID. A pool is keyed by its
 * template's instance ID unless the caller gives a custom one, and lookups make the pool when it
 * is missing. The static calls work on the one manager present in the scene, so most tests add one
 * first, while the others load it from scene data or check what happens without it. Cached counts,
 * names and capacities reveal whether a call found an existing pool or made a new one.
 */
#include "core/pool/fast_pool_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/pool/pool_types.h"
#include "engine/data/memory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "tests/core/pool/pool_listener.h"
#include "tests/support/world_fixture.h"

namespace Norvale::Core::Runtime::Pool::test {
namespace {

using engine::LogLevel;
using engine::SceneObject;

class FastPoolManagerTest : public engine::test::WorldFixture {
protected:
    FastPoolManagerTest() {
        RegisterPoolTypes();
        PoolListener::Register();
        bullet = SceneObject::CreateTemplate("Bullet");
    }

    // Not part of the constructor, because one test loads the manager from a scene, one needs two
    // of them and one needs none.
    static FastPoolManager* AddManager() {
        return SceneObject::Create("Pools")->AddComponent<FastPoolManager>();
    }

    SceneObject* bullet;
};

TEST_F(FastPoolManagerTest, BuildsTheDesignersPoolsSkippingBrokenOnes) {
    engine::MemoryAssetSource assets;
    assets.Set("prefabs/shell.json",
               R"({ "format": 1, "objects": [ { "id": "shell", "name": "Shell",
                    "components": [ { "type": "PoolListener" } ] } ] })");
    assets.Set("prefabs/spark.json",
               R"({ "format": 1, "objects": [ { "id": "spark", "name": "Spark" } ] })");
    // Of the four entries, the second has no prefab and the fourth repeats the shell template and
    // therefore its ID. Both are refused with an error, which leaves 4 - 2 = 2 pools.
    assets.Set("scenes/s.json", R"({ "format": 1,
        "resources": { "Shell": "prefabs/shell" },
        "objects": [ { "id": "pools", "components": [ { "type": "FastPoolManager",
          "predefinedPools": [
            { "sourcePrefab": { "asset": "prefabs/shell" }, "PreloadCount": 2,
              "NotificationType": "Interface", "ParentOnCache": true },
            { "PreloadCount": 1 },
            { "sourcePrefab": { "asset": "prefabs/spark" }, "useCustomID": true, "customID": 7,
              "Capacity": 3, "WarmOnLoad": false },
            { "sourcePrefab": { "asset": "prefabs/shell" }, "PreloadCount": 4 } ] } ] } ] })");
    const std::optional<engine::LoadedScene> loaded =
        engine::SceneLoader(assets).Load("scenes/s.json");
    ASSERT_TRUE(loaded.has_value());

    FastPoolManager* manager = FastPoolManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Pools().size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Creating pool with null prefab!"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "FastPoolManager has a several pools with the same ID. Please make "
                             "sure that all your pools have unique IDs"));

    SceneObject* shell = engine::Resources::Load("Shell");
    ASSERT_NE(shell, nullptr);
    // A lookup that missed would make a pool with five copies, so the count of 2 below shows that
    // the designer's pool was found and that the later entry with 4 did not replace it.
    FastPool* shells = FastPoolManager::GetPool(shell, false);
    ASSERT_NE(shells, nullptr);
    EXPECT_EQ(shells->Cached(), 2) << "the first pool of a template wins";
    EXPECT_EQ(shells->NotificationType, PoolItemNotificationType::Interface);
    EXPECT_TRUE(shells->ParentOnCache);

    FastPool* sparks = FastPoolManager::GetPool(7, nullptr, false);
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->Capacity, 3);
    // The name has no _SceneSource suffix because this pool was not warmed and so has no scene
    // copy of its template.
    EXPECT_EQ(sparks->Name(), "Spark");
}

TEST_F(FastPoolManagerTest, LookupsByTemplateAlwaysMakeAMissingPoolWarmWithFiveCopies) {
    FastPoolManager* manager = AddManager();
    // Although false is passed, the missing pool is made, and made warm, as the _SceneSource
    // suffix of its name shows.
    FastPool* pool = FastPoolManager::GetPool(bullet, false);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->ID(), bullet->GetInstanceID());
    EXPECT_EQ(pool->Name(), "Bullet_SceneSource");
    EXPECT_EQ(pool->Cached(), 5);
    EXPECT_EQ(pool->Capacity, 0);
    EXPECT_EQ(pool->NotificationType, PoolItemNotificationType::None);
    EXPECT_EQ(manager->Pools().size(), 1u);

    // The 2 here, and the 9 and 1 in the next call, apply only to a pool being made; this one
    // keeps its five copies and its capacity of 0.
    EXPECT_EQ(FastPoolManager::GetPool(bullet, 2, false), pool);
    EXPECT_EQ(FastPoolManager::CreatePool(bullet, false, 9, 1), pool)
        << "an existing pool is returned unchanged";
    EXPECT_EQ(pool->Cached(), 5);
    EXPECT_EQ(pool->Capacity, 0);

    // By component: the component's object, warm, nothing preloaded.
    SceneObject* shell = SceneObject::CreateTemplate("Shell");
    PoolListener* listener = shell->AddComponent<PoolListener>();
    FastPool* shells = FastPoolManager::GetPool(listener, false);
    ASSERT_NE(shells, nullptr);
    EXPECT_EQ(shells->ID(), shell->GetInstanceID());
    // Unlike the lookup by template object, which preloads five, the component form starts with an
    // empty cache.
    EXPECT_EQ(shells->Cached(), 0);
    // The component leads to its object's ID, so this finds the pool above and ignores the 3
    // copies asked for.
    EXPECT_EQ(FastPoolManager::CreatePoolC(listener, true, 3, 0), shells);
}

TEST_F(FastPoolManagerTest, PoolsMadeWithAnIdAreKeyedByItOnly) {
    AddManager();
    FastPool* byId = FastPoolManager::CreatePool(42, bullet, false, 1, 0);
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId->ID(), 42);
    EXPECT_EQ(FastPoolManager::GetPool(42, nullptr, false), byId);
    SceneObject* other = SceneObject::CreateTemplate("Other");
    EXPECT_EQ(FastPoolManager::CreatePool(42, other, true, 0, 0), byId) << "whatever its template";

    // The lookup uses bullet's instance ID, misses the pool stored under 42 and makes a second
    // pool for the same template.
    FastPool* byTemplate = FastPoolManager::GetPool(bullet, false);
    EXPECT_NE(byTemplate, byId) << "a custom-ID pool is not found by its template";

    // A lookup by an unused ID makes a warm, empty pool under that ID.
    FastPool* made = FastPoolManager::GetPool(43, other, false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ID(), 43);
    EXPECT_EQ(made->Name(), "Other_SceneSource");
    EXPECT_EQ(made->Cached(), 0);
}

TEST_F(FastPoolManagerTest, CreatingIfMissingAlwaysWarmsAndKeepsAnExistingPool) {
    FastPoolManager* manager = AddManager();
    // Takes the warm flag, the preload count and the capacity in that order. The flag is false,
    // yet the name checked below is that of a warm pool.
    FastPoolManager::CreatPoolIfNotExisted(bullet, false, 2, 4);
    FastPool* pool = FastPoolManager::GetPool(bullet, false);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Name(), "Bullet_SceneSource");
    EXPECT_EQ(pool->Cached(), 2);
    EXPECT_EQ(pool->Capacity, 4);
    // The pool exists by now, so 7 and 0 are ignored and it keeps 2 cached objects and a capacity
    // of 4.
    FastPoolManager::CreatPoolIfNotExisted(bullet, true, 7, 0);
    // A null template is passed over silently here, where CreatePool would log an error.
    FastPoolManager::CreatPoolIfNotExisted(nullptr, true, 7, 0);
    EXPECT_EQ(pool->Cached(), 2);
    EXPECT_EQ(manager->Pools().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(FastPoolManagerTest, NullTemplatesAreRefusedWithTheirOwnMessages) {
    AddManager();
    struct Case {
        const char* message;
        FastPool* result;
    };
    // The calls run while this list is being built, so all five results and messages exist before
    // the loop starts.
    const std::vector<Case> cases{
        {"Creating pool with null object", FastPoolManager::CreatePool(nullptr, true, 0, 0)},
        {"Creating pool with null object", FastPoolManager::CreatePool(3, nullptr, true, 0, 0)},
        {"Creating pool with null object", FastPoolManager::GetPool(3, nullptr, false)},
        {"Trying to get pool for null object",
         FastPoolManager::GetPool(static_cast<SceneObject*>(nullptr), false)},
        {"Trying to get pool for null object",
         FastPoolManager::GetPool(static_cast<engine::Component*>(nullptr), false)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, nullptr) << c.message;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message));
    }
    // Also returns null for a null component, but without a message, so the error count stays at
    // the five from the table.
    EXPECT_EQ(FastPoolManager::CreatePoolC(static_cast<PoolListener*>(nullptr), true, 0, 0),
              nullptr);
    // Three calls share one message and two share the other, so the Contains checks alone could
    // not show that every call logged.
    EXPECT_EQ(log.Count(LogLevel::Error), 5) << "the component form is silent";
    EXPECT_TRUE(FastPoolManager::Instance()->Pools().empty());
}

TEST_F(FastPoolManagerTest, ASecondManagerIsRefusedAndBuildsNothing) {
    FastPoolManager* first = AddManager();
    FastPoolManager::GetPool(bullet, false);
    // The component is still created and returned. It just does not become the instance and holds
    // no pools.
    FastPoolManager* second = AddManager();
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "You cannot have more than one instance of FastPoolManager in the scene!"));
    EXPECT_EQ(FastPoolManager::Instance(), first);
    EXPECT_EQ(first->Pools().size(), 1u);
    EXPECT_TRUE(second->Pools().empty());
}

TEST_F(FastPoolManagerTest, WithoutAManagerEveryOperationReportsItAndDoesNothing) {
    EXPECT_EQ(FastPoolManager::Instance(), nullptr);
    EXPECT_EQ(FastPoolManager::GetPool(bullet, false), nullptr);
    EXPECT_EQ(FastPoolManager::CreatePool(bullet, true, 1, 0), nullptr);
    EXPECT_EQ(FastPoolManager::CreatePool(1, bullet, true, 1, 0), nullptr);
    FastPoolManager::CreatPoolIfNotExisted(bullet, true, 1, 0);
    // The three calls that return a pool and the create-if-missing call log once each; asking for
    // Instance logs nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "FastPoolManager is not present in the scene! Add one to use pools."));
    EXPECT_EQ(world.objectCount(), 1u) << "only the template: no copies were made";
}

TEST_F(FastPoolManagerTest, DestroyingAPoolEmptiesAndUnregistersOnlyThatPool) {
    FastPoolManager* manager = AddManager();
    FastPool* pool = FastPoolManager::GetPool(bullet, false);
    // Taken out before the pool is destroyed, to show that destroying a pool reaches only the
    // objects in its cache.
    SceneObject* out = pool->FastInstantiate();
    FastPoolManager::DestroyPool(pool);
    EXPECT_TRUE(manager->Pools().empty());
    // The pointer is still valid here: DestroyPool takes the pool out of the map and empties it
    // but does not free it.
    EXPECT_EQ(pool->Cached(), 0) << "the pool itself stays usable";
    EXPECT_FALSE(out->IsBeingDestroyed());
    // This lookup also registers the replacement pool, which the check at the end of the test
    // counts.
    EXPECT_NE(FastPoolManager::GetPool(bullet, false), pool) << "a new pool takes its place";

    // A pool that was never registered does not take the registered one.
    FastPool stray(bullet, manager->transform(), false, 0, 0);
    FastPoolManager::DestroyPool(&stray);
    EXPECT_EQ(manager->Pools().size(), 1u);
}

TEST_F(FastPoolManagerTest, SlowDestructionClearsPoolAfterPoolOneObjectPerFrame) {
    FastPoolManager* manager = AddManager();
    FastPool* first = FastPoolManager::GetPool(bullet, 2, false);
    FastPool* second = FastPoolManager::GetPool(SceneObject::CreateTemplate("Shell"), 1, false);
    // The map lists pools by ID, and IDs grow with creation.
    ASSERT_LT(first->ID(), second->ID());

    engine::RoutineRef clearing = manager->StartRoutine(manager->CoDestroyPoolSlowly());
    // Cached counts of both pools after each frame, starting from 2 and 1. The first pool goes 1,
    // 0 before the second one loses its only object in the third frame.
    const std::vector<std::pair<int, int>> perFrame{{1, 1}, {0, 1}, {0, 0}};
    for (const auto& [firstCached, secondCached] : perFrame) {
        StepFrames(1);
        EXPECT_EQ(first->Cached(), firstCached);
        EXPECT_EQ(second->Cached(), secondCached);
    }
    // By one frame after the last object is gone, the routine has ended.
    StepFrames(1);
    EXPECT_FALSE(clearing.IsRunning());
    EXPECT_EQ(manager->Pools().size(), 2u) << "the pools stay registered";
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Pool::test
