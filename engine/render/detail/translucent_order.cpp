/*
 * Gathers the transparent meshes and the world batches of a frame into one list, measures the
 * squared distance from the camera to each centre, and sorts it far to near. The result holds
 * kinds and indices into the frame, so it is valid only while the frame's lists stay unchanged.
 */
#include "engine/render/detail/translucent_order.h"

#include <algorithm>

namespace engine {
namespace {

struct Placed {
    TranslucentDraw draw;
    float distanceSquared = 0.0f;
};

// Takes the middle of the mesh's local bounds into world space; a missing or empty mesh is placed
// at its transform's origin.
Vector3 MeshCentre(const MeshDraw& draw) {
    const Vector3 local = draw.mesh && draw.mesh->vertexCount() > 0
                              ? (draw.mesh->BoundsMin() + draw.mesh->BoundsMax()) * 0.5f
                              : Vector3::Zero();
    return draw.localToWorld.MultiplyPoint3x4(local);
}

// Batch vertices are used as they stand, without a transform, and their bounds are found by
// scanning them on each call.
Vector3 BatchCentre(const GeometryBatch& batch) {
    if (batch.vertices.empty()) {
        return Vector3::Zero();
    }
    Vector3 low = batch.vertices.front().position;
    Vector3 high = low;
    for (const RenderVertex& vertex : batch.vertices) {
        low = Vector3::Min(low, vertex.position);
        high = Vector3::Max(high, vertex.position);
    }
    return (low + high) * 0.5f;
}

}  // namespace

std::vector<TranslucentDraw> TranslucentOrder(const RenderFrame& frame) {
    const Vector3 eye = frame.camera.position;
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
        if (frame.meshes[i].transparent) {
            placed.push_back({{TranslucentDraw::Kind::Mesh, i},
                              (MeshCentre(frame.meshes[i]) - eye).SqrMagnitude()});
        }
    }
    for (std::size_t i = 0; i < frame.world.size(); ++i) {
        placed.push_back({{TranslucentDraw::Kind::Batch, i},
                          (BatchCentre(frame.world[i]) - eye).SqrMagnitude()});
    }
    // Squared distances sort the same way as distances and save the square roots: 9 comes before 4
    // just as 3 comes before 2.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.distanceSquared > b.distanceSquared;
    });
    std::vector<TranslucentDraw> order;
    order.reserve(placed.size());
    for (const Placed& entry : placed) {
        order.push_back(entry.draw);
    }
    return order;
}

}  // namespace engine
