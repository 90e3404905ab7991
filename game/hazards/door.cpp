/*
 * Flips the door between open and closed whenever a collider tagged as a player enters or leaves
 * the trigger; other colliders are ignored.
 */
#include "game/hazards/door.h"

#include "engine/physics/collider.h"
#include "engine/platform/log.h"
#include "engine/scene/component_registration.h"
#include "engine/tween/tween.h"
#include "game/common/scene_constants.h"

namespace {

constexpr float kSwingSeconds = 0.3f;

}  // namespace

void Door::Register() {
    engine::RegisterComponent<Door>("Door", [](auto& type) {
        type.Field("tran_door", &Door::tran_door).Field("swingSound", &Door::swingSound);
    });
}

void Door::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(SceneConstants::Tags::Player)) {
        engine::Log::Info(other.name());
        Change();
    }
}

void Door::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(SceneConstants::Tags::Player)) {
        Change();
    }
}

void Door::Change() {
    const bool was = isOpen;
    // The state flips before the leaf is checked, so it keeps following entries and exits even on
    // a door with nothing to turn.
    isOpen = !was;
    if (!tran_door) {
        engine::Log::Error("Door '" + name() + "' has no leaf to swing");
        return;
    }
    // The old state picks the target: a door that was closed turns to 180 degrees about y, one
    // that was open back to 0.
    engine::Tween::LocalRotate(*tran_door, was ? kClosed : kOpen, kSwingSeconds);
    if (swingSound) {
        swingSound->Play();
    }
}
