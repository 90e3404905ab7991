#pragma once

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/ui/mesh_modifier.h"

namespace engine {

// A drop shadow: a copy of the graphic's mesh in `effectColor`, shifted by
// `effectDistance`, drawn beneath it.
class Shadow : public MeshModifier {
public:
    static void Register();

    Color effectColor = Color(0.0f, 0.0f, 0.0f, 0.5f);
    Vector2 effectDistance{1.0f, -1.0f};
    // Multiplies the shadow's alpha by the graphic's own.
    bool useGraphicAlpha = true;

    void ModifyMesh(VertexHelper& vertices) override;
};

}  // namespace engine
