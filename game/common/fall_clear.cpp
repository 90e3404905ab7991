#include "game/common/fall_clear.h"

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/transform.h"
#include "game/common/scene_constants.h"

namespace {

// Turns about the vertical tried, nearest to the body's own fall first.
constexpr float kTurns[] = {0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f, 180.0f};
// Low enough for every wall, the safe and a door's leaf to stop the probe.
constexpr float kProbeHeight = 0.5f;

}  // namespace

void TurnToFallClear(engine::Transform& body, float reach) {
    const engine::Vector3 at = body.position();
    const engine::Vector3 origin(at.x, at.y + kProbeHeight, at.z);
    engine::Vector3 back = -body.forward();
    back.y = 0.0f;
    if (back.SqrMagnitude() == 0.0f) {
        return;
    }
    back = back.Normalized();
    float bestTurn = 0.0f;
    float bestRoom = -1.0f;
    for (const float turn : kTurns) {
        const engine::Vector3 fall = engine::Quaternion::Euler(0.0f, turn, 0.0f) * back;
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(origin, fall, hit, reach, SceneConstants::Layers::WallMask)) {
            bestTurn = turn;
            break;
        }
        if (hit.distance > bestRoom) {
            bestRoom = hit.distance;
            bestTurn = turn;
        }
    }
    if (bestTurn != 0.0f) {
        body.SetRotation(engine::Quaternion::Euler(0.0f, bestTurn, 0.0f) * body.rotation());
    }
}
