#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/scene/field.h"
#include "engine/scene/operation.h"

namespace engine {

class Behaviour;
class Component;

namespace detail {

// Looks OnEnable and OnDisable up as seen from a class derived from T, so
// protected overrides are visible; still declared by Component means T never
// overrode it. A private override cannot be named from here and counts as
// one, and so does every callback of a final class, which cannot be probed.
template <class T>
struct LifecycleProbe : T {
    static constexpr bool OverridesOnEnable() {
        if constexpr (requires { &LifecycleProbe::OnEnable; }) {
            return !std::is_same_v<decltype(&LifecycleProbe::OnEnable), void (Component::*)()>;
        } else {
            return true;
        }
    }
    static constexpr bool OverridesOnDisable() {
        if constexpr (requires { &LifecycleProbe::OnDisable; }) {
            return !std::is_same_v<decltype(&LifecycleProbe::OnDisable), void (Component::*)()>;
        } else {
            return true;
        }
    }
};

template <class T>
constexpr bool OverridesOnEnable() {
    if constexpr (std::is_final_v<T>) {
        return true;
    } else {
        return LifecycleProbe<T>::OverridesOnEnable();
    }
}

template <class T>
constexpr bool OverridesOnDisable() {
    if constexpr (std::is_final_v<T>) {
        return true;
    } else {
        return LifecycleProbe<T>::OverridesOnDisable();
    }
}

}  // namespace detail

// What the engine knows about one component class: the name it is registered
// under, how to make and copy one, and the fields and operations it declares.
// Every class has one, registered or not; ComponentType::Of<T>() finds it
// without a lookup.
class ComponentType {
public:
    // A field located inside a component.
    struct FieldSlot {
        const Field* field = nullptr;
        void* address = nullptr;
    };
    // An operation ready to call on a component.
    struct BoundOperation {
        const Operation* operation = nullptr;
        void* owner = nullptr;
    };

    template <class T>
    static ComponentType& Of();

    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    // The registered name; unregistered classes go by their C++ name.
    const std::string& name() const { return name_; }
    bool registered() const { return registered_; }
    std::type_index type() const { return type_; }
    const ComponentType* base() const { return base_; }
    // Whether the class derives from Behaviour: known here so activation,
    // which asks for every component it touches, needs no dynamic_cast.
    bool isBehaviour() const { return isBehaviour_; }
    // Whether the class has an OnEnable or OnDisable of its own, so pooled
    // objects switched on and off often skip the empty calls.
    bool overridesOnEnable() const { return overridesOnEnable_; }
    bool overridesOnDisable() const { return overridesOnDisable_; }
    // Whether a scene holds at most one component of the class, as a class
    // declaring `static constexpr bool kOnePerScene = true` says: a manager
    // that destroys the whole scene object of any second copy it meets, and
    // with it what other components point at. Scene files holding a second
    // are refused.
    bool onePerScene() const { return onePerScene_; }

    // A new component with the declared defaults applied, or nullptr when the
    // class cannot be made without arguments.
    std::unique_ptr<Component> Create() const;
    // A copy of `original`, or nullptr when the class cannot be copied.
    std::unique_ptr<Component> Clone(const Component& original) const;

    // The fields this class declares itself; base() declares the others.
    const std::vector<Field>& fields() const { return fields_; }
    // Visits every declared field of `component`, those of base types first.
    void ForEachField(Component& component,
                      const std::function<void(const Field&, void* address)>& visit) const;
    FieldSlot FindField(Component& component, std::string_view fieldName) const;
    BoundOperation FindOperation(Component& component, std::string_view operationName) const;
    void ApplyDefaults(Component& component) const;

    // Registration, through RegisterComponent.
    void Register(std::string name);
    void SetBase(const ComponentType& base) { base_ = &base; }
    void AddField(Field field) { fields_.push_back(std::move(field)); }
    // The field added last, for marks that follow its declaration.
    Field& lastField() { return fields_.back(); }
    void AddOperation(Operation operation) { operations_.push_back(std::move(operation)); }

    // The per-frame callbacks the class defines, a BehaviourCallback mask;
    // every one until the class is first added or registered.
    std::uint8_t behaviourCallbacks() const { return behaviourCallbacks_; }
    void SetBehaviourCallbacks(std::uint8_t mask) { behaviourCallbacks_ = mask; }

private:
    using CreateFunction = std::unique_ptr<Component> (*)();
    using CloneFunction = std::unique_ptr<Component> (*)(const Component&);
    using SelfFunction = void* (*)(Component&);

    struct Traits {
        bool isBehaviour;
        bool overridesOnEnable;
        bool overridesOnDisable;
        bool onePerScene;
    };

    ComponentType(const std::type_info& type, CreateFunction create, CloneFunction clone,
                  SelfFunction self, Traits traits);
    std::unique_ptr<Component> Adopt(std::unique_ptr<Component> component) const;

    std::type_index type_;
    std::string name_;
    bool registered_ = false;
    CreateFunction create_;
    CloneFunction clone_;
    // Turns a component of this class into a pointer to this class, the
    // owner its fields and operations expect.
    SelfFunction self_;
    const ComponentType* base_ = nullptr;
    bool isBehaviour_;
    bool overridesOnEnable_;
    bool overridesOnDisable_;
    bool onePerScene_;
    std::vector<Field> fields_;
    std::vector<Operation> operations_;
    std::uint8_t behaviourCallbacks_ = 0xFF;
};

template <class T>
ComponentType& ComponentType::Of() {
    static_assert(std::is_base_of_v<Component, T>, "Component types derive from Component");
    CreateFunction create = nullptr;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    CloneFunction clone = nullptr;
    if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
        clone = [](const Component& original) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(original));
        };
    }
    static ComponentType type(
        typeid(T), create, clone,
        [](Component& component) -> void* {
        return static_cast<T*>(&component); },
        Traits{.isBehaviour = std::is_base_of_v<Behaviour, T>,
               .overridesOnEnable = detail::OverridesOnEnable<T>(),
               .overridesOnDisable = detail::OverridesOnDisable<T>(),
               .onePerScene = requires { requires T::kOnePerScene;
}
}  // namespace engine
);
return type;
}

}  // namespace engine
