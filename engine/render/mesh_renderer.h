#pragma once

#include "engine/math/color.h"
#include "engine/render/renderer_component.h"

namespace engine {

// Draws the mesh of the MeshFilter on its object with its material. Scene
// files set the material's look through `color`, `lit` and `transparent`,
// which seed the material when the renderer wakes, unless code has already
// given it one.
class MeshRenderer : public RendererComponent {
public:
    static void Register();

    Color color = Color::White();
    bool lit = true;
    bool transparent = false;

    void Collect(RenderFrame& frame) const override;

protected:
    void Awake() override;
};

}  // namespace engine
