/*
 * Checks the parent links and references of a scene description that has been read in full, and
 * fills in where the references lead. Check walks the hierarchy of the scene and of each template
 * first, then the field values; CheckValue descends into lists and records until it reaches a
 * Reference, which goes to Resolve. Resolve writes the object and component index into the
 * description itself. The first problem throws and ends the check.
 */
#include "engine/data/reference_checker.h"

#include <cstddef>
#include <string>
#include <utility>
#include <variant>

#include "engine/data/field_value.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/component_type.h"
#include "engine/scene/field_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// Messages name a target by the name files use for it where it has one.
std::string TargetName(const FieldType& type) {
    // A linear search, run only while an error message is being put together. A type that is not
    // registered falls back to its own name.
    for (const auto& [name, componentType] : ComponentRegistry::Instance().types()) {
        if (componentType->type() == type.targetType) {
            return "reference to " + name;
        }
    }
    return type.name;
}

// Also true when both are the same type. Types are compared by address, so this relies on each
// type having a single ComponentType object.
bool IsA(const ComponentType& candidate, const ComponentType& type) {
    for (const ComponentType* step = &candidate; step; step = step->base()) {
        if (step == &type) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ReferenceChecker::Check() {
    CheckHierarchy(description_.scene);
    for (const auto& [file, table] : description_.templates) {
        CheckHierarchy(table);
    }
    for (ObjectRecipe& object : description_.scene.objects) {
        for (ComponentRecipe& component : object.components) {
            for (FieldAssignment& assignment : component.fields) {
                CheckValue(assignment.value, description_.scene);
            }
        }
    }
    // References in a template are looked up among that template's own objects, so the same id can
    // stand for one object in the scene and another in a prefab.
    for (auto& [file, table] : description_.templates) {
        for (ObjectRecipe& object : table.objects) {
            for (ComponentRecipe& component : object.components) {
                for (FieldAssignment& assignment : component.fields) {
                    CheckValue(assignment.value, table);
                }
            }
        }
    }
}

void ReferenceChecker::CheckHierarchy(const ObjectTable& table) {
    for (const ObjectRecipe& object : table.objects) {
        const SceneFileLocation where{object.file, object.label, {}, "parent"};
        const ObjectRecipe* step = &object;
        for (std::size_t depth = 0; !step->parent.empty(); ++depth) {
            const ObjectRecipe* parent = table.Find(step->parent);
            if (!parent) {
                SceneFileError::Throw({step->file, step->label, {}, "parent"},
                                      "expected the id of an object in this file, found \"" +
                                          step->parent + "\", which no object has");
            }
            // Coming back to the starting object catches a loop it is part of. The depth limit
            // catches a loop above it: if A's parent is B, and B and C are each other's parent,
            // the walk from A never meets A again and would not end.
            if (parent == &object || depth > table.objects.size()) {
                SceneFileError::Throw(
                    where,
                    "expected a parent that is not the object itself or below it, "
                    "found \"" +
                        object.parent + "\"");
            }
            step = parent;
        }
    }
}

// Recurses so that a reference inside a list of records is found too; values of other kinds are
// left as they are.
void ReferenceChecker::CheckValue(FieldValue& value, const ObjectTable& table) {
    if (auto* reference = std::get_if<Reference>(&value.data)) {
        Resolve(*reference, table);
    } else if (auto* list = std::get_if<FieldList>(&value.data)) {
        for (FieldValue& element : *list) {
            CheckValue(element, table);
        }
    } else if (auto* record = std::get_if<FieldRecord>(&value.data)) {
        for (FieldAssignment& assignment : *record) {
            CheckValue(assignment.value, table);
        }
    }
}

void ReferenceChecker::Resolve(Reference& reference, const ObjectTable& ownTable) {
    const ObjectTable* table = &ownTable;
    if (!reference.asset.empty()) {
        // A reference to an asset means the first object of that prefab's template. The template
        // must already be in the description, or at() throws, and must hold at least one object
        // for front().
        table = &description_.templates.at(reference.asset);
        reference.id = table->objects.front().id;
    }
    const auto found = table->indexById.find(reference.id);
    if (found == table->indexById.end()) {
        SceneFileError::Throw(reference.where,
                              "expected the id of an object in this file, found \"" + reference.id +
                                  "\", which no object has");
    }
    // This is a position in the table's object list, so the list must keep its order from here on.
    reference.objectIndex = found->second;
    const ObjectRecipe& object = table->objects[found->second];
    const FieldType& type = *reference.type;
    if (!reference.component &&
        (type.targetType == typeid(SceneObject) || type.targetType == typeid(Object))) {
        reference.componentIndex = Reference::kSceneObject;
        return;
    }
    // The transform comes last so a field that takes any component gets the
    // first one the file lists.
    bool sawType = false;
    for (std::size_t step = 1; step <= object.components.size() + 1; ++step) {
        // With two components, steps 1, 2 and 3 give i = 1, 2 and 0: components[0], components[1],
        // then the transform. The stored componentIndex follows the same numbering, 0 for the
        // transform and n for components[n - 1].
        const std::size_t i = step % (object.components.size() + 1);
        const ComponentType& candidate =
            i == 0 ? ComponentType::Of<Transform>() : *object.components[i - 1].type;
        if (reference.component && !IsA(candidate, *reference.component)) {
            continue;
        }
        // Set before the acceptance test, so the errors after the loop can tell a named component
        // the object lacks from one it has but the field refuses.
        sawType = true;
        // The field's test needs a component instance, and the scene's own are not built yet, so a
        // sample stands for the type. A type without a sample counts as not accepted.
        const Component* sample = samples_.Of(candidate);
        if (sample && type.accepts(*sample)) {
            reference.componentIndex = static_cast<int>(i);
            return;
        }
    }
    if (reference.component && !sawType) {
        SceneFileError::Throw(reference.where, "expected a reference to a component of \"" +
                                                   object.id + "\", found no " +
                                                   reference.component->name() + " on it");
    }
    if (reference.component) {
        SceneFileError::Throw(reference.where, "expected a " + TargetName(type) + ", found \"" +
                                                   object.id + "\" component " +
                                                   reference.component->name() +
                                                   ", which is not one");
    }
    SceneFileError::Throw(reference.where, "expected a " + TargetName(type) + ", found \"" +
                                               object.id + "\", which has no such component");
}

}  // namespace engine
