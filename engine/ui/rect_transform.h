#pragma once

#include <array>

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

// The rectangle of a UI element, laid out in its parent's rectangle. The
// anchors are fractions of the parent rectangle; the pivot is the fraction
// of this rectangle that sits at the transform's local position;
// `anchoredPosition` places the pivot relative to the anchors' reference
// point and `sizeDelta` is the size beyond the distance between the anchors.
//
// The layout writes the object's local x and y whenever the UI is updated,
// or at once through the setters and ForceUpdateRectTransforms; move a UI
// element through its RectTransform, not through its Transform.
class RectTransform : public Component {
public:
    static void Register();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};

    // The rectangle in this element's local space, around the pivot.
    Rect rect() const;

    void SetAnchoredPosition(Vector2 position);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);
    void SetSizeDelta(Vector2 size);
    void SetPivot(Vector2 value);
    // The corners of the rectangle relative to the anchor corners.
    Vector2 offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    Vector2 offsetMax() const {
        return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::One() - pivot);
    }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Moves the element so its pivot lands on a world point.
    void SetPosition(Vector3 world);

    // Writes the layout into the transform now.
    void ForceUpdateRectTransforms();
    // Bottom left, top left, top right, bottom right, in world space.
    std::array<Vector3, 4> GetWorldCorners();

    // The parent's rectangle in the parent's local space; an element under
    // no rectangle lays out in an empty one at the parent's origin.
    Rect ParentRect() const;

private:
    // Where anchoredPosition (0, 0) puts the pivot, in the parent's space.
    Vector2 AnchorReference() const;
};

}  // namespace engine
