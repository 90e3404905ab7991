/*
 * Appends vertices and triangle indices to two buffers, each triangle checked against the vertices
 * already stored.
 */
#include "engine/ui/vertex_helper.h"

namespace engine {

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv) {
    vertices_.push_back({position, uv, color});
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    const int count = currentVertCount();
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
        return;
    }
    indices_.insert(indices_.end(), {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b),
                                     static_cast<std::uint32_t>(c)});
}

void VertexHelper::AddQuad(const RenderVertex (&corners)[4]) {
    // Taken before the insert, so it names the first new corner: with 8 vertices stored, the
    // triangles are 8, 9, 10 and 10, 11, 8.
    const int base = currentVertCount();
    vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base + 2, base + 3, base);
}

}  // namespace engine
