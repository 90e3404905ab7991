#pragma once

#include <functional>
#include <string>

namespace engine {

struct FieldType;

// A public operation a component type makes callable by name: for scene
// buttons, animation events and named messages. It takes no argument or one.
struct Operation {
    std::string name;
    // The argument's type, or nullptr for an operation without one.
    const FieldType* argument = nullptr;
    // `owner` points at the declaring type; `argument` at a value of the
    // argument's type, or is nullptr.
    std::function<void(void* owner, const void* argument)> invoke;
};

}  // namespace engine
