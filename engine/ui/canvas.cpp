/*
 * Registers the canvas component and fits a root canvas to the screen. Awake makes sure a
 * RectTransform exists and then runs UpdateLayout, which turns the screen size into one scale
 * factor and writes it, with the matching rectangle, to the RectTransform and the Transform.
 * Nothing in these methods watches the screen, so UpdateLayout has to run again after its size
 * changes.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/platform/assert.h"
#include "engine/render/screen.h"
#include "engine/scene/component_registration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

const auto kCanvasFields = [](auto& type) {
    type.Field("referenceResolution", &Canvas::referenceResolution, Vector2(1080.0f, 1920.0f))
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight, 0.5f)
        .Field("sortingOrder", &Canvas::sortingOrder, 0);
};

}  // namespace

void Canvas::Register() {
    RegisterComponent<Canvas>("Canvas", kCanvasFields);
}

void Canvas::Awake() {
    ENGINE_ASSERT(World::Current().FindSystem<UiSystem>(),
                  "A canvas needs the UI system installed");
    if (GetComponent<RectTransform>() == nullptr) {
        sceneObject()->AddComponent<RectTransform>();
    }
    UpdateLayout();
}

float Canvas::scaleFactor() const {
    // A zero or negative reference size would break the division and the logarithm, so it means no
    // scaling.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    // Blending in log space keeps the scale fair between the two extremes.
    const float widthScale = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    const float heightScale =
        std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    // On a 1080x2400 screen with the default fields the logs are 0 and log2(1.25); halfway between
    // gives about 1.118, the square root of 1.25.
    return std::exp2(Mathf::Lerp(widthScale, heightScale, matchWidthOrHeight));
}

Rect Canvas::pixelRect() const {
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::UpdateLayout() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const float scale = scaleFactor();
    const Rect pixels = pixelRect();
    // Only the root canvas is laid out against the screen; a canvas nested in
    // another follows its parent's layout.
    if (transform()->parent() != nullptr) {
        return;
    }
    rect->anchorMin = Vector2::Zero();
    rect->anchorMax = Vector2::Zero();
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = pixels.center();
    // Dividing by the scale cancels the local scale set below: at 1.118, 1080 pixels become about
    // 966 units, which again cover 1080.
    rect->sizeDelta = pixels.size() / scale;
    transform()->SetLocalScale({scale, scale, 1.0f});
    transform()->SetLocalPosition({pixels.center().x, pixels.center().y, 0.0f});
}

}  // namespace engine
