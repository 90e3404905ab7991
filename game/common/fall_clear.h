#pragma once

namespace engine {
class Transform;
}

// A body topples backwards when it dies. Turns `body` about the vertical so
// that its back faces the nearest way with `reach` of free floor: behind it
// first, then the diagonals and sides behind, then the front, so a body that
// dies against a wall, a safe or a door falls into the room instead of
// through it. With no free way it turns to the one with the most room.
void TurnToFallClear(engine::Transform& body, float reach);
