#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/data/scene_file_error.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

class ComponentType;
struct Field;
struct FieldType;
struct FieldValue;
struct FieldAssignment;

// A reference written in a file, checked before anything is built: to an
// object of the same file (after prefab instances are expanded), or to the
// root of a prefab used as an asset.
struct Reference {
    // The prefab file for an asset reference; empty for one within the file.
    std::string asset;
    // The full id of the object within its file; the root's id for assets.
    std::string id;
    // The component type the file names, or nullptr.
    const ComponentType* component = nullptr;
    // The field type the reference is written to.
    const FieldType* type = nullptr;
    SceneFileLocation where;

    // Set by the reference check.
    static constexpr int kSceneObject = -1;
    std::size_t objectIndex = 0;
    // An index into the object's components (0 is its transform) or
    // kSceneObject.
    int componentIndex = kSceneObject;
};

using FieldList = std::vector<FieldValue>;
using FieldRecord = std::vector<FieldAssignment>;

// A field value read from a file and checked against the field's declared
// type. std::monostate is an empty reference; integers serve integer and
// enumeration fields, doubles number fields.
struct FieldValue {
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Vector2, Vector3, Vector4,
                 Quaternion, Color, Reference, FieldList, FieldRecord>
        data;
};

struct FieldAssignment {
    const Field* field = nullptr;
    FieldValue value;
};

}  // namespace engine
