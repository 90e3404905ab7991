/*
 * Keeps the world found at construction, so the close reaches that world even if another became
 * current meanwhile.
 */
#include "engine/scene/spawn_scope.h"

#include "engine/scene/world.h"

namespace engine {

SpawnScope::SpawnScope() : world_(World::Current()) {
    world_.OpenSpawnScope();
}

SpawnScope::~SpawnScope() {
    world_.CloseSpawnScope();
}

}  // namespace engine
