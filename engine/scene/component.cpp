/*
 * Names, tags and messages are handled by the scene object, while changes of the enabled state and
 * destruction go to its world. These paths expect the component to be attached; SetEnabled also
 * works before that.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {

// The type pointer and lifecycle flags start at their defaults, so a copy counts as not yet
// awoken.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform* Component::transform() const {
    return sceneObject_->transform();
}

const std::string& Component::name() const {
    return sceneObject_->name();
}

void Component::SetName(std::string name) {
    sceneObject_->SetName(std::move(name));
}

const std::string& Component::tag() const {
    return sceneObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return sceneObject_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    return !destroyed_ && enabled_ && sceneObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // An unattached component just stores the flag.
    if (sceneObject_) {
        sceneObject_->world().RefreshComponent(*this);
    }
}

void Component::SendMessage(std::string_view operation, SendMessageOptions options) const {
    sceneObject_->SendMessage(operation, options);
}

void Component::BroadcastMessage(std::string_view operation, SendMessageOptions options) const {
    sceneObject_->BroadcastMessage(operation, options);
}

void Component::RequestDestroy(bool immediate) {
    sceneObject_->world().DestroyComponent(*this, immediate);
}

}  // namespace engine
