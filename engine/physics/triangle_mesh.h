#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/physics/aabb.h"
#include "engine/physics/detail/fan_index.h"
#include "engine/physics/detail/mesh_triangle.h"
#include "engine/physics/detail/triangle_tree.h"

namespace engine {

// Triangles cooked for queries: corners stored three per triangle, so a test
// reads one small block, under a hierarchy of their own, or, when they form
// one flat fan round a shared corner as a vision cone does, under an index
// of their angles round it, which costs far less to build. Triangles without
// area are left out; they can neither be hit nor be touched except along
// their outline, which the neighbouring triangles cover. Cooking is one
// linear pass, cheap enough for a mesh rebuilt every frame.
class TriangleMesh {
public:
    using Triangle = MeshTriangle;

    // Logs an error and returns null when `indices` do not describe whole
    // triangles of `vertices`.
    static std::shared_ptr<const TriangleMesh> Create(std::span<const Vector3> vertices,
                                                      std::span<const int> indices);

    int TriangleCount() const { return static_cast<int>(triangles_.size()); }
    const Triangle& GetTriangle(int index) const { return triangles_[index]; }
    // Empty for a mesh without triangles.
    const Aabb& Bounds() const { return bounds_; }

    // First front face along the ray. `direction` need not be of unit length:
    // `distance` counts multiples of it, so a ray mapped into the mesh's frame
    // by an affine map keeps its distances. `normal` is not normalised.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, float& distance,
                 Vector3& normal) const;

    // Visits the triangles whose boxes meet `box`; `visit(triangle)` returns
    // false to stop.
    template <typename Visit>
    void Query(const Aabb& box, Visit&& visit) const {
        const auto byIndex = [&](int index) { return visit(triangles_[index]); };
        if (fan_.Empty()) {
            tree_.Query(box, byIndex);
        } else {
            fan_.Query(box, byIndex);
        }
    }

private:
    TriangleMesh(std::vector<Triangle> triangles, const Aabb& bounds);

    std::vector<Triangle> triangles_;
    FanIndex fan_;
    TriangleTree tree_;
    Aabb bounds_;
};

}  // namespace engine
