/*
 * Keeps a graphic's mesh and answers whether a touch hits it. GetMesh checks the dirty flag and
 * compares colour and rectangle size with the last build; on a change it refills the mesh through
 * OnPopulateMesh and passes it to the object's mesh modifiers. Raycast works from the rectangle
 * and the filters, not from the mesh.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/component_descriptor.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {
namespace {

// Declared on the base without a type name: scene files name the concrete
// graphics, which take these fields through Base<Graphic>().
const bool kGraphicFields = [] {
    // Runs at static initialisation; the bool only gives the lambda something to initialise.
    ComponentDescriptor<Graphic>(ComponentType::Of<Graphic>())
        .Field("color", &Graphic::color, Color::White())
        .Field("raycastTarget", &Graphic::raycastTarget, true);
    return true;
}();

}  // namespace

// The cached mesh is not copied; the dirty flag starts true in the copy, so it builds its own.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other), color(other.color), raycastTarget(other.raycastTarget) {}

void Graphic::SetColor(Color value) {
    color = value;
    SetVerticesDirty();
}

void Graphic::SetAllDirty() {
    verticesDirty_ = true;
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) {
    if (!raycastTarget || !isActiveAndEnabled()) {
        return false;
    }
    RectTransform* rect = rectTransform();
    if (rect == nullptr ||
        !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera)) {
        return false;
    }
    for (Component* component : sceneObject()->components()) {
        auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component);
        // A disabled filter has no say.
        if (filter != nullptr && component->isActiveAndEnabled() &&
            !filter->IsRaycastLocationValid(screenPoint, eventCamera)) {
            return false;
        }
    }
    return true;
}

const VertexHelper& Graphic::GetMesh() {
    const RectTransform* rect = rectTransform();
    // Without a rectangle the size counts as zero, and the default mesh stays empty.
    const Vector2 size = rect != nullptr ? rect->rect().size() : Vector2::Zero();
    // A colour or size written straight into the fields still rebuilds.
    if (verticesDirty_ || ContentChanged() || !(builtColor_ == color) || !(builtSize_ == size)) {
        mesh_.Clear();
        OnPopulateMesh(mesh_);
        // Modifiers run in component order, each on the result of the one before.
        for (Component* component : sceneObject()->components()) {
            auto* modifier = dynamic_cast<MeshModifier*>(component);
            if (modifier != nullptr && modifier->enabled()) {
                modifier->ModifyMesh(mesh_);
            }
        }
        // Cleared after the build, so a dirty mark set during it is dropped.
        verticesDirty_ = false;
        builtColor_ = color;
        builtSize_ = size;
    }
    return mesh_;
}

void Graphic::OnPopulateMesh(VertexHelper& vertices) {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        return;
    }
    const Rect r = rect->rect();
    const Color32 c(color);
    // Corners go bottom left, top left, top right, bottom right, with uv running 0 to 1 along each
    // axis.
    vertices.AddQuad({{{r.xMin(), r.yMin(), 0}, {0, 0}, c},
                      {{r.xMin(), r.yMax(), 0}, {0, 1}, c},
                      {{r.xMax(), r.yMax(), 0}, {1, 1}, c},
                      {{r.xMax(), r.yMin(), 0}, {1, 0}, c}});
}

}  // namespace engine
