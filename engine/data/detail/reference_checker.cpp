/*
 * Verifies a fully read scene description and writes into each reference the position of what it
 * points at. Check tests the parent links of the scene and of every template first, then required
 * references, and resolves references last, stopping at the first error by throwing. Resolve
 * leaves an object index and a component index in the reference itself. Both count positions in
 * the recipe tables, so the tables must keep their order from here until SceneBuilder has used the
 * indices on the objects it made from them.
 */
#include "engine/data/detail/reference_checker.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <variant>

#include "engine/data/detail/field_value.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/component_type.h"
#include "engine/scene/field.h"
#include "engine/scene/field_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

// Messages name a target by the name files use for it where it has one.
std::string TargetName(const FieldType& type) {
    // The registry is searched by C++ type because a field type knows only its target type, not
    // the name files use. A type that is not registered falls through to the field type's own
    // name.
    for (const auto& [name, componentType] : ComponentRegistry::Instance().types()) {
        if (componentType->type() == type.targetType) {
            return "reference to " + name;
        }
    }
    return type.name;
}

// The result points into the record type itself, so the loop must bind by reference: a copy would
// leave dangling pointers, and CheckRequired matches assignments to fields by address.
std::vector<const Field*> FieldsOf(const FieldType& record) {
    std::vector<const Field*> fields;
    for (const Field& field : record.fields) {
        fields.push_back(&field);
    }
    return fields;
}

// A type counts as its own base, and the walk ends at the type whose base is null. Types are
// compared by address, which relies on each having a single ComponentType object.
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
    CheckRequired(description_.scene);
    for (const auto& [file, table] : description_.templates) {
        CheckRequired(table);
    }
    // From here on the loops are not const, since resolving writes into the references. Each value
    // goes with the table that holds it because ids are local to a table: "door" in the scene and
    // "door" in a template are different objects.
    for (ObjectRecipe& object : description_.scene.objects) {
        for (ComponentRecipe& component : object.components) {
            for (FieldAssignment& assignment : component.fields) {
                CheckValue(assignment.value, description_.scene);
            }
        }
    }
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

// Throws for a parent id missing from the table and for a loop of parents. An object whose parent
// is empty is a root, and a table may have several.
void ReferenceChecker::CheckHierarchy(const ObjectTable& table) {
    // Each object's chain of ancestors is walked only up to the first object
    // already known to lead to a root, so a deep hierarchy is checked in one
    // pass instead of once per object below each level.
    enum class State : unsigned char { Unknown, OnPath, LeadsToRoot };
    std::vector<State> states(table.objects.size(), State::Unknown);
    std::vector<std::size_t> path;
    for (std::size_t start = 0; start < table.objects.size(); ++start) {
        path.clear();
        // The walk ends at a root or at an object an earlier walk has cleared. With a below b
        // below root c, starting at a visits all three; starting at b or c afterwards visits
        // nothing and leaves the path empty.
        for (std::size_t step = start; states[step] == State::Unknown;) {
            states[step] = State::OnPath;
            path.push_back(step);
            const ObjectRecipe& object = table.objects[step];
            if (object.parent.empty()) {
                break;
            }
            const auto parent = table.indexById.find(object.parent);
            if (parent == table.indexById.end()) {
                SceneFileError::Throw({object.file, object.label, {}, "parent"},
                                      "expected the id of an object in this file, found \"" +
                                          object.parent + "\", which no object has");
            }
            // Every earlier walk marked its whole path LeadsToRoot, so OnPath can only mean an
            // object met during this walk, and meeting it again closes a loop. An object that is
            // its own parent is caught here on its first step.
            if (states[parent->second] == State::OnPath) {
                const ObjectRecipe& first = table.objects[start];
                SceneFileError::Throw({first.file, first.label, {}, "parent"},
                                      "expected a parent that is not the object itself or below "
                                      "it, found \"" +
                                          first.parent + "\"");
            }
            step = parent->second;
        }
        for (const std::size_t member : path) {
            states[member] = State::LeadsToRoot;
        }
    }
}

void ReferenceChecker::CheckRequired(const ObjectTable& table) {
    for (const ObjectRecipe& object : table.objects) {
        for (const ComponentRecipe& component : object.components) {
            // The type's full field list is needed, not just the assignments, because a required
            // field that the file never mentions has no assignment to find. The fields are listed
            // with the help of a sample, whose values are ignored.
            std::vector<const Field*> fields;
            component.type->ForEachField(
                *samples_.Of(*component.type),
                [&fields](const Field& field, void*) { fields.push_back(&field); });
            CheckRequired(component.fields, fields, component.where);
        }
    }
}

