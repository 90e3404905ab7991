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

}  // namespace engine
