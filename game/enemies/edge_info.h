#pragma once

#include "engine/math/vector3.h"

// The two ray ends an edge search settled on, one each side of the edge.
// (0, 0, 0) stands for a side no step of the search reached.
struct EdgeInfo {
    engine::Vector3 pointA;
    engine::Vector3 pointB;

    EdgeInfo() = default;
    EdgeInfo(engine::Vector3 pointA, engine::Vector3 pointB) : pointA(pointA), pointB(pointB) {}
};
