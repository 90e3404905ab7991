/*
 * Implements scene objects: their components, active state, hierarchy walks and message delivery.
 * An object is constructed with its transform in place, and further components enter through
 * Attach, which tells the world about them. Destroyed components can still be in the list, so
 * walks check destroyed_. A message goes from Deliver, which picks the objects, to DeliverHere,
 * which finds the operation on each component and runs it through the world. Handles are collected
 * before any receiver runs, since receivers may change the scene.
 */
#include "engine/scene/scene_object.h"

#include <string>

#include "engine/platform/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_type.h"
#include "engine/scene/world.h"

namespace engine {

SceneObject* SceneObject::Create(std::string name) {
    return World::Current().CreateObject(std::move(name), SceneMembership::ActiveScene);
}

SceneObject* SceneObject::CreateTemplate(std::string name) {
    return World::Current().CreateObject(std::move(name), SceneMembership::Template);
}

SceneObject::SceneObject(World& world, std::string name, SceneMembership membership)
    : Object(std::move(name)), world_(&world), membership_(membership) {
    // Built by hand because the template AddComponent refuses a Transform, so the owner and type
    // are filled in here. Being pushed first puts it at index 0 of the components.
    auto transform = std::make_unique<Transform>();
    transform->sceneObject_ = this;
    transform->type_ = &ComponentType::Of<Transform>();
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("A layer must be between 0 and 31, not " + std::to_string(layer));
        return;
    }
    layer_ = layer;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) {
        return;
    }
    // Set before the world is told, so the world sees the new value; activeInHierarchy_ is not
    // changed here.
    activeSelf_ = active;
    world_->OnActiveChanged(*this);
}

bool SceneObject::ActiveInTree() const {
    for (const Transform* step = transform_; step; step = step->parent()) {
        if (!step->sceneObject()->activeSelf_) {
            return false;
        }
    }
    return true;
}

Component* SceneObject::AddComponent(std::string_view typeName) {
    const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
    if (!type) {
        Log::Error("Unknown component type '" + std::string(typeName) + "'");
        return nullptr;
    }
    return AddComponent(*type);
}

Component* SceneObject::AddComponent(const ComponentType& type) {
    std::unique_ptr<Component> component = type.Create();
    if (!component) {
        Log::Error("Component type '" + type.name() + "' cannot be made without arguments");
        return nullptr;
    }
    // False skips ApplyDefaults in Attach; the template AddComponent asks for it only when it gets
    // no constructor arguments.
    return Attach(std::move(component), false);
}

Component* SceneObject::Attach(std::unique_ptr<Component> component, bool applyDefaults) {
    if (destroyed_) {
        Log::Error("Cannot add a component to '" + name() + "': it is being destroyed");
        return nullptr;
    }
    // The owner is set before defaults are applied, and the world hears last, when the component
    // is already in the list. ApplyDefaults is reached through type_, so that must be set before a
    // call that wants defaults.
    component->sceneObject_ = this;
    if (applyDefaults) {
        component->type_->ApplyDefaults(*component);
    }
    Component& added = *component;
    components_.push_back(std::move(component));
    world_->OnComponentAttached(added);
    return &added;
}

std::vector<Component*> SceneObject::components() const {
    std::vector<Component*> live;
    for (const auto& component : components_) {
        if (!component->destroyed_) {
            live.push_back(component.get());
        }
    }
    return live;
}

std::vector<const SceneObject*> SceneObject::Tree(bool includeInactive) const {
    std::vector<const SceneObject*> tree;
    std::vector<const SceneObject*> pending{this};
    while (!pending.empty()) {
        const SceneObject* object = pending.back();
        pending.pop_back();
        // Skipping an object skips its whole subtree, because its children are never pushed.
        // ActiveInTree looks above the starting object too, so under an inactive parent the result
        // is empty unless includeInactive is set.
        if (object->destroyed_ || (!includeInactive && !object->ActiveInTree())) {
            continue;
        }
        tree.push_back(object);
        const auto& children = object->transform_->children_;
        // Pushed in reverse because the stack hands out the last one first: with children 1 and 2,
        // where 1 has a child 3, the order is this object, 1, 3, 2.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            pending.push_back((*child)->sceneObject());
        }
    }
    return tree;
}

const SceneObject* SceneObject::parentObject() const {
    const Transform* parent = transform_->parent();
    return parent ? parent->sceneObject() : nullptr;
}

void SceneObject::SendMessage(std::string_view operation, SendMessageOptions options) const {
    Deliver(operation, nullptr, nullptr, options, false);
}

void SceneObject::BroadcastMessage(std::string_view operation, SendMessageOptions options) const {
    Deliver(operation, nullptr, nullptr, options, true);
}

void SceneObject::Deliver(std::string_view operation, const void* argument,
                          const FieldType* argumentType, SendMessageOptions options,
                          bool broadcast) const {
    bool received = false;
    if (activeInHierarchy_ && !destroyed_) {
        if (broadcast) {
            // Receivers may change the hierarchy; the set of objects is the
            // one the message started with.
            std::vector<Handle<SceneObject>> targets;
            for (const SceneObject* object : Tree(false)) {
                targets.emplace_back(const_cast<SceneObject*>(object));
            }
            for (const Handle<SceneObject>& target : targets) {
                if (target && target->activeInHierarchy_) {
                    // The call stands before || so that it runs even after someone has answered;
                    // the other way round, delivery would stop at the first object that received
                    // the message.
                    received = target->DeliverHere(operation, argument, argumentType) || received;
                }
            }
        } else {
            received = DeliverHere(operation, argument, argumentType);
        }
    }
    if (!received && options == SendMessageOptions::RequireReceiver) {
        Log::Error(std::string(broadcast ? "BroadcastMessage " : "SendMessage ") +
                   std::string(operation) + " has no receiver!");
    }
}

bool SceneObject::DeliverHere(std::string_view operation, const void* argument,
                              const FieldType* argumentType) const {
    // Receivers may add or destroy components; the set is the one the
    // message started with.
    std::vector<Handle<Component>> receivers;
    for (const auto& component : components_) {
        receivers.emplace_back(component.get());
    }
    bool received = false;
    for (const Handle<Component>& handle : receivers) {
        Component* component = handle.Get();
        if (!component || component->destroyed_) {
            continue;
        }
        const ComponentType::BoundOperation bound =
            component->componentType().FindOperation(*component, operation);
        if (!bound.operation) {
            continue;
        }
        // Counted as received before the argument check, so a mismatch logs its own error and not
        // the no-receiver one as well.
        received = true;
        // Types are compared by address and must match exactly: int and long are both named
        // "integer" but have separate descriptions, so one is refused for the other. An operation
        // without an argument runs even if the message carries one.
        if (bound.operation->argument && bound.operation->argument != argumentType) {
            Log::Error("Operation " + std::string(operation) + " of " +
                       component->componentType().name() + " takes " +
                       bound.operation->argument->name +
                       (argumentType ? ", not " + argumentType->name : ", and none was given"));
            continue;
        }
        // The lambda captures locals by reference, so it has to run before Invoke returns.
        world_->Invoke([&] { bound.operation->invoke(bound.owner, argument); });
    }
    return received;
}

// Reached from Object::Destroy with false and from DestroyImmediate with true; the base version's
// MarkDead is not called here.
void SceneObject::RequestDestroy(bool immediate) {
    world_->DestroyObject(*this, immediate);
}

}  // namespace engine
