#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/physics/aabb.h"
#include "engine/physics/detail/mesh_triangle.h"
#include "engine/physics/detail/pseudo_angle.h"

namespace engine {

// Triangles that share their first corner, lie in one plane and follow one
// another round that corner in the sense their winding turns, at most once
// round: the shape of a vision cone. Each triangle covers an interval of
// angle about the shared corner, the apex, and both ends of the intervals
// rise along the list, so a query finds its triangles with a binary search
// on angle. Building is one pass over the corners with no hierarchy, which
// suits a mesh that is new every frame.
//
// Angles are pseudo-angles (detail/pseudo_angle.h) about the apex, measured
// in the fan's plane.
class FanIndex {
public:
    // Indexes `triangles` when they form such a fan and says whether they
    // did; otherwise the index is left empty.
    bool Build(std::span<const MeshTriangle> triangles);
    bool Empty() const { return start_.empty(); }

    // Visits the triangles whose angle interval and reach meet `box`;
    // `visit(index)` returns false to stop.
    template <typename Visit>
    void Query(const Aabb& box, Visit&& visit) const;

    // Visits the triangles the ray may meet within [0, tMax];
    // `visit(index, tMax)` lowers tMax on a closer hit.
    template <typename Visit>
    void Raycast(Vector3 origin, Vector3 direction, float& tMax, Visit&& visit) const;

private:
    // Empties the index; returns false for a failed build to hand on.
    bool Clear();

    // How far apart, in pseudo-angle, rounding may move two views of one
    // direction; intervals are widened by it.
    static constexpr float kSlack = 1e-4f;

    // A corner seen from the apex.
    struct Place {
        float turn;
        float sqrDistance;
        float off;     // distance from the plane
        float spread;  // |x| + |y| in the plane
    };
    Place PlaceOf(Vector3 corner) const;
    float TurnOf(Vector3 point) const {
        const Vector3 offset = point - apex_;
        return PseudoAngle(Vector3::Dot(offset, u_), Vector3::Dot(offset, w_));
    }

    // The interval of pseudo-angle, [low, high] with high - low under 2, that
    // holds every point of the box as seen along the normal; false when the
    // box surrounds the apex so seen.
    bool TurnsOf(const Aabb& box, float& low, float& high) const;
    // Visits the triangles whose intervals meet [low, high] and whose reach
    // is at least `sqrNearest`; false once `visit` has asked to stop.
    template <typename Visit>
    bool VisitTurns(float low, float high, float sqrNearest, Visit& visit) const;

    Vector3 apex_;
    Vector3 normal_;
    // In-plane axes: u_ along the first triangle's second corner and
    // w_ = normal_ x u_, so angles grow in the sense the triangles turn.
    Vector3 u_;
    Vector3 w_;
    // The furthest any corner lies off the plane.
    float thickness_ = 0.0f;
    // Per triangle: the pseudo-angles of its second and third corners,
    // counted from the first triangle's second corner without wrapping,
    // each list rising; and the squared distance from the apex that holds
    // the triangle.
    std::vector<float> start_;
    std::vector<float> end_;
    std::vector<float> sqrReach_;
};

// From the middle of the interval outwards: a shape inside the fan touches
// the triangles in line with its middle, so an overlap test usually stops
// at the first; the box's corners reach further round than the shape.
template <typename Visit>
bool FanIndex::VisitTurns(float low, float high, float sqrNearest, Visit& visit) const {
    if (high < start_.front() || low > end_.back()) {
        return true;
    }
    const auto begin =
        static_cast<std::size_t>(std::lower_bound(end_.begin(), end_.end(), low) - end_.begin());
    const auto end = static_cast<std::size_t>(std::upper_bound(start_.begin(), start_.end(), high) -
                                              start_.begin());
    if (begin >= end) {
        return true;
    }
    const std::size_t middle = begin + (end - begin) / 2;
    const auto offer = [&](std::size_t i) {
        return sqrReach_[i] < sqrNearest || visit(static_cast<int>(i));
    };
    for (std::size_t step = 0; middle + step < end || middle >= begin + step + 1; ++step) {
        if (middle + step < end && !offer(middle + step)) {
            return false;
        }
        if (middle >= begin + step + 1 && !offer(middle - step - 1)) {
            return false;
        }
    }
    return true;
}

template <typename Visit>
void FanIndex::Query(const Aabb& box, Visit&& visit) const {
    if (Empty()) {
        return;
    }
    const Vector3 center = box.Center() - apex_;
    const Vector3 half = box.HalfSize();
    const float reachAlongNormal = half.x * std::fabs(normal_.x) + half.y * std::fabs(normal_.y) +
                                   half.z * std::fabs(normal_.z);
    if (!(std::fabs(Vector3::Dot(center, normal_)) <= reachAlongNormal + thickness_)) {
        return;
    }
    const Vector3 below = Vector3::Max(box.min - apex_, Vector3::Zero());
    const Vector3 above = Vector3::Max(apex_ - box.max, Vector3::Zero());
    const float sqrNearest = (below + above).SqrMagnitude() * (1.0f - 1e-5f);
    float low = 0.0f;
    float high = 0.0f;
    if (!TurnsOf(box, low, high)) {
        VisitTurns(start_.front(), end_.back(), sqrNearest, visit);
        return;
    }
    // The fan's intervals run from 0 to at most one turn, so the box's
    // interval is looked for where it is and one turn either side.
    for (const float shift : {0.0f, 4.0f, -4.0f}) {
        if (!VisitTurns(low + shift, high + shift, sqrNearest, visit)) {
            return;
        }
    }
}

template <typename Visit>
void FanIndex::Raycast(Vector3 origin, Vector3 direction, float& tMax, Visit&& visit) const {
    if (Empty()) {
        return;
    }
    const float along = Vector3::Dot(direction, normal_);
    const float height = Vector3::Dot(origin - apex_, normal_);
    const auto always = [&](int index) {
        visit(index, tMax);
        return true;
    };
    // Nearly in the plane, where it crosses the plane says little about
    // which triangle it meets.
    if (std::fabs(along) <= 1e-4f * direction.Magnitude()) {
        VisitTurns(start_.front(), end_.back(), 0.0f, always);
        return;
    }
    const float t = -height / along;
    const float spread = thickness_ / std::fabs(along);
    if (!(t + spread >= 0.0f && t - spread <= tMax)) {
        return;
    }
    const Vector3 crossing = origin + direction * t;
    const float turn = TurnOf(crossing);
    if (std::isnan(turn)) {
        VisitTurns(start_.front(), end_.back(), 0.0f, always);
        return;
    }
    for (const float shift : {0.0f, 4.0f}) {
        VisitTurns(turn + shift - kSlack, turn + shift + kSlack, 0.0f, always);
    }
}

}  // namespace engine
