#include "engine/scene/world.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/detail/lifecycle_order.h"
#include "engine/scene/transform.h"

namespace engine {

// Bringing components up to their objects' active flags: Awake, OnEnable and
// OnDisable as objects are switched or moved, and the start queue.

void World::OnParentChanged(SceneObject& object) {
    if (Transform* parent = object.transform()->parent()) {
        const SceneMembership membership = parent->sceneObject()->membership_;
        for (SceneObject* member : detail::Subtree(object)) {
            member->membership_ = membership;
        }
    }
    UpdateActivation(object);
}

void World::UpdateActivation(SceneObject& root) {
    // A lone object (a pooled bullet, an effect) needs none of the bookkeeping
    // of a tree, and is switched often enough for its cost to show.
    if (root.transform()->childCount() == 0) {
        if (RecomputeActive(root)) {
            ApplyActivation(root, root.activeInHierarchy_);
        }
        return;
    }
    struct Change {
        Handle<SceneObject> object;
        bool active;
    };
    // Every object of the tree is looked at: a freshly copied tree may hold
    // stale flags below an unchanged parent.
    std::vector<Change> changes;
    std::vector<SceneObject*> pending{&root};
    while (!pending.empty()) {
        SceneObject& object = *pending.back();
        pending.pop_back();
        if (RecomputeActive(object)) {
            changes.push_back({&object, object.activeInHierarchy_});
        }
        const Transform& transform = *object.transform();
        for (int child = transform.childCount() - 1; child >= 0; --child) {
            pending.push_back(transform.GetChild(child)->sceneObject());
        }
    }
    // Parents are told before their children. Callbacks may change the
    // hierarchy again, so each component is brought up to date with what it
    // finds when its turn comes.
    for (const Change& change : changes) {
        SceneObject* object = change.object.Get();
        if (object && !object->destroyed_) {
            ApplyActivation(*object, change.active);
        }
    }
}

bool World::RecomputeActive(SceneObject& object) {
    const Transform* parent = object.transform()->parent();
    const bool parentActive = parent ? parent->sceneObject()->activeInHierarchy_
                                     : object.membership_ != SceneMembership::Template;
    const bool active = object.activeSelf_ && parentActive && !object.destroyed_ &&
                        object.membership_ != SceneMembership::Template;
    if (active == object.activeInHierarchy_) {
        return false;
    }
    object.activeInHierarchy_ = active;
    ObjectsChanged();
    return true;
}

void World::ApplyActivation(SceneObject& object, bool active) {
    // A transform has no lifecycle callbacks of its own, so switching it is
    // skipped: a third of the work for a lone pooled object.
    static_assert(std::is_same_v<decltype(&Transform::Awake), void (Component::*)()> &&
                      std::is_same_v<decltype(&Transform::OnEnable), void (Component::*)()> &&
                      std::is_same_v<decltype(&Transform::OnDisable), void (Component::*)()> &&
                      std::is_same_v<decltype(&Transform::OnDestroy), void (Component::*)()>,
                  "Transforms are skipped by activation; one with callbacks must not be");
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* component = object.components_[i].get();
        if (component != object.transform_) {
            RefreshComponent(*component);
        }
    }
    if (!active && !routines_.empty()) {
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            if (Behaviour* behaviour = detail::AsBehaviour(*object.components_[i])) {
                routines_.StopAll(behaviour);
            }
        }
    }
}

void World::RefreshComponent(Component& component) {
    if (component.destroyed_ || component.wakeDeferred_) {
        return;
    }
    const SceneObject& object = *component.sceneObject_;
    if (object.activeInHierarchy_ && !component.awoken_) {
        component.awoken_ = true;
        Invoke([&component] { component.Awake(); });
    }
    const bool shouldBeEnabled =
        !component.destroyed_ && component.enabled_ && object.activeInHierarchy_;
    if (shouldBeEnabled && !component.enableCalled_) {
        Enable(component);
    } else if (!shouldBeEnabled && component.enableCalled_) {
        Disable(component);
    }
}

void World::Enable(Component& component) {
    component.enableCalled_ = true;
    if (Behaviour* behaviour = detail::AsBehaviour(component)) {
        if (behaviour->started_) {
            AddToRunLists(*behaviour);
        } else if (!behaviour->inStartQueue_) {
            behaviour->inStartQueue_ = true;
            startQueue_.emplace_back(behaviour);
        }
    }
    if (component.componentType().overridesOnEnable()) {
        Invoke([&component] { component.OnEnable(); });
    }
}

void World::Disable(Component& component) {
    component.enableCalled_ = false;
    if (Behaviour* behaviour = detail::AsBehaviour(component)) {
        RemoveFromRunLists(*behaviour);
    }
    if (component.componentType().overridesOnDisable()) {
        Invoke([&component] { component.OnDisable(); });
    }
}

void World::AddToRunLists(Behaviour& behaviour) {
    updateList_.Add(behaviour);
    lateUpdateList_.Add(behaviour);
    guiList_.Add(behaviour);
}

void World::RemoveFromRunLists(Behaviour& behaviour) {
    updateList_.Remove(behaviour);
    lateUpdateList_.Remove(behaviour);
    guiList_.Remove(behaviour);
}

void World::RunStarts() {
    std::vector<Handle<Behaviour>> queue = std::move(startQueue_);
    startQueue_.clear();
    std::erase_if(queue, [](const Handle<Behaviour>& behaviour) { return !behaviour; });
    std::stable_sort(queue.begin(), queue.end(),
                     [](const Handle<Behaviour>& a, const Handle<Behaviour>& b) {
                         return detail::WakesBefore(a.Get(), b.Get());
                     });
    for (const Handle<Behaviour>& handle : queue) {
        Behaviour* behaviour = handle.Get();
        if (!behaviour) {
            continue;
        }
        behaviour->inStartQueue_ = false;
        if (!behaviour->enableCalled_ || behaviour->started_) {
            continue;
        }
        behaviour->started_ = true;
        behaviour->Start();
        if (behaviour->enableCalled_) {
            AddToRunLists(*behaviour);
        }
    }
}

}  // namespace engine
