/*
 * Refuses a description in which one object table holds two components of a type limited to one
 * per scene. The scene and each template are counted apart, so one copy in the scene and one in a
 * template pass together.
 */
#include "engine/data/detail/single_copy_checker.h"

#include <map>

#include "engine/data/scene_file_error.h"
#include "engine/platform/quoted_text.h"
#include "engine/scene/component_type.h"

namespace engine {

void SingleCopyChecker::Check(const SceneDescription& description) {
    CheckTable(description.scene);
    for (const auto& [file, table] : description.templates) {
        CheckTable(table);
    }
}

void SingleCopyChecker::CheckTable(const ObjectTable& table) {
    std::map<const ComponentType*, const ObjectRecipe*> first;
    for (const ObjectRecipe& object : table.objects) {
        for (const ComponentRecipe& component : object.components) {
            if (!component.type->onePerScene()) {
                continue;
            }
            // When the type is already present, emplace leaves the entry alone, so seen still
            // gives the first object for the message. Two copies on one object count as well.
            const auto [seen, added] = first.emplace(component.type, &object);
            if (!added) {
                SceneFileError::Throw(component.where,
                                      "expected one " + component.type->name() +
                                          " in a scene, found a second: the first is on object " +
                                          QuotedText::Quote(seen->second->label));
            }
        }
    }
}

}  // namespace engine
