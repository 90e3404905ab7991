/*
 * Turns the object's mesh and material into one draw entry per collected frame. Awake copies the
 * scene-file fields into a material, and Collect reads only that material, so later edits to the
 * fields do not show.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh_filter.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

const auto kMeshRendererFields = [](auto& type) {
    type.Field("color", &MeshRenderer::color, Color::White())
        .Field("lit", &MeshRenderer::lit, true)
        .Field("transparent", &MeshRenderer::transparent, false);
};

}  // namespace

void MeshRenderer::Register() {
    RegisterComponent<MeshRenderer>("MeshRenderer", kMeshRendererFields);
}

void MeshRenderer::Awake() {
    RendererComponent::Awake();
    // Seeding now would replace the material that code set before waking.
    if (materialTouched()) {
        return;
    }
    // The copy is edited rather than the shared material, which other renderers may be using.
    auto seeded = std::make_shared<Material>(*sharedMaterial());
    seeded->SetColor(color);
    seeded->SetLit(lit);
    seeded->SetTransparent(transparent);
    SetSharedMaterial(std::move(seeded));
}

void MeshRenderer::Collect(RenderFrame& frame) const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    if (filter == nullptr) {
        return;
    }
    std::shared_ptr<Mesh> mesh = filter->mesh();
    if (!mesh) {
        return;
    }
    const Material& m = *sharedMaterial();
    MeshDraw draw;
    draw.mesh = std::move(mesh);
    draw.localToWorld = transform()->localToWorldMatrix();
    draw.color = m.color();
    draw.texture = m.mainTexture();
    draw.uvOffset = m.mainTextureOffset();
    draw.uvScale = m.mainTextureScale();
    draw.lit = m.lit();
    // Alpha below one forces blending even with the flag off, so a colour with alpha 0.5 is drawn
    // transparent.
    draw.transparent = m.transparent() || m.color().a < 1.0f;
    frame.meshes.push_back(std::move(draw));
}

}  // namespace engine
