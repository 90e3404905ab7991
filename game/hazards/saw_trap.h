#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/hazards/trap.h"

// A saw that, once opened, runs back and forth between two markers for as
// long as the level lasts and kills every character or guard it touches.
// Closing it does nothing; opening it again jumps it back to `start` and
// adds a second run beside the first.
class SawTrap : public Trap {
public:
    // The ends of the run; their local positions are taken as the saw's own,
    // so the markers share the saw's parent.
    engine::Handle<engine::Transform> start;
    engine::Handle<engine::Transform> end;
    // Scene units per second.
    float speed = 0.0f;
    // The blade's whine, a loop started with the run, and the sound of a
    // strike; each optional.
    engine::Handle<engine::AudioSource> runSound;
    engine::Handle<engine::AudioSource> killSound;

    void Open() override;

    void OnTriggerEnter(engine::Collider& other) override;

    static void Register();
};
