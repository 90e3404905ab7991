#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/math/vector3.h"
#include "engine/physics/aabb.h"
#include "engine/physics/detail/bvh.h"
#include "engine/physics/detail/ray_lanes.h"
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
    // A box whose own axes are the world's: its bounds are the box.
    bool IsWorldBox() const { return kind_ == ShapeKind::Box && aligned_; }
    const Aabb& Bounds() const { return bounds_; }

    // `ray` is `origin` and the unit `direction` prepared for slab tests.
    // A ray that starts inside a solid misses it.
    bool Raycast(const BvhRay& ray, Vector3 direction, float maxDistance, float& distance,
                 Vector3& normal) const {
        if (IsWorldBox()) {
            return RaycastWorldBox(ray, maxDistance, distance, normal);
        }
        return RaycastOther(ray, direction, maxDistance, distance, normal);
    }

    // Raycast for the rays of `rays` in the lanes set in `lanes`, a box's
    // four lanes at once: in each lane the arithmetic of Raycast, so each
    // hit comes out the same. Returns the lanes hit, as bits, with their
    // distances and normals in `hits`.
    int RaycastQuad(const RayQuad& rays, int lanes, RayQuadHits& hits) const;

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

    // The hot case, kept inline: a box that is its own world box.
    bool RaycastWorldBox(const BvhRay& ray, float maxDistance, float& distance,
                         Vector3& normal) const;
    bool RaycastOther(const BvhRay& ray, Vector3 direction, float maxDistance, float& distance,
                      Vector3& normal) const;
    int RaycastWorldBoxQuad(const RayQuad& rays, RayQuadHits& hits) const;
    int RaycastTurnedBoxQuad(const RayQuad& rays, RayQuadHits& hits) const;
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

inline bool PlacedShape::RaycastWorldBox(const BvhRay& ray, float maxDistance, float& distance,
                                         Vector3& normal) const {
    const float x1 = (bounds_.min.x - ray.origin.x) * ray.invDirection.x;
    const float x2 = (bounds_.max.x - ray.origin.x) * ray.invDirection.x;
    const float y1 = (bounds_.min.y - ray.origin.y) * ray.invDirection.y;
    const float y2 = (bounds_.max.y - ray.origin.y) * ray.invDirection.y;
    const float z1 = (bounds_.min.z - ray.origin.z) * ray.invDirection.z;
    const float z2 = (bounds_.max.z - ray.origin.z) * ray.invDirection.z;
    const float nearX = std::min(x1, x2);
    const float nearY = std::min(y1, y2);
    const float nearZ = std::min(z1, z2);
    const float enter = std::max(std::max(nearX, nearY), nearZ);
    const float exit = std::min(std::min(std::max(x1, x2), std::max(y1, y2)),
                                std::min(std::max(z1, z2), maxDistance));
    // A negative entry means the box is behind the ray or holds its origin.
    if (!(enter >= 0.0f && enter <= exit)) {
        return false;
    }
    distance = enter;
    if (enter == nearX) {
        normal = {ray.invDirection.x > 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f};
    } else if (enter == nearY) {
        normal = {0.0f, ray.invDirection.y > 0.0f ? -1.0f : 1.0f, 0.0f};
    } else {
        normal = {0.0f, 0.0f, ray.invDirection.z > 0.0f ? -1.0f : 1.0f};
    }
    return true;
}

}  // namespace engine
