#pragma once

#include "engine/data/component_samples.h"
#include "engine/data/scene_description.h"

namespace engine {

struct FieldValue;
struct Reference;

// The last checks of a load, once every file is read: each parent exists and
// no object is its own ancestor, and each reference names an existing object
// with something the field accepts. Resolved references learn what they point
// at, so building cannot fail. Throws SceneFileError.
class ReferenceChecker {
public:
    ReferenceChecker(SceneDescription& description, ComponentSamples& samples)
        : description_(description), samples_(samples) {}

    void Check();

private:
    void CheckHierarchy(const ObjectTable& table);
    void CheckValue(FieldValue& value, const ObjectTable& table);
    void Resolve(Reference& reference, const ObjectTable& table);

    SceneDescription& description_;
    ComponentSamples& samples_;
};

}  // namespace engine
