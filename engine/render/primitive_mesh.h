#pragma once

#include <memory>
#include <string_view>

#include "engine/render/mesh.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Cone, Disc };

// Unit-sized shapes for the level art, centred on the origin unless said
// otherwise, with outward normals and front faces wound clockwise as seen
// from outside.
class PrimitiveMesh {
public:
    // 1 x 1 x 1 cube, one flat-shaded quad per face.
    static Mesh Box();
    // Diameter 1.
    static Mesh Sphere(int longitudeSegments = 24, int latitudeSegments = 16);
    // Height 2 along y, radius 0.5.
    static Mesh Capsule(int segments = 24);
    // Height 2 along y, radius 0.5, capped.
    static Mesh Cylinder(int segments = 24);
    // 10 x 10 in the xz plane facing +y.
    static Mesh Plane();
    // Base of radius 0.5 at y = 0, apex at y = 1.
    static Mesh Cone(int segments = 24);
    // Radius 0.5 in the xz plane facing +y.
    static Mesh Disc(int segments = 24);

    static Mesh Create(PrimitiveType type);
    // Shared read-only copy per type in the current world, so many level
    // pieces reuse one upload.
    static std::shared_ptr<Mesh> Shared(PrimitiveType type);
    // False for a name that is not a primitive; `type` is then untouched.
    static bool TryParse(std::string_view name, PrimitiveType& type);
};

}  // namespace engine
