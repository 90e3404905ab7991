#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/common/trigger_type.h"
#include "game/hazards/trap.h"

// A floor button: each time an allowed character steps on it, its cap goes
// down or up and every trap wired to it flips from that trap's own state, so
// one press may open one trap and close another. Only the thief works the
// safe's button and only the worker works the others; stepping off does
// nothing.
class TrapButton : public engine::Behaviour {
public:
    TriggerType triggerType = TriggerType::Laser;
    // Pressed in (true) or raised.
    bool isOpen = false;
    std::vector<engine::Handle<Trap>> traps;
    // The cap, moved in its parent's space; without one the button still
    // switches its traps.
    engine::Handle<engine::Transform> button;
    // Heard on every press that switches the traps; optional.
    engine::Handle<engine::AudioSource> pressSound;

    // Cap positions in the parent's space.
    static constexpr engine::Vector3 kPressed{0.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 kRaised{0.0f, 0.17f, 0.0f};

    void OnTriggerEnter(engine::Collider& other) override;

    static void Register();

protected:
    // Shows the authored cap state; the traps apply their own.
    void Start() override;

private:
    void ChangeTrap();
};
