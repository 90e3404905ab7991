/*
 * Opens and closes a laser fence by switching the object that carries its beams. Waking,
 * previewing, opening and closing all go through ShowBeams, which keeps the check for a missing
 * laser in one place.
 */
#include "game/hazards/laser_trap.h"

#include "engine/platform/log.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/scene_object.h"
#include "game/hazards/laser.h"

void LaserTrap::Register() {
    engine::RegisterComponent<LaserTrap>("LaserTrap", [](auto& type) {
        type.template Base<Trap>()
            .Field("laser", &LaserTrap::laser)
            .Field("DoorLaser1", &LaserTrap::DoorLaser1)
            .Field("DoorLaser2", &LaserTrap::DoorLaser2)
            .Field("start", &LaserTrap::start)
            .Field("end", &LaserTrap::end);
    });
}

void LaserTrap::Awake() {
    // Trap::Start applies the same state again later through Open or Close, which then just
    // repeats this setting.
    ShowBeams(isOpen);
}

void LaserTrap::OnEditor(bool open) {
    ShowBeams(open);
    // Stores the previewed state as well; otherwise Awake and Start would bring back the old one.
    Trap::OnEditor(open);
}

void LaserTrap::Open() {
    ShowBeams(true);
}

void LaserTrap::Close() {
    ShowBeams(false);
}

void LaserTrap::ShowBeams(bool shown) {
    if (!laser) {
        engine::Log::Error("LaserTrap '" + name() + "' has no laser to switch");
        return;
    }
    laser->sceneObject()->SetActive(shown);
}
