#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/bound_call.h"

namespace engine {

// Clicked when a touch that went down on its object's topmost graphic also
// comes up on it. Scene data binds `onClick` to bindable operations; code may
// add listeners too. The graphic that receives the touch is the topmost
// raycast target under it, on this object or a child.
class Button : public Component {
public:
    static void Register();

    using Component::SetEnabled;

    std::vector<BoundCall> onClick;
    bool interactable = true;

    Button() = default;
    // Listeners added by code belong to the original; a copy starts without.
    Button(const Button& other)
        : Component(other), onClick(other.onClick), interactable(other.interactable) {}

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Does what a click does: the bound calls, then the listeners.
    void Click();

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
