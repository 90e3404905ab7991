#pragma once

#include <string>
#include <utility>

#include "engine/scene/behaviour_callbacks.h"
#include "engine/scene/component_descriptor.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/component_type.h"

namespace engine {

// Registers component class T under `name`, so scene files and the component
// factory can name it. Called from the class's own Register(), which its
// module's registration function calls; a second call for a registered class
// does nothing, so programs and test fixtures may register a module more than
// once.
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
