#pragma once

#include "engine/scene/component.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

// A component that changes the mesh of the UI graphic on its object after
// the graphic built it (a drop shadow, an outline).
class MeshModifier : public Component {
public:
    using Component::SetEnabled;
    virtual void ModifyMesh(VertexHelper& vertices) = 0;

protected:
    MeshModifier() = default;
    MeshModifier(const MeshModifier&) = default;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
