/*
 * Runs a despawner component in a loaded scene: the tests write a prefab and a scene as JSON into
 * an in-memory asset source, load them and step time until the object goes back to its pool. Load
 * has to come before ExpectReturnedAfter, because it builds the scene and looks up the pool that
 * the check draws from. The last test loads a scene with no pool manager and checks the logged
 * error instead.
 */
#include "core/pool/fp_universal_despawner.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/pool/fast_pool_manager.h"
#include "core/pool/pool_types.h"
#include "engine/audio/audio_types.h"
#include "engine/data/memory_asset_source.h"
#include "engine/data/scene_loader.h"
#include "engine/render/render_types.h"
#include "engine/scene/scene_object.h"
#include "tests/support/world_fixture.h"

namespace Norvale::Core::Runtime::Pool::test {
namespace {

using engine::LogLevel;
using engine::SceneObject;

// Has to match targetPoolID in the prefab and customID in the scene, which the JSON below spells
// out as 5.
constexpr int kPoolId = 5;

// An effect whose despawner returns it to pool 5, which notifies through the
// interface and keeps one copy ready.
class DespawnerTest : public engine::test::WorldFixture {
protected:
    DespawnerTest() {
        // The scene files name components by type, so the types they use are registered before
        // anything is loaded.
        RegisterPoolTypes();
        engine::RegisterAudioTypes();
        engine::RegisterRenderTypes();
    }

    // `components` are the effect's components after its despawner's fields.
    void Load(const std::string& despawner, const std::string& components = "") {
        // Both arguments are pasted in as they stand. The first follows a comma inside the
        // component's braces, so it needs at least one field. The second follows the closing
        // brace, so it must begin with its own comma unless it is empty.
        assets.Set("prefabs/fx.json", R"({ "format": 1, "objects": [ { "id": "fx", "name": "Fx",
            "components": [ { "type": "FPUniversalDespawner", "targetPoolID": 5, )" +
                                          despawner + " }" + components + " ] } ] }");
        assets.Set("scenes/s.json", R"({ "format": 1, "objects": [ { "id": "pools",
            "components": [ { "type": "FastPoolManager", "predefinedPools": [
              { "sourcePrefab": { "asset": "prefabs/fx" }, "useCustomID": true, "customID": 5,
                "PreloadCount": 1, "NotificationType": "Interface" } ] } ] } ] })");
        ASSERT_TRUE(engine::SceneLoader(assets).Load("scenes/s.json").has_value());
        // No template is passed, so the pool found has to be the one the scene predefines under
        // this ID.
        pool = FastPoolManager::GetPool(kPoolId, nullptr, false);
        ASSERT_NE(pool, nullptr);
        // With one copy ready, even the first hand-out comes from the cache and is announced to
        // the despawner.
        ASSERT_EQ(pool->Cached(), 1);
    }

    // Hands the effect out and checks it is still out just before `seconds`
    // and back in the pool just after.
    void ExpectReturnedAfter(float seconds) {
        SceneObject* fx = pool->FastInstantiate();
        ASSERT_NE(fx, nullptr);
        // For 2 seconds this stops at 1.9 s, when the object must still be out; the next step goes
        // to 2.1 s, when it must be back.
        StepSeconds(seconds - 0.1f);
        EXPECT_TRUE(fx->activeSelf()) << "still out before " << seconds << " s";
        StepSeconds(0.2f);
        EXPECT_FALSE(fx->activeSelf()) << "returned after " << seconds << " s";
        EXPECT_EQ(pool->Cached(), 1);
    }

    engine::MemoryAssetSource assets;
    FastPool* pool = nullptr;
};

