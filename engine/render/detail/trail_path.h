#pragma once

#include <deque>

#include "engine/math/vector3.h"

namespace engine {

// The points a trail has left behind, each stamped with the time it was laid
// so it can fade out after the trail's lifetime.
class TrailPath {
public:
    struct Point {
        Vector3 position;
        float time = 0.0f;
    };

    float time() const { return time_; }
    float lifetime() const { return lifetime_; }
    void SetLifetime(float seconds) { lifetime_ = seconds; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }

    void Clear() { points_.clear(); }
    // Always adds, however close to the last point.
    void AddPosition(Vector3 position) { points_.push_back({position, time_}); }
    // Adds the head's new position when it has moved far enough from the
    // last point laid; returns whether it did.
    bool Follow(Vector3 head);
    // Advances time and drops points older than the lifetime.
    void Advance(float deltaTime);

    const std::deque<Point>& points() const { return points_; }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // 0 for a point laid now, 1 for one about to expire.
    float AgeFraction(const Point& point) const;

private:
    std::deque<Point> points_;
    float time_ = 0.0f;
    float lifetime_ = 5.0f;
    float minVertexDistance_ = 0.1f;
};

}  // namespace engine
