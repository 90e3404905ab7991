#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/field.h"

namespace engine {

class Object;

enum class FieldKind {
    Bool,       // bool
    Integer,    // any integral type, through getInteger and setInteger
    Number,     // float or double, through getNumber and setNumber
    String,     // std::string
    Enum,       // an enumeration, through getInteger and setInteger
    Reference,  // a Handle<T> to an object
    List,       // a std::vector of another field type
    Record,     // a plain struct that declares its own fields
    Value,      // anything else (vectors, colours, curves); identified by `type`
};

struct Enumerator {
    std::string name;
    std::int64_t value = 0;
};

// Describes the C++ type of a declared field, so the scene-file loader can
// write any field and instantiation can find the references inside it. Only
// the members of the field's kind are set.
struct FieldType {
    FieldKind kind = FieldKind::Value;
    std::type_index type = typeid(void);
    // For messages: "number", "list of reference to Transform", "PlayerType".
    std::string name;

    std::int64_t (*getInteger)(const void* value) = nullptr;
    void (*setInteger)(void* value, std::int64_t integer) = nullptr;
    double (*getNumber)(const void* value) = nullptr;
    void (*setNumber)(void* value, double number) = nullptr;

    std::vector<Enumerator> enumerators;

    // The handle's target type; `accepts` tells whether an object is one.
    std::type_index targetType = typeid(void);
    bool (*accepts)(const Object& target) = nullptr;
    Object* (*getTarget)(const void* value) = nullptr;
    // Assigns `target`, which must be accepted, or empties the handle.
    void (*setTarget)(void* value, Object* target) = nullptr;

    const FieldType* element = nullptr;
    std::size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t size) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;

    std::vector<Field> fields;

    const Enumerator* FindEnumerator(std::string_view enumeratorName) const;
    const Field* FindField(std::string_view fieldName) const;
    // Writes the defaults a record declares for its fields into `value`, also
    // inside nested records; other kinds are left alone. The loader calls it
    // for list elements it adds.
    void ApplyDefaults(void* value) const;
};

}  // namespace engine
