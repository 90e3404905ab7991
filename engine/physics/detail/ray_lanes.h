#pragma once

#include <span>

#include "engine/math/vector3.h"

namespace engine {

// Four rays from one origin, lane by lane, each as the single cast prepares
// it: the slab reciprocals and unit direction, and the limit of its tests.
struct RayQuad {
    Vector3 origin;
    const float* inverse[3];
    const float* unit[3];
    const float* maxDistance;
};

// What a test of a RayQuad finds, lane by lane: for each lane hit, its
// distance and the parts of its normal.
struct RayQuadHits {
    alignas(16) float distance[4];
    alignas(16) float normal[3][4];
};

// Where PrepareRayLanes writes, lane by lane. Each array takes the
// directions rounded up to a multiple of four; the unit directions are
// optional.
struct RayLaneOutputs {
    float* sqrLength;
    float* unitScale;
    float* inverse[3];
    float* unit[3] = {nullptr, nullptr, nullptr};
};

// For each direction its squared length, the scale that makes it a unit
// direction, that unit direction and its slab reciprocals, four at a time:
// the squared length, root, divisions and products of the single cast and
// of BvhRay::Reciprocal in the same order, so each comes out the same.
// Lanes past the directions, up to the next four, are worked out from
// zeros.
void PrepareRayLanes(std::span<const Vector3> directions, const RayLaneOutputs& out);

}  // namespace engine
