#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_element.h"

// A screen as scenes author it: the screen component beside the UI element
// that animates it, with the element hidden until shown.
template <class Screen>
Screen* MakeScreen(const char* name) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    engine::UIElement* element = object->AddComponent<engine::UIElement>();
    Screen* screen = object->AddComponent<Screen>();
    screen->uiElement = element;
    return screen;
}
