#include "engine/render/detail/translucent_order.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

using Kind = TranslucentDraw::Kind;

// A flat fan of vertices from the object's origin out to `reach` along +z,
// as a guard's view cone is: its middle lies well ahead of its origin.
std::shared_ptr<const Mesh> Fan(float reach) {
    auto mesh = std::make_shared<Mesh>("fan");
    mesh->SetVertices({{0, 0, 0}, {-1, 0, reach}, {1, 0, reach}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

MeshDraw MeshAt(Vector3 position, std::shared_ptr<const Mesh> mesh, bool transparent = true) {
    MeshDraw draw;
    draw.mesh = std::move(mesh);
    draw.localToWorld = Matrix4x4::Translate(position);
    draw.transparent = transparent;
    return draw;
}

GeometryBatch BatchAround(Vector3 centre) {
    GeometryBatch batch;
    RenderVertex a;
    RenderVertex b;
    RenderVertex c;
    a.position = centre + Vector3(-0.5f, 0, -0.5f);
    b.position = centre + Vector3(0.5f, 0, -0.5f);
    c.position = centre + Vector3(0, 0, 0.5f);
    batch.AddTriangle(a, b, c);
    return batch;
}

std::vector<std::pair<Kind, std::size_t>> Order(const RenderFrame& frame) {
    std::vector<std::pair<Kind, std::size_t>> order;
    for (const TranslucentDraw& draw : TranslucentOrder(frame)) {
        order.emplace_back(draw.kind, draw.index);
    }
    return order;
}

// The camera looks down the z axis from z = -10: farther means larger z.
RenderFrame FrameSeenFromSouth() {
    RenderFrame frame;
    frame.camera.position = {0, 0, -10};
    return frame;
}

TEST(TranslucentOrder, MeshesAndBatchesInterleaveFarthestFirst) {
    RenderFrame frame = FrameSeenFromSouth();
    frame.meshes.push_back(MeshAt({0, 0, 2}, Fan(0.0f)));
    // Its origin is nearest of all, but the cone reaches far beyond the batch.
    frame.meshes.push_back(MeshAt({0, 0, -5}, Fan(20.0f)));
    frame.world.push_back(BatchAround({0, 0, 4}));
    frame.world.push_back(BatchAround({0, 0, -2}));

    const std::vector<std::pair<Kind, std::size_t>> expected = {
        {Kind::Mesh, 1}, {Kind::Batch, 0}, {Kind::Mesh, 0}, {Kind::Batch, 1}};
    EXPECT_EQ(Order(frame), expected);
}

TEST(TranslucentOrder, LeavesOpaqueMeshesOutAndKeepsTiesInTheirOrder) {
    RenderFrame frame = FrameSeenFromSouth();
    frame.meshes.push_back(MeshAt({0, 0, 30}, Fan(1.0f), false));
    frame.meshes.push_back(MeshAt({0, 0, 3}, Fan(0.0f)));
    frame.world.push_back(BatchAround({0, 0, 3}));
    frame.world.push_back(BatchAround({0, 0, 3}));

    const std::vector<std::pair<Kind, std::size_t>> expected = {
        {Kind::Mesh, 1}, {Kind::Batch, 0}, {Kind::Batch, 1}};
    EXPECT_EQ(Order(frame), expected);
}

}  // namespace
}  // namespace engine
