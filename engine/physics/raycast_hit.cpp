/*
 * Looks a stored hit's collider handle up afresh on each call for its transform.
 */
#include "engine/physics/raycast_hit.h"

#include "engine/physics/collider.h"

namespace engine {

Transform* RaycastHit::transform() const {
    const Collider* hit = collider.Get();
    return hit != nullptr ? hit->transform() : nullptr;
}

}  // namespace engine
