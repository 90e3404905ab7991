#pragma once

#include <string>
#include <utility>

#include "engine/scene/behaviour_callbacks.h"
#include "engine/scene/component_descriptor.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/component_type.h"

namespace engine {

// Registers component class T under `name` when the program starts, so scene
// files and the component factory can name it. Kept in the class's own
// source file:
//
//   const engine::ComponentRegistration<Enemy> kEnemyType("Enemy", [](auto& type) {
//       type.Field("speed", &Enemy::speed, 2.0f);
//   });
template <class T>
class ComponentRegistration {
public:
    explicit ComponentRegistration(std::string name) {
        ComponentType& type = ComponentType::Of<T>();
        type.Register(std::move(name));
        type.SetBehaviourCallbacks(BehaviourCallbacksOf<T>());
        ComponentRegistry::Instance().Add(type);
    }

    template <class Describe>
    ComponentRegistration(std::string name, Describe describe)
        : ComponentRegistration(std::move(name)) {
        ComponentDescriptor<T> descriptor(ComponentType::Of<T>());
        describe(descriptor);
    }
};

// Registers component class T under `name`. Called from its module's
// registration function; a second call for a registered class does nothing,
// so programs and test fixtures may register a module more than once.
//
//   void Enemy::Register() {
//       engine::RegisterComponent<Enemy>("Enemy", [](auto& type) {
//           type.Field("speed", &Enemy::speed, 2.0f);
//       });
//   }
template <class T, class Describe>
void RegisterComponent(std::string name, Describe describe) {
    ComponentType& type = ComponentType::Of<T>();
    if (type.registered()) {
        return;
    }
    type.Register(std::move(name));
    type.SetBehaviourCallbacks(BehaviourCallbacksOf<T>());
    ComponentRegistry::Instance().Add(type);
    ComponentDescriptor<T> descriptor(type);
    describe(descriptor);
}

template <class T>
void RegisterComponent(std::string name) {
    RegisterComponent<T>(std::move(name), [](auto&) {});
}

}  // namespace engine
