#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/field_type.h"
#include "engine/scene/object.h"
#include "engine/scene/send_message_options.h"

namespace engine {

class ComponentType;
class SceneObject;
class Transform;
class World;

// A part of a scene object. Components are owned by their scene object and
// are copied, with their declared fields, when the object is instantiated.
//
// Every component hears about its own life through the same callbacks as a
// behaviour: Awake the first time its object is active, OnEnable and OnDisable
// as it starts and stops being enabled on an active object, OnDestroy when it
// goes. Colliders, renderers and other parts that register with a subsystem
// override these.
class Component : public Object {
public:
    SceneObject* sceneObject() const { return sceneObject_; }
    Transform* transform() const;
    // A component is named after its scene object.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    // Enabled, on a scene object that is active in the hierarchy, and alive.
    bool isActiveAndEnabled() const;
    // True from the moment Destroy is called on it or its scene object.
    bool IsBeingDestroyed() const { return destroyed_; }

    // Execution order of this component's type: lower runs first, then
    // creation order decides. Applies to wake, first-frame, every-frame,
    // after-movement and GUI callbacks.
    virtual int ExecutionOrder() const { return 0; }

    const ComponentType& componentType() const { return *type_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    void SendMessage(std::string_view operation,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    template <class A>
    void SendMessage(std::string_view operation, const A& argument,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    void BroadcastMessage(std::string_view operation,
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;
    template <class A>
    void BroadcastMessage(std::string_view operation, const A& argument,
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

protected:
    Component() = default;
    // Copies what the type declares; the copy belongs to no object yet.
    Component(const Component& other);

    // Components that can be switched off (behaviours, colliders, renderers)
    // make this public.
    void SetEnabled(bool enabled);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    void RequestDestroy(bool immediate) override;

private:
    friend class ComponentType;
    friend class SceneObject;
    friend class World;

    SceneObject* sceneObject_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool destroyed_ = false;
    // Created inside a spawn scope: wakes when the scope closes.
    bool wakeDeferred_ = false;
};

}  // namespace engine

// The template members above need the complete scene object.
#include "engine/scene/scene_object.h"
