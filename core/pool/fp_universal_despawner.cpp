/*
 * Returns its object to a pool after a delay or when a once-a-second poll finds the sound or
 * effect ended. Start looks up the watched components and starts the routines for the first use;
 * OnFastInstantiate starts them again for later uses. The poll does not return the object itself
 * but starts Despawn with no delay, so both ways end in the same call to the pool.
 */
#include "core/pool/fp_universal_despawner.h"

#include <string>

#include "core/pool/fast_pool.h"
#include "core/pool/fast_pool_manager.h"
#include "engine/platform/log.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/scene_object.h"

namespace Norvale::Core::Runtime::Pool {

void FPUniversalDespawner::Register() {
    engine::RegisterComponent<FPUniversalDespawner>("FPUniversalDespawner", [](auto& type) {
        type.Field("targetPoolID", &FPUniversalDespawner::targetPoolID, 0)
            .Field("despawnDelayed", &FPUniversalDespawner::despawnDelayed, false)
            .Field("delay", &FPUniversalDespawner::delay, 1.0f)
            .Field("despawnOnParticlesDead", &FPUniversalDespawner::despawnOnParticlesDead, false)
            .Field("resetParticleSystem", &FPUniversalDespawner::resetParticleSystem, false)
            .Field("despawnOnAudioSourceStop", &FPUniversalDespawner::despawnOnAudioSourceStop,
                   false)
            .Operation("OnFastInstantiate", &FPUniversalDespawner::OnFastInstantiate)
            .Operation("OnFastDestroy", &FPUniversalDespawner::OnFastDestroy);
    });
}

void FPUniversalDespawner::Start() {
    if (despawnDelayed) {
        StartRoutine(Despawn(delay));
    }
    if (despawnOnAudioSourceStop) {
        aSource = GetComponentInChildren<engine::AudioSource>();
        // Stays set from now on, so OnFastInstantiate can restart the poll without searching for
        // the components again.
        needCheck = true;
    }
    if (despawnOnParticlesDead) {
        pSystem = GetComponentInChildren<engine::ParticleSystem>();
        needCheck = true;
    }
    if (needCheck) {
        StartRoutine(CheckAlive());
    }
}

void FPUniversalDespawner::OnFastInstantiate() {
    if (despawnDelayed) {
        StartRoutine(Despawn(delay));
    }
    if (needCheck) {
        StartRoutine(CheckAlive());
    }
    if (despawnOnParticlesDead && pSystem && resetParticleSystem) {
        pSystem->Play(true);
    }
}

void FPUniversalDespawner::OnFastDestroy() {
    // A timer left running would reach into the next use: with a delay of 3, an object returned at
    // second 2 and reused at 2.5 would be taken away at 3.
    StopAllRoutines();
    if (despawnOnParticlesDead && pSystem && resetParticleSystem) {
        pSystem->Clear(true);
    }
}

engine::Routine FPUniversalDespawner::Despawn(float despawn_delay) {
    co_await engine::WaitForSeconds{despawn_delay};
    // Ends whatever else is pending, such as the poll when the delay ran out first, so the object
    // is not returned twice.
    StopAllRoutines();
    if (FastPoolManager::Instance() == nullptr) {
        engine::Log::Error(
            "FastPoolManager is not present in the scene or being disabled! AutoDespawn will not "
            "working on SceneObject " +
            name());
        co_return;
    }
    if (FastPool* pool = FastPoolManager::GetPool(targetPoolID, sceneObject(), false)) {
        pool->FastDestroy(sceneObject());
    }
}

engine::Routine FPUniversalDespawner::CheckAlive() {
    while (true) {
        // Waiting comes first, so a sound or effect gets a second to start before it is judged.
        // One that ends at 2.3 seconds is noticed at about 3.
        co_await engine::WaitForSeconds{1.0f};
        if (despawnOnAudioSourceStop && aSource && !aSource->isPlaying()) {
            StartRoutine(Despawn(0.0f));
            co_return;
        }
        if (despawnOnParticlesDead && pSystem && !pSystem->IsAlive(true)) {
            StartRoutine(Despawn(0.0f));
            co_return;
        }
    }
}

}  // namespace Norvale::Core::Runtime::Pool
