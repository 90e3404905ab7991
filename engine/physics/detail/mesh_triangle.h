#pragma once

#include "engine/math/vector3.h"

namespace engine {

// One triangle of a cooked mesh, its corners in the mesh's frame.
struct MeshTriangle {
    Vector3 a;
    Vector3 b;
    Vector3 c;
};

}  // namespace engine
