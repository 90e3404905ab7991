/*
 * Raises and lowers spikes with tweens while a separate collider decides whether they kill. Open,
 * Close and OnEditor each advance move_, and a finished rise compares its own number with it
 * before arming.
 */
#include "game/hazards/trigger_trap.h"

#include "engine/platform/log.h"
#include "engine/scene/component_registration.h"
#include "engine/tween/tween.h"
#include "game/hazards/human_killer.h"

namespace {

constexpr float kMoveSeconds = 0.3f;

}  // namespace

void TriggerTrap::Register() {
    engine::RegisterComponent<TriggerTrap>("TriggerTrap", [](auto& type) {
        type.template Base<Trap>()
            .Field("collider", &TriggerTrap::collider)
            .Field("trigger", &TriggerTrap::trigger)
            .Field("riseSound", &TriggerTrap::riseSound)
            .Field("killSound", &TriggerTrap::killSound);
    });
}

void TriggerTrap::Awake() {
    Arm(false);
}

void TriggerTrap::OnEditor(bool open) {
    // A preview counts as a move too, so a rise begun earlier cannot arm the plate afterwards.
    ++move_;
    if (trigger) {
        trigger->SetLocalPosition(open ? kUp : kEditorDown);
    }
    Arm(open);
    Trap::OnEditor(open);
}

void TriggerTrap::Open() {
    const std::uint64_t rise = ++move_;
    if (!trigger) {
        engine::Log::Error("TriggerTrap '" + name() + "' has no spikes to raise");
        return;
    }
    if (riseSound) {
        riseSound->Play();
    }
    engine::Tween::LocalMove(*trigger, kUp, kMoveSeconds)
        .OnComplete([self = engine::Handle<TriggerTrap>(this), rise] {
            // The handle covers a plate destroyed during the rise. If Open took number 1 and Close
            // came 0.1 s later, move_ is 2 and a completion of that rise arms nothing.
            if (self && self->move_ == rise) {
                self->Arm(true);
            }
        });
}

void TriggerTrap::Close() {
    ++move_;
    // Done ahead of the check for spikes, so a plate that has none to lower is still disarmed.
    Arm(false);
    if (!trigger) {
        engine::Log::Error("TriggerTrap '" + name() + "' has no spikes to lower");
        return;
    }
    engine::Tween::LocalMove(*trigger, kDown, kMoveSeconds);
}

void TriggerTrap::OnTriggerEnter(engine::Collider& other) {
    if (KillHuman(other, DieType::Thorns) && killSound) {
        killSound->Play();
    }
}

void TriggerTrap::Arm(bool armed) {
    if (collider) {
        collider->SetEnabled(armed);
    }
}
