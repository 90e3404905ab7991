#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/component_type.h"

namespace engine {

class SceneObject;

// How the world's lifecycle walks objects and orders the components it wakes.
namespace detail {

// Inline: activation asks it of every component an object switches.
inline Behaviour* AsBehaviour(Component& component) {
    return component.componentType().isBehaviour() ? static_cast<Behaviour*>(&component) : nullptr;
}
// Lower execution order first; creation order among equals.
bool WakesBefore(const Component* a, const Component* b);
// The object and its descendants, parents before children.
std::vector<SceneObject*> Subtree(SceneObject& root);

}  // namespace detail
}  // namespace engine