TEST_F(DespawnerTest, ReturnsItsObjectADelayAfterEachHandOut) {
    Load(R"("despawnDelayed": true, "delay": 2)");
    ExpectReturnedAfter(2.0f);
    // The same copy goes out again and must wait the full delay once more.
    ExpectReturnedAfter(2.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(DespawnerTest, AnEarlierReturnCancelsThePendingDespawn) {
    Load(R"("despawnDelayed": true, "delay": 2)");
    // Handed out at 0 s, the object is due back at 2 s. It is returned at 1 s and goes out again
    // at 1.5 s, which moves the due time to 3.5 s. So it must still be out at 2.5 s and be back by
    // 3.6 s.
    SceneObject* fx = pool->FastInstantiate();
    StepSeconds(1.0f);
    pool->FastDestroy(fx);
    StepSeconds(0.5f);
    ASSERT_EQ(pool->FastInstantiate(), fx);
    // The first hand-out's despawn would have fallen due here.
    StepSeconds(1.0f);
    EXPECT_TRUE(fx->activeSelf());
    StepSeconds(1.1f);
    EXPECT_FALSE(fx->activeSelf());
}

struct WatchCase {
    const char* name;
    // This and the next member are JSON fields, added to the AudioSource and to the
    // ParticleSystem.
    const char* sound;
    const char* effect;
    // The time of the check that first sees an end, not the moment the sound or effect ends.
    float returnedAfter;

    // GoogleTest finds this through argument-dependent lookup and prints the case by its name
    // instead of as raw bytes.
    friend void PrintTo(const WatchCase& c, std::ostream* out) { *out << c.name; }
};

class DespawnerWatchTest : public DespawnerTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(DespawnerWatchTest, WhicheverWatchedEndIsSeenFirstAtASecondlyCheckReturnsTheObject) {
    const WatchCase& c = GetParam();
    Load(R"("despawnOnParticlesDead": true, "resetParticleSystem": true,
            "despawnOnAudioSourceStop": true)",
         std::string(R"(, { "type": "AudioSource", )") + c.sound +
             R"( }, { "type": "ParticleSystem", "playOnAwake": true, )" + c.effect + " }");
    ExpectReturnedAfter(c.returnedAfter);
    // On reuse the sound and the effect start again and are watched again.
    ExpectReturnedAfter(c.returnedAfter);
}

// A sound of 1.5 s is still playing at the 1 s check and is seen stopped at 2 s, while the effect
// loops. An effect of 0.5 s whose particles live 0.2 s is over by 0.7 s and is seen at 1 s, while
// the sound loops.
INSTANTIATE_TEST_SUITE_P(
    Watches, DespawnerWatchTest,
    ::testing::Values(WatchCase{"SoundStopsFirst", R"("length": 1.5)", R"("looping": true)", 2.0f},
                      WatchCase{"EffectDiesFirst", R"("loop": true)",
                                R"("duration": 0.5, "startLifetime": 0.2)", 1.0f}),
    [](const ::testing::TestParamInfo<WatchCase>& param) { return std::string(param.param.name); });

TEST_F(DespawnerTest, AMissingSoundSourceDoesNotHoldTheObjectBack) {
    Load(R"("despawnOnAudioSourceStop": true, "despawnOnParticlesDead": true)",
         R"(, { "type": "ParticleSystem", "playOnAwake": true, "duration": 1.5,
                "startLifetime": 0.2 })");
    // The effect is over at about 1.5 + 0.2 = 1.7 s, so the check at 2 s returns the object. Were
    // the missing sound taken for a stopped one, the object would be back at 1 s; were it taken
    // for a playing one, it would stay out.
    ExpectReturnedAfter(2.0f);
}

TEST_F(DespawnerTest, WithoutAManagerTheDespawnIsReportedAndTheObjectStays) {
    // The object is placed in the scene directly and does not come from a pool, so its delay runs
    // without any hand-out.
    assets.Set("prefabs/fx.json", R"({ "format": 1, "objects": [ { "id": "fx", "name": "Fx",
        "components": [ { "type": "FPUniversalDespawner", "despawnDelayed": true,
                          "delay": 0.5 } ] } ] })");
    assets.Set("scenes/s.json",
               R"({ "format": 1, "objects": [ { "id": "fx", "prefab": "prefabs/fx" } ] })");
    const std::optional<engine::LoadedScene> loaded =
        engine::SceneLoader(assets).Load("scenes/s.json");
    ASSERT_TRUE(loaded.has_value());
    SceneObject* fx = loaded->Find("fx");
    // Passes the 0.5 s delay, so the despawn has been tried by now.
    StepSeconds(0.6f);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "FastPoolManager is not present in the scene or being disabled! "
                             "AutoDespawn will not working on SceneObject " +
                                 fx->name()));
    EXPECT_TRUE(fx->activeSelf());
}

}  // namespace
}  // namespace Norvale::Core::Runtime::Pool::test
