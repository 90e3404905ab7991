/*
 * Decides on demand which mesh an object shows, so a changed primitive name takes effect at the
 * next call.
 */
#include "engine/render/mesh_filter.h"

#include "engine/platform/log.h"
#include "engine/render/primitive_mesh.h"
#include "engine/scene/component_registration.h"

namespace engine {
namespace {

const auto kMeshFilterFields = [](auto& type) {
    type.Field("primitive", &MeshFilter::primitive, std::string());
};

}  // namespace

void MeshFilter::Register() {
    RegisterComponent<MeshFilter>("MeshFilter", kMeshFilterFields);
}

std::shared_ptr<Mesh> MeshFilter::mesh() const {
    // Also the null path: with no mesh assigned, mesh_ is null here.
    if (mesh_ || explicitNone_ || primitive.empty()) {
        return mesh_;
    }
    PrimitiveType type{};
    if (!PrimitiveMesh::TryParse(primitive, type)) {
        // Remembering the name, not a flag, lets a different wrong name be reported too.
        if (reportedPrimitive_ != primitive) {
            reportedPrimitive_ = primitive;
            Log::Error("MeshFilter on \"" + name() + "\" names no built-in shape \"" + primitive +
                       "\" (Box, Sphere, Capsule, Cylinder, Plane, Cone, Disc)");
        }
        return nullptr;
    }
    // Filters naming the same shape get the same Mesh object.
    return PrimitiveMesh::Shared(type);
}

}  // namespace engine
