/*
 * Intersects a ray with a box by narrowing the stretch of ray that lies between each pair of
 * faces, one axis at a time.
 */
#include "engine/math/bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 low = min();
    const Vector3 high = max();
    // Starting at 0 rejects boxes behind the origin and gives 0 from inside.
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        if (direction == 0.0f) {
            // Parallel to this pair of faces: a hit only from between them.
            if (origin < low[axis] || origin > high[axis]) {
                return false;
            }
            continue;
        }
        // Distances count in lengths of the direction: faces at 1 and 3, origin 0 and direction 2
        // give 0.5 and 1.5.
        float near = (low[axis] - origin) / direction;
        float far = (high[axis] - origin) / direction;
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (enter > exit) {
            return false;
        }
    }
    distance = enter;
    return true;
}

}  // namespace engine
