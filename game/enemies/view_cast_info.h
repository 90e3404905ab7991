#pragma once

#include "engine/math/vector3.h"

// The result of one ray of the vision cone. A ray that strikes nothing ends
// at its full length, so `point` and `distance` always describe its end.
struct ViewCastInfo {
    bool hit = false;
    engine::Vector3 point;
    float distance = 0.0f;
    // Yaw of the ray in degrees.
    float angle = 0.0f;

    ViewCastInfo() = default;
    ViewCastInfo(bool hit, engine::Vector3 point, float distance, float angle)
        : hit(hit), point(point), distance(distance), angle(angle) {}
};
