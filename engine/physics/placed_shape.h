#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/vector3.h"
#include "engine/physics/aabb.h"
#include "engine/physics/bvh.h"
#include "engine/physics/pose.h"
#include "engine/physics/shape.h"
#include "engine/physics/triangle_mesh.h"

namespace engine {

enum class ShapeKind : std::uint8_t { Box, Sphere, Capsule, Mesh };

// A shape put at a pose, with everything a query needs worked out once: the
// box's axes and half size in the world, the capsule's segment, the mesh's
// frame. Boxes whose rotation only swaps or flips axes are kept as plain
// world boxes, which makes their ray test a bare slab test.
class PlacedShape {
public:
    PlacedShape() = default;
    PlacedShape(const Shape& shape, const Pose& pose);

    ShapeKind Kind() const { return kind_; }
    const Aabb& Bounds() const { return bounds_; }

    // `ray` is `origin` and the unit `direction` prepared for slab tests.
    // A ray that starts inside a solid misses it.
    bool Raycast(const BvhRay& ray, Vector3 direction, float maxDistance, float& distance,
                 Vector3& normal) const;

    // Box and sphere centre, mesh origin.
    Vector3 Center() const { return center_; }
    Vector3 HalfSize() const { return halfSize_; }
    // World directions of the local axes of a box or a mesh.
    const Vector3 (&Axes() const)[3] { return axes_; }
    float Radius() const { return radius_; }
    Vector3 SegmentStart() const { return center_; }
    Vector3 SegmentEnd() const { return segmentEnd_; }
    // Null for a mesh that has no triangles or a pose that flattens it.
    const TriangleMesh* Mesh() const { return mesh_.get(); }

    // World point into the frame of a box (centred, unscaled) or of a mesh
    // (its own vertex space), and back for a mesh.
    Vector3 ToLocal(Vector3 world) const;
    Vector3 MeshToWorld(Vector3 local) const;
    // Box in the mesh's vertex space that holds `world`.
    Aabb WorldBoxToMesh(const Aabb& world) const;

private:
    void PlaceBox(const BoxShape& box, const Pose& pose);
    void PlaceSphere(const SphereShape& sphere, const Pose& pose);
    void PlaceCapsule(const CapsuleShape& capsule, const Pose& pose);
    void PlaceMesh(const MeshShape& mesh, const Pose& pose);

    bool RaycastMesh(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                     Vector3& normal) const;

    ShapeKind kind_ = ShapeKind::Box;
    bool aligned_ = false;
    Vector3 center_;
    Vector3 halfSize_;
    Vector3 axes_[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    float radius_ = 0.0f;
    Vector3 segmentEnd_;
    Vector3 scale_ = Vector3::One();
    std::shared_ptr<const TriangleMesh> mesh_;
    Aabb bounds_;
};

}  // namespace engine
