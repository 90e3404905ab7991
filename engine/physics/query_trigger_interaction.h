#pragma once

namespace engine {

// Whether a query sees trigger colliders: as the scene's setting says, never,
// or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
