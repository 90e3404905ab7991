/*
 * Draws an overlay with a rectangular hole and lets pointer hits through that hole. Play lays
 * _targetArea over the target, RefreshView measures it in this object's space, and OnPopulateMesh
 * builds the frame from the stored corners. The raycast test reads _targetArea directly, not the
 * stored corners.
 */
#include "core/tutorial/guide_mask.h"

#include "engine/math/bounds.h"
#include "engine/math/color32.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/vertex_helper.h"

namespace Norvale::Core::Runtime::Tutorial {
namespace {

// Corners this close count as unmoved, so layout jitter does not rebuild the
// mesh every frame.
bool SameCorner(engine::Vector2 a, engine::Vector2 b) {
    // The distance is squared, so the limit stands for 1e-5 units.
    return (a - b).SqrMagnitude() < 1e-10f;
}

}  // namespace

engine::Handle<GuideMask> GuideMask::Self;

// The target and the measured corners are not carried over; the copy gets them from its own Play.
GuideMask::GuideMask(const GuideMask& other)
    : MaskableGraphic(other), _targetArea(other._targetArea) {}

void GuideMask::Register() {
    engine::RegisterComponent<GuideMask>("GuideMask", [](auto& type) {
        type.template Base<engine::Graphic>().Field("_targetArea", &GuideMask::_targetArea);
    });
}

void GuideMask::Init() {
    camera = engine::Camera::main();
    // The mask initialised last is the one Self refers to.
    Self = this;
}

void GuideMask::Play(const engine::Handle<engine::RectTransform>& target) {
    if (!_targetArea) {
        engine::Log::Error("GuideMask '" + name() + "' has no _targetArea to lay over a target");
        return;
    }
    sceneObject()->SetActive(true);
    engine::RectTransform& area = *_targetArea;
    if (!target) {
        _target = nullptr;
        // Hits pass wherever the area lies, so it is moved away instead of staying over the last
        // target.
        area.SetAnchoredPosition({1000.0f, 1000.0f});
        return;
    }
    engine::RectTransform& source = *target;
    // Its world position is read below; bring it up to date with its layout.
    source.ForceUpdateRectTransforms();
    area.anchorMax = source.anchorMax;
    area.anchorMin = source.anchorMin;
    area.SetAnchoredPosition(source.anchoredPosition);
    area.SetAnchoredPosition3D(source.anchoredPosition3D());
    area.SetOffsetMax(source.offsetMax());
    area.SetOffsetMin(source.offsetMin());
    area.SetPivot(source.pivot);
    // Anchors and offsets are relative to a parent, and the two parents may differ. The world
    // position puts the area over the target anyway, with z flattened to 0.
    const engine::Vector3 world = source.transform()->position();
    area.SetPosition({world.x, world.y, 0.0f});
    area.SetSizeDelta(source.sizeDelta);

    area.ForceUpdateRectTransforms();
    // The mask measures its own area, not the caller's target, so a target that moves later is not
    // followed until Play runs again.
    _target = _targetArea;
    area.ForceUpdateRectTransforms();
    RefreshView();
}

void GuideMask::Close() {
    sceneObject()->SetActive(false);
}

bool GuideMask::IsRaycastLocationValid(engine::Vector2 screenPoint,
                                       const engine::Camera* eventCamera) {
    // With no area there is no hole, so the mask takes the hit everywhere.
    if (!_targetArea) {
        return true;
    }
    return !engine::RectTransformUtility::RectangleContainsScreenPoint(*_targetArea, screenPoint,
                                                                       eventCamera);
}

void GuideMask::RefreshView() {
    engine::Vector2 min;
    engine::Vector2 max;
    // A missing or inactive target skips the measuring and leaves both corners at their defaults.
    if (_target && _target->sceneObject()->activeSelf()) {
        const engine::Bounds bounds =
            engine::RectTransformUtility::CalculateRelativeRectTransformBounds(
                *transform(), *_target->transform());
        min = {bounds.min().x, bounds.min().y};
        max = {bounds.max().x, bounds.max().y};
    }
    if (SameCorner(min, _targetMin) && SameCorner(max, _targetMax)) {
        return;
    }
    // Stored before the graphic is marked dirty, because OnPopulateMesh reads the hole from these
    // fields.
    _targetMin = min;
    _targetMax = max;
    SetAllDirty();
}

void GuideMask::OnPopulateMesh(engine::VertexHelper& vertices) {
    vertices.Clear();
    const engine::RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        return;
    }
    const engine::Vector2 size = rect->rect().size();
    // The outer corners are laid around the local origin, which fits a rect with a centred pivot:
    // 800 by 600 gives 400 and 300 to each side.
    const float halfWidth = size.x / 2.0f;
    const float halfHeight = size.y / 2.0f;
    const engine::Color32 c(color);
    const engine::Vector2 uv;
    // Outer corners and hole corners alternate around the frame, so each
    // band between the edge and the hole is two triangles.
    vertices.AddVert({-halfWidth, -halfHeight, 0.0f}, c, uv);
    vertices.AddVert({_targetMin.x, _targetMin.y, 0.0f}, c, uv);
    vertices.AddVert({_targetMax.x, _targetMin.y, 0.0f}, c, uv);
    vertices.AddVert({halfWidth, -halfHeight, 0.0f}, c, uv);
    vertices.AddVert({_targetMax.x, _targetMax.y, 0.0f}, c, uv);
    vertices.AddVert({halfWidth, halfHeight, 0.0f}, c, uv);
    vertices.AddVert({_targetMin.x, _targetMax.y, 0.0f}, c, uv);
    vertices.AddVert({-halfWidth, halfHeight, 0.0f}, c, uv);

    // Indices follow the AddVert order above: 0, 3, 5 and 7 are outer corners, 1, 2, 4 and 6 hole
    // corners. Each pair of triangles fills one band: bottom, right, top, then left. Reordering
    // the vertices means renumbering these.
    vertices.AddTriangle(0, 1, 2);
    vertices.AddTriangle(2, 3, 0);
    vertices.AddTriangle(3, 2, 4);
    vertices.AddTriangle(4, 5, 3);
    vertices.AddTriangle(6, 7, 5);
    vertices.AddTriangle(5, 4, 6);
    vertices.AddTriangle(7, 6, 1);
    vertices.AddTriangle(1, 0, 7);
}

}  // namespace Norvale::Core::Runtime::Tutorial
