/*
 * Lays trail points at the back and expires them from the front, so Advance can stop at the first
 * point still within its lifetime.
 */
#include "engine/render/detail/trail_path.h"

#include "engine/math/mathf.h"

namespace engine {

bool TrailPath::Follow(Vector3 head) {
    if (!points_.empty() && Vector3::Distance(points_.back().position, head) < minVertexDistance_) {
        return false;
    }
    AddPosition(head);
    return true;
}

void TrailPath::Advance(float deltaTime) {
    time_ += deltaTime;
    while (!points_.empty() && time_ - points_.front().time > lifetime_) {
        points_.pop_front();
    }
}

float TrailPath::AgeFraction(const Point& point) const {
    // A lifetime of zero counts as fully aged, which also avoids dividing by it.
    return lifetime_ > 0.0f ? Mathf::Clamp01((time_ - point.time) / lifetime_) : 1.0f;
}

}  // namespace engine
