/*
 * Marks the object's graphic dirty when a modifier turns on or off, since its kept mesh would
 * otherwise still show the old state.
 */
#include "engine/ui/mesh_modifier.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace engine {

void MeshModifier::OnEnable() {
    if (Graphic* graphic = GetComponent<Graphic>()) {
        graphic->SetVerticesDirty();
    }
}

void MeshModifier::OnDisable() {
    if (Graphic* graphic = GetComponent<Graphic>()) {
        graphic->SetVerticesDirty();
    }
}

}  // namespace engine
