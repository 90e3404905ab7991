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
    // The guard's hurt volume is a child of the guard, and stays on while the
    // guard's own body volume is off during an attack.
    if (Enemy* guard = other.GetComponentInParent<Enemy>()) {
        guard->Die(DieType::None);
    }
}
