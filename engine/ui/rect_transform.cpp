/*
 * Works out a rectangle from anchors, size and pivot relative to the parent's rectangle, and
 * writes the resulting place to the Transform. The fields are the source: most setters change them
 * and then call ForceUpdateRectTransforms, while SetPosition goes the other way and derives the
 * anchored position from a world point. After a field is written directly, the Transform keeps its
 * old position until ForceUpdateRectTransforms runs.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/component_registration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

const auto kRectTransformFields = [](auto& type) {
    type.Field("anchorMin", &RectTransform::anchorMin, Vector2(0.5f, 0.5f))
        .Field("anchorMax", &RectTransform::anchorMax, Vector2(0.5f, 0.5f))
        .Field("anchoredPosition", &RectTransform::anchoredPosition, Vector2())
        .Field("sizeDelta", &RectTransform::sizeDelta, Vector2(100.0f, 100.0f))
        .Field("pivot", &RectTransform::pivot, Vector2(0.5f, 0.5f));
};

}  // namespace

void RectTransform::Register() {
    RegisterComponent<RectTransform>("RectTransform", kRectTransformFields);
}

// Calls rect() on the parent, which asks its own parent in turn, so sizes are worked out up the
// hierarchy on each call and not cached.
Rect RectTransform::ParentRect() const {
    const Transform* parent = transform()->parent();
    if (parent == nullptr) {
        return {};
    }
    const RectTransform* parentRect = parent->GetComponent<RectTransform>();
    return parentRect != nullptr ? parentRect->rect() : Rect{};
}

Rect RectTransform::rect() const {
    const Rect parent = ParentRect();
    const Vector2 anchorSpan = Vector2::Scale(anchorMax - anchorMin, parent.size());
    // With a parent 400 wide, anchors 0 and 1 and a sizeDelta of -20, the width is 380; a pivot of
    // 0.5 puts the left edge at -190.
    const Vector2 size = anchorSpan + sizeDelta;
    return Rect(-Vector2::Scale(pivot, size), size);
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    const Vector2 low = parent.position() + Vector2::Scale(anchorMin, parent.size());
    const Vector2 high = parent.position() + Vector2::Scale(anchorMax, parent.size());
    // The pivot picks the point between the anchors that anchoredPosition is measured from; with
    // equal anchors it is the anchor itself.
    return low + Vector2::Scale(high - low, pivot);
}

void RectTransform::ForceUpdateRectTransforms() {
    const Vector2 local = AnchorReference() + anchoredPosition;
    const Vector3 current = transform()->localPosition();
    if (current.x != local.x || current.y != local.y) {
        transform()->SetLocalPosition({local.x, local.y, current.z});
    }
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition = position;
    ForceUpdateRectTransforms();
}

Vector3 RectTransform::anchoredPosition3D() const {
    return {anchoredPosition.x, anchoredPosition.y, transform()->localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    anchoredPosition = {position.x, position.y};
    const Vector3 current = transform()->localPosition();
    // z goes first, since the update below keeps whatever z it finds.
    transform()->SetLocalPosition({current.x, current.y, position.z});
    ForceUpdateRectTransforms();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    sizeDelta = size;
    ForceUpdateRectTransforms();
}

void RectTransform::SetPivot(Vector2 value) {
    pivot = value;
    ForceUpdateRectTransforms();
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Taken before the fields change, as the opposite edge must stay put. With that edge at 110, a
    // new minimum of 10 and a pivot of 0.5, the size is 100 and anchoredPosition 60.
    const Vector2 keepMax = offsetMax();
    sizeDelta = keepMax - value;
    anchoredPosition = value + Vector2::Scale(sizeDelta, pivot);
    ForceUpdateRectTransforms();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 keepMin = offsetMin();
    sizeDelta = value - keepMin;
    anchoredPosition = keepMin + Vector2::Scale(sizeDelta, pivot);
    ForceUpdateRectTransforms();
}

void RectTransform::SetPosition(Vector3 world) {
    const Transform* parent = transform()->parent();
    const Vector3 local = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    // The inverse of ForceUpdateRectTransforms, so a later update finds the same x and y while
    // parent and anchors stay as they are.
    anchoredPosition = Vector2{local.x, local.y} - AnchorReference();
    transform()->SetLocalPosition(local);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    // Picks up fields written directly; this updates only this object, not its parents.
    ForceUpdateRectTransforms();
    const Rect r = rect();
    const Transform* t = transform();
    return {t->TransformPoint({r.xMin(), r.yMin(), 0.0f}),
            t->TransformPoint({r.xMin(), r.yMax(), 0.0f}),
            t->TransformPoint({r.xMax(), r.yMax(), 0.0f}),
            t->TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

}  // namespace engine
