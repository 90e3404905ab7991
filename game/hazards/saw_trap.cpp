/*
 * Starts an endless back-and-forth tween on the saw's own transform when opened, and passes each
 * contact to KillHuman.
 */
#include "game/hazards/saw_trap.h"

#include "engine/platform/log.h"
#include "engine/scene/component_registration.h"
#include "engine/tween/tween.h"
#include "game/hazards/human_killer.h"

namespace {

constexpr int kForever = -1;

}  // namespace

void SawTrap::Register() {
    engine::RegisterComponent<SawTrap>("SawTrap", [](auto& type) {
        type.template Base<Trap>()
            .Field("start", &SawTrap::start)
            .Field("end", &SawTrap::end)
            .Field("speed", &SawTrap::speed, 0.0f)
            .Field("runSound", &SawTrap::runSound)
            .Field("killSound", &SawTrap::killSound);
    });
}

void SawTrap::Open() {
    if (!start || !end) {
        engine::Log::Error("SawTrap '" + name() + "' needs both a start and an end marker");
        return;
    }
    // The tween runs from wherever the saw stands, so the saw must be on the start marker before
    // it begins.
    transform()->SetLocalPosition(start->localPosition());
    // Being speed-based, the tween reads its last argument as a rate, not a duration: markers 6
    // units apart at speed 3 take 2 seconds each way.
    engine::Tween::LocalMove(*transform(), end->localPosition(), speed)
        .SetSpeedBased()
        .SetLoops(kForever, engine::LoopType::BackAndForth);
    if (runSound) {
        runSound->Play();
    }
}

void SawTrap::OnTriggerEnter(engine::Collider& other) {
    if (KillHuman(other, DieType::Saw) && killSound) {
        killSound->Play();
    }
}