// Calls itself for records inside fields and lists, extending the path in `where` on the way down,
// so that an error names the exact place.
void ReferenceChecker::CheckRequired(const FieldRecord& record,
                                     const std::vector<const Field*>& fields,
                                     const SceneFileLocation& where) {
    for (const Field* field : fields) {
        const auto given =
            std::find_if(record.begin(), record.end(),
                         [field](const FieldAssignment& a) { return a.field == field; });
        // The path grows from a copy, so sibling fields start from the same prefix. A field
        // "target" in the third element of "slots" becomes "slots[2].target"; at the top level no
        // dot is put in front.
        SceneFileLocation fieldWhere = where;
        fieldWhere.field += (where.field.empty() ? "" : ".") + field->name;
        const FieldType& type = *field->type;
        // Only references are enforced here. Leaving one out and writing null both fail, and the
        // message tells them apart as "none" and "null".
        if (field->required && type.kind == FieldKind::Reference &&
            (given == record.end() || std::holds_alternative<std::monostate>(given->value.data))) {
            SceneFileError::Throw(fieldWhere, "expected a " + TargetName(type) + ", found " +
                                                  (given == record.end() ? "none" : "null"));
        }
        if (given == record.end()) {
            continue;
        }
        if (const auto* nested = std::get_if<FieldRecord>(&given->value.data)) {
            CheckRequired(*nested, FieldsOf(type), fieldWhere);
        }
        const auto* list = std::get_if<FieldList>(&given->value.data);
        // When the value is not a list the pointer is null and the loop does not run. An empty
        // list passes even if the field is required, since the requirement applies to each element
        // present.
        for (std::size_t i = 0; list && i < list->size(); ++i) {
            const FieldValue& element = (*list)[i];
            SceneFileLocation elementWhere = fieldWhere;
            elementWhere.field += "[" + std::to_string(i) + "]";
            if (field->required && std::holds_alternative<std::monostate>(element.data)) {
                SceneFileError::Throw(elementWhere,
                                      "expected a " + TargetName(*type.element) + ", found null");
            }
            if (const auto* nested = std::get_if<FieldRecord>(&element.data)) {
                CheckRequired(*nested, FieldsOf(*type.element), elementWhere);
            }
        }
    }
}

// Descends through lists and records to the references inside them. Any other value, including a
// null reference, is left as it is.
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
    // A reference to an asset always means the root of that prefab, which is the first object of
    // its table. The id is filled in so that the lookup and the messages below work the same for
    // both kinds. The asset must already have a table, or at() throws.
    if (!reference.asset.empty()) {
        table = &description_.templates.at(reference.asset);
        reference.id = table->objects.front().id;
    }
    const auto found = table->indexById.find(reference.id);
    if (found == table->indexById.end()) {
        SceneFileError::Throw(reference.where,
                              "expected the id of an object in this file, found \"" + reference.id +
                                  "\", which no object has");
    }
    reference.objectIndex = found->second;
    const ObjectRecipe& object = table->objects[found->second];
    const FieldType& type = *reference.type;
    // A field that takes an object gets the object itself, unless the file names a component on
    // it. In that case the search below decides.
    if (!reference.component &&
        (type.targetType == typeid(SceneObject) || type.targetType == typeid(Object))) {
        reference.componentIndex = Reference::kSceneObject;
        return;
    }
    // The transform comes last so a field that takes any component gets the
    // first one the file lists.
    bool sawType = false;
    // Index 0 stands for the transform and index i for the file's component i - 1, matching the
    // component order SceneBuilder expects. With two components the modulo turns steps 1, 2, 3
    // into indices 1, 2, 0; with none, only the transform is tried.
    for (std::size_t step = 1; step <= object.components.size() + 1; ++step) {
        const std::size_t i = step % (object.components.size() + 1);
        const ComponentType& candidate =
            i == 0 ? ComponentType::Of<Transform>() : *object.components[i - 1].type;
        // A component named in the file also matches types derived from it, so naming a base type
        // finds the first derived component the field accepts.
        if (reference.component && !IsA(candidate, *reference.component)) {
            continue;
        }
        // Remembers that a candidate of the named type was there even if the field refuses it,
        // which separates the two errors for a named component below.
        sawType = true;
        const Component* sample = samples_.Of(candidate);
        // Acceptance is asked of a sample because the real component does not exist yet. A type
        // without a sample can never match.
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
