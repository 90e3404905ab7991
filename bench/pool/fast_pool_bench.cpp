/*
 * Times two ways of putting a bullet into the world and taking it out again: borrowing it from a
 * FastPool, and instantiating a fresh copy that is then destroyed. Both cases build a BulletScene
 * before their timed loop, so reading files, loading the scene and the first world step stay out
 * of the result. An iteration spawns and removes a single shot at the same position and rotation,
 * which makes the two item rates directly comparable.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/pool/fast_pool.h"
#include "core/pool/fast_pool_manager.h"
#include "core/pool/pool_types.h"
#include "engine/data/directory_asset_source.h"
#include "engine/data/memory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/platform/log.h"
#include "engine/render/render_types.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

using Norvale::Core::Runtime::Pool::FastPool;
using Norvale::Core::Runtime::Pool::FastPoolManager;

// A scene with a pool manager and the shipped bullet as a resource.
class BulletScene {
public:
    BulletScene() {
        // Registration comes before the load, which has to turn type names in the JSON, such as
        // "FastPoolManager", into components.
        Norvale::Core::Runtime::Pool::RegisterPoolTypes();
        engine::RegisterRenderTypes();
        const engine::DirectoryAssetSource shipped(PROJECT_ASSETS_DIR);
        const std::optional<std::string> bulletFile = shipped.Read("prefabs/bullet.json");
        if (!bulletFile) {
            engine::Log::Error("bench_pool needs assets/prefabs/bullet.json");
            std::abort();
        }
        // Only the bullet's text comes from disk. The small scene around it is written here, and
        // the loader reads both from memory under the paths they refer to each other by.
        engine::MemoryAssetSource assets;
        assets.Set("prefabs/bullet.json", *bulletFile);
        assets.Set("scenes/bench.json", R"({ "format": 1,
            "resources": { "Bullet": "prefabs/bullet" },
            "objects": [ { "id": "pools", "components": [ { "type": "FastPoolManager" } ] } ] })");
        if (!engine::SceneLoader(assets).Load("scenes/bench.json")) {
            std::abort();
        }
        bullet = engine::Resources::Load("Bullet");
        world.Step();
    }

    // As a member, the world is already constructed when the constructor body loads the scene and
    // steps it.
    engine::World world;
    engine::SceneObject* bullet = nullptr;
};

const engine::Vector3 kMuzzle{0.0f, 1.2f, 0.5f};
const engine::Quaternion kAim = engine::Quaternion::Euler({0.0f, 30.0f, 0.0f});

void BM_FastPoolSpawnDespawn(benchmark::State& state) {
    BulletScene scene;
    // The pool is looked up once, ahead of the loop, so the lookup is not part of the measured
    // cost.
    FastPool* pool = FastPoolManager::GetPool(scene.bullet, false);
    for (auto _ : state) {
        engine::SceneObject* shot = pool->FastInstantiate(kMuzzle, kAim, nullptr);
        benchmark::DoNotOptimize(shot);
        // Returning the shot before the next request means this loop never has more than one
        // object out of the pool.
        pool->FastDestroy(shot);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FastPoolSpawnDespawn);

// Peer: the same bullet made and destroyed through the engine each time.
// Destroyed outside a frame, the copy is freed at once, so its whole cost is
// counted without a frame's other work around it.
void BM_InstantiateDestroy(benchmark::State& state) {
    BulletScene scene;
    for (auto _ : state) {
        engine::SceneObject* shot = engine::Object::Instantiate(scene.bullet, kMuzzle, kAim);
        benchmark::DoNotOptimize(shot);
        engine::Object::DestroyImmediate(shot);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InstantiateDestroy);

}  // namespace
