#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/routine/routine.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/hazards/trap.h"

// The safe, every level's goal. Opening it (the thief on its button) swings
// its door a second later, plays the effect, brings in the camera set-up of
// the win and wins the level. Once started the opening runs on to the win:
// closing the safe does nothing.
class DoorSafe : public Trap {
public:
    // The safe's door, turned in its parent's space.
    engine::Handle<engine::Transform> door;
    engine::Handle<engine::ParticleSystem> ef;
    // Switched on as the safe opens.
    engine::Handle<engine::SceneObject> cam;
    // Heard as the door gives; optional.
    engine::Handle<engine::AudioSource> openSound;

    static constexpr engine::Vector3 kOpenAngles{0.0f, 160.0f, 0.0f};

    void Open() override;

    static void Register();

private:
    // The win is called while the door still turns.
    engine::Routine OpenDoor();
};
