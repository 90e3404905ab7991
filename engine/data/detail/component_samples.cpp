/*
 * Makes a type's sample on first request and keeps it, even a null one, so Create runs once per
 * type.
 */
#include "engine/data/detail/component_samples.h"

#include "engine/scene/component_type.h"

namespace engine {

Component* ComponentSamples::Of(const ComponentType& type) {
    auto entry = samples_.find(&type);
    if (entry == samples_.end()) {
        entry = samples_.emplace(&type, type.Create()).first;
    }
    return entry->second.get();
}

}  // namespace engine
