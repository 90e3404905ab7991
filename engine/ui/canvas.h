#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace engine {

// A screen-space overlay canvas: the root of a UI drawn over the scene. Its
// object's RectTransform is kept covering the screen; the canvas is scaled
// so that `referenceResolution` (portrait by default) fits the screen,
// matching width (0) or height (1) or a blend between, so the same layout
// suits every phone. Canvases draw in `sortingOrder`, higher on top.
class Canvas : public Component {
public:
    static void Register();

    using Component::SetEnabled;

    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    float scaleFactor() const;
    // The screen area the canvas covers, in screen pixels.
    Rect pixelRect() const;
    // Fits the canvas's rectangle and scale to the current screen.
    void UpdateLayout();

protected:
    void Awake() override;
};

}  // namespace engine
