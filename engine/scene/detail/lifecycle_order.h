#pragma once

#include <vector>

namespace engine {

class Behaviour;
class Component;
class SceneObject;

// How the world's lifecycle walks objects and orders the components it wakes.
namespace detail {

Behaviour* AsBehaviour(Component& component);
// Lower execution order first; creation order among equals.
bool WakesBefore(const Component* a, const Component* b);
// The object and its descendants, parents before children.
std::vector<SceneObject*> Subtree(SceneObject& root);

}  // namespace detail
}  // namespace engine
