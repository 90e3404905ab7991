#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/triangle_mesh.h"

namespace engine {

class Mesh;

// The triangles of a mesh in the object's frame. The mesh is read when it is
// assigned: edits made to it afterwards are seen only once it is assigned
// again, which is what lets a mesh rebuilt every frame be handed over after
// each rebuild. Rays hit the front faces only (corners clockwise seen from
// the front); overlaps touch the triangles from either side, so a flat fan
// works as a trigger volume.
class MeshCollider : public Collider {
public:
    static void Register();

    MeshCollider() = default;
    MeshCollider(const MeshCollider& other) = default;

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    // A mesh whose triangles cannot be used leaves the collider empty.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    Shape LocalShape() const override { return MeshShape{cooked_}; }

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<const TriangleMesh> cooked_;
};

}  // namespace engine
