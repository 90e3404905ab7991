#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

// A call that scene data sets up: a bindable operation, by name, of a
// component. Buttons and UI element animation events hold lists of them.
struct BoundCall {
    static void Register();

    Handle<Component> target;
    std::string operation;

    // Calls every entry in order. A destroyed target is skipped; an unknown
    // operation, or one that needs an argument, is logged as an error.
    static void InvokeAll(const std::vector<BoundCall>& calls);
};

}  // namespace engine
