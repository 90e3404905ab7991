#pragma once

#include "core/pool/i_fast_pool_item.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/routine/routine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

namespace Norvale::Core::Runtime::Pool {

// Put on a pooled template, returns its own object to the pool `targetPoolID`
// by itself: a set time after each activation, once its particle effect has
// died out, or once its sound has stopped. The first activation is handled by
// the first frame; every reuse by OnFastInstantiate, so the pool must notify
// its objects for the despawner to act again.
class FPUniversalDespawner : public engine::Behaviour, public IFastPoolItem {
public:
    // Registers the component for scene files, with its fields and its pool
    // notifications as bindable operations.
    static void Register();

    // The pool the object returns to, by ID.
    int TargetPoolID() const { return targetPoolID; }
    // Sets the pool the object returns to.
    void SetTargetPoolID(int id) { targetPoolID = id; }
    // Whether the object returns `Delay()` seconds after it appears.
    bool DespawnDelayed() const { return despawnDelayed; }
    // Seconds from appearing to returning, when DespawnDelayed.
    float Delay() const { return delay; }
    // Whether the object returns once its particle effect has died out.
    bool DespawnOnParticlesDead() const { return despawnOnParticlesDead; }
    // Whether the particle effect is cleared when the object returns.
    bool ResetParticleSystem() const { return resetParticleSystem; }
    // Whether the object returns once its sound has stopped.
    bool DespawnOnAudioSourceStop() const { return despawnOnAudioSourceStop; }

    void OnFastInstantiate() override;
    void OnFastDestroy() override;

    // Waits, then returns the object to its pool.
    engine::Routine Despawn(float despawn_delay);
    // Looks at the sound and the effect once a second until one has ended.
    engine::Routine CheckAlive();

protected:
    // Starts the delay and the watch over sound and effect for the object's
    // first activation.
    void Start() override;

private:
    int targetPoolID = 0;
    bool despawnDelayed = false;
    float delay = 1.0f;
    bool despawnOnParticlesDead = false;
    bool resetParticleSystem = false;
    bool despawnOnAudioSourceStop = false;

    bool needCheck = false;
    engine::Handle<engine::AudioSource> aSource;
    engine::Handle<engine::ParticleSystem> pSystem;
};

}  // namespace Norvale::Core::Runtime::Pool
