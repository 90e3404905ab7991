#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/color32.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera_view.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

// What the game hands a renderer for one frame. Everything is plain data so a
// back end never reaches back into the scene while it draws.

struct RenderVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color = Color32(255, 255, 255, 255);
};

// A mesh drawn with its object's transform and its renderer's material.
struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    Matrix4x4 localToWorld = Matrix4x4::Identity();
    Color color = Color::White();
    std::shared_ptr<const Texture> texture;
    Vector2 uvOffset;
    Vector2 uvScale = Vector2::One();
    bool lit = true;
    bool transparent = false;
};

// Unlit triangles with vertex colours, alpha-blended, built on the CPU each
// frame (lines, trails, particles, UI, GUI).
struct GeometryBatch {
    std::vector<RenderVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::shared_ptr<const Texture> texture;
    Vector2 uvOffset;
    Vector2 uvScale = Vector2::One();

    // Corners in order around the quad; both triangles share the first corner.
    void AddQuad(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c,
                 const RenderVertex& d);
    void AddTriangle(const RenderVertex& a, const RenderVertex& b, const RenderVertex& c);
};

struct RenderFrame {
    CameraView camera;
    Color background = Color(0.19f, 0.3f, 0.47f, 1.0f);
    bool drawsScene = true;
    std::vector<MeshDraw> meshes;
    // In world space, drawn after the meshes with depth test but no depth write.
    std::vector<GeometryBatch> world;
    // In screen pixels from the bottom left, drawn last, in order, over everything.
    std::vector<GeometryBatch> overlay;

    int width() const { return camera.pixelWidth; }
    int height() const { return camera.pixelHeight; }
};

}  // namespace engine
