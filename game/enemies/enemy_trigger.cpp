/*
 * Turns a character entering the guard's cone into an attack: the Player tag filters the collider,
 * and the Player component found on it is handed to the linked guard.
 */
#include "game/enemies/enemy_trigger.h"

#include "engine/scene/component_registration.h"
#include "game/common/scene_constants.h"
#include "game/enemies/enemy.h"
#include "game/player/player.h"

void EnemyTrigger::Register() {
    engine::RegisterComponent<EnemyTrigger>(
        "EnemyTrigger", [](auto& type) { type.Field("enemy", &EnemyTrigger::enemy).Required(); });
}

void EnemyTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(SceneConstants::Tags::Player)) {
        return;
    }
    if (Player* character = other.GetComponent<Player>()) {
        enemy->Attack(*character);
    }
}
