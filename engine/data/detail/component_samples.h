#pragma once

#include <map>
#include <memory>

#include "engine/scene/component.h"

namespace engine {

class ComponentType;

// One default-made component of each type a load meets, never attached to a
// scene object. Reading a file asks a type about its declared fields and
// whether a reference field accepts it without building anything in the
// world; the samples answer both. They live only as long as the load.
class ComponentSamples {
public:
    ComponentSamples() = default;
    ComponentSamples(const ComponentSamples&) = delete;
    ComponentSamples& operator=(const ComponentSamples&) = delete;

    // nullptr when the type cannot be made without arguments.
    Component* Of(const ComponentType& type);

private:
    std::map<const ComponentType*, std::unique_ptr<Component>> samples_;
};

}  // namespace engine
