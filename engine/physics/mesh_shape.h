#pragma once

#include <memory>

#include "engine/physics/triangle_mesh.h"

namespace engine {

// Triangles in their pose's frame. The mesh is shared and never changes, so a
// new mesh is a new shape.
struct MeshShape {
    std::shared_ptr<const TriangleMesh> mesh;

    bool operator==(const MeshShape&) const = default;
};

}  // namespace engine
