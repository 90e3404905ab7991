/*
 * Keeps one process-wide table from names to component types, holding plain pointers to types that
 * live elsewhere.
 */
#include "engine/scene/component_registry.h"

#include "engine/platform/log.h"
#include "engine/scene/component_type.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::Add(ComponentType& type) {
    const auto [entry, added] = types_.emplace(type.name(), &type);
    // The first type keeps a contested name, while adding the same type again finds its own
    // pointer and succeeds.
    if (!added && entry->second != &type) {
        Log::Error("Component type name '" + type.name() + "' is registered by two types");
        return false;
    }
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto entry = types_.find(name);
    return entry == types_.end() ? nullptr : entry->second;
}

}  // namespace engine
