/*
 * Keeps a renderer's material non-null and gives out a private copy on demand: material_ may be
 * shared until material() clones it, and ownsMaterial_ remembers that this has been done.
 */
#include "engine/render/renderer_component.h"

#include "engine/platform/assert.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace engine {

RendererComponent::RendererComponent() : material_(std::make_shared<Material>()) {}

// A copy starts by sharing the original's material, as an instantiated
// object does until it asks for its own.
RendererComponent::RendererComponent(const RendererComponent& other)
    : Component(other), material_(other.material_) {}

void RendererComponent::Awake() {
    ENGINE_ASSERT(World::Current().FindSystem<RenderSystem>(),
                  "A renderer needs the render system installed");
}

void RendererComponent::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Null becomes a fresh default material, because ApplyMaterial and material() dereference the
    // pointer unchecked. Ownership is dropped as the caller may share the object, so the next
    // material() call clones again.
    material_ = material ? std::move(material) : std::make_shared<Material>();
    ownsMaterial_ = false;
    materialTouched_ = true;
}

Material& RendererComponent::material() {
    materialTouched_ = true;
    if (!ownsMaterial_) {
        // Happens once per assigned material; later calls return the same object, so earlier
        // changes to it are kept.
        material_ = std::make_shared<Material>(*material_);
        ownsMaterial_ = true;
    }
    return *material_;
}

void RendererComponent::ApplyMaterial(GeometryBatch& batch) const {
    batch.texture = material_->mainTexture();
    batch.uvOffset = material_->mainTextureOffset();
    batch.uvScale = material_->mainTextureScale();
}

}  // namespace engine
