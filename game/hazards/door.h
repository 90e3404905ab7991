#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"

// A swing door: its leaf turns open when a character walks into the doorway
// and back when one walks out. It flips on every entry and every exit
// without counting who is inside, so two characters passing at once leave
// it as the last of their four steps set it.
class Door : public engine::Behaviour {
public:
    // The leaf, turned in its parent's space.
    engine::Handle<engine::Transform> tran_door;
    // Heard on every swing; optional.
    engine::Handle<engine::AudioSource> swingSound;
    // Run-time state; every door starts closed.
    bool isOpen = false;

    static constexpr engine::Vector3 kClosed{0.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 kOpen{0.0f, 180.0f, 0.0f};

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Register();

private:
    // A swing while the leaf still turns starts from where it stands; the
    // earlier turn runs on beside it and the later one writes last.
    void Change();
};
