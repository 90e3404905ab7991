#pragma once

#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "game/hazards/trap.h"

// A spike plate. Opening raises the spikes over 0.3 s and arms them only
// once they stand; closing disarms them at once and lowers them. Armed
// spikes kill whatever character or guard steps in.
class TriggerTrap : public Trap {
public:
    // The killing volume; enabled means armed.
    engine::Handle<engine::Collider> collider;
    // The spikes, moved in their parent's space.
    engine::Handle<engine::Transform> trigger;
    // Heard as the spikes rise and as they strike; each optional.
    engine::Handle<engine::AudioSource> riseSound;
    engine::Handle<engine::AudioSource> killSound;

    static constexpr engine::Vector3 kUp{0.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 kDown{0.0f, -3.0f, 0.0f};
    // Deeper than kDown, so a closed plate in the editor shows no spike.
    static constexpr engine::Vector3 kEditorDown{0.0f, -10.0f, 0.0f};

    void OnEditor(bool isOpen) override;
    void Open() override;
    void Close() override;

    void OnTriggerEnter(engine::Collider& other) override;

    static void Register();

protected:
    // Trigger contacts are found before the first frame's callbacks, so a
    // plate laid out armed would kill whoever stands on it before its state
    // is applied; it starts disarmed and the first rise arms it.
    void Awake() override;

private:
    void Arm(bool armed);

    // Counts the moves of the spikes, so the end of a rise arms them only if
    // nothing has moved them since: a close while they rise keeps them
    // harmless, and so does a later rise that is not finished yet.
    std::uint64_t move_ = 0;
};
