/*
 * Kills a guard that enters the assassin's trigger, checking the tag first and then for the
 * component.
 */
#include "game/enemies/assasin_trigger.h"

#include "engine/scene/component_registration.h"
#include "game/common/scene_constants.h"
#include "game/enemies/enemy.h"

void AssasinTrigger::Register() {
    engine::RegisterComponent<AssasinTrigger>("AssasinTrigger");
}

void AssasinTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(SceneConstants::Tags::Enemy)) {
        return;
    }
    if (Enemy* guard = other.GetComponent<Enemy>()) {
        // None is the kind for which the guard plays its blood effect.
        guard->Die(DieType::None);
    }
}
