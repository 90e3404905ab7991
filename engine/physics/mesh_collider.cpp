/*
 * Turns an assigned mesh into collision triangles that LocalShape then shares.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/render/mesh.h"
#include "engine/scene/component_registration.h"

namespace engine {
namespace {

const auto kMeshColliderFields = [](auto& type) { type.template Base<Collider>(); };

}  // namespace

void MeshCollider::Register() {
    RegisterComponent<MeshCollider>("MeshCollider", kMeshColliderFields);
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // The new pointer makes the shape compare unequal, which is how the physics system notices the
    // change.
    cooked_ = mesh_ ? TriangleMesh::Create(mesh_->vertices(), mesh_->triangles()) : nullptr;
}

}  // namespace engine
