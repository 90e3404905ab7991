#pragma once

#include <memory>
#include <vector>

#include "engine/render/camera_view.h"
#include "engine/render/material.h"
#include "engine/render/render_frame.h"
#include "engine/scene/component.h"

namespace engine {

// The base of everything that draws in the scene. It holds a material that
// may be shared between renderers; material() gives this renderer its own
// copy the first time it is asked, so changing it (a texture offset, a
// colour) changes only this renderer.
class RendererComponent : public Component {
public:
    using Component::SetEnabled;

    // Never null: a renderer without a material draws white.
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    Material& material();

    // Moves effects on by a frame; called once per frame before drawing,
    // whether or not a camera looks.
    virtual void Advance(float deltaTime) { (void)deltaTime; }
    // Adds what this renderer shows to the frame.
    virtual void Collect(RenderFrame& frame) const = 0;
    // Adds what this renderer draws in screen pixels, over the UI and the GUI.
    virtual void CollectScreenSpace(std::vector<GeometryBatch>& overlay) const { (void)overlay; }

protected:
    RendererComponent();
    RendererComponent(const RendererComponent& other);

    // Brings in the world's render system, so effects move on in headless
    // runs too. Subclasses that wake call this first.
    void Awake() override;

    // Applies a material texture and offset to a batch built on the CPU.
    void ApplyMaterial(GeometryBatch& batch) const;
    // Whether code has set or asked for the material since construction, so
    // scene-file values must not replace it.
    bool materialTouched() const { return materialTouched_; }

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    bool materialTouched_ = false;
};

}  // namespace engine
