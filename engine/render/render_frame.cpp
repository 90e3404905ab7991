/*
 * Appends quads and triangles to a batch as indexed vertices; each call adds fresh vertices, so
 * neighbouring shapes share none.
 */
#include "engine/render/render_frame.h"

namespace engine {

void GeometryBatch::AddQuad(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c,
                            const RenderVertex& d) {
    // Taken before the insert, so it is the index of a: with 4 vertices already stored, a second
    // quad gets indices 4, 5, 6, 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void GeometryBatch::AddTriangle(const RenderVertex& a, const RenderVertex& b,
                                const RenderVertex& c) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

}  // namespace engine
