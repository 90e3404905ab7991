#pragma once

#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/world_fixture.h"

namespace engine::test {

// A world with an overlay canvas on a 1080 x 1920 screen, so one canvas unit
// is one screen pixel unless a test changes the screen.
class UiFixture : public WorldFixture {
protected:
    UiFixture() {
        Screen::SetSize(1080, 1920);
        SceneObject* root = SceneObject::Create("Canvas");
        canvasRect = root->AddComponent<RectTransform>();
        canvas = root->AddComponent<Canvas>();
    }

    // A child rectangle of `parent` (the canvas by default).
    RectTransform* AddRect(const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                           Vector2 anchoredPosition, Vector2 sizeDelta,
                           RectTransform* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetParent((parent != nullptr ? parent : canvasRect)->transform(),
                                       false);
        RectTransform* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->pivot = pivot;
        rect->anchoredPosition = anchoredPosition;
        rect->sizeDelta = sizeDelta;
        rect->ForceUpdateRectTransforms();
        return rect;
    }

    RectTransform* canvasRect = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::test
