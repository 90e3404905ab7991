/*
 * Destruction runs in two phases: callbacks and marking happen at once, while FreeDead releases
 * the memory later. DestroyObject and DestroyComponent both pass through TearDown and then set
 * hasDead_, without which FreeDead returns at once. An immediate call frees right away unless the
 * world is Busy.
 */
#include "engine/scene/world.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/platform/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/detail/lifecycle_order.h"
#include "engine/scene/transform.h"

namespace engine {

// Destroying objects and components, and freeing the dead once no callback
// can still hold them.

void World::DestroyObject(SceneObject& object, bool immediate) {
    if (object.isTemplate() && !tearingDown_) {
        Log::Error("Destroying assets is not permitted to avoid data loss");
        return;
    }
    if (!object.destroyed_) {
        const std::vector<SceneObject*> subtree = detail::Subtree(object);
        // Flagged before any callback runs, so an OnDestroy that destroys a member again finds
        // destroyed_ set and tears nothing down twice.
        for (SceneObject* member : subtree) {
            member->destroyed_ = true;
        }
        ObjectsChanged();
        for (SceneObject* member : subtree) {
            for (std::size_t i = 0; i < member->components_.size(); ++i) {
                TearDown(*member->components_[i]);
            }
        }
        for (SceneObject* member : subtree) {
            for (const auto& component : member->components_) {
                component->MarkDead();
            }
            member->activeInHierarchy_ = false;
            member->MarkDead();
        }
        hasDead_ = true;
    }
    if (immediate) {
        // Also reached for an object destroyed earlier, so an immediate call after a deferred one
        // still takes it off its parent.
        object.transform()->Detach();
        if (!Busy()) {
            FreeDead();
        }
    }
}

void World::DestroyComponent(Component& component, bool immediate) {
    if (&component == component.sceneObject_->transform()) {
        Log::Error("Can't destroy the Transform of '" + component.name() +
                   "'; destroy the scene object instead");
        return;
    }
    if (component.sceneObject_->isTemplate() && !tearingDown_) {
        Log::Error("Destroying assets is not permitted to avoid data loss");
        return;
    }
    if (component.destroyed_) {
        return;
    }
    TearDown(component);
    component.MarkDead();
    component.sceneObject_->hasDeadComponents_ = true;
    hasDead_ = true;
    if (immediate && !Busy()) {
        FreeDead();
    }
}

void World::TearDown(Component& component) {
    if (component.destroyed_) {
        return;
    }
    component.destroyed_ = true;
    ObjectsChanged();
    if (component.enableCalled_) {
        Disable(component);
    }
    if (Behaviour* behaviour = detail::AsBehaviour(component)) {
        routines_.StopAll(behaviour);
    }
    // OnDestroy pairs with Awake: a component whose object was never active gets neither.
    if (component.awoken_) {
        Invoke([&component] { component.OnDestroy(); });
    }
}

void World::FreeDead() {
    if (!hasDead_) {
        return;
    }
    // Cleared first, so that anything destroyed by the destructors below sets it again for the
    // next pass.
    hasDead_ = false;
    for (const auto& object : objects_) {
        if (object->destroyed_) {
            Transform* parent = object->transform()->parent();
            // With A alive and B and C dead below it in a chain, only B is detached; C goes with
            // B.
            if (parent && !parent->sceneObject()->destroyed_) {
                object->transform()->Detach();
            }
        } else if (object->hasDeadComponents_) {
            std::erase_if(object->components_,
                          [](const auto& component) { return component->destroyed_; });
            object->hasDeadComponents_ = false;
        }
    }
    // Freeing runs component destructors; anything they destroy waits for
    // the next pass.
    std::vector<std::unique_ptr<SceneObject>> dead;
    // The dead leave objects_ before their destructors run, so code called from those sees a list
    // without null or half-destroyed entries.
    for (auto& object : objects_) {
        if (object->destroyed_) {
            dead.push_back(std::move(object));
        }
    }
    std::erase(objects_, nullptr);
    ObjectsChanged();
    dead.clear();
}

}  // namespace engine
