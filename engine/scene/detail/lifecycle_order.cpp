/*
 * Sorts components for waking and flattens an object tree into a list, leaving the scene
 * untouched.
 */
#include "engine/scene/detail/lifecycle_order.h"

#include <cstddef>

#include "engine/scene/behaviour.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine::detail {

bool WakesBefore(const Component* a, const Component* b) {
    const int orderA = a->ExecutionOrder();
    const int orderB = b->ExecutionOrder();
    return orderA != orderB ? orderA < orderB : a->GetInstanceID() < b->GetInstanceID();
}

std::vector<SceneObject*> Subtree(SceneObject& root) {
    std::vector<SceneObject*> objects{&root};
    // The list doubles as the work queue: a root with children A and B, where A has child C, gives
    // root, A, B, C. Indexing survives the reallocation that push_back may cause.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Transform& transform = *objects[i]->transform();
        for (int child = 0; child < transform.childCount(); ++child) {
            objects.push_back(transform.GetChild(child)->sceneObject());
        }
    }
    return objects;
}

}  // namespace engine::detail
