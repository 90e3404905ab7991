#pragma once

#include <vector>

#include "engine/data/detail/component_samples.h"
#include "engine/data/detail/field_value.h"
#include "engine/data/detail/scene_description.h"

namespace engine {

struct Field;

// The last checks of a load, once every file is read: each parent exists and
// no object is its own ancestor, each reference names an existing object
// with something the field accepts, and every required reference is set,
// after prefab overrides. Resolved references learn what they point
// at, so building cannot fail. Throws SceneFileError.
class ReferenceChecker {
public:
    ReferenceChecker(SceneDescription& description, ComponentSamples& samples)
        : description_(description), samples_(samples) {}

    void Check();

private:
    void CheckHierarchy(const ObjectTable& table);
    void CheckRequired(const ObjectTable& table);
    void CheckRequired(const FieldRecord& record, const std::vector<const Field*>& fields,
                       const SceneFileLocation& where);
    void CheckValue(FieldValue& value, const ObjectTable& table);
    void Resolve(Reference& reference, const ObjectTable& table);

    SceneDescription& description_;
    ComponentSamples& samples_;
};

}  // namespace engine
