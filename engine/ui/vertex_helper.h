#pragma once

#include <vector>

#include "engine/math/color32.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/render_frame.h"

namespace engine {

// The vertex buffer a UI graphic fills when it rebuilds its mesh, in the
// graphic's local space.
class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    void AddVert(Vector3 position, Color32 color, Vector2 uv);
    // Indices must name vertices already added; others are ignored.
    void AddTriangle(int a, int b, int c);
    // Four corners in order around the quad.
    void AddQuad(const RenderVertex (&corners)[4]);

    const std::vector<RenderVertex>& vertices() const { return vertices_; }
    std::vector<RenderVertex>& vertices() { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    std::vector<std::uint32_t>& indices() { return indices_; }

private:
    std::vector<RenderVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
