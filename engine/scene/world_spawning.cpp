/*
 * Attaching a component wakes it at once, or queues it while a scope is open. Instantiate copies,
 * places and activates inside a scope, so Awake first runs when the outermost scope closes and
 * finds the copy complete. CloseSpawnScope drains the queue through RefreshComponent.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/detail/lifecycle_order.h"
#include "engine/scene/detail/object_copier.h"
#include "engine/scene/spawn_scope.h"
#include "engine/scene/transform.h"

namespace engine {

// Spawn scopes, whose components wake together when the outermost one
// closes, and copying objects.

void World::OnComponentAttached(Component& component) {
    ObjectsChanged();
    if (spawnDepth_ > 0) {
        component.wakeDeferred_ = true;
        wakeQueue_.push_back(&component);
    } else {
        RefreshComponent(component);
    }
}

void World::CloseSpawnScope() {
    if (--spawnDepth_ > 0) {
        return;
    }
    // Taken out first: a callback below may open and close a scope of its own, which then drains
    // only its own components.
    std::vector<Component*> queue = std::move(wakeQueue_);
    wakeQueue_.clear();
    std::stable_sort(queue.begin(), queue.end(), detail::WakesBefore);
    for (Component* component : queue) {
        // Cleared one at a time, since RefreshComponent skips deferred components: an earlier
        // Awake that switches objects cannot wake a later one out of turn.
        component->wakeDeferred_ = false;
        RefreshComponent(*component);
    }
    if (!Busy()) {
        FreeDead();
    }
}

SceneObject* World::Instantiate(const SceneObject* original, Transform* parent,
                                const Vector3* position, const Quaternion* rotation) {
    if (!original || original->destroyed_) {
        Log::Error("The object you want to instantiate is null");
        return nullptr;
    }
    if (parent && parent->sceneObject()->destroyed_) {
        Log::Error("Cannot instantiate '" + original->name() + "' under '" + parent->name() +
                   "': it is being destroyed");
        return nullptr;
    }
    SpawnScope scope;
    ObjectCopier copier(*this);
    const SceneMembership membership =
        parent ? parent->sceneObject()->membership_ : SceneMembership::ActiveScene;
    SceneObject* copy = copier.Copy(*original, membership);
    Transform& transform = *copy->transform();
    if (parent) {
        transform.SetParent(parent, false);
    } else {
        const Transform& source = *original->transform();
        transform.SetLocalPositionAndRotation(source.position(), source.rotation());
    }
    // Both are needed to override the placement; one alone is ignored.
    if (position && rotation) {
        transform.SetPositionAndRotation(*position, *rotation);
    }
    UpdateActivation(*copy);
    copier.RemapReferences();
    copy->SetName(copy->name() + "(Clone)");
    return copy;
}

}  // namespace engine
