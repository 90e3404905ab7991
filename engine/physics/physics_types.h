#pragma once

namespace engine {

// Registers what the physics module adds to the shared type tables; safe to
// call more than once.
void RegisterPhysicsTypes();

}  // namespace engine
