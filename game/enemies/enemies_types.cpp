/*
 * Registers the guard, its view cone and their triggers by calling each component's own
 * registration in turn.
 */
#include "game/enemies/enemies_types.h"

#include "game/enemies/assasin_trigger.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_trigger.h"
#include "game/enemies/field_of_view.h"
#include "game/enemies/hideable.h"

void RegisterEnemiesTypes() {
    FieldOfView::Register();
    Hideable::Register();
    Enemy::Register();
    EnemyTrigger::Register();
    AssasinTrigger::Register();
}
