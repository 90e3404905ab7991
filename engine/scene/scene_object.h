#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/behaviour_callbacks.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/field_type_of.h"
#include "engine/scene/object.h"
#include "engine/scene/send_message_options.h"

namespace engine {

class Transform;
class World;

// Which set of objects a scene object belongs to. Loading a scene replaces
// the objects of the active scene; persistent ones survive; templates are
// never part of any scene: they are copied with Instantiate.
enum class SceneMembership { ActiveScene, Persistent, Template };

// A thing in the scene: a name, a tag, a layer, an active flag, a transform
// and components, all owned by it. Scene objects are owned by their world.
class SceneObject final : public Object {
public:
    static constexpr int kLayerCount = 32;

    // A new active object at the origin of the active scene of the current
    // world.
    static SceneObject* Create(std::string name = "New Object");
    // A new template object: never woken, never found, only copied.
    static SceneObject* CreateTemplate(std::string name);

    ~SceneObject() override;

    World& world() const { return *world_; }
    Transform* transform() const { return transform_; }
    SceneMembership membership() const { return membership_; }
    bool isTemplate() const { return membership_ == SceneMembership::Template; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Layers outside 0..31 are refused with an error.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    // Active itself and in every parent, and part of a scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Active itself and in every parent, whether or not in a scene: what the
    // child searches of a template go by.
    bool ActiveInTree() const;
    // True from the moment Destroy is called on it or a parent.
    bool IsBeingDestroyed() const { return destroyed_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // The component factory: a new component of a registered type, with its
    // declared defaults. Unknown names log an error and give nullptr.
    Component* AddComponent(std::string_view typeName);
    Component* AddComponent(const ComponentType& type);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object and its descendants in hierarchy order (depth first,
    // children in order). Without `includeInactive` only objects active in
    // the tree are searched.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object and its parents, nearest first.
    template <class T>
    T* GetComponentInParent() const;
    // Live components in order; the transform is the first.
    std::vector<Component*> components() const;

    // Calls the operation registered under `operation` on every component of
    // this object (SendMessage) or of it and its active descendants
    // (BroadcastMessage), if the object is active. A message nobody answers is
    // an error unless the options say otherwise.
    void SendMessage(std::string_view operation,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    template <class A>
    void SendMessage(std::string_view operation, const A& argument,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const {
        Deliver(operation, &argument, &FieldTypeOf<A>(), options, false);
    }
    void BroadcastMessage(std::string_view operation,
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    template <class A>
    void BroadcastMessage(std::string_view operation, const A& argument,
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const {
        Deliver(operation, &argument, &FieldTypeOf<A>(), options, true);
    }

protected:
    void RequestDestroy(bool immediate) override;

private:
    friend class ObjectCopier;
    friend class World;

    SceneObject(World& world, std::string name, SceneMembership membership);
    Component* Attach(std::unique_ptr<Component> component, bool applyDefaults);
    void Deliver(std::string_view operation, const void* argument, const FieldType* argumentType,
                 SendMessageOptions options, bool broadcast) const;
    bool DeliverHere(std::string_view operation, const void* argument,
                     const FieldType* argumentType) const;
    // This object and its descendants in hierarchy order, skipping those not
    // active in the tree unless `includeInactive`, and destroyed ones.
    std::vector<const SceneObject*> Tree(bool includeInactive) const;
    const SceneObject* parentObject() const;

    World* world_;
    Transform* transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool hasDeadComponents_ = false;
    SceneMembership membership_;
};

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "Only components can be added");
    static_assert(!std::is_same_v<T, Transform>, "Every scene object has its transform already");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    ComponentType& type = ComponentType::Of<T>();
    type.SetBehaviourCallbacks(BehaviourCallbacksOf<T>());
    static_cast<Component&>(*component).type_ = &type;
    return static_cast<T*>(Attach(std::move(component), sizeof...(Args) == 0));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components_) {
        if (!component->destroyed_) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (!component->destroyed_) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
    }
    return found;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    for (const SceneObject* object : Tree(includeInactive)) {
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    for (const SceneObject* object : Tree(includeInactive)) {
        for (T* match : object->GetComponents<T>()) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* object = this; object; object = object->parentObject()) {
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return sceneObject_->GetComponent<T>();
}

template <class T>
std::vector<T*> Component::GetComponents() const {
    return sceneObject_->GetComponents<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return sceneObject_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return sceneObject_->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent() const {
    return sceneObject_->GetComponentInParent<T>();
}

template <class A>
void Component::SendMessage(std::string_view operation, const A& argument,
                            SendMessageOptions options) const {
    sceneObject_->SendMessage(operation, argument, options);
}

template <class A>
void Component::BroadcastMessage(std::string_view operation, const A& argument,
                                 SendMessageOptions options) const {
    sceneObject_->BroadcastMessage(operation, argument, options);
}

}  // namespace engine

// Scene objects and their transforms are used together everywhere.
#include "engine/scene/transform.h"
